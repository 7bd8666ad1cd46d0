/*
 * Checks how a CashGenerator lays handed-back change on the tray and clears it again. The fixture
 * registers one builder for notes and one for coins, then hangs the spawn point and the two area
 * centres under the tray. The tests never call the generator directly: they fire the global cash
 * events, step the world, and read the resulting pieces and their transforms. A frame is stepped
 * before the first event.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/checkout/CashGenerator.h"
#include "game/core/EventsManager.h"
#include "tests/support/TestWorld.h"

namespace {

namespace E = game::EventsManager;

constexpr const char* kNotePath = "Tests/Tray/Note";
constexpr const char* kCoinPath = "Tests/Tray/Coin";

class ChangeTray : public testing_support::TestWorld {
 protected:
  ChangeTray() {
    // The note gets a renderer because its picture is read back from the material; the coin is
    // built without one.
    engine::Resources::Register(kNotePath,
                                [](engine::GameObject& root) { root.AddComponent<engine::MeshRenderer>(); });
    engine::Resources::Register(kCoinPath, [](engine::GameObject&) {});
    engine::GameObject* tray = world().CreateObject("ChangeTray");
    generator = tray->AddComponent<game::CashGenerator>();
    generator->cashResPath = kNotePath;
    generator->coinResPath = kCoinPath;
    // Areas are full widths around a centre: 0.2 lets a note land at x from 0.9 to 1.1.
    generator->cashArea = {0.2f, 0, 0.1f};
    generator->coinArea = {0.1f, 0, 0.1f};
    generator->spawnPoint = world().CreateObject("SpawnPoint", &tray->transform());
    generator->spawnPoint->transform().SetPosition({0, 1, 0});
    generator->cashCenter = world().CreateObject("CashCenter", &tray->transform());
    generator->cashCenter->transform().SetPosition({1, 0, 0});
    generator->coinCenter = world().CreateObject("CoinCenter", &tray->transform());
    generator->coinCenter->transform().SetPosition({-1, 0, 0});
    for (int i = 0; i < 2; ++i) generator->cashSprites.push_back(std::make_shared<engine::Picture>());
    StepFrames(1);
  }
  // Resources is reached through static calls rather than through the world, so both entries are
  // removed by path here.
  ~ChangeTray() override {
    engine::Resources::Unregister(kNotePath);
    engine::Resources::Unregister(kCoinPath);
  }

  game::CashGenerator* generator = nullptr;
};

TEST_F(ChangeTray, HandedBackPiecesSlideIntoTheirAreaWithTheirPicture) {
  E::DoFireOnCashReturned(true, 1);
  E::DoFireOnCashReturned(false, 0);
  ASSERT_EQ(generator->change.size(), 2u);
  engine::GameObject* note = generator->change[0].get();
  engine::GameObject* coin = generator->change[1].get();
  EXPECT_EQ(note->transform().parent(), &generator->transform());
  EXPECT_EQ(note->transform().position(), (engine::Vec3{0, 1, 0})) << "starts at the spawn point";
  EXPECT_EQ(note->GetComponent<engine::MeshRenderer>()->material.picture, generator->cashSprites[1]);

  // The slide outlasts 0.75 seconds and must be over by 1.6.
  StepSeconds(0.75f);
  EXPECT_GT(note->transform().position().y, 0.0f) << "still on its way";
  StepSeconds(0.85f);
  for (auto [piece, centre, area] : {std::tuple{note, engine::Vec3{1, 0, 0}, generator->cashArea},
                                     std::tuple{coin, engine::Vec3{-1, 0, 0}, generator->coinArea}}) {
    const engine::Vec3 p = piece->transform().position();
    EXPECT_LE(std::abs(p.x - centre.x), area.x * 0.5f + 1e-5f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_LE(std::abs(p.z - centre.z), area.z * 0.5f + 1e-5f);
    // After a quarter turn, forward points straight up or down; the absolute value accepts either.
    EXPECT_NEAR(std::abs(piece->transform().forward().y), 1.0f, 1e-4f) << "tipped over by 90 degrees about x";
  }
}

TEST_F(ChangeTray, ResetAndACompletedSaleClearTheTray) {
  E::DoFireOnCashReturned(true, 0);
  E::DoFireOnCashReturned(true, 7);  // no such picture: laid out without one
  StepFrames(3);
  E::DoFireOnCashReturnedReset();
  StepFrames(1);
  EXPECT_TRUE(generator->change.empty());
  // Counting children proves the objects themselves are gone, not just their entries in the list.
  EXPECT_EQ(generator->transform().childCount(), 3) << "only the tray's own points are left";

  E::DoFireOnCashReturned(false, 0);
  E::DoFireOnPaymentComplete();
  StepFrames(1);
  EXPECT_TRUE(generator->change.empty());
  EXPECT_EQ(generator->transform().childCount(), 3);
}

}  // namespace
