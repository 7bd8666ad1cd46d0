#pragma once
// Internal to engine/nav: the Detour objects behind a NavMeshData, for the crowd.
class dtNavMesh;
class dtQueryFilter;

namespace engine::nav {

class NavMeshData;

struct DetourAccess {
  static dtNavMesh* Mesh(NavMeshData& data);  // null while the mesh is empty
  static const dtQueryFilter& Filter(const NavMeshData& data);
};

}  // namespace engine::nav
