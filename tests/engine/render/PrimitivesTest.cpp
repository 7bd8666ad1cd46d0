/*
 * Checks generated primitive meshes, merged meshes and transformed bounds by measuring their
 * geometry instead of comparing vertex lists. A table pairs builders with expected half sizes and
 * drives one parameterised test of winding, normals and bounds. The append tests then combine such
 * shapes to check placement, tint and mirrored parts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

struct Shape {
  std::string name;
  std::function<Mesh()> build;
  Vec3 expectedHalfSize;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shape;
// failures then print the name instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

class PrimitiveShapes : public ::testing::TestWithParam<Shape> {};

// Every triangle's front (Cross(b - a, c - a), clockwise in the left-handed world) must face
// along its vertex normals and away from the centre, or the renderer culls the wrong side.
TEST_P(PrimitiveShapes, TrianglesFaceOutwardAndBoundsFit) {
  const Mesh m = GetParam().build();
  ASSERT_TRUE(m.IsValid());
  ASSERT_GT(m.triangleCount(), 0u);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
               c = m.positions[m.indices[t + 2]];
    const Vec3 face = Cross(b - a, c - a);
    ASSERT_GT(face.Length(), 0) << "degenerate triangle " << t / 3;
    for (int k = 0; k < 3; ++k)
      EXPECT_GT(Dot(face, m.normals[m.indices[t + k]]), 0) << "triangle " << t / 3 << " corner " << k;
    // The centroid serves as the outward direction because the shapes are convex and centred on
    // the origin. Plane and Quad pass through the origin, so their product is 0, which the small
    // negative tolerance admits.
    EXPECT_GE(Dot(face, (a + b + c) / 3), -1e-6f) << "triangle " << t / 3 << " faces inwards";
  }
  for (const Vec3& n : m.normals) EXPECT_NEAR(n.Length(), 1, 1e-4f);
  const Vec3 h = GetParam().expectedHalfSize;
  EXPECT_NEAR(m.bounds().max.x, h.x, 1e-4f);
  EXPECT_NEAR(m.bounds().max.y, h.y, 1e-4f);
  EXPECT_NEAR(m.bounds().max.z, h.z, 1e-4f);
  EXPECT_NEAR(m.bounds().min.y, -h.y, 1e-4f);
}

// Sizes are full extents, so a box of 2 by 1 by 0.5 has half sizes 1, 0.5 and 0.25. The capsule's
// height of 2 includes its caps. Twelve segments divide by four, so a ring with a corner on the x
// axis also has one on z and both reach the full radius.
INSTANTIATE_TEST_SUITE_P(
    All, PrimitiveShapes,
    ::testing::Values(Shape{"Box",
                            [] {
                              return Primitives::Box({2, 1, 0.5f});
                            },
                            {1, 0.5f, 0.25f}},
                      Shape{"Plane", [] { return Primitives::Plane(4, 2); }, {2, 0, 1}},
                      Shape{"Quad", [] { return Primitives::Quad(2, 1); }, {1, 0.5f, 0}},
                      Shape{"Cylinder", [] { return Primitives::Cylinder(0.5f, 2, 12); }, {0.5f, 1, 0.5f}},
                      Shape{"Cone", [] { return Primitives::Cone(0.5f, 1, 12); }, {0.5f, 0.5f, 0.5f}},
                      Shape{"Capsule", [] { return Primitives::Capsule(0.5f, 2, 12, 3); }, {0.5f, 1, 0.5f}},
                      Shape{"Sphere", [] { return Primitives::Sphere(0.5f, 12, 8); }, {0.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return info.param.name; });

TEST(PrimitivesTest, FlatShapesFaceTheirViewer) {
  // Naming the data member directly keeps the temporary mesh alive for the whole loop.
  for (Vec3 n : Primitives::Plane(1, 1).normals) EXPECT_EQ(n, Vec3::Up());
  for (Vec3 n : Primitives::Quad(1, 1).normals) EXPECT_EQ(n, Vec3::Back());
}

TEST(MeshAppendTest, MovesScalesAndTintsTheParts) {
  Mesh model = Primitives::Box({1, 1, 1});
  const size_t boxVertices = model.vertexCount();
  // The second box is scaled before it is moved: it spans 2.5 to 3.5 in x and -2 to 2 in y, while
  // the first still sets the minimum x of -0.5.
  model.Append(Primitives::Box({1, 1, 1}), Mat4::TRS({3, 0, 0}, Quat::Identity(), {1, 4, 1}), Color::Red());
  ASSERT_TRUE(model.IsValid());
  EXPECT_EQ(model.vertexCount(), 2 * boxVertices);
  EXPECT_EQ(model.colors.size(), model.vertexCount());
  EXPECT_EQ(model.colors.front(), Color::White());
  EXPECT_EQ(model.colors.back(), Color::Red());
  EXPECT_EQ(model.uvs.size(), model.vertexCount());
  EXPECT_NEAR(model.bounds().max.x, 3.5f, 1e-5f);
  EXPECT_NEAR(model.bounds().max.y, 2, 1e-5f);
  EXPECT_NEAR(model.bounds().min.x, -0.5f, 1e-5f);
}

TEST(MeshAppendTest, FirstTintedPartKeepsItsColour) {
  const Color wood = Color::Hex(0x5B4636);
  Mesh model;
  model.Append(Primitives::Box({1, 1, 1}), Mat4::Identity(), wood);
  model.Append(Primitives::Cylinder(0.1f, 1, 6));
  ASSERT_TRUE(model.IsValid());
  EXPECT_EQ(model.colors.front(), wood);
  EXPECT_EQ(model.colors.back(), Color::White());
}

// A tall, rotated, mirrored part keeps unit normals perpendicular to its faces and its
// triangles' fronts outward.
TEST(MeshAppendTest, NormalsAndWindingSurviveSkewAndMirror) {
  // A scale of -1 in x reverses handedness, so Append has to reverse the corner order too, or the
  // product of face and normal would be -1.
  for (Vec3 scale : {Vec3{1, 3, 1}, Vec3{-1, 3, 1}}) {
    Mesh m;
    m.Append(Primitives::Box({1, 1, 1}), Mat4::TRS({}, Quat::Euler(0, 30, 20), scale));
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                 c = m.positions[m.indices[t + 2]];
      const Vec3 face = Cross(b - a, c - a).Normalized();
      const Vec3 n = m.normals[m.indices[t]];
      EXPECT_NEAR(Dot(face, n), 1, 1e-4f) << "scale x " << scale.x << " triangle " << t / 3;
      EXPECT_GT(Dot(face, a), 0);
    }
  }
}

TEST(BoundsTest, TransformedBoxContainsTheRotatedCorners) {
  Bounds unit{{-1, -1, -1}, {1, 1, 1}};
  Bounds b = unit.Transformed(Mat4::TRS({10, 0, 0}, Quat::Euler(0, 45, 0), {1, 2, 1}));
  EXPECT_NEAR(b.center().x, 10, 1e-5f);
  // A half side of 1 in both x and z, turned by 45 degrees, reaches cos 45 + sin 45 = 1.414 along
  // x.
  EXPECT_NEAR(b.extents().x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(b.extents().y, 2, 1e-5f);
}

}  // namespace
}  // namespace engine
