#include "frontend/render/ShadowMap.h"

#include <cmath>

#include "engine/core/Log.h"
#include "frontend/render/GlTexture.h"
#include "frontend/render/ViewMath.h"

namespace frontend {

using engine::Mat4;
using engine::Vec3;

namespace {
// How far behind the fitted sphere (towards the sun) casters are still caught: tall shelves
// and walls outside the view throw shadows into it.
constexpr float kCasterReach = 40;
}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  SetClampedSampling(GL_LINEAR, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    engine::Log::Warning("shadow map framebuffer is incomplete: shadows may be missing");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

void ShadowMap::Fit(Vec3 cameraPosition, engine::Quat cameraRotation, float verticalFov, float aspect,
                    float nearPlane, float distance, engine::Quat sunRotation) {
  // Bounding sphere of the view slice [near, distance]: its centre on the view axis.
  const float tanY = std::tan(verticalFov * 0.5f * engine::kDeg2Rad);
  const float tanX = tanY * aspect;
  const float diagonal2 = 1 + tanX * tanX + tanY * tanY;  // squared length of a corner ray per unit depth
  const float mid = std::fmin(0.5f * (nearPlane + distance) * diagonal2, distance);
  const Vec3 forward = cameraRotation * Vec3::Forward();
  const Vec3 centre = cameraPosition + forward * mid;
  const float farCorner2 = distance * distance * diagonal2;
  const float radius = std::sqrt((distance - mid) * (distance - mid) + farCorner2 - distance * distance);

  // A sun view at the world origin; move the box in its plane by whole texels.
  const Mat4 view = ViewMatrix(Vec3::Zero(), sunRotation);
  Vec3 c = view.MultiplyPoint(centre);
  texelWorld_ = 2 * radius / static_cast<float>(size_);
  c.x = std::floor(c.x / texelWorld_) * texelWorld_;
  c.y = std::floor(c.y / texelWorld_) * texelWorld_;
  const Mat4 projection = Orthographic(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                       -(c.z + radius + kCasterReach), -(c.z - radius));
  viewProjection_ = projection * view;
  Mat4 bias;  // clip space -1..1 to texture space 0..1
  bias.m[0] = bias.m[5] = bias.m[10] = 0.5f;
  bias.m[12] = bias.m[13] = bias.m[14] = 0.5f;
  textureMatrix_ = bias * viewProjection_;
}

void ShadowMap::BeginDraw() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace frontend
