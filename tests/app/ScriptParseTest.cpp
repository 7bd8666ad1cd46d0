/*
 * Feeds script text to sim::ParseScript and compares the commands or error messages that come back
 * with the expected ones; no World is opened. Two tables carry the bulk of the cases: one of
 * single lines that must each give one command, one of single lines that must each be refused for
 * a stated reason. The plain tests after them cover what a single row cannot show, such as line
 * counting over several lines, unprintable or huge input, and a script that cannot be read from
 * disk. ParseScript returns false and fills the error list when a line is faulty, so the tests
 * check the result before they index into commands.
 */
#include <gtest/gtest.h>

#include "app/shop-sim/Script.h"

namespace {

using sim::ScriptOp;

// A row of the table of accepted lines. Fields left out of a row keep their defaults, so a row
// such as "hold SprintBtn" also demands that the command has no number and no flag.
struct GoodLine {
  const char* line;
  ScriptOp op;
  // The words after the command with quotes and escapes resolved. Numbers appear here too, as the
  // text that was written: "12.50" keeps its last zero.
  std::vector<std::string> args;
  bool hasNumber = false;
  // Compared only when hasNumber is set. With several numbers on the line it is the last one:
  // "expect-rotation Rack -90 1" gives 1. It can also be derived from a word, as "spawn
  // MensShorts1" gives 2 and "#FF5252" gives 0xFF5252.
  double number = 0;
  // True for "expect-active A/B true". The same line with "false" leaves it as it is for commands
  // that take no flag, so only the argument text tells those apart.
  bool flag = false;
};

// The line as a test name: quotes and control characters would garble it.
std::string NameOf(std::string_view line) {
  std::string name;
  // The cast matters where char is signed: the bytes of a UTF-8 character are then negative and
  // would all count as smaller than a space. As unsigned values they are 128 or more and pass
  // through unchanged.
  for (char c : line) name += (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ') ? '_' : c;
  return name;
}

// GoogleTest finds this overload through the row's namespace and uses it to print the parameter.
// It has to stay beside the struct, or the row would be printed as raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << NameOf(c.line); }

// Holds no state of its own; it only ties the rows to the test below.
class ScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

// Each row is parsed as a complete script of one line, without a line break at the end.
TEST_P(ScriptGoodLine, ParsesToItsCommand) {
  const GoodLine& c = GetParam();
  sim::Script script;
  std::vector<std::string> errors;
  ASSERT_TRUE(sim::ParseScript(c.line, "t.play", script, errors)) << (errors.empty() ? "" : errors[0]);
  // Has to stop the test on failure, because the next line takes the first command without a
  // further check.
  ASSERT_EQ(script.commands.size(), 1u);
  const sim::ScriptCommand& command = script.commands[0];
  EXPECT_EQ(command.op, c.op);
  EXPECT_EQ(command.args, c.args);
  EXPECT_EQ(command.hasNumber, c.hasNumber);
  // A command without a number makes no promise here about what its number field holds.
  if (c.hasNumber) {
    EXPECT_DOUBLE_EQ(command.number, c.number);
  }
  EXPECT_EQ(command.flag, c.flag);
  EXPECT_EQ(command.line, 1);
}

// The suite has no name generator, so GoogleTest numbers the cases by their place in the table,
// and a row added in the middle shifts the numbers of those after it. Several rows are there for
// the splitting of words: a leading tab and doubled spaces are skipped, "" counts as an argument,
// and a carriage return at the end does not become part of the last word.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptGoodLine,
    ::testing::Values(
        GoodLine{"wait 1.5", ScriptOp::Wait, {"1.5"}, true, 1.5},
        GoodLine{"frames 10", ScriptOp::Frames, {"10"}, true, 10},
        GoodLine{"tap \"ShopCanvas/Cart/BuyBtn\"", ScriptOp::Tap, {"ShopCanvas/Cart/BuyBtn"}},
        GoodLine{"expect-text Shop/Title \"两件 衬衫\"", ScriptOp::ExpectText, {"Shop/Title", "两件 衬衫"}},
        GoodLine{R"(expect-string Note "say \"hi\" \\ bye")",
                 ScriptOp::ExpectString,
                 {"Note", R"(say "hi" \ bye)"}},
        GoodLine{"expect-text Panel/Amount \"\"", ScriptOp::ExpectText, {"Panel/Amount", ""}},
        GoodLine{"set-int CashCurrency -5", ScriptOp::SetInt, {"CashCurrency", "-5"}, true, -5},
        GoodLine{"set-float sensitivity 0.75", ScriptOp::SetFloat, {"sensitivity", "0.75"}, true, 0.75},
        GoodLine{"expect-active A/B false", ScriptOp::ExpectActive, {"A/B", "false"}},
        GoodLine{"expect-active A/B true", ScriptOp::ExpectActive, {"A/B", "true"}, false, 0, true},
        GoodLine{"hold SprintBtn", ScriptOp::Hold, {"SprintBtn"}},
        GoodLine{"press Interact 10", ScriptOp::Press, {"Interact", "10"}, true, 10},
        GoodLine{"hold Interact 2", ScriptOp::Hold, {"Interact", "2"}, true, 2},
        GoodLine{"walk-to Counter 0.5", ScriptOp::WalkTo, {"Counter", "0.5"}, true, 0.5},
        GoodLine{"tap-object Counter/TapTarget", ScriptOp::TapObject, {"Counter/TapTarget"}},
        GoodLine{"type-card 12.50", ScriptOp::TypeCard, {"12.50"}},
        GoodLine{
            "\texpect-count  Button 3   # trailing comment", ScriptOp::ExpectCount, {"Button", "3"}, true, 3},
        GoodLine{"tap Pad/Key_#", ScriptOp::Tap, {"Pad/Key_#"}},  // '#' inside a word is not a comment
        GoodLine{"press Interact\r", ScriptOp::Press, {"Interact"}},
        GoodLine{"expect-customer-state Customer_1 C_CheckoutWaitState",
                 ScriptOp::ExpectCustomerState,
                 {"Customer_1", "C_CheckoutWaitState"}},
        GoodLine{"load-scene Menu", ScriptOp::LoadScene, {"Menu"}},
        GoodLine{"spawn MensShorts1", ScriptOp::Spawn, {"MensShorts1"}, true, 2},
        GoodLine{"spawn 84", ScriptOp::Spawn, {"84"}, true, 84},
        GoodLine{"set-seed 4294967295", ScriptOp::SetSeed, {"4294967295"}, true, 4294967295.0},
        GoodLine{"hold-object Rack/HoldTarget 1", ScriptOp::HoldObject, {"Rack/HoldTarget", "1"}, true, 1},
        GoodLine{"end-day", ScriptOp::EndDay, {}},
        GoodLine{"expect-no-sound click_clip", ScriptOp::ExpectNoSound, {"click_clip"}},
        GoodLine{"expect-rotation Rack -90 1", ScriptOp::ExpectRotation, {"Rack", "-90", "1"}, true, 1},
        GoodLine{"expect-color Bar/Value \"#FF5252\"", ScriptOp::ExpectColor, {"Bar/Value", "#FF5252"}, true,
                 0xFF5252},
        GoodLine{"expect-fill Bar/Fill 0.25", ScriptOp::ExpectFill, {"Bar/Fill", "0.25"}, true, 0.25},
        GoodLine{"expect-customers C_ShoppingState 2", ScriptOp::ExpectCustomers, {"C_ShoppingState", "2"}, true, 2},
        GoodLine{"expect-message \"Stack is Full!\"", ScriptOp::ExpectMessage, {"Stack is Full!"}},
        GoodLine{"screenshot rack-close_up2", ScriptOp::Screenshot, {"rack-close_up2"}},
        GoodLine{"stage busy-shop", ScriptOp::Stage, {"busy-shop"}},
        GoodLine{"stage dressed-mannequins", ScriptOp::Stage, {"dressed-mannequins"}}));

