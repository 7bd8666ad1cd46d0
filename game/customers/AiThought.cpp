/*
 * Fills a customer's speech bubble and plays its animation. SetThought and SetChat choose the
 * words, and both pass through EnableText, which sets the label, picks a random emoji and starts
 * the state on the given layer.
 */
#include "game/customers/AiThought.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Utilities.h"
#include "game/core/events/PremisesEvents.h"

namespace game {

void AiThought::SetThought(std::string_view text, int index) {
  if (thoughtTexts) {
    type = std::string(text);
    type += ' ';
    type += thoughtTexts->GetLanguageByIds(index);
  }
  EnableText(thoughtText.get(), type, thoughtEmojiImg.get(), thoughtEmojis, kThinkState, 0);
}

void AiThought::SetChat() {
  // The upper bound is excluded, hence the + 1: with 5 sentences the draw gives 1 to 5.
  int id = engine::Random::Range(1, chatSentences + 1);
  // The dirt query is raised only after a favourable draw.
  if (Utilities::RandomnessIsInFavor() && EventsManager::DOFireIsThereTrashDirt()) id = chatSentences;
  const std::string_view text = chatTexts ? chatTexts->GetLanguageByIds(id) : std::string_view{};
  EnableText(chatText.get(), text, chatEmojiImg.get(), chatEmojis, kChatState, 1);
}

void AiThought::EnableText(engine::WorldText* label, std::string_view info, engine::MeshRenderer* emojiImg,
                           const Pictures& emojis, std::string_view animName, int animLayer) {
  if (label) label->SetText(std::string(info));
  if (emojiImg && !emojis.empty()) {
    const auto& picture =
        emojis[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(emojis.size())))];
    emojiImg->material.picture = picture;
    // Scales the quad to the picture's own proportions: 100 by 50 pixels become 0.6 by 0.3.
    if (picture)
      emojiImg->transform().SetLocalScale({static_cast<float>(picture->width) * kEmojiMetresPerPixel,
                                           static_cast<float>(picture->height) * kEmojiMetresPerPixel, 1});
  }
  if (anim) anim->Play(animName, animLayer, 0);
}

void AiThought::ResetBubble() {
  if (anim) anim->Rebind();
}

}  // namespace game
