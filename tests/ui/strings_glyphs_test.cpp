// Every character the four string tables use has its own glyph in the font's atlas, in both
// styles: none is drawn as the '?' that stands in for characters the atlas lacks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/font.h"
#include "ui/strings.h"

namespace tr {
namespace {

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == 0xA0; }

TEST(StringGlyphs, EveryCharacterOfEveryTableHasAGlyph) {
    const Font* font = Font::Default();
    ASSERT_NE(font, nullptr) << "DejaVu Sans is not installed";
    // The check can tell: a character the atlas lacks (a curly apostrophe) gets the stand-in.
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold})
        ASSERT_EQ(&font->GetGlyph(style, 0x2019), &font->GetGlyph(style, '?'));

    const struct {
        const char* name;
        const std::vector<Strings::LString>* table;
    } tables[] = {
        {"en", &Strings::EN}, {"pt", &Strings::PT}, {"es", &Strings::ES}, {"fr", &Strings::FR}};
    std::set<uint32_t> beyond_ascii;
    for (const auto& t : tables)
        for (const Strings::LString& s : *t.table)
            for (size_t i = 0; i < s.text.size();) {
                const bool question_mark = s.text[i] == '?';
                const uint32_t cp = Font::NextCodepoint(s.text, i);
                const std::string where = std::string(t.name) + " " + s.id + " U+" +
                                          std::to_string(cp) + " in \"" + s.text + "\"";
                ASSERT_TRUE(cp != '?' || question_mark) << where << ": not UTF-8";
                if (cp == '\n') continue;
                if (cp > 0x7F) beyond_ascii.insert(cp);
                for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
                    const Glyph& g = font->GetGlyph(style, cp);
                    if (cp != '?') {
                        EXPECT_NE(&g, &font->GetGlyph(style, '?')) << where;
                    }
                    EXPECT_GT(g.advance, 0) << where;
                    if (!IsSpace(cp)) {
                        EXPECT_GT(g.uvMax.x, g.uvMin.x) << where << ": no ink";
                    }
                }
            }
    // The translations do carry their accents (so the loop above looked at them): a few
    // from each language.
    for (uint32_t cp : {0xE9u /* é */, 0xE7u /* ç */, 0xE8u /* è */, 0xF1u /* ñ */, 0xA1u /* ¡ */,
                        0xE3u /* ã */, 0xF5u /* õ */, 0xA0u /* no-break space */})
        EXPECT_TRUE(beyond_ascii.count(cp)) << "U+" << cp << " in no table";
}

}  // namespace
}  // namespace tr
