#pragma once
// Procedural meshes for the low-poly models. Every shape is centred on the origin, its axis
// along +Y, with outward normals and UVs; combine them with Mesh::Append.
#include "engine/render/Mesh.h"

namespace engine {

struct Primitives {
  static Mesh Box(Vec3 size);
  // Flat rectangle on the XZ plane facing +Y.
  static Mesh Plane(float width, float depth);
  // Upright rectangle on the XY plane whose front faces -Z (seen by a camera looking along +Z).
  static Mesh Quad(float width, float height);
  static Mesh Cylinder(float radius, float height, int segments = 16);
  // Base at -height/2, apex at +height/2.
  static Mesh Cone(float radius, float height, int segments = 16);
  // Total height including both caps (clamped to at least 2 * radius).
  static Mesh Capsule(float radius, float height, int segments = 16, int capRings = 4);
  static Mesh Sphere(float radius, int segments = 16, int rings = 10);
};

}  // namespace engine
