// The script's player actions on the real player in the gameplay scene: looking, walking and
// aiming through the touch controls, and the named buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/ScriptRunner.h"
#include "app/shop-sim/SimSession.h"
#include "content/layout/ShopLayout.h"
#include "content/scenes/Scenes.h"
#include "content/stock/StockTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "game/checkout/CheckoutItem.h"
#include "game/player/Pl_Controller.h"

namespace {

using engine::Vec3;

// Used both for the frames stepped here and for the playback, so that script times and the test's
// own steps run at one rate.
constexpr float kFrame = 1.0f / 60;

// GoogleTest builds a new fixture for each test, so each one gets a session, a gameplay scene and
// an output stream of its own.
class ScriptPlayerActions : public ::testing::Test {
 protected:
  ScriptPlayerActions() {
    // The process id and the test's name keep tests that run at the same time in separate
    // processes out of each other's saved data.
    options_.dataDir = std::filesystem::temp_directory_path() /
                       ("script-player-test-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(options_.dataDir);
    std::filesystem::create_directories(options_.dataDir);
    std::string error;
    // An ASSERT cannot be used in a constructor, since it returns a value-less result from the
    // function it is in.
    EXPECT_TRUE(session_.Open(options_, error)) << error;
    world().LoadScene(content::kGameplayScene);
    for (int i = 0; i < 10; ++i) world().Step(kFrame);
    // Null when the scene has no player, which is why the tests that use it check it first.
    controller_ = world().FindObjectOfType<game::Pl_Controller>();
    playback_.emplace(world(), kFrame, true, out_);
  }
  ~ScriptPlayerActions() override { std::filesystem::remove_all(options_.dataDir); }

  engine::World& world() { return session_.world(); }

  // Plays the lines; true when every command passed.
  bool Play(const std::string& text) {
    sim::Script script;
    std::vector<std::string> errors;
    EXPECT_TRUE(sim::ParseScript(text, "t.play", script, errors)) << (errors.empty() ? "" : errors[0]);
    // Fresh for each call, so the counts compared below belong to this text alone. The playback is
    // shared by all calls of a test, and a button held by one text can be released by the next.
    sim::ScriptResult result;
    playback_->Play(script, result);
    EXPECT_EQ(result.report.invariantFailures, 0) << out_.str();
    // A run that stopped early has run fewer commands than were parsed, so both conditions are
    // needed.
    return result.failures == 0 && result.commandsRun == static_cast<int>(script.commands.size());
  }

  // Degrees between where the camera looks and the object's aim point.
  float ViewError(const engine::GameObject& target) {
    const engine::Transform& camera = controller_->camera->transform();
    const Vec3 wanted = (sim::ScriptPlayer::AimPoint(target) - camera.position()).Normalized();
    // Rounding can push the dot product of two unit vectors slightly past 1, and acos would then
    // give NaN; the clamp keeps it in range.
    return std::acos(std::clamp(Dot(camera.forward(), wanted), -1.0f, 1.0f)) * engine::kRad2Deg;
  }
  // Ignores height, because the player's origin and the target's may lie at different levels.
  float FlatDistanceTo(const engine::GameObject& target) {
    const Vec3 a = controller_->transform().position(), b = target.transform().position();
    return std::hypot(a.x - b.x, a.z - b.z);
  }
  // The World owns the object. The name is what the script lines use to find it, so it must not
  // clash with another object in the scene.
  engine::GameObject& Placed(const char* name, Vec3 at) {
    engine::GameObject* object = world().CreateObject(name);
    object->transform().SetPosition(at);
    return *object;
  }

  sim::SimOptions options_;
  // Declared before the playback, which is built on its World: members are destroyed in reverse
  // order, so the playback goes first.
  sim::SimSession session_;
  game::Pl_Controller* controller_ = nullptr;
  std::ostringstream out_;
  std::optional<sim::ScriptPlayback> playback_;  // made once the session's World exists
};

TEST_F(ScriptPlayerActions, LookAtTurnsTheViewWithTheTouchpadToFaceTheObject) {
  ASSERT_NE(controller_, nullptr);
  // Taken once, as looking around turns the camera but does not walk the player.
  const Vec3 eye = controller_->camera->transform().position();
  // Behind, to the side, below and above the player, and the shop's own fixtures.
  for (Vec3 offset : {Vec3{0, 0, -5}, Vec3{4, 0.5f, 1}, Vec3{-2, -1.2f, 2}, Vec3{1, 1.5f, 3}}) {
    engine::GameObject& mark = Placed("Mark", eye + offset);
    ASSERT_TRUE(Play("look-at Mark")) << out_.str();
    EXPECT_LT(ViewError(mark), 1.0f) << "offset " << offset.x << " " << offset.y << " " << offset.z;
    // The mark is removed and a frame passes before the next round puts another object under the
    // name that look-at searches for.
    world().Destroy(&mark);
    world().Step(kFrame);
  }
  for (const char* name : {"Counter/Monitor", "LaptopDesk", "GrowthSign"}) {
    ASSERT_TRUE(Play(std::string("look-at ") + name)) << out_.str();
    // Cuts a path to its last part: "Counter/Monitor" becomes "Monitor". Without a slash rfind
    // gives npos, and adding 1 wraps to 0, which keeps the whole name.
    EXPECT_LT(ViewError(*world().Find(std::string_view(name).substr(std::string_view(name).rfind('/') + 1))),
              1.0f)
        << name;
  }
}

TEST_F(ScriptPlayerActions, LookingStraightUpStopsAtThePitchLimit) {
  ASSERT_NE(controller_, nullptr);
  const Vec3 eye = controller_->camera->transform().position();
  // Ten up and about 0.32 sideways is roughly 88 degrees of pitch. The small sideways part still
  // gives the view a heading to turn to.
  Placed("Above", eye + Vec3{0.3f, 10, 0.1f});
  // The command passes although the view cannot reach the object; stopping at the limit is not a
  // failure.
  ASSERT_TRUE(Play("look-at Above")) << out_.str();
  EXPECT_FLOAT_EQ(controller_->rotation, controller_->rotClampValue);
}

TEST_F(ScriptPlayerActions, WalkToFollowsTheNavigationMeshToTheObject) {
  ASSERT_NE(controller_, nullptr);
  const Vec3 start = controller_->transform().position();
  // Behind the counter, and round the wall into the store room.
  ASSERT_TRUE(Play("walk-to Counter/StartPoint 0.5")) << out_.str();
  EXPECT_LE(FlatDistanceTo(*world().Find("StartPoint")), 0.5f);
  // No distance is given, so the default stop distance applies, and the check after it uses that
  // constant.
  ASSERT_TRUE(Play("walk-to StoreRoom/ShelfStandPoint_3")) << out_.str();
  EXPECT_LE(FlatDistanceTo(*world().Find("ShelfStandPoint_3")), sim::ScriptPlayer::kDefaultStopDistance);
  // Guards against a walk that passes without going anywhere: the store room is more than five
  // units from the start.
  EXPECT_GT(std::hypot(controller_->transform().position().x - start.x,
                       controller_->transform().position().z - start.z),
            5.0f);
  EXPECT_EQ(engine::TouchControls::GetAxis(game::Pl_Controller::kJoystick), engine::Vec2{})
      << "the finger leaves the joystick at the end";
}

TEST_F(ScriptPlayerActions, WalkToSaysWhereThePathEnds) {
  ASSERT_NE(controller_, nullptr);
  // The truck's body blocks the road: the nearest walkable point is well away from its middle.
  EXPECT_FALSE(Play("walk-to Truck 0.5"));
  EXPECT_NE(out_.str().find("the path to \"Truck\" ends "), std::string::npos) << out_.str();
}

TEST_F(ScriptPlayerActions, AimWaitsForTheCrosshairToRestOnTheObject) {
  ASSERT_NE(controller_, nullptr);
  // A rack a few steps away, on the far side of the player from the laptop desk looked at next.
  const Vec3 feet = controller_->transform().position();
  // Points from the desk to the player. Clearing the height keeps the rack on the player's level
  // when it is placed 2.2 units further along this line, turned back to face the player.
  Vec3 awayFromDesk = feet - content::Shop().laptopDesk.center;
  awayFromDesk.y = 0;
  engine::GameObject* stand = engine::Instantiate(
      engine::Resources::Load(content::FurnitureTemplatePath(game::ClotheDataType::ClothesRack1)),
      feet + awayFromDesk.Normalized() * 2.2f, engine::Quat::LookRotation(-awayFromDesk));
  ASSERT_NE(stand, nullptr);
  // The copy takes a name of its own, so the script cannot pick another rack.
  stand->name = "TestRack";
  world().Step(kFrame);
  EXPECT_TRUE(Play("aim TestRack")) << out_.str();
  // Something that is not interactable is looked at but never aimed at.
  EXPECT_FALSE(Play("aim LaptopDesk"));
  EXPECT_NE(out_.str().find("aimed at nothing instead of \"LaptopDesk\""), std::string::npos) << out_.str();
}

TEST_F(ScriptPlayerActions, TapObjectTapsWhereTheObjectShowsOnScreen) {
  ASSERT_NE(controller_, nullptr);
  auto* counter = world().FindObjectOfType<game::CheckoutItem>();
  ASSERT_NE(counter, nullptr);
  // The counter's tap target shows while the counter is aimed at; tapping it steps behind the till.
  ASSERT_TRUE(Play("walk-to Counter/StartPoint 1\naim Counter\ntap-object Counter/TapTarget")) << out_.str();
  EXPECT_TRUE(counter->playerOnCounter);

  ASSERT_TRUE(Play("tap GenericCanvas/LeaveCounterBtn\nwait 1.5")) << out_.str();
  const engine::Transform& camera = controller_->camera->transform();
  // Three units straight behind the camera, where no point of the screen can show it.
  Placed("Behind", camera.position() - camera.forward() * 3);
  EXPECT_FALSE(Play("tap-object Behind"));
  EXPECT_NE(out_.str().find("\"Behind\" is not in view"), std::string::npos) << out_.str();

  // A finger cannot reach a tap target hidden behind another of its layer.
  for (auto [name, distance] : {std::pair{"Near", 1.5f}, std::pair{"Far", 2.5f}}) {
    auto* box =
        Placed(name, camera.position() + camera.forward() * distance).AddComponent<engine::BoxCollider>();
    box->SetSize({0.6f, 0.6f, 0.2f});
    box->SetTrigger(true);
    // Turned with the camera so that the wide face is square to the view, whatever way the player
    // was left looking.
    box->gameObject().transform().SetRotation(camera.rotation());
  }
  world().Step(kFrame);
  EXPECT_FALSE(Play("tap-object Far"));
  EXPECT_NE(out_.str().find("\"Far\" is hidden behind \"Near\""), std::string::npos) << out_.str();
}

TEST_F(ScriptPlayerActions, NamedButtonsArePressedAndHeld) {
  ASSERT_NE(controller_, nullptr);
  ASSERT_TRUE(Play("press CrouchBtn\nframes 2")) << out_.str();
  EXPECT_TRUE(controller_->isCrouching);
  // A hold without a time outlasts its own script text; the button is still down when the next
  // text releases it. The two frames let the controller read the change.
  ASSERT_TRUE(Play("hold SprintBtn\nframes 2")) << out_.str();
  EXPECT_TRUE(controller_->isSprinting);
  ASSERT_TRUE(Play("release SprintBtn\nframes 2")) << out_.str();
  EXPECT_FALSE(controller_->isSprinting);
  ASSERT_TRUE(Play("hold SprintBtn 0.5\nframes 2")) << out_.str();
  EXPECT_FALSE(controller_->isSprinting) << "a timed hold lets go by itself";
}

TEST_F(ScriptPlayerActions, TypeCardTapsThePadsKeys) {
  engine::GameObject* pad = world().Find("GenericCanvas");
  ASSERT_NE(pad, nullptr);
  engine::Transform* panel = pad->transform().Find("CardPaymentUI");
  ASSERT_NE(panel, nullptr);
  // Opens the pad directly, so that no customer has to come and pay by card first.
  panel->gameObject().SetActive(true);
  world().Step(kFrame);
  ASSERT_TRUE(Play("type-card 12.5")) << out_.str();
  const auto* amount = panel->Find("Display/Amount")->gameObject().GetComponent<engine::Text>();
  // Compares only the end, which leaves room for whatever the display puts before the digits.
  EXPECT_TRUE(amount->plainText().ends_with("12.5")) << amount->plainText();
}

}  // namespace