// A row of the table of refused lines. The reason is a fragment to be found somewhere in the
// message, so the rest of the wording may change without breaking the row.
struct BadLine {
  const char* line;
  const char* reason;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << NameOf(c.line); }

// Kept apart from the fixture of accepted lines because its parameter type differs.
class ScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, IsRefusedWithItsLineNumber) {
  const BadLine& c = GetParam();
  sim::Script script;
  std::vector<std::string> errors;
  // The faulty line is the third; good lines around it do not hide it.
  const std::string text = std::string("# a scenario\nwait 1\n") + c.line + "\nframes 2\n";
  EXPECT_FALSE(sim::ParseScript(text, "t.play", script, errors));
  // One error exactly: the comment and the good lines add none, and a faulty line is reported once
  // even if more than one thing about it is wrong.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("t.play:3: "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  // Holds only for rows that are short and printable; longer or unprintable lines are altered in
  // the message, as a later test shows.
  EXPECT_NE(errors[0].find(c.line), std::string::npos) << "the message quotes the line: " << errors[0];
}

// Many rows sit just past a limit whose other side is accepted. Seed 4294967296 is refused while
// 4294967295 is in the table above, "spawn 115" is one over the top of its range, and 1e39 exceeds
// the largest 32-bit float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptBadLine,
    ::testing::Values(BadLine{"jump 3", "unknown command \"jump\""},
                      BadLine{"wait", "expected wait <seconds>"},
                      BadLine{"tap A 2 3", "expected tap <widget path> [times]"},
                      BadLine{"wait -1", "cannot be negative"}, BadLine{"wait soon", "is not a number"},
                      BadLine{"wait inf", "is not a number"}, BadLine{"frames 2.5", "is not a count"},
                      BadLine{"tap Canvas/Btn 0", "a whole number, 1 or more"},
                      BadLine{"set-int Key 1.5", "is not a whole number"},
                      BadLine{"set-int Key 99999999999", "is not a whole number"},
                      BadLine{"expect-active A maybe", "neither true nor false"},
                      BadLine{"expect-count Dragon 1", "no countable kind \"Dragon\""},
                      BadLine{"expect-customer-state C_1 Browsing", "no customer state \"Browsing\""},
                      BadLine{"walk-to Counter 0", "must be more than 0"},
                      BadLine{"type-card 12a", "only digits and a point"},
                      BadLine{"spawn Dragon", "no product type \"Dragon\""},
                      BadLine{"spawn 0", "no product type \"0\""}, BadLine{"spawn None", "no product type"},
                      BadLine{"spawn 115", "a number from 1 to 114"},
                      BadLine{"screenshot ../../etc/rack", "only letters, digits"},
                      BadLine{"stage party", "no staging \"party\""},
                      BadLine{"screenshot \"my shot\"", "only letters, digits"},
                      BadLine{"expect-position Box 1 2 0.5", "expected expect-position <object path> <x> <y> <z>"},
                      BadLine{"expect-position Box 1 2 3 0", "must be more than 0"},
                      BadLine{"expect-color Bar \"#12345\"", "is not a colour (#rrggbb)"},
                      BadLine{"expect-color Bar \"#12345g\"", "is not a colour"},
                      BadLine{"expect-fill Bar 1.5", "is not a fill amount (0 to 1)"},
                      BadLine{"expect-customers Browsing 1", "no customer state \"Browsing\""},
                      BadLine{"end-day now", "expected end-day"},
                      BadLine{"set-seed -1", "is not a seed"}, BadLine{"set-seed 4294967296", "is not a seed"},
                      BadLine{"within 5 tap Canvas/Btn", "within is followed by a check"},
                      BadLine{"within soon expect-scene Menu", "is not a number"},
                      BadLine{"within 5", "expected within <seconds> <check>"},
                      BadLine{"tap \"Canvas/Button", "unterminated quote"},
                      BadLine{"tap \"Canvas\"Button", "followed by a space"},
                      BadLine{"tap Canvas\"Button\"", "a quote inside a word"},
                      // Numbers that would overflow where they are used.
                      BadLine{"set-float CashCurrency 1e39", "beyond a 32-bit float"},
                      BadLine{"set-float CashCurrency nan", "is not a number"},
                      BadLine{"expect-float CashCurrency -1e300", "beyond a 32-bit float"},
                      BadLine{"wait 4e7", "a time is at most 86400 seconds"},
                      BadLine{"within 1e300 expect-scene Menu", "a time is at most"},
                      BadLine{"walk-to Counter 1e30", "at most 1000"}));

