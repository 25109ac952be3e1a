// Localised strings: the lookup, the placeholders, the language's table and the English
// fallback.
#include "ui/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/engine.h"

namespace tr {
namespace {

using P = Strings::Param;

// All of %1 is replaced before %2 is looked at. With "%2" and "x", "Level %1" becomes "Level %2"
// and then "Level x". With "%1%1" the result stays "Level %1%1", since the text just put in is not
// searched again for %1. An absent parameter leaves its placeholder, a parameter without a
// placeholder is dropped, and an unknown id gives an empty text.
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
        {"HIT_LOSS", {}, {}, "Hit with too few rings"},
        {"HIT_COST", "5", "4", "A hit costs 5, held 4"},
        {"DISTANCE_MARK", "2", {}, "2K distance"},
        {"SKIN_IN_USE", {}, {}, "In use"},
        {"SKIN_SHORT", "250", {}, "250 more rings needed"},
        {"LEVEL_BEST", {}, {}, "Best level reached"},
        {"LEVEL_BONUS", {}, {}, "Bonus level"},
        {"level", "5", {}, ""},  // ids are compared exactly
        {"NOPE", {}, {}, ""},
    };
    // Naming "en" keeps these cases apart from the system language, which Get would use.
    for (const auto& c : cases)
        EXPECT_EQ(Strings::GetIn("en", c.id, c.p1, c.p2), c.expected) << c.id;
}

// Only the language part of a code counts: case is ignored, and a region after '-' or '_' is
// dropped, so "pt-BR" and "fr_CA" find PT and FR. An unknown or empty code falls back to English.
TEST(Strings, EachLanguageCodePicksItsTable) {
    const struct {
        const char* language;
        const std::vector<Strings::LString>* table;
        const char* level;  // "LEVEL" with 3
    } cases[] = {
        {"fr", &Strings::FR, "Niveau 3"},     {"es", &Strings::ES, "Nivel 3"},
        {"pt", &Strings::PT, "N\u00edvel 3"}, {"pt-BR", &Strings::PT, "N\u00edvel 3"},
        {"FR", &Strings::FR, "Niveau 3"},     {"fr_CA", &Strings::FR, "Niveau 3"},
        {"de", &Strings::EN, "Level 3"},      {"en", &Strings::EN, "Level 3"},
        {"", &Strings::EN, "Level 3"},
    };
    for (const auto& c : cases) {
        // The addresses are compared, so TableFor must hand out the shared table itself and not a
        // copy with equal contents.
        EXPECT_EQ(&Strings::TableFor(c.language), c.table) << c.language;
        EXPECT_EQ(Strings::GetIn(c.language, "LEVEL", "3"), c.level) << c.language;
        // An unknown id gives an empty text in each of these languages, not the id or a
        // placeholder.
        EXPECT_EQ(Strings::GetIn(c.language, "NOPE"), "") << c.language;
    }
    // The game's own eight texts lead the English table, in their order.
    const char* const first[] = {"LEVEL",   "LOSE",    "WIN",     "SETTINGS",
                                 "M_INST1", "M_INST2", "M_INST3", "BUY_SKIN"};
    // This has to be an ASSERT: it stops the test before the loop below could read past the end of
    // a shorter table.
    ASSERT_GE(Strings::EN.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Strings::EN[i].id, first[i]) << i;
}

// The placeholders a text holds, "%1" to "%4".
std::set<char> Placeholders(const std::string& text) {
    // A set holds the numbers used, not their order or how often they occur, so a translation may
    // move %2 ahead of %1 to suit its grammar. A text with %1, %2 and %1 again gives {'1', '2'}.
    std::set<char> out;
    // The search resumes one character after each '%', so "%%1" still yields '1'. A '%' at the
    // very end, or before anything but 1 to 4, is passed over as plain text.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '4')
            out.insert(text[at + 1]);
    return out;
}

