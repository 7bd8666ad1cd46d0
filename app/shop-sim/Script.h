#pragma once
// Play scripts: plain-text scenarios of player actions and checks, one command a line.
//
//   # comment                      blank lines and comments are ignored
//   tap "MenuCanvas/NewGameBtn"    arguments are separated by spaces; quote any with spaces
//   expect-text MenuCanvas/Title "Thread & Till"   (\" and \\ inside quotes)
//   within 30 expect-scene Gameplay   a check may take up to that many seconds to come true
//
// Objects are named by path: the first name is any object's, the rest a path of children below
// it ("StandsContainer/Furniture_0/Rack_0"). Customers may be named by role instead, so that a
// scenario does not hang on the names the seed's draws give them: "@head" (the customer at the
// till), "@queue:N" (queue place N, 0 the head), "@last-admitted", "@thief"; a path may go on
// below the customer ("@head/Card/TapTarget"). Actions:
//   wait <seconds>                 frames <n>                  load-scene <scene name>
//   look-at <object>               aim <object>                walk-to <object> [stop distance]
//   press <control> [times]        hold <control> [seconds]    release <control>
//   tap <widget> [times]           tap-object <object> [times] type-card <digits>
//   type <text>                    types into the text input a tap focused; erase <n> deletes n characters
//   slide <slider> <value>         (a finger drags the slider's handle to the value)
//   scroll-to <widget>             a finger drags the widget's scroll list until it shows whole
//   hold-object <object> <seconds> press and hold on a scene object (a stand, to pick it up)
//   end-day                        the clock runs out, the end-day button is tapped, the next
//                                  morning's scene loads
//   set-int | set-float | set-string <key> <value>
//   set-seed <n>                   the random draws from here on follow seed n; as the first line,
//                                  the whole run does (a scenario that follows one seed's draws)
//   spawn <product type>           a delivery of one unit (a box, or furniture in its box) on the
//                                  truck, by number or key name ("MensShirt1", "ClothesRack1")
//   screenshot <name>              a PNG of this frame (in the window; shop-sim has none)
//   stage busy-shop                the benchmark's busy shop: stands stocked, customers inside
//   stage dressed-mannequins       a female and a male mannequin, dressed, by the shop's front
// Checks:
//   expect-int | expect-float | expect-string <key> <value>     expect-unset <key>
//   expect-count <kind> <n>        expect-text <object> <text> expect-active <object> true|false
//   expect-sound <clip>            expect-scene <scene name>
//   expect-message <text>          the message strip's text: shown now, or the last it showed
//   expect-no-sound <clip>         the clip has not played since the last action (as expect-sound)
//   expect-position <object> <x> <y> <z> <tolerance>    where it is in the world, within metres
//   expect-rotation <object> <yaw> <tolerance>          which way it faces about y, in degrees
//   expect-color <widget> "#rrggbb"                     the colour of its picture or label (quoted:
//                                                       a word starting with # is a comment)
//   expect-fill <image> <amount>   how full a fill picture is (0 to 1, to two decimals)
//   expect-customers <state> <n>   how many customers are in a state
//   expect-speed <value>           the game speed (1 normal, 1.5 raised by the advert)
//   expect-customer-state <customer> <state class, e.g. C_ShoppingState>
//   expect-worker-state <worker> <state class, e.g. WC_StartCheckout>
// A script starts in the gameplay scene unless its first command loads another.
//
// A whole script is checked before anything runs: an unknown command, a missing or surplus
// argument or a malformed number is refused with its line number.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

enum class ScriptOp {
  Wait,
  Frames,
  LoadScene,
  LookAt,
  WalkTo,
  Aim,
  Press,
  Hold,
  Release,
  Tap,
  TapObject,
  TypeCard,
  Type,
  Erase,
  Slide,
  ScrollTo,
  SetInt,
  SetFloat,
  SetString,
  Spawn,
  Screenshot,
  Stage,
  SetSeed,
  SetLanguage,
  HoldObject,
  EndDay,
  ExpectInt,
  ExpectFloat,
  ExpectString,
  ExpectUnset,
  ExpectCount,
  ExpectText,
  ExpectActive,
  ExpectSound,
  ExpectCustomerState,
  ExpectScene,
  ExpectMessage,
  ExpectNoSound,
  ExpectPosition,
  ExpectRotation,
  ExpectColor,
  ExpectFill,
  ExpectSpeed,
  ExpectCustomers,
  ExpectWorkerState,
};

// The stagings of `stage`.
inline constexpr std::string_view kBusyShop = "busy-shop";
inline constexpr std::string_view kDressedMannequins = "dressed-mannequins";
inline constexpr std::string_view kDirtyFloor = "dirty-floor";
inline constexpr std::string_view kBoxOverTheCan = "box-over-the-can";
inline constexpr std::string_view kEmptyBoxOverTheCan = "empty-box-over-the-can";

struct ScriptCommand {
  int line = 0;
  std::string source;  // the line as written (without surrounding blanks), for messages
  ScriptOp op = ScriptOp::Wait;
  bool check = false;  // a check (failing it lets the script go on); otherwise an action
  std::vector<std::string> args;
  // The command's numeric argument (seconds, frames, an int or float value, a count, a distance),
  // when it has one and it was given.
  bool hasNumber = false;
  double number = 0;
  std::vector<double> numbers;  // every numeric argument in order (a position's x, y, z, ...)
  bool flag = false;  // expect-active's true/false
  double within = 0;  // seconds a check may take to come true; 0: it must hold at once
};

struct Script {
  std::string name;  // file name, for messages
  std::vector<ScriptCommand> commands;
};

// False with one message per faulty line ("name:line: ...") when any line is refused.
bool ParseScript(std::string_view text, std::string name, Script& script, std::vector<std::string>& errors);
// Reads and parses a file; a missing or unreadable file is one error.
bool LoadScript(const std::filesystem::path& file, Script& script, std::vector<std::string>& errors);

// Text from a script as a message shows it: control bytes and broken UTF-8 written as \xNN (a NUL
// byte cannot cut the message short), and only the first kMostPrinted characters of it.
inline constexpr size_t kMostPrinted = 200;
std::string Printable(std::string_view text);

// Splits a line into words and quoted strings, a '#' outside quotes ending it. False with the
// reason on an unterminated or misplaced quote.
bool SplitScriptLine(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace sim