// Counts repeats of the whole text, not bytes: "é" takes two bytes in UTF-8, so 300 repeats give
// 600 bytes. Zero repeats give an empty string.
std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A line that a message cannot show as it stands: its bytes come out escaped and cut short.
TEST(ScriptParse, AnUnprintableOrHugeLineIsShownSafelyInItsMessage) {
  struct Case {
    const char* name;
    // A std::string rather than a C string, so that a zero byte can stand inside the line.
    std::string line;
    std::string shown;  // in the message
  };
  // The cut comes after 200 characters, and "jump " uses five of them, which leaves 195. In the
  // last case 305 characters are given and 105 are dropped; at two bytes each that makes the 210
  // in the message.
  const Case cases[] = {
      {"NulByte", std::string("jump\0now 3", 11), "unknown command \"jump\\x00now\""},
      {"ControlAndBrokenUtf8", "jump\x1b[2J\xff", "jump\\x1B[2J\\xFF"},
      {"TenMegabytes", "jump " + std::string(10'000'000, 'a'), "jump " + std::string(195, 'a') + "..."},
      {"CutByCharactersNotBytes", "jump " + Repeated("é", 300), "jump " + Repeated("é", 195) + "... (210 more"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure inside the loop, which would otherwise not say which line
    // was being tried.
    SCOPED_TRACE(c.name);
    sim::Script script;
    std::vector<std::string> errors;
    EXPECT_FALSE(sim::ParseScript("wait 1\n" + c.line + "\n", "t.play", script, errors));
    ASSERT_EQ(errors.size(), 1u);
    const std::string& message = errors[0];
    // Prints only the start of the message on failure, so that a broken cut does not flood the log
    // with ten megabytes.
    EXPECT_NE(message.find(c.shown), std::string::npos) << message.substr(0, 600);
    EXPECT_EQ(message.find('\0'), std::string::npos);
    // Leaves room for the line's text to appear twice, with up to four bytes for each shown
    // character (an escape such as \x1B is four), plus 200 bytes of wording.
    EXPECT_LT(message.size(), 2 * sim::kMostPrinted * 4 + 200) << "the line is cut to its first characters";
  }
  // 10,000,000 bytes less the 200 shown leaves 9,999,800.
  EXPECT_EQ(sim::Printable(std::string(10'000'000, 'a')), std::string(200, 'a') + "... (9999800 more bytes)");
  // Characters of two and three bytes are valid text and must not be escaped byte by byte.
  EXPECT_EQ(sim::Printable("Größe ✓ 商店"), "Größe ✓ 商店");
}

// Parsing goes on after a faulty line, so an author sees all mistakes in one go and in the order
// of the lines.
TEST(ScriptParse, EveryFaultyLineIsReportedAndNothingIsKept) {
  sim::Script script;
  std::vector<std::string> errors;
  EXPECT_FALSE(sim::ParseScript("jump\nwait 1\n\nframes x\n", "t.play", script, errors));
  ASSERT_EQ(errors.size(), 2u);
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with the place.
  EXPECT_EQ(errors[0].rfind("t.play:1: ", 0), 0u);
  EXPECT_EQ(errors[1].rfind("t.play:4: ", 0), 0u);
}

TEST(ScriptParse, KeepsLineNumbersAndTextOfCommands) {
  sim::Script script;
  std::vector<std::string> errors;
  ASSERT_TRUE(sim::ParseScript("\xEF\xBB\xBF# start\r\n\r\nwait 1\r\n  tap \"A B\"  # go\n", "t.play", script,
                               errors));
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].line, 3);
  EXPECT_EQ(script.commands[1].line, 4);
  // The indentation is dropped from the kept text, but the trailing comment stays.
  EXPECT_EQ(script.commands[1].source, "tap \"A B\"  # go");
  EXPECT_FALSE(script.commands[1].check);
  EXPECT_EQ(script.name, "t.play");
}

