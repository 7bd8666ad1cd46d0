/*
 * Checks rotations and matrices mostly by applying them to vectors and comparing the results,
 * because different angle triples or quaternions can stand for the same turn. ExpectNear compares
 * component by component, so a failure shows which axis is off.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, EulerRotatesInTheWorldConvention) {
  // Left-handed, Y up: turning right by 90 degrees about Y takes forward to right.
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  // Pitching down (positive X) takes forward towards down.
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
  // Rolling by positive Z lifts the right side.
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
}

TEST(Math, EulerAnglesRoundTrip) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 180, 5}, {45, 270, 0}, {80, 10, 200}};
  for (Vec3 e : cases) {
    Vec3 back = Quat::Euler(e).EulerAngles();
    // The recovered angles may differ from the input, so both rotations are applied to one
    // lopsided vector. Only the yaw is held to a range, 0 up to but not including 360.
    ExpectNear(Quat::Euler(back) * Vec3{0.3f, 0.5f, 0.8f}, Quat::Euler(e) * Vec3{0.3f, 0.5f, 0.8f});
    EXPECT_GE(back.y, 0.0f);
    EXPECT_LT(back.y, 360.0f);
  }
  ExpectNear(Quat::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(Math, LookRotationFacesTheDirection) {
  const Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}, {0, 1, 0}};
  for (Vec3 d : dirs) ExpectNear(Quat::LookRotation(d) * Vec3::Forward(), d.Normalized());
  ExpectNear(Quat::LookRotation({1, 0, 0}) * Vec3::Up(), Vec3::Up());
}

TEST(Math, SlerpAndTrsAgree) {
  Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 90, 0);
  ExpectNear(Quat::Slerp(a, b, 0.5f) * Vec3::Forward(), Quat::Euler(0, 45, 0) * Vec3::Forward());
  EXPECT_NEAR(Quat::Angle(a, b), 90.0f, 1e-3f);
  Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 2, 2});
  // Scale, then rotate, then translate: (0, 0, 1) grows to (0, 0, 2), turns to (2, 0, 0) and moves
  // to (3, 2, 3).
  ExpectNear(m.MultiplyPoint({0, 0, 1}), {3, 2, 3});
  ExpectNear(m.Inverse().MultiplyPoint({3, 2, 3}), {0, 0, 1});
}
