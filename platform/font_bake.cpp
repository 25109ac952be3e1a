/*
 * Stores a font bake as one binary file per key: a fixed header, then the raw glyph records, then
 * the alpha bytes. Write fills the header, hashes the payload and swaps the finished file into
 * place before clearing out files of other keys. Read accepts a file only if magic, key, sizes,
 * length and payload hash agree, and otherwise returns nothing, which makes the caller bake again.
 * The structs are copied byte for byte, so a change to their layout needs a new magic or bake
 * version.
 */
#include "platform/font_bake.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>

namespace tr::font_bake {
namespace {

constexpr char kMagic[8] = {'T', 'R', 'F', 'O', 'N', 'T', 'A', '1'};
constexpr const char* kPrefix = "font-atlas-";
constexpr const char* kSuffix = ".bin";

// Nine floats and no padding: the records are hashed and written as raw memory, so each byte must
// have a defined value.
static_assert(std::is_trivially_copyable_v<Glyph> && sizeof(Glyph) == 9 * sizeof(float));

// What precedes the glyphs and the alpha in the file.
struct Header {
    char magic[8];
    uint64_t key;
    int32_t width, height;
    uint32_t glyphs;
    FontMetrics metrics;
    uint64_t payload_hash;  // of the glyphs and the alpha
};
static_assert(std::is_trivially_copyable_v<Header> && sizeof(FontMetrics) == 7 * sizeof(float));

uint64_t PayloadHash(const FontBake& bake) {
    const uint64_t h = Hash(bake.glyphs.data(), bake.glyphs.size() * sizeof(Glyph));
    return Hash(bake.alpha.data(), bake.alpha.size(), h);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

uint64_t Hash(const void* bytes, size_t size, uint64_t hash) {
    // FNV-1a over whole 8-byte words, then the bytes left: a font file in well under a
    // millisecond.
    constexpr uint64_t kPrime = 0x100000001b3ull;
    const auto* p = static_cast<const unsigned char*>(bytes);
    size_t i = 0;
    // 20 bytes, for instance, are taken as two words and then four single bytes.
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * kPrime;
    }
    for (; i < size; ++i) hash = (hash ^ p[i]) * kPrime;
    return hash;
}

std::string PathFor(const std::string& dir, uint64_t key) {
    char name[64];
    // Zero-padding to 16 hex digits gives each name the same 31 characters, well within the
    // buffer.
    std::snprintf(name, sizeof name, "%s%016llx%s", kPrefix, static_cast<unsigned long long>(key),
                  kSuffix);
    return dir + "/" + name;
}

std::optional<FontBake> Read(const std::string& dir, uint64_t key) {
    File f(std::fopen(PathFor(dir, key).c_str(), "rb"));
    if (!f) return std::nullopt;
    Header h{};
    // The limits are checked before anything is resized, so a damaged header cannot ask for more
    // than 16384 x 16384 alpha bytes or 4096 glyphs.
    if (std::fread(&h, sizeof h, 1, f.get()) != 1 || std::memcmp(h.magic, kMagic, 8) != 0 ||
        h.key != key || h.width <= 0 || h.height <= 0 || h.width > 16384 || h.height > 16384 ||
        h.glyphs > 4096)
        return std::nullopt;
    FontBake bake;
    bake.width = h.width;
    bake.height = h.height;
    bake.glyphs.resize(h.glyphs);
    bake.alpha.resize(size_t(h.width) * size_t(h.height));
    // The payload must fill the rest of the file exactly; even one byte beyond it rejects the
    // file.
    if (std::fread(bake.glyphs.data(), sizeof(Glyph), bake.glyphs.size(), f.get()) !=
            bake.glyphs.size() ||
        std::fread(bake.alpha.data(), 1, bake.alpha.size(), f.get()) != bake.alpha.size() ||
        std::fgetc(f.get()) != EOF || PayloadHash(bake) != h.payload_hash)
        return std::nullopt;
    bake.metrics = h.metrics;
    return bake;
}

bool Write(const std::string& dir, uint64_t key, const FontBake& bake) {
    Header h{};
    std::memcpy(h.magic, kMagic, 8);
    h.key = key;
    h.width = bake.width;
    h.height = bake.height;
    h.glyphs = uint32_t(bake.glyphs.size());
    h.metrics = bake.metrics;
    h.payload_hash = PayloadHash(bake);

    // Written aside and renamed into place: another run never reads half a file.
    const std::string path = PathFor(dir, key);
    // The process id keeps two runs that write at once from sharing a temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        File f(std::fopen(temp.c_str(), "wb"));
        if (!f) return false;
        const bool ok =
            std::fwrite(&h, sizeof h, 1, f.get()) == 1 &&
            std::fwrite(bake.glyphs.data(), sizeof(Glyph), bake.glyphs.size(), f.get()) ==
                bake.glyphs.size() &&
            std::fwrite(bake.alpha.data(), 1, bake.alpha.size(), f.get()) == bake.alpha.size() &&
            std::fflush(f.get()) == 0;
        if (!ok) {
            // Closes the file before its removal; on success the end of the block closes it before
            // the rename.
            f.reset();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Bakes of an earlier font or bake are of no more use.
    const std::string keep = std::filesystem::path(path).filename().string();
    const std::string_view suffix = kSuffix;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Both ends of the name must match, so unrelated files stay, and so do temporary files of
        // other runs, which end in .tmp and a number.
        if (name != keep && name.rfind(kPrefix, 0) == 0 && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            // A separate error code, so that one file that cannot be removed does not end the loop
            // through ec.
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
    // The new bake is in place by now, so trouble while clearing old ones does not count as
    // failure.
    return true;
}

}  // namespace tr::font_bake