TEST(ScriptParse, WithinGivesACheckTimeToComeTrue) {
  sim::Script script;
  std::vector<std::string> errors;
  ASSERT_TRUE(
      sim::ParseScript("within 2.5 expect-count Button 3\nexpect-scene Menu\n", "t.play", script, errors));
  ASSERT_EQ(script.commands.size(), 2u);
  const sim::ScriptCommand& eventually = script.commands[0];
  // The command is the check itself; "within" leaves no command of its own and only sets a time on
  // it.
  EXPECT_EQ(eventually.op, ScriptOp::ExpectCount);
  EXPECT_TRUE(eventually.check);
  EXPECT_DOUBLE_EQ(eventually.within, 2.5);
  EXPECT_DOUBLE_EQ(eventually.number, 3);
  EXPECT_EQ(eventually.args, (std::vector<std::string>{"Button", "3"}));
  EXPECT_EQ(eventually.numbers, std::vector<double>{3}) << "the time is no argument of the check";
  // A check without the prefix has a time of 0.
  EXPECT_DOUBLE_EQ(script.commands[1].within, 0);
}

TEST(ScriptParse, APositionKeepsEveryNumberInOrder) {
  sim::Script script;
  std::vector<std::string> errors;
  ASSERT_TRUE(sim::ParseScript("within 1 expect-position Box 1 2.5 -3 0.1\n", "t.play", script, errors));
  // The leading 1 belongs to "within" and is not in the list, which starts at the first number
  // after the object's path.
  EXPECT_EQ(script.commands[0].numbers, (std::vector<double>{1, 2.5, -3, 0.1}));
}

// A script that cannot be read gives a single error with its path, in the same list that parse
// errors use.
TEST(ScriptParse, MissingFileIsAClearError) {
  sim::Script script;
  std::vector<std::string> errors;
  EXPECT_FALSE(sim::LoadScript("/nonexistent/scenario.play", script, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot read the script /nonexistent/scenario.play"), std::string::npos);
}

}  // namespace
