// The gameplay scene as a player first sees it, drawn offscreen: a picture with something in
// it (not the clear colour), and every label of its canvases fitting its box by the real fonts.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GameLoop.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"
#include "frontend/render/Renderer.h"
#include "frontend/text/FontStack.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/Loading.h"
#include "game/localization/ChooseLanguage.h"
#include "game/progression/DayNightManager.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/player/Pl_Controller.h"
#include "game/progression/DayReport.h"
#include "game/progression/TopBarCanvas.h"
#include "game/progression/TutorialManager.h"
#include "game/progression/TutorialUi.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/settings/SettingsUI.h"
#include "tests/support/TestWorld.h"

namespace {

// A 16:9 view: the canvases lay out in the same units as at 1280x720 and 1920x1080.
constexpr int kWidth = 480, kHeight = 270;

class GameplayScene : public testing_support::TestWorld {
 protected:
  GameplayScene() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    registered_ = content::RegisterAll({}, error);
    EXPECT_TRUE(registered_) << error;
  }
  ~GameplayScene() override {
    engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
  }
  void SetUp() override {
    ASSERT_TRUE(registered_);
    world().LoadScene("Gameplay");
  }
  // A hidden window with the renderer, for tests that draw frame by frame.
  frontend::Renderer* OpenWindow() {
    frontend::WindowOptions w;
    w.width = kWidth, w.height = kHeight, w.hidden = true, w.vsync = false;
    window_ = frontend::Window::Open(w);
    if (!window_) return nullptr;
    fonts_ = std::make_unique<frontend::FontStack>(frontend::FontStack::DebianSlots());
    renderer_ = frontend::Renderer::Create(*fonts_);
    engine::Screen::SetSize(kWidth, kHeight);
    return renderer_.get();
  }

 private:
  bool registered_ = false;
  std::unique_ptr<frontend::Window> window_;
  std::unique_ptr<frontend::FontStack> fonts_;
  std::unique_ptr<frontend::Renderer> renderer_;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
};

Picture Load(const std::string& path) {
  Picture picture;
  int channels = 0;
  std::uint8_t* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (!data) return picture;
  picture.rgba.assign(data,
                      data + static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
  stbi_image_free(data);
  return picture;
}

// The window's own path: --screenshot of the gameplay scene.
TEST_F(GameplayScene, ScreenshotShowsTheLitShop) {
  frontend::LoopOptions options;
  options.window.width = kWidth, options.window.height = kHeight, options.window.vsync = false;
  options.screenshotPath =
      (std::filesystem::temp_directory_path() /
       ("gameplay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png"))
          .string();
  options.frames = 3;
  ASSERT_EQ(frontend::RunGameLoop(world(), options), 0);
  const Picture shot = Load(options.screenshotPath);
  std::filesystem::remove(options.screenshotPath);
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);

  // Many colours across the picture, none of them covering it; and lit: not a dim box.
  std::set<std::uint32_t> colours;
  int brightest = 0, same = 0;
  long long brightness = 0;
  const std::uint32_t corner = shot.At(kWidth / 2, kHeight / 2);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t c = shot.At(x, y);
      colours.insert(c);
      same += c == corner;
      const int b = static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
      brightness += b;
      brightest = std::max(brightest, b);
    }
  EXPECT_GT(colours.size(), 500u);
  EXPECT_LT(same, kWidth * kHeight / 4) << "one colour covers a quarter of the picture";
  EXPECT_GT(brightness / (kWidth * kHeight), 3 * 120) << "the shop is lit: the average pixel is not dark";
}

