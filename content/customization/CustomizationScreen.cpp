// The bag customization screen: the preview bag in front of the camera on the left, and on the
// right the paint, sticker and write tabs with the save button.
#include <string>

#include "content/customization/BagLooks.h"
#include "content/customization/CustomizationTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/customization/Customization.h"
#include "game/customization/DesignPanels.h"
#include "game/customization/RotateWithMouse.h"

namespace content {

using engine::Color;
using engine::GameObject;
using ui::Place;
namespace style = ui::style;

namespace {

constexpr int kSortingOrder = 8;  // over the gameplay canvases, under the top bar's row
constexpr engine::Vec3 kPreviewSize{0.34f, 0.4f, 0.14f};
const Color kSelected = Color::Hex(0xFFB300);

// The mark under a chosen button: a bar along its foot.
GameObject& AddHighlighter(GameObject& button, float width) {
  GameObject& mark = ui::Panel(button, "Selected", {{0.5f, 0}, {width, 12}, {0, -18}}, kSelected);
  // The mark is only decoration and must not take clicks.
  mark.GetComponent<engine::Image>()->raycastTarget = false;
  return mark;
}

// A grid of four columns of buttons, laid out from the top of the panel.
Place GridPlace(size_t i, engine::Vec2 size, float top) {
  // Columns are centred at -270, -90, 90 and 270, even about the panel's middle. With 150 by 150
  // buttons and top = -20, button 5 is in column 1, row 1, at x = -90, y = -210.
  const float x = -270 + 180 * static_cast<float>(i % 4);
  // The integer division gives the row and has to happen before the cast. The extra 40 between
  // rows leaves room for the mark that hangs 18 below a button.
  const float y = top - (size.y + 40) * static_cast<float>(i / 4);
  return {{0.5f, 1}, size, {x, y}};
}

// Fills the panel's buttons and higlighters in step, so entry i of both belongs to entry i of the
// list of looks being offered. Callers pass that list's own size as count, which gives a newly
// added look its button without a change here.
void AddButtons(game::DesignPanel& panel, GameObject& area, size_t count, engine::Vec2 size, float top,
                const std::function<Color(size_t)>& color, const char* prefix) {
  for (size_t i = 0; i < count; ++i) {
    engine::Button& button = ui::Button(area, prefix + std::to_string(i), GridPlace(i, size, top), "", color(i));
    panel.buttons.emplace_back(&button);
    panel.higlighters.emplace_back(&AddHighlighter(button.gameObject(), size.x - 20));
  }
}

engine::InputField& AddTextInput(GameObject& area) {
  GameObject& box = ui::Panel(area, "TextInput", {{0.5f, 1}, {680, 100}, {0, -10}}, Color::Hex(0xFAF7F2));
  auto* input = box.AddComponent<engine::InputField>();
  // The typed text and the hint are separate labels in the same rectangle, so the hint stands
  // where the typing will appear. Both must be wired to the field below.
  engine::Text& text = ui::Label(box, "Text", {{0.5f, 0.5f}, {640, 90}}, "", style::kBody);
  text.color = Color::Hex(0x212121);
  engine::Text& hint = ui::Label(box, "Placeholder", {{0.5f, 0.5f}, {640, 90}}, "Type your shop's name", style::kBody);
  hint.color = Color::Hex(0x9E9E9E);
  input->textComponent.Reset(&text);
  input->placeholder.Reset(&hint);
  return *input;
}

GameObject& BuildPreview(GameObject& root) {
  GameObject& bag = AddShoppingBag(root, "PreviewBag", {}, kPreviewSize);
  // The touch area: a box round the bag that drags are cast against, out of every other cast.
  GameObject& area = *engine::NewObject("RotationArea", &bag.transform());
  area.layer = engine::Layers::NameToLayer("Ignore Raycast");
  // Raised to 0.24 so that the box covers the handles too: it spans -0.11 to 0.59 in height, and
  // the handles end at about 0.51.
  area.transform().SetLocalPosition({0, kPreviewSize.y * 0.6f, 0});
  auto* box = area.AddComponent<engine::BoxCollider>();
  box->SetSize({0.6f, 0.7f, 0.4f});
  // As a trigger it can be hit by the drag cast without being a solid obstacle.
  box->SetTrigger(true);
  auto* spin = bag.AddComponent<game::RotateWithMouse>();
  // The component is given its collider directly, so the layer that hides the box from other casts
  // does not hide it from the drags.
  spin->rotationAreaCollider.Reset(box);
  return bag;
}

// The preview comes first because each tab's panel needs its BagCustom, which AddShoppingBag has
// already attached. The loop then adds one entry per tab to topBtns, topBtnHighlighters and
// panels, so one index means the same tab in all three.
void BuildCustomization(GameObject& root) {
  auto* screen = root.AddComponent<game::Customization>();
  GameObject& preview = BuildPreview(root);
  screen->previewBag.Reset(&preview);
  auto* previewBag = preview.GetComponent<game::BagCustom>();

  GameObject& canvas = *engine::NewObject("CustomizationCanvas", &root.transform());
  ui::MakeCanvas(canvas, kSortingOrder);
  ui::Label(canvas, "Hint", {{0.3f, 0}, {900, 60}, {0, 40}}, "Drag across the bag to turn it", style::kBody);
  GameObject& panel = ui::Panel(canvas, "Panel", {{1, 0.5f}, {760, 900}, {-20, -60}}, style::kSurface);
  ui::Label(panel, "Title", {{0.5f, 1}, {700, 80}, {0, -20}}, "Your shop's bag", style::kHeading);

  // The order is tied to the branches on i below, which choose the panel component; moving a name
  // means moving its branch.
  const char* tabs[] = {"Paint", "Sticker", "Write"};
  for (int i = 0; i < 3; ++i) {
    // Tabs are centred at -240, 0 and 240, and a width of 220 leaves gaps of 20.
    engine::Button& tab = ui::Button(panel, std::string(tabs[i]) + "Tab", {{0.5f, 1}, {220, 90}, {-240.0f + 240 * i, -115}},
                                     tabs[i], style::kNeutral);
    screen->topBtns.emplace_back(&tab);
    screen->topBtnHighlighters.emplace_back(&AddHighlighter(tab.gameObject(), 200));
    // All three areas take the same rectangle, so they lie on top of each other whenever more than
    // one is active.
    GameObject& area = ui::Panel(panel, std::string(tabs[i]) + "Panel", {{0.5f, 1}, {720, 560}, {0, -240}}, Color::Clear());
    screen->panels.emplace_back(&area);
    if (i == 0) {
      auto* paint = area.AddComponent<game::PaintPanel>();
      paint->previewBag.Reset(previewBag);
      AddButtons(*paint, area, BagColors().size(), {150, 150}, -20, [](size_t c) { return BagColors()[c]; }, "Colour_");
    } else if (i == 1) {
      auto* stickers = area.AddComponent<game::StickerPanel>();
      stickers->previewBag.Reset(previewBag);
      // Every sticker button gets the same plain surface, since the look itself is shown by a
      // picture laid over it.
      AddButtons(*stickers, area, BagStickers().size(), {150, 150}, -20, [](size_t) { return style::kSurfaceRaised; },
                 "Sticker_");
      // Has to follow AddButtons, which creates the buttons it walks through; s picks both the
      // button and its sticker.
      for (size_t s = 0; s < stickers->buttons.size(); ++s) {
        // A 120 picture on a 150 button leaves a rim of 15 all round.
        GameObject& picture = ui::Panel(stickers->buttons[s]->gameObject(), "Picture", {{0.5f, 0.5f}, {120, 120}},
                                        Color::White());
        auto* image = picture.GetComponent<engine::Image>();
        image->sprite = BagStickers()[s];
        // Lets a click on the picture reach the button beneath.
        image->raycastTarget = false;
        image->cornerRadius = 0;
        image->shadow = false;
      }
    } else {
      auto* write = area.AddComponent<game::WritePanel>();
      write->previewBag.Reset(previewBag);
      write->inputField.Reset(&AddTextInput(area));
      // Starts at -160 instead of -20, and with lower buttons, to make room for the text box above
      // the grid.
      AddButtons(*write, area, BagTextColors().size(), {150, 110}, -160, [](size_t c) { return BagTextColors()[c]; },
                 "TextColour_");
    }
  }
  // A child of the outer panel and not of a tab's area, so it stays in place whichever tab is
  // open.
  screen->saveBtn.Reset(&ui::Button(panel, "SaveBtn", {{0.5f, 0}, {400, 110}, {0, 30}}, "Save"));
}

}  // namespace

// Hands over the builder itself, not a finished screen, so this must run before anything asks for
// the path.
void RegisterCustomization() { engine::Resources::Register(kCustomizationPath, BuildCustomization); }

}  // namespace content
