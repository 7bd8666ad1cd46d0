// The customer templates and their text tables as the content builds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/customers/CustomerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "game/checkout/PaymentItem.h"
#include "game/customers/AiThought.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/ThiefItem.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::CustomerAI;

// Registers the content but loads no scene; the tests instantiate the templates they need
// themselves. Registration has to come first, because the templates are loaded by path.
class CustomerTemplates : public testing_support::TestWorld {
 protected:
  CustomerTemplates() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
  }
};

TEST_F(CustomerTemplates, EveryCustomerHasTheFullSetOfParts) {
  ASSERT_GE(content::kCustomerCount, 12);
  int men = 0, women = 0;
  // Equal looks collapse into one entry, so the set reaches the customer count only if all of them
  // differ.
  std::set<std::vector<float>> looks;
  std::map<const engine::Mesh*, int> meshes;  // each shape's number
  // Template numbers start at 1 and follow the path stem after a space.
  for (int n = 1; n <= content::kCustomerCount; ++n) {
    const std::string path = std::string(content::kCustomerPathStem) + " " + std::to_string(n);
    engine::GameObject* customer = engine::Instantiate(engine::Resources::Load(path));
    // The ASSERT checks guard pointers and sizes used further down and end the whole test, leaving
    // later customers unchecked. The EXPECT checks let the loop go on, which is why most messages
    // carry the path.
    ASSERT_NE(customer, nullptr) << path;
    auto* ai = customer->GetComponent<CustomerAI>();
    ASSERT_NE(ai, nullptr) << path;
    EXPECT_NE(customer->GetComponent<game::CustomerStateManager>(), nullptr) << path;
    auto* agent = customer->GetComponent<engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr) << path;
    EXPECT_GT(agent->stoppingDistance, 0) << path;
    EXPECT_NE(customer->GetComponent<engine::CapsuleCollider>(), nullptr)
        << path << ": the shop trigger meets it";
    auto* anim = customer->GetComponent<engine::Animator>();
    ASSERT_TRUE(anim && anim->controller()) << path;
    // The parameters are looked up by the same constants `CustomerAI` exposes, and a negative
    // index counts as missing.
    for (auto name : {CustomerAI::kWalking, CustomerAI::kShopping, CustomerAI::kAngry, CustomerAI::kWaitType,
                      CustomerAI::kWaiting, CustomerAI::kPaying, CustomerAI::kSneaking, CustomerAI::kFalling})
      EXPECT_GE(anim->controller()->FindParameter(name), 0) << path << " " << name;

    EXPECT_TRUE(ai->shoppingBag && !ai->shoppingBag->activeSelf()) << path;
    EXPECT_TRUE(ai->productGrabPoint) << path;
    // The loop below indexes both entries, and their order is fixed: card at 0, cash at 1.
    ASSERT_EQ(ai->paymentItems.size(), 2u) << path;
    for (size_t i = 0; i < 2; ++i) {
      auto* payment = ai->paymentItems[i]->GetComponent<game::PaymentItem>();
      ASSERT_NE(payment, nullptr) << path;
      EXPECT_EQ(payment->type, i == 0 ? game::PaymentMethod::Card : game::PaymentMethod::Cash);
      EXPECT_TRUE(payment->touchInputObject && payment->highlighter) << path;
      EXPECT_FALSE(ai->paymentItems[i]->activeSelf()) << "held out only when paying";
    }
    EXPECT_TRUE(ai->thiefBagPrefab && ai->thiefBagPoint) << path;
    ASSERT_TRUE(ai->thiefItem) << path;
    EXPECT_FALSE(ai->thiefItem->activeSelf());
    EXPECT_NE(ai->thiefItem->GetComponent<game::ThiefItem>(), nullptr);

    ASSERT_TRUE(ai->thought) << path;
    const game::AiThought& bubble = *ai->thought;
    EXPECT_TRUE(bubble.anim && bubble.thoughtText && bubble.chatText && bubble.thoughtEmojiImg &&
                bubble.chatEmojiImg);
    EXPECT_FALSE(bubble.thoughtEmojis.empty());
    EXPECT_FALSE(bubble.chatEmojis.empty());
    ASSERT_TRUE(bubble.thoughtTexts && bubble.chatTexts);
    // Thought ids start at 0, while the chat ids below run from 1 up to and including
    // `chatSentences`.
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(bubble.thoughtTexts->GetLanguageByIds(i).empty()) << "thought " << i;
    ASSERT_GE(bubble.chatSentences, 2);
    for (int i = 1; i <= bubble.chatSentences; ++i)
      EXPECT_FALSE(bubble.chatTexts->GetLanguageByIds(i).empty()) << "chat " << i;

    (ai->isMale ? men : women)++;
    // A look is the parts it wears, their colours and the body's height.
    const engine::GameObject& model = customer->transform().Find("Model")->gameObject();
    // The height comes first, then four numbers per part: shape, red, green and blue. Three parts
    // therefore give 13 numbers. Order matters: the same parts listed in another sequence would
    // count as a different look.
    std::vector<float> look{model.transform().localScale().y};
    for (const engine::MeshRenderer* part : model.GetComponentsInChildren<engine::MeshRenderer>()) {
      ASSERT_TRUE(part->mesh && part->mesh->IsValid()) << path;
      // A new mesh gets the current map size as its number, so the first is 0 and the second 1. A
      // mesh seen before keeps its number, also across customers, which makes the looks
      // comparable.
      const int shape = meshes.try_emplace(part->mesh.get(), static_cast<int>(meshes.size())).first->second;
      const engine::Color c = part->material.baseColor;
      look.insert(look.end(), {static_cast<float>(shape), c.r, c.g, c.b});
    }
    looks.insert(look);
    EXPECT_TRUE(ai->thiefDisguise && !ai->thiefDisguise->activeSelf()) << "worn only while thieving";
  }
  EXPECT_GE(men, 5);
  EXPECT_GE(women, 5);
  EXPECT_EQ(static_cast<int>(looks.size()), content::kCustomerCount) << "no two customers look alike";
  // The crowd draws one batch per shape, whatever its looks: the shapes are shared.
  EXPECT_LE(meshes.size(), 24u);
}