// Labels fit by the real fonts (not the headless approximation): no word is cut and no text
// runs out of its box, on the controls, the top bar and every canvas shown at the start.
TEST_F(GameplayScene, EveryShownLabelFitsItsBox) {
  frontend::Renderer* renderer = OpenWindow();
  ASSERT_TRUE(renderer);
  StepFrames(3);
  renderer->Render(world(), kWidth, kHeight);
  EXPECT_LT(renderer->stats().drawCalls, 300);

  engine::UiSystem& ui = world().System<engine::UiSystem>();
  ASSERT_GT(ui.textMetrics().width("Crouch", 36), engine::ApproximateTextWidth("Crouch", 36))
      << "the window gave the UI its fonts' measure";
  int labels = 0;
  for (const engine::Graphic* g : ui.drawList()) {
    if (g->kind() != engine::Graphic::Kind::Text) continue;
    const auto& text = static_cast<const engine::Text&>(*g);
    if (text.plainText().empty()) continue;
    ++labels;
    const engine::FittedText& fitted = text.Fit(ui.textMetrics(), ui.textMetricsRevision());
    EXPECT_FALSE(fitted.overflows) << text.gameObject().name << " '" << text.plainText() << "' in "
                                   << text.transform().parent()->gameObject().name;
  }
  EXPECT_GE(labels, 5) << "the controls and the top bar";
}

// Every label of the controls, the top bar, the settings with their language panel and privacy
// page, and the shop screen fits its box in every language (shrunk to fit, then on two lines).
TEST_F(GameplayScene, EveryShownLabelFitsItsBoxInEveryLanguage) {
  frontend::Renderer* renderer = OpenWindow();
  ASSERT_TRUE(renderer);
  StepFrames(3);
  auto* settings = world().FindObjectOfType<game::SettingsUI>(true);
  auto* shop = world().FindObjectOfType<game::ShopCanvas>(true);
  ASSERT_TRUE(settings && settings->langPanel && shop);
  settings->gameObject().SetActive(true);
  settings->langPanel->SetActive(true);
  shop->gameObject().SetActive(true);
  StepFrames(2);
  engine::UiSystem& ui = world().System<engine::UiSystem>();
  for (int l = 0; l < game::kLanguageCount; ++l) {
    const game::Languages language = static_cast<game::Languages>(l);
    game::ChooseLanguage(language);
    StepFrames(1);
    renderer->Render(world(), kWidth, kHeight);
    int labels = 0;
    for (const engine::Graphic* g : ui.drawList()) {
      if (g->kind() != engine::Graphic::Kind::Text) continue;
      const auto& text = static_cast<const engine::Text&>(*g);
      if (text.plainText().empty()) continue;
      ++labels;
      EXPECT_FALSE(text.Fit(ui.textMetrics(), ui.textMetricsRevision()).overflows)
          << game::Info(language).member << ": " << text.transform().parent()->gameObject().name << "/"
          << text.gameObject().name << " '" << text.plainText() << "'";
    }
    EXPECT_GT(labels, 60) << game::Info(language).member;
  }
}

// The gap between two boxes, negative when they overlap.
float Gap(const engine::UiRect& p, const engine::UiRect& q) {
  return std::max({q.x - p.max().x, p.x - q.max().x, q.y - p.max().y, p.y - q.max().y});
}

// The shown boxes among an object's children.
std::vector<const engine::RectTransform*> ShownBoxesIn(const engine::Transform& root) {
  std::vector<const engine::RectTransform*> boxes;
  for (int i = 0; i < root.childCount(); ++i) {
    const engine::GameObject& child = root.GetChild(i)->gameObject();
    if (const auto* box = child.GetComponent<engine::RectTransform>(); box && child.activeInHierarchy())
      boxes.push_back(box);
  }
  return boxes;
}

// The top bar's boxes (the counters, its buttons, the clock and the level) stand apart on a
// phone's 16:9 screen: a thumb meant for one must not catch its neighbour.
TEST_F(GameplayScene, TheTopBarsControlsStandApart) {
  ASSERT_TRUE(OpenWindow());
  StepFrames(3);
  auto* bar = world().FindObjectOfType<game::TopBarCanvas>(true);
  ASSERT_TRUE(bar);
  const auto boxes = ShownBoxesIn(bar->transform());
  ASSERT_GE(boxes.size(), 6u);
  constexpr float kLeastGap = 10;  // canvas units
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b)
      EXPECT_GE(Gap(boxes[a]->canvasRect(), boxes[b]->canvasRect()), kLeastGap)
          << boxes[a]->gameObject().name << " and " << boxes[b]->gameObject().name;
}

