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
        {"WALL_LOSS", {}, {}, "Not enough rings"},
        {"WALL_COST", "12", "3", "Needed 12, held 3"},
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
    EXPECT_EQ(Strings::EN.size(), 11u);
    EXPECT_EQ(Strings::EN[7].id, "BUY_SKIN");
    EXPECT_EQ(Strings::GetIn("fr", "QUALITY_AUTO"), "Auto") << "the quality slider's left end";
    // The other tables translate only why a run was lost at a wall.
    for (const auto* table : {&Strings::FR, &Strings::ES, &Strings::PT}) {
        ASSERT_EQ(table->size(), 2u);
        EXPECT_EQ((*table)[0].id, "WALL_LOSS");
        EXPECT_EQ((*table)[1].id, "WALL_COST");
    }
}

TEST(Strings, AWallLossReadsInEachTranslatedLanguage) {
    const struct {
        const char* language;
        const char* reason;
        const char* cost;  // 12 needed, 3 held
    } cases[] = {
        {"en", "Not enough rings", "Needed 12, held 3"},
        {"pt-BR", "An\u00e9is insuficientes", "Precisava 12, tinha 3"},
        {"es", "Anillos insuficientes", "Necesitabas 12, ten\u00edas 3"},
        {"fr", "Pas assez d'anneaux", "Il fallait 12, tu avais 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Strings::GetIn(c.language, "WALL_LOSS"), c.reason) << c.language;
        EXPECT_EQ(Strings::GetIn(c.language, "WALL_COST", "12", "3"), c.cost) << c.language;
        // The rest of the screen stays in English.
        EXPECT_EQ(Strings::GetIn(c.language, "LOSE"), "YOU LOST!") << c.language;
    }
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
