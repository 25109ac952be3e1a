// Localised strings: the lookup, the placeholders and the English fallback.
#include "ui/strings.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace tr {
namespace {

using P = Strings::Param;

TEST(Strings, GetFillsThePlaceholdersInOrder) {
    const struct {
        const char* id;
        P p1, p2;
        const char* expected;
    } cases[] = {
        {"LEVEL", "5", {}, "Level 5"},
        {"LEVEL", {}, {}, "Level %1"},   // no parameter: the placeholder stays
        {"LEVEL", {}, "x", "Level %1"},  // only %2 given, and the text has none
        {"BUY_SKIN", "750", {}, "Buy for 750 rings"},
        {"LEVEL", "%2", "x", "Level x"},      // %1 brings in %2, which is then replaced
        {"LEVEL", "%1%1", {}, "Level %1%1"},  // what a replacement brings is not rescanned
        {"WIN", "5", {}, "YOU WON!"},
        {"LOSE", {}, {}, "YOU LOST!"},
        {"M_INST1", {}, {}, "Swipe To Move"},
        {"M_INST2", {}, {}, "Swipe Up To Jump"},
        {"M_INST3", {}, {}, "Swipe Again To Dash"},
        {"SETTINGS", {}, {}, "Settings"},
        {"level", "5", {}, ""},  // ids are compared exactly
        {"NOPE", {}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strings::GetIn("en", c.id, c.p1, c.p2), c.expected) << c.id;
}

TEST(Strings, EveryLanguageShowsEnglishWhereItsTableHasNoEntry) {
    const struct {
        const char* language;
        const std::vector<Strings::LString>* table;
    } cases[] = {
        {"fr", &Strings::FR}, {"es", &Strings::ES}, {"pt", &Strings::PT}, {"pt-BR", &Strings::PT},
        {"FR", &Strings::FR}, {"de", &Strings::EN}, {"en", &Strings::EN}, {"", &Strings::EN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(&Strings::TableFor(c.language), c.table) << c.language;
        EXPECT_EQ(Strings::GetIn(c.language, "LEVEL", "3"), "Level 3") << c.language;
        EXPECT_EQ(Strings::GetIn(c.language, "WIN"), "YOU WON!") << c.language;
        EXPECT_EQ(Strings::GetIn(c.language, "NOPE"), "") << c.language;
    }
    EXPECT_EQ(Strings::EN.size(), 8u);
    EXPECT_EQ(Strings::EN[7].id, "BUY_SKIN");
    EXPECT_TRUE(Strings::FR.empty() && Strings::ES.empty() && Strings::PT.empty());
}

TEST(Strings, GetTakesTheSystemLanguageAndFallsBackToEnglish) {
    Engine engine;
    engine.settings().systemLanguage = "fr";
    EXPECT_EQ(Strings::Get("BUY_SKIN", "500"), "Buy for 500 rings");
    engine.settings().systemLanguage = "de";
    EXPECT_EQ(Strings::Get("LEVEL", "12"), "Level 12");
    EXPECT_EQ(Strings::Get("Level"), "");
}

}  // namespace
}  // namespace tr