// The instruction line over the controls ("Hold the mop and tap the dirt...") hides none of them.
TEST_F(GameplayScene, TheInstructionLineCoversNoControl) {
  ASSERT_TRUE(OpenWindow());
  StepFrames(3);
  auto* controls = world().FindObjectOfType<game::Pl_ControlsCanvas>(true);
  ASSERT_TRUE(controls && controls->instruction && controls->interactButton);
  controls->instruction->SetActive(true);
  controls->interactButton->SetActive(true);
  StepFrames(1);
  const auto* line = controls->instruction->GetComponent<engine::RectTransform>();
  int checked = 0;
  for (const engine::RectTransform* box : ShownBoxesIn(controls->transform())) {
    if (box == line || box->gameObject().name == game::Pl_Controller::kTouchpad) continue;
    ++checked;
    EXPECT_GT(Gap(line->canvasRect(), box->canvasRect()), 0) << box->gameObject().name;
  }
  EXPECT_GE(checked, 5) << "the joystick, run, jump, crouch and use";
}

// The loading screen's tip label holds every tip in every language, with its caption.
TEST_F(GameplayScene, EveryLoadingTipFitsInEveryLanguage) {
  frontend::Renderer* renderer = OpenWindow();
  ASSERT_TRUE(renderer);
  StepFrames(3);  // the scene loads
  engine::GameObject* canvas = engine::Instantiate(engine::Resources::Load(content::kLoadingCanvasPath));
  ASSERT_TRUE(canvas);
  auto* loading = canvas->GetComponentInChildren<game::Loading>(true);
  ASSERT_TRUE(loading && loading->instructText);
  ASSERT_GE(loading->instructions.size(), 10u);
  loading->gameObject().SetActive(true);
  StepFrames(1);
  renderer->Render(world(), kWidth, kHeight);
  engine::UiSystem& ui = world().System<engine::UiSystem>();
  const engine::Text& tip = *loading->instructText;
  for (int l = 0; l < game::kLanguageCount; ++l) {
    const game::Languages language = static_cast<game::Languages>(l);
    game::ChooseLanguage(language);
    for (size_t i = 0; i < loading->instructions.size(); ++i) {
      loading->insNumber = static_cast<int>(i);
      loading->ShowTip();
      EXPECT_FALSE(tip.Fit(ui.textMetrics(), ui.textMetricsRevision()).overflows)
          << game::Info(language).member << " tip " << i << ": '" << tip.plainText() << "'";
    }
  }
}

// The tutorial's panels (both welcome pages and the skip question), its hints and every step's
// instruction with its counter fit their boxes in every language.
TEST_F(GameplayScene, TheTutorialsTextsFitTheirBoxesInEveryLanguage) {
  frontend::Renderer* renderer = OpenWindow();
  ASSERT_TRUE(renderer);
  StepSeconds(game::TutorialManager::kStartDelay + 0.5f);  // its first step shown, the box's pop over
  auto* tutorial = world().FindObjectOfType<game::TutorialManager>();
  ASSERT_TRUE(tutorial && tutorial->instructionInfoText && tutorial->instructionCountText);
  const auto* panels = tutorial->gameObject().GetComponent<game::TutorialUi>();
  for (const auto& object : tutorial->tutorialObjects) object->SetActive(true);
  for (engine::GameObject* page : {panels->welcomeDesc2.get(), &panels->welcomeBtn2->gameObject(),
                                   &panels->skipBtn->gameObject(), panels->skipConfirm.get()})
    page->SetActive(true);
  tutorial->stepAnim.Reset(nullptr);  // the box pops smaller as each text comes
  StepFrames(1);
  engine::UiSystem& ui = world().System<engine::UiSystem>();
  auto fits = [&](const engine::Text& text) {
    return !text.Fit(ui.textMetrics(), ui.textMetricsRevision()).overflows;
  };
  const int texts = static_cast<int>(tutorial->instructions.size());
  ASSERT_GT(texts, 10);
  for (int l = 0; l < game::kLanguageCount; ++l) {
    const game::Languages language = static_cast<game::Languages>(l);
    game::ChooseLanguage(language);
    StepFrames(1);
    renderer->Render(world(), kWidth, kHeight);
    int labels = 0;
    for (const engine::Text* text : tutorial->gameObject().GetComponentsInChildren<engine::Text>()) {
      if (text->plainText().empty()) continue;
      ++labels;
      EXPECT_TRUE(fits(*text)) << game::Info(language).member << ": "
                               << text->transform().parent()->gameObject().name << "/"
                               << text->gameObject().name << " '" << text->plainText() << "'";
    }
    EXPECT_GE(labels, 14) << game::Info(language).member << ": the panels' and hints' labels";
    for (int step = 0; step < texts; ++step) {
      tutorial->SetTutorialInstructions(step);
      EXPECT_TRUE(fits(*tutorial->instructionInfoText))
          << game::Info(language).member << ": text " << step + 1 << " '"
          << tutorial->instructionInfoText->plainText() << "'";
      EXPECT_TRUE(fits(*tutorial->instructionCountText)) << tutorial->instructionCountText->plainText();
    }
  }
}

