/*
 * Drives the message strip through its two events, one that sets the text and one that shows or
 * hides the strip, and steps game time to see when it disappears. A shown message lasts three
 * seconds, a newer one restarts that span, and an explicit hide takes effect at once.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventsManager.h"
#include "game/progression/InstructionPanel.h"
#include "tests/support/TestWorld.h"

namespace {

namespace E = game::EventsManager;

class MessageStrip : public testing_support::TestWorld {
 protected:
  MessageStrip() {
    engine::GameObject* root = world().CreateObject("Messages");
    panel = root->AddComponent<game::InstructionPanel>();
    strip = world().CreateObject("Strip", &root->transform());
    text = world().CreateObject("Text", &strip->transform())->AddComponent<engine::Text>();
    // The strip starts hidden, so a later visible state can only come from a message.
    strip->SetActive(false);
    panel->InstructionUI.Reset(strip);
    panel->instructionText.Reset(text);
    StepFrames(1);
  }
  // The text goes out before the request to show, because an empty message must keep the strip
  // hidden.
  static void Show(std::string_view message) {
    E::DOFireUpdateInstruction(message);
    E::DOFireEnableInstruction(true);
  }
  bool Shown() const { return strip->activeSelf(); }

  game::InstructionPanel* panel = nullptr;
  engine::GameObject* strip = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(MessageStrip, AMessageShowsForThreeSecondsOfGameTime) {
  Show("Stack is Full!");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(text->plainText(), "Stack is Full!");
  StepSeconds(2.9f);
  EXPECT_TRUE(Shown());
  StepSeconds(0.2f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(text->plainText(), "Stack is Full!") << "the last message stays readable for the record";
}

TEST_F(MessageStrip, ANewMessageKeepsTheStripUpUntilThreeSecondsAfterIt) {
  Show("This Stand is Full");
  StepSeconds(2);
  Show("Stack is Full!");
  StepSeconds(2.5f);
  EXPECT_TRUE(Shown()) << "4.5 s after the first message, 2.5 s after the second";
  EXPECT_EQ(text->plainText(), "Stack is Full!");
  // This makes 3.1 s after the second message, just past its own span.
  StepSeconds(0.6f);
  EXPECT_FALSE(Shown());
}

TEST_F(MessageStrip, AnEmptyTextShowsNoStripAndHidingHidesAtOnce) {
  Show("");
  EXPECT_FALSE(Shown());
  Show("Can only pick Clothes");
  E::DOFireEnableInstruction(false);
  EXPECT_FALSE(Shown());
  // Four seconds carry the test past the point where the hidden message would have run out, before
  // a new one is shown.
  StepSeconds(4);
  Show("Cannot place shoes in Cloth Stand");
  EXPECT_TRUE(Shown()) << "a hide routine of an earlier message does not linger";
}

}  // namespace
