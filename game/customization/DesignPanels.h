#pragma once
// The tabs of the customization screen. Each is a row of choice buttons, the chosen one showing
// its highlighter; a choice is stored at once and the preview bag redrawn with it. The paint tab
// chooses the bag colour, the sticker tab the sticker, the write tab the text and its colour.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEvent.h"
#include "game/customization/BagCustom.h"

namespace game {

class DesignPanel : public engine::Component {
 public:
  // Parallel lists: one highlighter per button, in the order of the bag's lists.
  std::vector<engine::Handle<engine::Button>> buttons;
  std::vector<engine::Handle<engine::GameObject>> higlighters;
  engine::Handle<BagCustom> previewBag;

  // Wires the buttons once and shows the stored choice. The screen is only hidden and shown, so
  // the wiring lasts as long as the buttons.
  void Start() override;

  int chosen() const { return chosen_; }

 protected:
  // The stored choice and the way to store one.
  virtual int Stored() const = 0;
  virtual void Store(int id) = 0;
  // Stores and shows choice id.
  void Choose(int id);

 private:
  void Highlight(int id);
  int chosen_ = -1;
};

class PaintPanel : public DesignPanel {
 public:
  void SetPaint(int id) { Choose(id); }

 protected:
  int Stored() const override;
  void Store(int id) override;
};

class StickerPanel : public DesignPanel {
 public:
  void SetSticker(int id) { Choose(id); }

 protected:
  int Stored() const override;
  void Store(int id) override;
};

class WritePanel : public DesignPanel {
 public:
  engine::Handle<engine::InputField> inputField;

  // Also opens the input filled with the stored text: an empty field over a bag showing text
  // would have the next keystroke erase it.
  void Start() override;

  void SetPaint(int id) { Choose(id); }
  // Stores what fits on the bag of the text typed (on every keystroke) and shows it.
  void SetBagTexts(const std::string& text);

 protected:
  int Stored() const override;
  void Store(int id) override;
};

}  // namespace game