// The day's light as the window draws it: the evening's sun and sky are dark where the morning's
// were bright, and the day-end panel's figures fit their lines.
TEST_F(GameplayScene, TheEveningIsDarkerThanTheMorningAndTheDaysFiguresFit) {
  frontend::Renderer* renderer = OpenWindow();
  ASSERT_TRUE(renderer);
  StepFrames(3);
  const auto brightness = [&] {
    renderer->Render(world(), kWidth, kHeight);
    const frontend::Image image = frontend::ReadFramebuffer(kWidth, kHeight);
    long long sum = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) sum += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
    return sum / (kWidth * kHeight);
  };
  const long long morning = brightness();
  auto* clock = world().FindObjectOfType<game::DayNightManager>();
  ASSERT_NE(clock, nullptr);
  clock->RunToClosing();
  StepFrames(2);
  EXPECT_LT(brightness(), morning - 20) << "the sun has set and the sky gone dark";

  engine::UiSystem& ui = world().System<engine::UiSystem>();
  int figures = 0;
  for (const engine::Graphic* g : ui.drawList()) {
    if (g->kind() != engine::Graphic::Kind::Text) continue;
    const auto& text = static_cast<const engine::Text&>(*g);
    if (text.transform().parent()->gameObject().name != "DayEndPanel" || text.plainText().empty()) continue;
    ++figures;
    EXPECT_FALSE(text.Fit(ui.textMetrics(), ui.textMetricsRevision()).overflows) << text.plainText();
  }
  EXPECT_EQ(figures, 1 + static_cast<int>(game::DayReport::kLines)) << "the message and the day's figures";
}

}  // namespace

namespace {

// Drawing poses the characters from their animators: the player's arms bob as the player walks.
TEST_F(GameplayScene, TheArmsArePosedAsTheyAreDrawn) {
  frontend::Renderer* renderer = OpenWindow();
  ASSERT_TRUE(renderer);
  StepFrames(3);
  game::GameplayManager* gameplay = game::EventsManager::DoFireGetGameplayManager();
  ASSERT_TRUE(gameplay && gameplay->player);
  auto* rig = gameplay->player->GetComponentInChildren<engine::CharacterRig>(true);
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(rig->limb(engine::Limb::LowerArmRight), nullptr);
  engine::Transform& arms = rig->transform();
  auto* animator = arms.gameObject().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  renderer->Render(world(), kWidth, kHeight);
  const engine::Vec3 still = arms.localPosition();
  float moved = 0;
  for (int frame = 0; frame < 20; ++frame) {
    StepFrames(1);
    animator->SetBool("isWalking", true);  // as the arms' controller says while the player walks
    renderer->Render(world(), kWidth, kHeight);
    moved = std::max(moved, engine::Distance(arms.localPosition(), still));
  }
  EXPECT_GT(moved, 0.004f) << "the arms bob with the steps";
}

}  // namespace
