// The leaderboard: a window over the shop with the ranked rows in a scrolled list, the avatars
// drawn here, and the names from content/data/playerData.json.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/leaderboard/LeaderboardTemplates.h"
#include "content/models/Badges.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/leaderboard/Field_Data.h"
#include "game/leaderboard/LeaderboardManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace style = ui::style;

namespace {

constexpr int kSortingOrder = 22;  // over the shop screen
constexpr engine::Vec2 kRowSize{1040, 110};
constexpr float kRowSpacing = 10;

// A face on a coloured ground: skin, hair of a style, eyes and a smile.
std::shared_ptr<const engine::Picture> Face(Color ground, Color skin, Color hair, int style) {
  using badges::Circle;
  // Layers are listed from back to front: shoulders, head, hair, then eyes and mouth. A new part
  // must go in at its depth.
  std::vector<badges::Layer> layers;
  // Coordinates are fractions of the picture with y growing downward. The cap is the part above y
  // = 0.4 of a disc slightly larger than the head (0.27 against 0.25), so hair shows around the
  // skull but leaves the face free.
  const auto hairTop = [style](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.44f;
    const bool cap = dx * dx + dy * dy < 0.27f * 0.27f && y < 0.4f;
    if (style == 0) return cap;
    // The cap's top is at y = 0.17 and the bun reaches from 0.04 to 0.24, so the two overlap and
    // leave no gap.
    if (style == 1) return cap || (dx * dx + (y - 0.14f) * (y - 0.14f) < 0.1f * 0.1f);  // a bun
    // Two strands beside the face, from 0.17 to 0.29 off the middle; the eyes, 0.09 off it, stay
    // uncovered.
    return cap || (std::abs(dx) > 0.17f && std::abs(dx) < 0.29f && y > 0.3f && y < 0.72f);  // long
  };
  layers.push_back({Circle(0.5f, 0.92f, 0.36f), Color{ground.r * 0.7f, ground.g * 0.7f, ground.b * 0.7f, 1}});  // shoulders
  layers.push_back({Circle(0.5f, 0.48f, 0.25f), skin});
  layers.push_back({hairTop, hair});
  const Color dark = Color::Hex(0x263238);
  layers.push_back({Circle(0.41f, 0.5f, 0.03f), dark});
  layers.push_back({Circle(0.59f, 0.5f, 0.03f), dark});
  layers.push_back({[](float x, float y) {
                      // A thin ring around a point just below the eyes, of which only the part
                      // under y = 0.6 is kept: the lower arc, which reads as a smile.
                      const float d = std::hypot(x - 0.5f, y - 0.56f);
                      return y > 0.6f && d > 0.08f && d < 0.11f;
                    },
                    dark});
  return badges::Draw(layers, ground);
}

std::vector<std::shared_ptr<const engine::Picture>> Avatars() {
  const unsigned grounds[] = {0x4FC3F7, 0xFF8A65, 0xAED581, 0xBA68C8, 0xFFD54F, 0x4DB6AC,
                              0xE57373, 0x7986CB, 0xA1887F, 0xF06292, 0x90A4AE, 0xDCE775};
  const Color skins[] = {Color::Hex(0xF1C27D), Color::Hex(0xE0AC69), Color::Hex(0xC68642), Color::Hex(0x8D5524)};
  const Color hairs[] = {Color::Hex(0x3E2723), Color::Hex(0x212121), Color::Hex(0xB71C1C), Color::Hex(0xFFCA28)};
  std::vector<std::shared_ptr<const engine::Picture>> avatars;
  // The indices run at different paces so that neighbours differ: i = 7 takes ground 7, skin 3,
  // hair 2 and style 1. As 4 and 3 share no factor, the twelve faces show each pairing of skin and
  // style once. The count must not exceed the number of grounds.
  for (int i = 0; i < 12; ++i)
    avatars.push_back(Face(Color::Hex(grounds[i]), skins[i % 4], hairs[(i / 3) % 4], i % 3));
  return avatars;
}

void Show(GameObject& object, bool shown) { object.SetActive(shown); }

// Builds one row and hands its parts to Field_Data. The texts are left empty here, so the row
// shows nothing of a shop until they are filled in.
void BuildRow(GameObject& root) {
  auto* row = root.AddComponent<game::Field_Data>();
  root.AddComponent<engine::RectTransform>()->AnchorAt({0.5f, 1}, kRowSize);
  auto* background = root.AddComponent<engine::Image>();
  background->color = style::kSurfaceRaised;
  background->cornerRadius = style::kButtonCorner;
  row->background.Reset(background);
  row->playerActiveSprite = badges::Draw({}, Color::Hex(0x2E7D32), 8);  // a green ground: the player's row
  GameObject& first = ui::Panel(root, "FirstPlace", {{0, 0.5f}, {86, 86}, {14, 0}}, Color::Hex(0xFFC107));
  first.GetComponent<engine::Image>()->cornerRadius = style::kRound;
  GameObject& second = ui::Panel(root, "SecondPlace", {{0, 0.5f}, {86, 86}, {14, 0}}, Color::Hex(0xB0BEC5));
  second.GetComponent<engine::Image>()->cornerRadius = style::kRound;
  row->firstPlaceBadge.Reset(&first);
  row->secondPlaceBadge.Reset(&second);
  // The rank has the same rectangle as both badges, so the number stands inside whichever badge is
  // shown; move all three together.
  row->playerrankTxt.Reset(&ui::Label(root, "Rank", {{0, 0.5f}, {86, 86}, {14, 0}}, "", 46));
  GameObject& picture = ui::Panel(root, "Avatar", {{0, 0.5f}, {90, 90}, {120, 0}}, Color::White());
  row->pictureImg.Reset(picture.GetComponent<engine::Image>());
  row->pictureImg->cornerRadius = 0;
  row->pictureImg->shadow = false;
  row->playerNametxt.Reset(&ui::Label(root, "Name", {{0, 0.5f}, {560, 90}, {230, 0}}, "", style::kBody, TextAnchor::MiddleLeft));
  GameObject& you = ui::Panel(root, "PlayerBadge", {{1, 0.5f}, {120, 60}, {-200, 0}}, Color::Hex(0xFFB300));
  ui::Label(you, "Label", {{0.5f, 0.5f}, {110, 56}}, "You", 34).color = Color::Hex(0x212121);
  row->PlayerBatch.Reset(&you);
  ui::Label(root, "LevelCaption", {{1, 0.5f}, {160, 34}, {-20, 26}}, "Level", 26).color = style::kTextDim;
  row->scoretxt.Reset(&ui::Label(root, "Score", {{1, 0.5f}, {160, 60}, {-20, -14}}, "", 44));
  // A new row claims neither a place nor the player. The references are set above, so the hidden
  // parts can still be reached and turned on.
  Show(first, false);
  Show(second, false);
  Show(you, false);
}

// Builds the window from the outside in, blocker, window, viewport and list, and gives the
// LeaderboardManager the parts, pictures and paths it works with.
void BuildLeaderboard(GameObject& root) {
  ui::MakeCanvas(root, kSortingOrder);
  auto* board = root.AddComponent<game::LeaderboardManager>();
  GameObject& blocker = ui::FullScreen(root, "Blocker", Color::Hex(0x000000, 0.55f));
  GameObject& window = ui::Panel(blocker, "Window", {{0.5f, 0.5f}, {1200, 940}, {0, -40}}, style::kSurface);
  ui::Label(window, "Title", {{0.5f, 1}, {800, 90}, {0, -20}}, "Top shops", style::kHeading);
  board->closeBtn.Reset(&ui::Button(window, "CloseBtn", {{1, 1}, {90, 90}, {-25, -20}}, "×", style::kNeutral));

  GameObject& viewport = ui::Panel(window, "Viewport", {{0.5f, 1}, {1100, 760}, {0, -140}}, Color::Clear());
  viewport.AddComponent<engine::RectMask>();
  auto* scroll = viewport.AddComponent<engine::ScrollRect>();
  GameObject* list = engine::NewUiObject("Rows", &viewport.transform());
  auto* rect = list->GetComponent<engine::RectTransform>();
  // The anchors span the viewport's top edge, so with no extra size the list is as wide as the
  // viewport. The pivot at the top makes it grow downward, which keeps the first row in place as
  // rows are added.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  rect->sizeDelta = {0, 0};
  auto* layout = list->AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Axis::Vertical);
  layout->spacing = kRowSpacing;
  // The 30 on either side and the row width of 1040 add up to the viewport's 1100; change them
  // together.
  layout->padding = {30, 30, 10, 10};
  layout->cellSize = kRowSize;
  // The list must be as tall as its rows for scrolling to have a range: ten rows need 10 * 110 + 9
  // * 10 + 20 = 1210, more than the 760 of the viewport.
  layout->fitContent = true;
  scroll->SetContent(rect);
  board->leaderboardPanel.Reset(list);
  // Where the player's row is lifted to, over the list's top.
  GameObject* lifted = engine::NewUiObject("LiftedRow", &window.transform());
  lifted->GetComponent<engine::RectTransform>()->AnchorAt({0.5f, 1}, {1100, 130}, {-35, -150});
  // Despite its name this field gets the holder of the lifted row. The holder is a child of the
  // window, not of the list, so it neither scrolls nor is cut off by the mask.
  board->scrollbar.Reset(lifted);

  board->leaderboardEntryTemplate = engine::Resources::Load(kLeaderboardRowPath);
  // Drawn once and shared by each board built later, as the pictures are held by shared pointers.
  static const auto avatars = Avatars();
  board->allSprites = avatars;
  board->playerImage = badges::Draw({{badges::Polygon(badges::StarPoints(5, 0.4f, 0.17f)), Color::Hex(0xFFD54F)}},
                                    Color::Hex(0x2E7D32));
  // The distance from one row to the next, 110 + 10 = 120. It comes from the same constants as the
  // layout group, so the two can't drift apart.
  board->rowStep = kRowSize.y + kRowSpacing;
  board->namesFile = Options().dataDir / kNamesFile;
}

}  // namespace

void RegisterLeaderboard() {
  // The board's builder loads the row by this path, so both must be registered before a board is
  // built.
  engine::Resources::Register(kLeaderboardRowPath, BuildRow);
  engine::Resources::Register(kLeaderboardPath, BuildLeaderboard);
}

}  // namespace content
