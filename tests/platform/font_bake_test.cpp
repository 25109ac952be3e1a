// The font's bake kept between runs: the file round trip, what makes a file unusable, and
// that a font read from the file is the one baked in the process, pixel for pixel.
#include "platform/font_bake.h"

#include <fstream>
#include <iterator>

#include "platform/font.h"
#include "tests/support/test_dir.h"

namespace tr::test {
namespace {

// A small bake of made-up values.
FontBake SmallBake() {
    FontBake b;
    b.width = 8;
    b.height = 4;
    // The 32 values run from 0 to 217 without wrapping, so no two pixels are alike and a shifted
    // or swapped byte shows.
    for (int i = 0; i < b.width * b.height; ++i) b.alpha.push_back(uint8_t(i * 7));
    // Glyph 0 keeps its defaults, glyph 1 gets only rectangles and glyph 2 only an advance, so
    // values read into the wrong glyph or field are noticed.
    b.glyphs.resize(3);
    b.glyphs[1].uvMin = Vec2(0.25f, 0.5f);
    b.glyphs[1].uvMax = Vec2(0.5f, 1.0f);
    b.glyphs[1].quadMin = Vec2(-0.1f, -0.2f);
    b.glyphs[1].quadMax = Vec2(0.6f, 0.7f);
    b.glyphs[2].advance = 0.55f;
    b.metrics.whiteUV = Vec2(0.125f, 0.875f);
    b.metrics.sdfSpread = 0.2f;
    b.metrics.capHeight = 0.73f;
    b.metrics.ascent = 0.93f;
    b.metrics.descent = -0.24f;
    b.metrics.lineGap = 0.01f;
    return b;
}

// Compares floats exactly: a value that went through the file must come back unchanged, not merely
// close.
void ExpectSameGlyph(const Glyph& a, const Glyph& b, const std::string& what) {
    EXPECT_EQ(a.uvMin, b.uvMin) << what;
    EXPECT_EQ(a.uvMax, b.uvMax) << what;
    EXPECT_EQ(a.quadMin, b.quadMin) << what;
    EXPECT_EQ(a.quadMax, b.quadMax) << what;
    EXPECT_EQ(a.advance, b.advance) << what;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    // The empty braces are the end-of-stream iterator, so this takes every byte up to the end.
    return {std::istreambuf_iterator<char>(f), {}};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before a following Read opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FontBakeFile : public TestDirFixture {
  protected:
    FontBakeFile() : TestDirFixture("tr-font-bake-") {}
};

TEST_F(FontBakeFile, WhatIsWrittenReadsBackTheSame) {
    const FontBake b = SmallBake();
    ASSERT_TRUE(font_bake::Write(dir, 42, b));
    const std::optional<FontBake> r = font_bake::Read(dir, 42);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->width, 8);
    EXPECT_EQ(r->height, 4);
    EXPECT_EQ(r->alpha, b.alpha);
    // Stops the test on a wrong count, because the loop below indexes three glyphs.
    ASSERT_EQ(r->glyphs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) ExpectSameGlyph(r->glyphs[i], b.glyphs[i], std::to_string(i));
    EXPECT_EQ(r->metrics.whiteUV, b.metrics.whiteUV);
    EXPECT_EQ(r->metrics.sdfSpread, b.metrics.sdfSpread);
    EXPECT_EQ(r->metrics.capHeight, b.metrics.capHeight);
    EXPECT_EQ(r->metrics.ascent, b.metrics.ascent);
    EXPECT_EQ(r->metrics.descent, b.metrics.descent);
    EXPECT_EQ(r->metrics.lineGap, b.metrics.lineGap);
}

TEST_F(FontBakeFile, AMissingShortDamagedOrLongerFileIsNotUsed) {
    ASSERT_TRUE(font_bake::Write(dir, 42, SmallBake()));
    const std::filesystem::path path = font_bake::PathFor(dir, 42);
    const std::string good = ReadAll(path);
    EXPECT_FALSE(font_bake::Read(dir, 43)) << "no file under that key";

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string damaged_alpha = good, damaged_head = good;
    // The length stays the same, so comparing sizes cannot catch this; only a check over the
    // contents can.
    damaged_alpha[good.size() - 5] ^= 1;
    damaged_head[0] ^= 1;
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 1)},
        {"only the header", good.substr(0, 64)},
        {"empty", ""},
        {"one bit of the alpha flipped", damaged_alpha},
        {"not our file", damaged_head},
        {"a byte too many", good + "x"},
    };
    for (const Case& c : cases) {
        // Each case replaces the whole file under the same name, so nothing of the previous damage
        // carries over.
        WriteAll(path, c.bytes);
        EXPECT_FALSE(font_bake::Read(dir, 42)) << c.what;
    }
    // With the good bytes back the file is accepted again, so the refusals came from the bytes and
    // not from the path or the key.
    WriteAll(path, good);
    EXPECT_TRUE(font_bake::Read(dir, 42));
}

