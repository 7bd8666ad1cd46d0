// The bubble: a thought panel and a chat panel, each a camera-facing label with an emoji, shown
// by the bubble's animations "Think" (layer 0) and "Chat" (layer 1) and shrunk away again when
// they end.
#include "content/customers/Bubble.h"

#include <cmath>
#include <string>

#include "content/templates/Geometry.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "game/customers/AiThought.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Picture;
using engine::Vec3;
using PictureRef = std::shared_ptr<const Picture>;

namespace {

// Both times include growing and shrinking: the thought is at full size from 0.15 to 2.75 s.
constexpr float kThinkSeconds = 3;
constexpr float kChatSeconds = 4;
constexpr int kEmojiSize = 32;

enum class Mouth { Smile, Grin, Flat, Frown };
enum class Brows { None, Angry, Raised };

// A round yellow face drawn into a small picture.
PictureRef Face(Mouth mouth, Brows brows) {
  auto p = std::make_shared<Picture>();
  p->width = p->height = kEmojiSize;
  p->rgba.assign(static_cast<size_t>(kEmojiSize * kEmojiSize * 4), 0);
  // Points outside the picture are dropped, so the features can be drawn without checks of their
  // own. A painted pixel is opaque; the untouched ones around the face stay transparent.
  auto set = [&](int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= kEmojiSize || y >= kEmojiSize) return;
    std::uint8_t* px = &p->rgba[static_cast<size_t>((y * kEmojiSize + x) * 4)];
    px[0] = static_cast<std::uint8_t>(c.r * 255);
    px[1] = static_cast<std::uint8_t>(c.g * 255);
    px[2] = static_cast<std::uint8_t>(c.b * 255);
    px[3] = 255;
  };
  // The centre is 15.5, between the two middle pixels, and the radius 15, so the face is symmetric
  // and stays inside the picture.
  const float r = kEmojiSize * 0.5f - 1, c = kEmojiSize * 0.5f - 0.5f;
  const Color yellow = Color::Hex(0xFFCA28), dark = Color::Hex(0x4E342E);
  for (int y = 0; y < kEmojiSize; ++y)
    for (int x = 0; x < kEmojiSize; ++x) {
      const float d = std::hypot(x - c, y - c);
      if (d <= r) set(x, y, d > r - 1.5f ? Color::Hex(0xF9A825) : yellow);
    }
  for (int side : {-1, 1}) {
    // Gives 9 and 21. As each eye is two pixels wide, their middles at 9.5 and 21.5 are equally
    // far from the centre at 15.5.
    const int ex = static_cast<int>(c) + side * 6;
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 2; ++dx) set(ex + dx, 11 + dy, dark);
    if (brows == Brows::Angry)
      for (int i = 0; i < 6; ++i) set(ex - 2 + i, 7 + (side > 0 ? i / 2 : 2 - i / 2), dark);
    if (brows == Brows::Raised)
      for (int i = 0; i < 6; ++i) set(ex - 2 + i, 6, dark);
  }
  for (int x = 9; x <= 22; ++x) {
    const float t = (x - c) / 7.0f;  // -1..1 across the mouth
    const float bend = mouth == Mouth::Frown ? 2.5f * t * t : mouth == Mouth::Flat ? 0 : -3.0f * t * t;
    // Rows count downwards, with the eyes at 11 and the mouth near 22. A smile runs from row 20 at
    // its corners to 23 in the middle, a frown from 24 at its corners up to 22.
    const int y = static_cast<int>(std::lround(22 + bend + (mouth == Mouth::Frown ? 0 : 1)));
    set(x, y, dark);
    // Fills the space between the curve and row 21 with teeth: two pixels in the middle, none at
    // the corners.
    if (mouth == Mouth::Grin)
      for (int fill = y - 1; fill > 20; --fill) set(x, fill, Color::White());
  }
  return p;
}

const game::AiThought::Pictures& ThoughtEmojis() {
  static const game::AiThought::Pictures emojis = {
      Face(Mouth::Frown, Brows::None), Face(Mouth::Flat, Brows::Raised), Face(Mouth::Frown, Brows::Angry)};
  return emojis;
}

const game::AiThought::Pictures& ChatEmojis() {
  static const game::AiThought::Pictures emojis = {
      Face(Mouth::Smile, Brows::None), Face(Mouth::Grin, Brows::None), Face(Mouth::Smile, Brows::Raised)};
  return emojis;
}

