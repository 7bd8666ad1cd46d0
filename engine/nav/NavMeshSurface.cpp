/*
 * Hands bake requests and the surface's enabling and disabling to the NavigationSystem that Of
 * returns for it.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshSurface::BuildNavMesh() { NavigationSystem::Of(*this).Bake(); }
void NavMeshSurface::OnEnable() { NavigationSystem::Of(*this).AddSurface(*this); }
void NavMeshSurface::OnDisable() { NavigationSystem::Of(*this).RemoveSurface(*this); }

}  // namespace engine
