#pragma once
// The player-facing texts of the menus and the HUD, looked up by id and filled with up to
// four parameters.
//
// One table per language (English, Portuguese, Spanish, French), built on first use, each
// with every id. The table is chosen at every lookup from the device's system language
// (AppSettings::systemLanguage, which `--language` overrides): "fr", "es" and "pt" (with or
// without a region, as in "pt-BR") pick their own table, every other language the English
// one. An id missing from the chosen table falls back to the English entry, so a text added
// in English alone never leaves a label blank; an id no table knows gives no text (an empty
// string). Texts are UTF-8 within Latin-1, the characters the font's atlas holds.
//
// Placeholders "%1" to "%4" are replaced in that order, each with its parameter where one is
// given; a placeholder without a parameter stays as it is. Each replacement works on the
// text the previous ones left, so a parameter may bring in a later placeholder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

class Strings {
  public:
    struct LString {
        LString(std::string id, std::string text) : id(std::move(id)), text(std::move(text)) {}
        std::string id;    // compared exactly, case included
        std::string text;  // with the placeholders %1 to %4
    };

    std::string Language = "EN";  // the lookup never reads it

    static const std::vector<LString> EN, PT, ES, FR;

    using Param = std::optional<std::string>;
    static std::string Get(std::string_view id, const Param& p1 = {}, const Param& p2 = {},
                           const Param& p3 = {}, const Param& p4 = {});
    // The same lookup for a given language code instead of the system's.
    static std::string GetIn(std::string_view language, std::string_view id, const Param& p1 = {},
                             const Param& p2 = {}, const Param& p3 = {}, const Param& p4 = {});
    // The table a language code picks.
    static const std::vector<LString>& TableFor(std::string_view language);
};

}  // namespace tr