// Shown for `seconds`: the panel grows in, holds and shrinks away.
engine::ClipRef PopClip(const std::string& panel, float seconds) {
  // The track finds its panel by name below the animator's object. The keys stay in rising order
  // only while seconds is above 0.4, the sum of the growing and shrinking times.
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = panel;
  clip->length = seconds;
  clip->tracks.push_back(
      {panel,
       engine::TransformTrack::Property::Scale,
       {{0, Vec3::Zero()}, {0.15f, Vec3::One()}, {seconds - 0.25f, Vec3::One()}, {seconds, Vec3::Zero()}}});
  return clip;
}

// A single key at zero scale, looped, keeps the panel shrunk for as long as the state lasts.
engine::ClipRef HiddenClip(const std::string& panel) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = panel + "Hidden";
  clip->loop = true;
  clip->tracks.push_back({panel, engine::TransformTrack::Property::Scale, {{0, Vec3::Zero()}}});
  return clip;
}

const std::shared_ptr<const engine::AnimatorController>& BubbleController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // The names are passed on as plain C strings, so the constants behind data() must end in a
    // null character.
    const struct {
      const char* state;
      float seconds;
    } layers[] = {{game::AiThought::kThinkState.data(), kThinkSeconds},
                  {game::AiThought::kChatState.data(), kChatSeconds}};
    for (const auto& l : layers) {
      const int layer = c->AddLayer(l.state);
      c->AddState(layer, "Hidden", HiddenClip(l.state));
      // One name serves as layer, state, clip and panel, and AddBubble names the panels from the
      // same constants, so the clips keep finding them if a constant changes.
      c->AddState(layer, l.state, PopClip(l.state, l.seconds));
      // Has no conditions: the panel goes back to hidden by itself once its clip has run.
      c->AddTransition(layer, l.state, "Hidden", {}, true, 1);
    }
    return c;
  }();
  return controller;
}

const std::shared_ptr<const engine::Mesh>& EmojiQuad() {
  static const auto mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Quad(1, 1));
  return mesh;
}

// One panel: a label on a white card with its emoji beside it.
void AddPanel(GameObject& bubble, const char* name, float y, engine::WorldText*& label,
              engine::MeshRenderer*& emoji) {
  GameObject& panel = AddPoint(bubble, name, Vec3{0, y, 0});
  // Starts at zero scale like the hidden state, so the panel can't show before the animator first
  // moves it.
  panel.transform().SetLocalScale(Vec3::Zero());
  GameObject& text = AddPoint(panel, "Text", Vec3{0.12f, 0, 0});
  label = text.AddComponent<engine::WorldText>();
  label->size = 0.09f;
  label->color = Color::Hex(0x212121);
  label->background = Color::Hex(0xFFFFFF, 0.92f);
  label->facing = engine::WorldText::Facing::Camera;
  GameObject& picture = AddPoint(panel, "Emoji", Vec3{-0.2f, 0, 0});
  // The quad is shared by all bubbles, but each emoji gets a material of its own, so one can
  // change its picture without changing the others.
  emoji = picture.AddComponent<engine::MeshRenderer>(EmojiQuad(), engine::Material{});
  emoji->castShadows = false;
}

}  // namespace

// Both AddPanel calls write to the same two pointers, so the thought's label and emoji must be
// stored before the chat panel is made. The chat panel sits 0.22 above the thought, so the two can
// be shown together.
void AddBubble(GameObject& customer, float height, const BubbleTexts& texts) {
  GameObject& bubble = AddPoint(customer, "Bubble", Vec3{0, height, 0});
  auto* thought = bubble.AddComponent<game::AiThought>();
  engine::WorldText* label = nullptr;
  engine::MeshRenderer* emoji = nullptr;
  AddPanel(bubble, game::AiThought::kThinkState.data(), 0, label, emoji);
  thought->thoughtText = label;
  thought->thoughtEmojiImg = emoji;
  AddPanel(bubble, game::AiThought::kChatState.data(), 0.22f, label, emoji);
  thought->chatText = label;
  thought->chatEmojiImg = emoji;
  // After the panels, which its clips move.
  auto* anim = bubble.AddComponent<engine::Animator>();
  anim->SetController(BubbleController());
  thought->anim = anim;
  thought->thoughtEmojis = ThoughtEmojis();
  thought->chatEmojis = ChatEmojis();
  thought->thoughtTexts = texts.thoughts;
  thought->chatTexts = texts.chat;
  thought->chatSentences = texts.chatSentences;
}

}  // namespace content