// Held out at the till, the card and the cash go where the posed hand goes: up and forward
// with the raised arm, at the same reach from the elbow as when the arm hangs.
TEST_F(CustomerTemplates, TheCardCashAndProductsFollowThePosedHand) {
  // One customer stands for all here. Its items are measured with the arm hanging, the paying pose
  // is applied, and the same items are measured again.
  engine::GameObject* customer =
      engine::Instantiate(engine::Resources::Load(std::string(content::kCustomerPathStem) + " 1"));
  ASSERT_NE(customer, nullptr);
  auto* rig = customer->GetComponent<engine::CharacterRig>();
  auto* ai = customer->GetComponent<CustomerAI>();
  auto* anim = customer->GetComponent<engine::Animator>();
  ASSERT_TRUE(rig && ai && anim);
  const engine::GameObject* forearm = rig->limb(engine::Limb::LowerArmRight);
  ASSERT_NE(forearm, nullptr);
  const engine::Transform& body = customer->transform();
  // Distance from the forearm's origin to the item. Turning the arm leaves it unchanged as long as
  // the item moves rigidly with the forearm.
  const auto reach = [&](const engine::GameObject& item) {
    return engine::Distance(item.transform().position(), forearm->transform().position());
  };
  ASSERT_EQ(ai->paymentItems.size(), 2u);
  ASSERT_NE(ai->productGrabPoint, nullptr);
  // `hanging` and `hangingReach` are filled in the order of this list, so one index means the same
  // item in all three.
  std::vector<const engine::GameObject*> held{ai->productGrabPoint.get()};
  for (const auto& item : ai->paymentItems) {
    item->SetActive(true);  // as when held out
    held.push_back(item.get());
  }
  std::vector<engine::Vec3> hanging;
  std::vector<float> hangingReach;
  // Has to run before the paying pose is set, since both measures read the transforms as they are
  // at that moment.
  for (const engine::GameObject* item : held) {
    // Positions are taken in the body's own space, so where the customer stands and which way it
    // faces do not affect the comparison.
    hanging.push_back(body.InverseTransformPoint(item->transform().position()));
    hangingReach.push_back(reach(*item));
  }

  anim->SetBool(CustomerAI::kPaying, true);
  // Sixty steps of 1/60 s give the pose one second to settle. The poses are advanced directly,
  // without stepping the world.
  for (int frame = 0; frame < 60; ++frame)
    engine::PoseCharacters(engine::RenderScene::Of(world()), 1.0f / 60);
  for (size_t i = 0; i < held.size(); ++i) {
    const engine::GameObject& item = *held[i];
    const engine::Vec3 now = body.InverseTransformPoint(item.transform().position());
    // In body space z points forward and y up. An item going from z 0.05 to 0.30 has moved 0.25
    // and passes; one that stays behind while the arm rises gains nothing and fails.
    EXPECT_GT(now.z - hanging[i].z, 0.2f) << item.name << ": held out in front";
    EXPECT_GT(now.y - hanging[i].y, 0.2f) << item.name << ": raised with the arm";
    // The small tolerance only absorbs rounding; an item that slid along the arm or came loose
    // from it would change its reach by more.
    EXPECT_NEAR(reach(item), hangingReach[i], 1e-3f) << item.name << ": in the hand";
  }
}

}  // namespace
