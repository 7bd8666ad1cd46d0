/*
 * Turns the colliders under a navigation surface into triangles for the bake. GatherBakeGeometry
 * walks the surface's children, IsStaticGeometry drops what must not shape the mesh, and
 * AppendShape adds the rest to the shared output. The bounds of each collider come from the
 * vertices its own call appended, so appending and measuring must stay paired, one collider at a
 * time.
 */
#include "engine/nav/BakeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Anything that can move is left out: the parent lookups also reject a collider on a child object
// when its Rigidbody, obstacle or agent sits higher up.
bool IsStaticGeometry(const Collider& c, unsigned layerMask) {
  const GameObject& o = c.gameObject();
  return c.enabled() && !c.isTrigger() && (layerMask & LayerMask::Of(o.layer)) &&
         !dynamic_cast<const CharacterController*>(&c) && !o.GetComponentInParent<Rigidbody>() &&
         !o.GetComponentInParent<NavMeshObstacle>() && !o.GetComponentInParent<NavMeshAgent>();
}

// Half extents of the box around a capsule lying along `axis` (0 x, 1 y, 2 z). Radius 0.5 and
// height 2 on axis 1 give {0.5, 1, 0.5}; a height of 0.6 gives 0.5 all round, since the half
// height never falls below the radius.
Vec3 Half(float radius, float height, int axis) {
  float h = std::max(height * 0.5f, radius);
  return {axis == 0 ? h : radius, axis == 1 ? h : radius, axis == 2 ? h : radius};
}

void AppendShape(const Collider& c, nav::NavGeometry& out) {
  const Mat4& toWorld = c.transform().localToWorld();
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    out.AddBox(toWorld, box->center(), box->size() * 0.5f);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    float r = sphere->radius();
    out.AddBox(toWorld, sphere->center(), {r, r, r});
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    out.AddBox(toWorld, capsule->center(), Half(capsule->radius(), capsule->height(), capsule->direction()));
  } else if (auto* meshCollider = dynamic_cast<const MeshCollider*>(&c);
             meshCollider && meshCollider->mesh()) {
    const physics::TriangleMesh& mesh = *meshCollider->mesh();
    const int count = static_cast<int>(mesh.vertices.size());
    // Comparing i + 2 avoids unsigned wraparound on an empty list and drops an incomplete last
    // triple: with 7 indices, i stops after 0 and 3.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      int a = mesh.indices[i], b = mesh.indices[i + 1], d = mesh.indices[i + 2];
      // A triangle with an index outside the vertex array is skipped; the rest of the mesh still
      // counts.
      if (a < 0 || b < 0 || d < 0 || a >= count || b >= count || d >= count) continue;
      out.AddTriangle(toWorld.MultiplyPoint(mesh.vertices[a]), toWorld.MultiplyPoint(mesh.vertices[b]),
                      toWorld.MultiplyPoint(mesh.vertices[d]));
    }
  }
}

}  // namespace

void GatherBakeGeometry(const NavMeshSurface& surface, nav::NavGeometry& out,
                        std::vector<GatheredCollider>& used) {
  for (Collider* c : surface.gameObject().GetComponentsInChildren<Collider>()) {
    if (!IsStaticGeometry(*c, surface.layerMask)) continue;
    const size_t first = out.vertices.size();
    AppendShape(*c, out);
    // No vertices were added, as for a mesh collider without a mesh, so vertices[first] below
    // would be out of range.
    if (out.vertices.size() == first) continue;
    GatheredCollider g{c, out.vertices[first], out.vertices[first]};
    for (size_t i = first; i < out.vertices.size(); ++i) {
      Vec3 v = out.vertices[i];
      g.min = {std::min(g.min.x, v.x), std::min(g.min.y, v.y), std::min(g.min.z, v.z)};
      g.max = {std::max(g.max.x, v.x), std::max(g.max.y, v.y), std::max(g.max.z, v.z)};
    }
    used.push_back(g);
  }
}

}  // namespace engine
