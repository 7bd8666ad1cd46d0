#pragma once
// The bubble above a customer's head: a thought (a product it did not find or found too dear, no
// free fitting room) or a chat line while it waits at the counter, each with an emoji. The
// bubble's animations ("Think" on layer 0, "Chat" on layer 1) show it and let it vanish.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldText.h"
#include "game/core/TextTables.h"

namespace game {

class AiThought : public engine::Component {
 public:
  using Pictures = std::vector<std::shared_ptr<const engine::Picture>>;
  static constexpr std::string_view kThinkState = "Think";
  static constexpr std::string_view kChatState = "Chat";
  // Emoji pictures are shown at this many metres per pixel.
  static constexpr float kEmojiMetresPerPixel = 0.006f;

  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::WorldText> thoughtText;
  engine::Handle<engine::MeshRenderer> thoughtEmojiImg;
  Pictures thoughtEmojis;
  engine::Handle<engine::WorldText> chatText;
  int chatSentences = 0;  // chat lines 1 to this; the last one remarks on dirt in the shop
  engine::Handle<engine::MeshRenderer> chatEmojiImg;
  Pictures chatEmojis;
  std::string type;  // the last thought shown

  // The thought and chat texts in the player's language.
  std::shared_ptr<const LanguageDataSO> thoughtTexts;
  std::shared_ptr<const LanguageDataSO> chatTexts;

  // `text` followed by thought text number `index`; without a thought table the previous
  // thought shows again.
  void SetThought(std::string_view text, int index);
  void SetChat();
  void EnableText(engine::WorldText* label, std::string_view info, engine::MeshRenderer* emojiImg,
                  const Pictures& emojis, std::string_view animName, int animLayer);
  // Any bubble vanishes.
  void ResetBubble();
};

}  // namespace game
