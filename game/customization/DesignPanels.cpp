/*
 * Lets the player choose a bag design and writes each choice straight to DB. The base panel
 * handles buttons, highlighters and the preview, and the derived panels supply only which DB value
 * is read and written. The write panel adds a text field whose changes take the same path: store,
 * then redraw.
 */
#include "game/customization/DesignPanels.h"

#include "game/core/DB.h"
#include "game/customization/BagDesign.h"
#include "game/settings/SFX.h"

namespace game {

void DesignPanel::Start() {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->onClick.AddListener([this, i] { Choose(static_cast<int>(i)); });
  // A stored id outside the row shows the first button as chosen, but the stored value itself is
  // not changed until the player chooses.
  Highlight(BagDesign::SafeIndex(Stored(), buttons.size(), name()));
}

void DesignPanel::Choose(int id) {
  if (id < 0 || static_cast<size_t>(id) >= buttons.size()) return;
  // Storing has to come before the redraw, because the preview bag reads its design from DB.
  Store(id);
  Highlight(id);
  PlaySfx(&SFX::click_clip);
  if (previewBag) previewBag->Redraw();
}

void DesignPanel::Highlight(int id) {
  chosen_ = id;
  for (size_t i = 0; i < higlighters.size(); ++i)
    if (higlighters[i]) higlighters[i]->SetActive(static_cast<int>(i) == id);
}

int PaintPanel::Stored() const { return DB::PaintId(); }
void PaintPanel::Store(int id) { DB::SetPaintId(id); }

int StickerPanel::Stored() const { return DB::StickerId(); }
void StickerPanel::Store(int id) { DB::SetStickerId(id); }

int WritePanel::Stored() const { return DB::WriteClrId(); }
void WritePanel::Store(int id) { DB::SetWriteClrId(id); }

void WritePanel::Start() {
  DesignPanel::Start();
  if (!inputField) return;
  inputField->characterLimit = static_cast<int>(BagDesign::kMaxTextCharacters);
  inputField->SetTextWithoutNotify(BagDesign::BagText(DB::WriteText()));
  inputField->onValueChanged.AddListener([this](const std::string& text) { SetBagTexts(text); });
}

void WritePanel::SetBagTexts(const std::string& text) {
  const std::string fitting = BagDesign::BagText(text);
  // The field is corrected silently, as a notifying change would call this method again from
  // within itself. Pasted control characters, for example, vanish from the field at once.
  if (fitting != text && inputField) inputField->SetTextWithoutNotify(fitting);
  DB::SetWriteText(fitting);
  if (previewBag) previewBag->Redraw();
}

}  // namespace game
