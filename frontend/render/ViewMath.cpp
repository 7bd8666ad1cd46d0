/*
 * Builds view and projection matrices in GL's conventions and tests bounds against the view volume
 * they describe. Matrices are column-major, with element (row, column) at m[column * 4 + row]. A
 * projection times a view gives the matrix from which Frustum takes six planes facing inwards.
 */
#include "frontend/render/ViewMath.h"

#include <cmath>

namespace frontend {

using engine::Mat4;
using engine::Vec3;

Mat4 ViewMatrix(Vec3 position, engine::Quat rotation) {
  // Inverse of the camera's rigid pose (R^T, -R^T p), then Z mirrored into GL's view space.
  const Vec3 r = rotation * Vec3::Right();
  const Vec3 u = rotation * Vec3::Up();
  const Vec3 f = rotation * Vec3::Forward();
  Mat4 m;
  m.m[0] = r.x, m.m[4] = r.y, m.m[8] = r.z, m.m[12] = -Dot(r, position);
  m.m[1] = u.x, m.m[5] = u.y, m.m[9] = u.z, m.m[13] = -Dot(u, position);
  // The camera looks along -z in view space: a point 5 ahead gets z = -5.
  m.m[2] = -f.x, m.m[6] = -f.y, m.m[10] = -f.z, m.m[14] = Dot(f, position);
  m.m[3] = 0, m.m[7] = 0, m.m[11] = 0, m.m[15] = 1;
  return m;
}

Mat4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  const float f = 1.0f / std::tan(verticalFovDegrees * 0.5f * engine::kDeg2Rad);
  Mat4 m;
  m.m[0] = f / aspect;
  m.m[5] = f;
  m.m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
  // Puts the distance ahead of the camera into w, so that the divide shrinks far things.
  m.m[11] = -1;
  m.m[14] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
  m.m[15] = 0;
  return m;
}

Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  Mat4 m;
  m.m[0] = 2 / (right - left);
  m.m[5] = 2 / (top - bottom);
  // Near and far are distances ahead, mapped to -1 and 1. Elements not set here keep Mat4's
  // defaults, and m[15] has to be 1.
  m.m[10] = -2 / (farPlane - nearPlane);
  m.m[12] = -(right + left) / (right - left);
  m.m[13] = -(top + bottom) / (top - bottom);
  m.m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return m;
}

Frustum::Frustum(const Mat4& vp) {
  // Gribb-Hartmann: each plane is the fourth row plus or minus one of the others.
  auto row = [&](int r) { return std::array<float, 4>{vp.m[r], vp.m[4 + r], vp.m[8 + r], vp.m[12 + r]}; };
  const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const std::array<std::array<float, 4>, 6> raw = {{
      {r3[0] + r0[0], r3[1] + r0[1], r3[2] + r0[2], r3[3] + r0[3]},
      {r3[0] - r0[0], r3[1] - r0[1], r3[2] - r0[2], r3[3] - r0[3]},
      {r3[0] + r1[0], r3[1] + r1[1], r3[2] + r1[2], r3[3] + r1[3]},
      {r3[0] - r1[0], r3[1] - r1[1], r3[2] - r1[2], r3[3] - r1[3]},
      {r3[0] + r2[0], r3[1] + r2[1], r3[2] + r2[2], r3[3] + r2[3]},
      {r3[0] - r2[0], r3[1] - r2[1], r3[2] - r2[2], r3[3] - r2[3]},
  }};
  for (size_t i = 0; i < 6; ++i) {
    Vec3 n{raw[i][0], raw[i][1], raw[i][2]};
    // Unit normals make plane distances comparable with radii and extents.
    const float length = n.Length();
    planes_[i] = {n / length, raw[i][3] / length};
  }
}

bool Frustum::Intersects(const engine::Bounds& box) const {
  const Vec3 c = box.center(), e = box.extents();
  for (const Plane& p : planes_) {
    // How far the box extends along the normal: extents (1, 2, 3) against (0, 1, 0) reach 2.
    const float reach =
        std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y + std::fabs(p.normal.z) * e.z;
    if (Dot(p.normal, c) + p.distance < -reach) return false;
  }
  // Conservative: a box near a corner may pass though it lies outside.
  return true;
}

bool Frustum::IntersectsSphere(Vec3 centre, float radius) const {
  for (const Plane& p : planes_)
    if (Dot(p.normal, centre) + p.distance < -radius) return false;
  return true;
}

}  // namespace frontend
