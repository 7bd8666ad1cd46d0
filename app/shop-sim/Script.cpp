/*
 * Turns the text of a shop script into a list of checked commands, or into messages that name the
 * line at fault. The text is cut into lines, each line into words, and the words are held against
 * a table that gives every command its operation and the kinds of its arguments. Numbers, names
 * and ranges are tested here, before anything runs. A bad line does not stop the reading, so one
 * pass reports the faults of the whole script. Text from the script is made printable before it is
 * echoed as a command's source or a faulty line.
 */
#include "app/shop-sim/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <sstream>

#include "app/shop-sim/ScriptCounts.h"
#include "app/shop-sim/ScriptCustomers.h"
#include "engine/core/ParseFloat.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Languages.h"

namespace sim {

namespace {

// Each kind has its case in ReadArg, which decides what is accepted. Some kinds leave a number in
// the command, Bool sets a flag, and the rest stay as text in args.
enum class Arg {
  Text,
  Seconds,  // a time, 0 or more
  Count,    // a whole number, 0 or more
  Times,    // a whole number, 1 or more
  Int,
  Float,
  Bool,           // true or false
  Kind,           // a name known to expect-count
  CardAmount,     // digits and points, as typed on the card pad
  Distance,       // metres, more than 0
  CustomerState,  // a state class of the customers' state machine
  WorkerState,    // a state class of the workers' state machines
  ProductType,    // a product of the catalogue by number or key name
  FileName,       // letters, digits, '-' and '_': a file name that cannot leave its folder
  Staging,        // a prepared moment of the shop
  Seed,           // a whole number from 0 to 4294967295
  Language,       // a language by its member name in the text tables
  Colour,         // #rrggbb
  Fill,           // 0 to 1
};

// A command takes from required to total arguments: walk-to has 1 and 2, so its stop distance may
// be left out. Unused places in args are filled with Text, the first enumerator, and are not read
// because total limits the count. The check mark says whether the command may follow "within".
struct CommandSpec {
  std::string_view name;
  ScriptOp op;
  bool check;
  int required;
  std::array<Arg, 5> args;
  int total;
  std::string_view usage;
};

constexpr Arg T = Arg::Text;
constexpr std::string_view kWithin = "within";
// Beyond these a number is a slip of the keyboard; far beyond, frame counts would overflow.
constexpr double kMostSeconds = 86400;
constexpr double kMostMetres = 1000;

// Every command a script may use; the runner follows the same ops.
// clang-format off
constexpr std::array kCommands{
    CommandSpec{"wait", ScriptOp::Wait, false, 1, {Arg::Seconds}, 1, "wait <seconds>"},
    CommandSpec{"frames", ScriptOp::Frames, false, 1, {Arg::Count}, 1, "frames <n>"},
    CommandSpec{"load-scene", ScriptOp::LoadScene, false, 1, {T}, 1, "load-scene <scene name>"},
    CommandSpec{"look-at", ScriptOp::LookAt, false, 1, {T}, 1, "look-at <object name>"},
    CommandSpec{"walk-to", ScriptOp::WalkTo, false, 1, {T, Arg::Distance}, 2,
                "walk-to <object name> [stop distance]"},
    CommandSpec{"aim", ScriptOp::Aim, false, 1, {T}, 1, "aim <object name>"},
    CommandSpec{"press", ScriptOp::Press, false, 1, {T, Arg::Times}, 2, "press <control> [times]"},
    CommandSpec{"hold", ScriptOp::Hold, false, 1, {T, Arg::Seconds}, 2, "hold <control> [seconds]"},
    CommandSpec{"release", ScriptOp::Release, false, 1, {T}, 1, "release <control>"},
    CommandSpec{"tap", ScriptOp::Tap, false, 1, {T, Arg::Times}, 2, "tap <widget path> [times]"},
    CommandSpec{"tap-object", ScriptOp::TapObject, false, 1, {T, Arg::Times}, 2,
                "tap-object <object path> [times]"},
    CommandSpec{"type-card", ScriptOp::TypeCard, false, 1, {Arg::CardAmount}, 1, "type-card <digits>"},
    CommandSpec{"type", ScriptOp::Type, false, 1, {T}, 1, "type <text>"},
    CommandSpec{"erase", ScriptOp::Erase, false, 1, {Arg::Count}, 1, "erase <characters>"},
    CommandSpec{"slide", ScriptOp::Slide, false, 2, {T, Arg::Float}, 2, "slide <slider path> <value>"},
    CommandSpec{"scroll-to", ScriptOp::ScrollTo, false, 1, {T}, 1, "scroll-to <widget path>"},
    CommandSpec{"set-int", ScriptOp::SetInt, false, 2, {T, Arg::Int}, 2, "set-int <key> <value>"},
    CommandSpec{"set-float", ScriptOp::SetFloat, false, 2, {T, Arg::Float}, 2, "set-float <key> <value>"},
    CommandSpec{"set-string", ScriptOp::SetString, false, 2, {T, T}, 2, "set-string <key> <value>"},
    CommandSpec{"hold-object", ScriptOp::HoldObject, false, 2, {T, Arg::Seconds}, 2,
                "hold-object <object path> <seconds>"},
    CommandSpec{"end-day", ScriptOp::EndDay, false, 0, {}, 0, "end-day"},
    CommandSpec{"set-language", ScriptOp::SetLanguage, false, 1, {Arg::Language}, 1,
                "set-language <language, as English or Chinese>"},
    CommandSpec{"set-seed", ScriptOp::SetSeed, false, 1, {Arg::Seed}, 1, "set-seed <n>"},
    CommandSpec{"spawn", ScriptOp::Spawn, false, 1, {Arg::ProductType}, 1, "spawn <product type>"},
    CommandSpec{"screenshot", ScriptOp::Screenshot, false, 1, {Arg::FileName}, 1, "screenshot <name>"},
    CommandSpec{"stage", ScriptOp::Stage, false, 1, {Arg::Staging}, 1, "stage busy-shop|dressed-mannequins|dirty-floor|box-over-the-can|empty-box-over-the-can"},
    CommandSpec{"expect-int", ScriptOp::ExpectInt, true, 2, {T, Arg::Int}, 2, "expect-int <key> <value>"},
    CommandSpec{"expect-float", ScriptOp::ExpectFloat, true, 2, {T, Arg::Float}, 2,
                "expect-float <key> <value>"},
    CommandSpec{"expect-string", ScriptOp::ExpectString, true, 2, {T, T}, 2, "expect-string <key> <value>"},
    CommandSpec{"expect-unset", ScriptOp::ExpectUnset, true, 1, {T}, 1, "expect-unset <key>"},
    CommandSpec{"expect-count", ScriptOp::ExpectCount, true, 2, {Arg::Kind, Arg::Count}, 2,
                "expect-count <kind> <n>"},
    CommandSpec{"expect-text", ScriptOp::ExpectText, true, 2, {T, T}, 2, "expect-text <widget path> <text>"},
    CommandSpec{"expect-active", ScriptOp::ExpectActive, true, 2, {T, Arg::Bool}, 2,
                "expect-active <object path> true|false"},
    CommandSpec{"expect-sound", ScriptOp::ExpectSound, true, 1, {T, Arg::Float}, 2,
                "expect-sound <clip name> [volume heard]"},
    CommandSpec{"expect-customer-state", ScriptOp::ExpectCustomerState, true, 2, {T, Arg::CustomerState}, 2,
                "expect-customer-state <customer name> <state name>"},
    CommandSpec{"expect-scene", ScriptOp::ExpectScene, true, 1, {T}, 1, "expect-scene <scene name>"},
    CommandSpec{"expect-message", ScriptOp::ExpectMessage, true, 1, {T}, 1, "expect-message <text>"},
    CommandSpec{"expect-no-sound", ScriptOp::ExpectNoSound, true, 1, {T}, 1, "expect-no-sound <clip name>"},
    CommandSpec{"expect-position", ScriptOp::ExpectPosition, true, 5,
                {T, Arg::Float, Arg::Float, Arg::Float, Arg::Distance}, 5,
                "expect-position <object path> <x> <y> <z> <tolerance>"},
    CommandSpec{"expect-rotation", ScriptOp::ExpectRotation, true, 3, {T, Arg::Float, Arg::Distance}, 3,
                "expect-rotation <object path> <yaw degrees> <tolerance>"},
    CommandSpec{"expect-color", ScriptOp::ExpectColor, true, 2, {T, Arg::Colour}, 2,
                "expect-color <widget path> \"#rrggbb\""},
    CommandSpec{"expect-fill", ScriptOp::ExpectFill, true, 2, {T, Arg::Fill}, 2, "expect-fill <image path> <amount>"},
    CommandSpec{"expect-speed", ScriptOp::ExpectSpeed, true, 1, {Arg::Float}, 1, "expect-speed <value>"},
    CommandSpec{"expect-customers", ScriptOp::ExpectCustomers, true, 2, {Arg::CustomerState, Arg::Count}, 2,
                "expect-customers <state name> <n>"},
    CommandSpec{"expect-worker-state", ScriptOp::ExpectWorkerState, true, 2, {T, Arg::WorkerState}, 2,
                "expect-worker-state <worker name> <state name>"},
};
// clang-format on

const CommandSpec* FindCommand(std::string_view name) {
  // The whole name must match, capitals included: "Wait" is not found.
  for (const CommandSpec& spec : kCommands)
    if (spec.name == name) return &spec;
  return nullptr;
}

template <class N>
bool ParseWhole(std::string_view text, N& value) {
  // Floating-point text goes through the engine's own parser, whole numbers through from_chars.
  if constexpr (std::is_floating_point_v<N>) {
    return engine::ParseFloat(text, value);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must use up the entire text and fit its type. "12x" stops at the x and is
    // refused, as are an empty text, a leading plus and a value out of range.
    return ec == std::errc{} && ptr == end;
  }
}

// "None" (0) is no product: nothing can be delivered of it.
std::optional<game::ClotheDataType> ProductTypeNamed(std::string_view text) {
  int number = 0;
  // Text that reads as a number is settled here and never looked up as a key name, so "0" is
  // refused at once.
  if (ParseWhole(text, number)) {
    const auto type = game::ProductTypeFromNumber(number);
    return type && *type != game::ClotheDataType::None ? type : std::nullopt;
  }
  for (const game::CatalogueEntry& entry : game::kCatalogue)
    if (entry.keyName == text && entry.type != game::ClotheDataType::None) return entry.type;
  return std::nullopt;
}

// Checks one argument and keeps its value in the command; the reason on refusal.
bool ReadArg(Arg type, const std::string& text, ScriptCommand& command, std::string& error) {
  const auto shown = [&text] { return Printable(text); };
  switch (type) {
    case Arg::Text: return true;
    case Arg::Int: {
      int value = 0;
      if (!ParseWhole(text, value)) {
        error = "\"" + shown() + "\" is not a whole number";
        return false;
      }
      command.number = value;
      break;
    }
    case Arg::Count:
    case Arg::Times: {
      // Times starts at 1 because doing a thing zero times is no command; Count allows 0, as in
      // expecting none of a kind.
      const int least = type == Arg::Times ? 1 : 0;
      int value = 0;
      if (!ParseWhole(text, value) || value < least) {
        error = fmt::format("\"{}\" is not a count (a whole number, {} or more)", shown(), least);
        return false;
      }
      command.number = value;
      break;
    }
    case Arg::Float:
    case Arg::Seconds:
    case Arg::Distance: {
      double value = 0;
      // Infinity and NaN are turned away first. NaN is neither below nor above a limit, so the
      // range tests that follow would let it through.
      if (!ParseWhole(text, value) || !std::isfinite(value)) {
        error = "\"" + shown() + "\" is not a number";
        return false;
      }
      // The value is read as a double, which can hold 1e39, while the largest float is about
      // 3.4e38.
      if (type == Arg::Float && std::fabs(value) > std::numeric_limits<float>::max()) {
        error = "\"" + shown() + "\" is beyond a 32-bit float";
        return false;
      }
      if (type == Arg::Seconds && value < 0) {
        error = "a time cannot be negative (" + shown() + ")";
        return false;
      }
      if (type == Arg::Seconds && value > kMostSeconds) {
        error = fmt::format("a time is at most {} seconds ({})", kMostSeconds, shown());
        return false;
      }
      // Tolerances are distances too, so an expected position or rotation cannot be given with a
      // tolerance of 0.
      if (type == Arg::Distance && (value <= 0 || value > kMostMetres)) {
        error = fmt::format("a distance must be more than 0 and at most {} ({})", kMostMetres, shown());
        return false;
      }
      command.number = value;
      break;
    }
    case Arg::Bool:
      if (text != "true" && text != "false") {
        error = "\"" + shown() + "\" is neither true nor false";
        return false;
      }
      // Returns without touching the number fields, so a flag never appears among the numbers.
      command.flag = text == "true";
      return true;
    case Arg::Kind:
      // Only the name is tested; it stays in args as text. The names of customer and worker states
      // are handled the same way.
      if (!FindCountableKind(text)) {
        error = "no countable kind \"" + shown() + "\" (known: " + CountableKindNames() + ")";
        return false;
      }
      return true;
    case Arg::CustomerState:
      if (!IsCustomerStateName(text)) {
        error = "no customer state \"" + shown() + "\" (known: " + CustomerStateNames() + ")";
        return false;
      }
      return true;
    case Arg::WorkerState:
      if (!IsWorkerStateName(text)) {
        error = "no worker state \"" + shown() + "\" (known: " + WorkerStateNames() + ")";
        return false;
      }
      return true;
    case Arg::ProductType: {
      const auto type = ProductTypeNamed(text);
      if (!type) {
        error = "no product type \"" + shown() + "\" (a number from 1 to " +
                std::to_string(game::kProductTypeCount - 1) + " or a key name such as MensShirt1)";
        return false;
      }
      // A product given by key name and the same product given by number leave the same value
      // here.
      command.number = static_cast<int>(*type);
      break;
    }
    case Arg::Language: {
      const auto& languages = game::kLanguageInfo;
      const auto it = std::find_if(languages.begin(), languages.end(),
                                   [&](const game::LanguageInfo& l) { return l.member == text; });
      if (it == languages.end()) {
        error = "no language \"" + shown() + "\" (English, Arabic, ..., hindi, Chinese)";
        return false;
      }
      // What is kept is the position in the language table, so it depends on that table's order.
      // The name must match its member exactly, capitals included.
      command.number = static_cast<double>(it - languages.begin());
      break;
    }
    case Arg::Seed: {
      std::uint32_t seed = 0;
      // Reading into an unsigned 32-bit number sets the range by itself: "-1" does not parse and
      // 4294967296 overflows, and both are refused.
      if (!ParseWhole(text, seed)) {
        error = "\"" + text + "\" is not a seed (a whole number from 0 to 4294967295)";
        return false;
      }
      command.number = seed;
      break;
    }
    case Arg::Colour: {
      unsigned rgb = 0;
      // The length is tested first, so that the six digits after '#' are there to read. from_chars
      // stops at the first character that is not a hex digit, so ending early means a bad digit.
      // "#ff8000" becomes 0xFF8000, or 16744448.
      if (text.size() != 7 || text[0] != '#' ||
          std::from_chars(text.data() + 1, text.data() + 7, rgb, 16).ptr != text.data() + 7) {
        error = "\"" + text + "\" is not a colour (#rrggbb)";
        return false;
      }
      command.number = rgb;
      break;
    }
    case Arg::Fill: {
      double value = 0;
      // Written as "not inside the range" so that NaN, for which both comparisons are false, is
      // refused as well.
      if (!ParseWhole(text, value) || !(value >= 0 && value <= 1)) {
        error = "\"" + text + "\" is not a fill amount (0 to 1)";
        return false;
      }
      command.number = value;
      break;
    }
    case Arg::CardAmount:
      // Only the characters are tested. The amount stays as text, since it is typed on the pad key
      // by key.
      if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        error = "the card pad has only digits and a point (\"" + shown() + "\")";
        return false;
      }
      return true;
    case Arg::Staging:
      if (text != kBusyShop && text != kDressedMannequins && text != kDirtyFloor && text != kBoxOverTheCan &&
          text != kEmptyBoxOverTheCan) {
        error = fmt::format("no staging \"{}\" (known: {}, {}, {}, {}, {})", text, kBusyShop, kDressedMannequins,
                            kDirtyFloor, kBoxOverTheCan, kEmptyBoxOverTheCan);
        return false;
      }
      return true;
    case Arg::FileName:
      // With no point among the allowed characters, a script cannot give a file extension of its
      // own.
      if (text.empty() || text.size() > 64 ||
          text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") !=
              std::string::npos) {
        error = "a screenshot name has only letters, digits, '-' and '_' (\"" + text + "\")";
        return false;
      }
      return true;
  }
  // Reached only by the kinds that left a number. numbers keeps them in the order of the arguments
  // while number holds the last: "expect-position Box 1 0 2.5 0.1" gives numbers 1, 0, 2.5, 0.1
  // and number 0.1.
  command.hasNumber = true;
  command.numbers.push_back(command.number);
  return true;
}

// Needs at least one word; ParseScript passes over lines that have none. On failure the command
// may be partly filled and is to be dropped.
bool ParseCommand(std::span<const std::string> words, ScriptCommand& command, std::string& error) {
  // "within <seconds> <check>": the check may take that long to come true.
  if (words[0] == kWithin) {
    // With too few words ReadArg is not called and error is still empty, so the usage is given. A
    // bad time has already written its own message, which is kept.
    if (words.size() < 3 || !ReadArg(Arg::Seconds, words[1], command, error)) {
      if (error.empty()) error = "expected within <seconds> <check>";
      return false;
    }
    // ReadArg left the time where a command's own numbers go, so it is moved out and the fields
    // are reset. "within 5 expect-int Day 2" ends with within 5 and numbers holding just 2.
    command.within = command.number;
    command.hasNumber = false;
    command.numbers.clear();
    if (!ParseCommand(words.subspan(2), command, error)) return false;
    // Known only after the rest has been parsed, because the inner call copies the mark from the
    // command table.
    if (!command.check) {
      error = "within is followed by a check, not \"" + Printable(words[2]) + "\"";
      return false;
    }
    return true;
  }
  const CommandSpec* spec = FindCommand(words[0]);
  if (!spec) {
    error = "unknown command \"" + Printable(words[0]) + "\"";
    return false;
  }
  // The command's name is not an argument, hence the 1 taken off.
  const int given = static_cast<int>(words.size()) - 1;
  if (given < spec->required || given > spec->total) {
    error = "expected " + std::string(spec->usage);
    return false;
  }
  command.op = spec->op;
  command.check = spec->check;
  command.args.assign(words.begin() + 1, words.end());
  // Only the arguments given are read, so one left out leaves no number behind: "press Jump" has
  // hasNumber unset, "press Jump 3" has it set with 3.
  for (int i = 0; i < given; ++i)
    if (!ReadArg(spec->args[static_cast<size_t>(i)], command.args[static_cast<size_t>(i)], command, error))
      return false;
  return true;
}

std::string Trimmed(std::string_view line) {
  // The line must hold something other than blanks, or first would be npos and substr would throw.
  // ParseScript calls this only for lines that gave at least one word.
  const size_t first = line.find_first_not_of(" \t");
  return std::string(line.substr(first, line.find_last_not_of(" \t") - first + 1));
}

}  // namespace

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`; 0 when it is not one.
size_t Utf8Length(std::string_view text) {
  // The text must not be empty. The first byte tells the length: 0x80 to 0xBF only continue a
  // character, 0xC0 and 0xC1 could only begin overlong forms, and above 0xF4 lie values beyond
  // Unicode.
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
  if (length == 0 || length > text.size()) return 0;
  // Each following byte must have 10 as its top two bits. In C3 A9 the lead gives length 2, and A9
  // masked with C0 is 80, so it passes.
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

// Makes any bytes fit to show in a message: control characters and broken UTF-8 become escapes, so
// a tab reads \x09, and long text is cut.
std::string Printable(std::string_view text) {
  std::string shown;
  size_t at = 0;
  // The limit counts characters, not bytes, so a cut never falls inside a multi-byte character.
  for (size_t characters = 0; at < text.size() && characters < kMostPrinted; ++characters) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const size_t length = Utf8Length(text.substr(at));
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      shown += fmt::format("\\x{:02X}", byte);
      // Only one byte is passed over, so that good text right after a stray byte is still shown as
      // it is.
      ++at;
    } else {
      shown.append(text.substr(at, length));
      at += length;
    }
  }
  // The rest is given in bytes, because it has not been divided into characters.
  if (at < text.size()) shown += fmt::format("... ({} more bytes)", text.size() - at);
  return shown;
}

// Splits at spaces and tabs; a quoted word may contain them, and '#' too. On failure words may
// hold those found before the fault.
bool SplitScriptLine(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  auto blank = [&](size_t at) { return line[at] == ' ' || line[at] == '\t'; };
  while (i < line.size()) {
    if (blank(i)) {
      ++i;
      continue;
    }
    // Looked at only where a word would begin, so "a#b" is one word while "a #b" is the word a and
    // a comment. This is why a colour has to be quoted.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        // Only a quote or another backslash is escaped by a backslash; before anything else it is
        // an ordinary character and stays in the word.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[++i];
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += line[i];
        }
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
      // i is already past the closing quote here. Without this test "a"b would fall apart into two
      // words unnoticed.
      if (i < line.size() && !blank(i)) {
        error = "a closing quote must be followed by a space";
        return false;
      }
    } else {
      for (; i < line.size() && !blank(i); ++i) {
        if (line[i] == '"') {
          error = "a quote inside a word (quote the whole argument)";
          return false;
        }
        word += line[i];
      }
    }
    // An empty pair of quotes is pushed as an empty word, so it counts as an argument.
    words.push_back(std::move(word));
  }
  return true;
}

// New messages are added to those already in errors. The script keeps the commands that parsed
// even when others failed, so the result must be looked at before running it.
bool ParseScript(std::string_view text, std::string name, Script& script, std::vector<std::string>& errors) {
  script.name = std::move(name);
  script.commands.clear();
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would stick to the first word and make its command unknown.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const size_t errorsBefore = errors.size();
  int lineNumber = 0;
  std::vector<std::string> words;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; then the whole rest is the line and the text becomes
    // empty, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before any line is skipped, so the numbers agree with those of a text editor.
    ++lineNumber;
    // Files with Windows line ends would otherwise carry the '\r' into the last word of each line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string error;
    // Made anew for every line, so no number, flag or time limit is carried over from the line
    // before.
    ScriptCommand command;
    const bool split = SplitScriptLine(line, words, error);
    if (split && words.empty()) continue;
    if (!split || !ParseCommand(words, command, error)) {
      errors.push_back(script.name + ":" + std::to_string(lineNumber) + ": " + error + "\n  > " +
                       Printable(line));
      continue;
    }
    command.line = lineNumber;
    command.source = Printable(Trimmed(line));
    script.commands.push_back(std::move(command));
  }
  // errors may already hold messages from another script, so only growth during this call counts
  // as failure.
  return errors.size() == errorsBefore;
}

bool LoadScript(const std::filesystem::path& file, Script& script, std::vector<std::string>& errors) {
  // Opened as binary so the bytes arrive unchanged; the parser deals with '\r' itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back("cannot read the script " + file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Messages name the script by its file name alone, without the folder.
  return ParseScript(text.str(), file.filename().string(), script, errors);
}

}  // namespace sim