TEST_F(FontBakeFile, AFileOfAnotherKeyIsNotUsedAndGoesWhenANewOneIsWritten) {
    ASSERT_TRUE(font_bake::Write(dir, 1, SmallBake()));
    // The file of key 1 under the name of key 2: its header still says 1.
    std::filesystem::copy_file(font_bake::PathFor(dir, 1), font_bake::PathFor(dir, 2));
    // A matching name is not enough: Read must also compare the key stored inside the file.
    EXPECT_FALSE(font_bake::Read(dir, 2));
    WriteAll(dir / "progress.db", "kept");

    // Writing key 3 has to clear away both older bakes, including the one with the wrong header,
    // but leave a file that is not a bake alone.
    ASSERT_TRUE(font_bake::Write(dir, 3, SmallBake()));
    EXPECT_FALSE(std::filesystem::exists(font_bake::PathFor(dir, 1)));
    EXPECT_FALSE(std::filesystem::exists(font_bake::PathFor(dir, 2)));
    EXPECT_TRUE(font_bake::Read(dir, 3));
    EXPECT_EQ(ReadAll(dir / "progress.db"), "kept");
}

TEST_F(FontBakeFile, NothingIsWrittenWhereTheFolderIsMissing) {
    // The subfolder was never made, so Write has to report the failure by returning false.
    EXPECT_FALSE(font_bake::Write((dir / "missing").string(), 1, SmallBake()));
}

TEST(FontBakeKey, FollowsEveryByteOfBothFilesAndWhereOneEnds) {
    const std::vector<unsigned char> a = {1, 2, 3}, b = {4, 5};
    const uint64_t key = Font::BakeKey(a, b);
    EXPECT_EQ(Font::BakeKey(a, b), key);
    EXPECT_NE(Font::BakeKey(b, a), key) << "the faces swapped";
    // Both calls hold 1, 2, 3, 4, 5 when joined end to end, so a key taken over the joined bytes
    // alone would be the same. Where the first file ends must count too.
    EXPECT_NE(Font::BakeKey({1, 2, 3, 4}, {5}), key) << "a byte moved from one file to the other";
    EXPECT_NE(Font::BakeKey({1, 2, 3}, {4, 6}), key) << "one byte changed";
    EXPECT_NE(Font::BakeKey(a, {}), key);
}

// One bake of the real faces: the file it leaves gives the font baked in the process.
TEST_F(FontBakeFile, TheRealFontFromTheFileIsTheOneBakedInTheProcess) {
    const std::string regular = Font::FindFontFile("DejaVuSans.ttf");
    const std::string bold = Font::FindFontFile("DejaVuSans-Bold.ttf");
    const Font* baked = Font::Default();  // baked here, nothing kept
    ASSERT_TRUE(baked && !regular.empty()) << "DejaVu Sans is not installed";
    // The folder is still empty, so this load has to bake the faces and leave the file that the
    // next load reads.
    std::unique_ptr<Font> kept = Font::Load(regular, bold, nullptr, dir.string());
    ASSERT_TRUE(kept);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        EXPECT_EQ(entry.path().filename().string().rfind("font-atlas-", 0), 0u);
        ++files;
    }
    // One file exactly, since the directory's first entry is later taken to be the bake.
    EXPECT_EQ(files, 1);

    // Read back, the second time.
    std::unique_ptr<Font> read = Font::Load(regular, bold, nullptr, dir.string());
    ASSERT_TRUE(read);
    // Both the font that wrote the file and the one that read it are held against the font baked
    // without a folder.
    for (const Font* f : {kept.get(), read.get()}) {
        EXPECT_TRUE(f->atlas()->pixels() == baked->atlas()->pixels());
        EXPECT_EQ(f->atlas()->width(), baked->atlas()->width());
        EXPECT_EQ(f->atlas()->height(), baked->atlas()->height());
        EXPECT_EQ(f->atlas()->mipmaps, baked->atlas()->mipmaps);
        EXPECT_EQ(f->atlas()->repeat, baked->atlas()->repeat);
        EXPECT_EQ(f->whiteUV(), baked->whiteUV());
        EXPECT_EQ(f->sdfSpread(), baked->sdfSpread());
        EXPECT_EQ(f->capHeight(), baked->capHeight());
        EXPECT_EQ(f->descent(), baked->descent());
        EXPECT_EQ(f->lineHeight(), baked->lineHeight());
        // 224 code points in two styles, so 448 glyphs are compared for each font.
        for (FontStyle style : {FontStyle::Regular, FontStyle::Bold})
            for (uint32_t cp = 32; cp <= 255; ++cp)
                ExpectSameGlyph(f->GetGlyph(style, cp), baked->GetGlyph(style, cp),
                                std::to_string(cp));
    }

    // What the second load used is the file: a made-up bake under the same key comes back.
    const FontBake small = SmallBake();
    const std::filesystem::path path = *std::filesystem::directory_iterator(dir);
    std::vector<unsigned char> r, b;
    {
        std::ifstream fr(regular, std::ios::binary), fb(bold, std::ios::binary);
        r.assign(std::istreambuf_iterator<char>(fr), {});
        b.assign(std::istreambuf_iterator<char>(fb), {});
    }
    // Makes sure the key worked out here is the one Load used. Otherwise the made-up bake would go
    // under another name and Load would not find it.
    ASSERT_EQ(path, font_bake::PathFor(dir, Font::BakeKey(r, b)));
    ASSERT_TRUE(font_bake::Write(dir, Font::BakeKey(r, b), small));
    std::unique_ptr<Font> made_up = Font::Load(regular, bold, nullptr, dir.string());
    ASSERT_TRUE(made_up);
    // SmallBake is 8 pixels wide, so this width shows that Load took the file instead of baking
    // again. That bake has only three glyphs, so the checks keep to the atlas and the metrics.
    EXPECT_EQ(made_up->atlas()->width(), 8);
    EXPECT_EQ(made_up->capHeight(), small.metrics.capHeight);
}

}  // namespace
}  // namespace tr::test