// English is the reference. Its ids are checked for duplicates first, and as the other tables must
// match it entry by entry, they can have none either.
TEST(Strings, EveryTableHasEveryId) {
    std::set<std::string> ids;
    for (const Strings::LString& s : Strings::EN) {
        EXPECT_TRUE(ids.insert(s.id).second) << s.id << " twice in English";
        EXPECT_FALSE(s.text.empty()) << s.id;
    }
    const struct {
        const char* name;
        const std::vector<Strings::LString>* table;
    } tables[] = {{"pt", &Strings::PT}, {"es", &Strings::ES}, {"fr", &Strings::FR}};
    for (const auto& t : tables) {
        // The same ids in the same order, so the tables read side by side.
        ASSERT_EQ(t.table->size(), Strings::EN.size()) << t.name;
        // The size check above stops the test on a mismatch, so indexing the translation by the
        // English position stays in range.
        for (size_t i = 0; i < Strings::EN.size(); ++i) {
            const Strings::LString& en = Strings::EN[i];
            const Strings::LString& s = (*t.table)[i];
            EXPECT_EQ(s.id, en.id) << t.name << " entry " << i;
            EXPECT_FALSE(s.text.empty()) << t.name << " " << s.id;
            // Left in English by mistake? Only words these languages borrow as they are.
            if (en.text != "Bonus" && en.text != "Record" && en.text != "Auto") {
                // The comparison is of whole texts, so a translation may share words with the
                // English but not be identical to it, save for the borrowed words let through
                // above.
                EXPECT_NE(s.text, en.text) << t.name << " " << s.id << " is still English";
            }
            // A translation takes the same parameters and keeps the lines of its English text.
            EXPECT_EQ(Placeholders(s.text), Placeholders(en.text)) << t.name << " " << s.id;
            EXPECT_EQ(std::count(s.text.begin(), s.text.end(), '\n'),
                      std::count(en.text.begin(), en.text.end(), '\n'))
                << t.name << " " << s.id;
        }
    }
}

TEST(Strings, TheRoundOverReadsInEachLanguage) {
    const struct {
        const char* language;
        const char* won;
        const char* lost;
        const char* reason;
        const char* cost;  // 12 needed, 3 held
    } cases[] = {
        {"en", "YOU WON!", "YOU LOST!", "Not enough rings", "Needed 12, held 3"},
        {"pt-BR", "VIT\u00d3RIA!", "DERROTA!", "An\u00e9is insuficientes", "Precisava 12, tinha 3"},
        {"es", "\u00a1GANASTE!", "\u00a1PERDISTE!", "Anillos insuficientes",
         "Necesitabas 12, ten\u00edas 3"},
        {"fr", "GAGN\u00c9\u00a0!", "PERDU\u00a0!", "Pas assez d'anneaux",
         "Il fallait 12, tu avais 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Strings::GetIn(c.language, "WIN"), c.won) << c.language;
        EXPECT_EQ(Strings::GetIn(c.language, "LOSE"), c.lost) << c.language;
        EXPECT_EQ(Strings::GetIn(c.language, "WALL_LOSS"), c.reason) << c.language;
        // The first parameter is the rings needed and the second the rings held; swapped, the
        // English would read "Needed 3, held 12".
        EXPECT_EQ(Strings::GetIn(c.language, "WALL_COST", "12", "3"), c.cost) << c.language;
    }
}

TEST(Strings, GetTakesTheSystemLanguage) {
    // Get is not handed an engine or a language, so this local engine must exist before the first
    // call and outlive the last.
    Engine engine;
    engine.settings().systemLanguage = "fr";
    EXPECT_EQ(Strings::Get("BUY_SKIN", "500"), "Payer 500 anneaux");
    // The setting is changed between calls with no reload step, so Get has to look the language up
    // each time and not keep the first table it found.
    engine.settings().systemLanguage = "es-MX";
    EXPECT_EQ(Strings::Get("BUY_SKIN", "500"), "Comprar: 500 anillos");
    engine.settings().systemLanguage = "de";
    EXPECT_EQ(Strings::Get("LEVEL", "12"), "Level 12");
    // The fallback to English covers unknown languages, not ids: "Level" differs from "LEVEL" in
    // case, so nothing is found.
    EXPECT_EQ(Strings::Get("Level"), "");
}

}  // namespace
}  // namespace tr
