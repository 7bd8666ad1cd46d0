// The customers as the window draws them: their limbs follow their animator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/customers/CustomerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/render/CharacterRig.h"
#include "tests/frontend/OffscreenFixture.h"

namespace frontend_testing {
namespace {

using engine::Limb;
using engine::Vec3;

class CustomerPose : public OffscreenRender {
 protected:
  void SetUp() override {
    OffscreenRender::SetUp();
    std::string error;
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the
    // customer, rig and animator without checking them again.
    ASSERT_TRUE(content::RegisterAll({}, error)) << error;
    AddCamera({0, 1, -4});
    customer = engine::Instantiate(engine::Resources::Load(std::string(content::kCustomerPathStem) + " 1"));
    ASSERT_NE(customer, nullptr);
    rig = customer->GetComponent<engine::CharacterRig>();
    animator = customer->GetComponent<engine::Animator>();
    ASSERT_TRUE(rig && animator);
  }
  // Steps and draws frames, the customer walking along +z at the speed given.
  void Frames(int count, float speed = 0) {
    for (int i = 0; i < count; ++i) {
      // One frame's share of the speed at 60 frames a second: at 2.5, sixty calls move the
      // customer 2.5 units.
      customer->transform().SetPosition(customer->transform().position() + Vec3{0, 0, speed / 60});
      StepFrames(1);
      Render();
    }
  }
  // How far forward a limb's lower end reaches, in the customer's space.
  float Forward(Limb limb) const { return (rig->limb(limb)->transform().rotation() * Vec3::Down()).z; }

  engine::GameObject* customer = nullptr;
  engine::CharacterRig* rig = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(CustomerPose, WalksWithItsLegsAndTipsOverWhenItFalls) {
  for (Limb limb :
       {Limb::Hips, Limb::UpperArmLeft, Limb::LowerArmRight, Limb::UpperLegLeft, Limb::LowerLegRight})
    ASSERT_NE(rig->limb(limb), nullptr);
  Frames(10);
  EXPECT_NEAR(Forward(Limb::UpperLegLeft), 0, 0.02f) << "standing";
  animator->SetBool("isWalking", true);
  float widest = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1, 2.5f);
    // The widest swing over a second is kept, as a single frame may catch the leg passing through
    // the middle. The absolute value counts swings to the back too.
    widest = std::max(widest, std::fabs(Forward(Limb::UpperLegLeft)));
  }
  EXPECT_GT(widest, 0.3f) << "the legs swing as it walks";
  animator->SetBool("isWalking", false);
  animator->SetTrigger("isFalling");
  Frames(60);
  // Below -0.9 the hips' up axis is within about 26 degrees of -z, against the direction of the
  // walk: it fell backwards.
  EXPECT_LT(rig->limb(Limb::Hips)->transform().up().z, -0.9f) << "on its back";
}

}  // namespace
}  // namespace frontend_testing
