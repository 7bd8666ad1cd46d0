#pragma once
// The interface languages, in the order of every translation list and text table. The stored
// language is a number of this order; Chinese comes after the first nineteen, so stored numbers
// keep their meaning.
#include <array>
#include <string_view>

namespace game {

enum class Languages : int {
  English,
  Arabic,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  French,
  Turkish,
  Thai,
  German,
  Italian,
  Japanese,
  korean,
  Indonesian,
  Vietnamese,
  Malay,
  Azerbaijani,
  Serbian,
  hindi,
  Chinese,
};

inline constexpr int kLanguageCount = 20;

struct LanguageInfo {
  std::string_view member;  // its member in the text tables' JSON entries
  std::string_view name;    // its own name, on the language panel and button
  bool rightToLeft = false;
};

inline constexpr std::array<LanguageInfo, kLanguageCount> kLanguageInfo{{
    {"English", "English"},
    {"Arabic", "العربية", true},
    {"Polish", "Polski"},
    {"Portuguese", "Português"},
    {"Russian", "Русский"},
    {"Spanish", "Español"},
    {"French", "Français"},
    {"Turkish", "Türkçe"},
    {"Thai", "ไทย"},
    {"German", "Deutsch"},
    {"Italian", "Italiano"},
    {"Japanese", "日本語"},
    {"korean", "한국어"},
    {"Indonesian", "Bahasa Indonesia"},
    {"Vietnamese", "Tiếng Việt"},
    {"Malay", "Bahasa Melayu"},
    {"Azerbaijani", "Azərbaycanca"},
    {"Serbian", "Српски"},
    {"hindi", "हिन्दी"},
    {"Chinese", "简体中文"},
}};

constexpr const LanguageInfo& Info(Languages language) { return kLanguageInfo[static_cast<size_t>(language)]; }

// The stored language; a number outside the list (a damaged store) reads English.
Languages CurrentLanguage();

}  // namespace game
