// The whole game through OpenAL Soft's "wave" driver: a headless run of level 1 is
// recorded to a WAV file, which must hold sound (the music and the footsteps) that is
// neither silent nor clipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// The samples of a 16-bit or float WAV file, all channels interleaved, in -1..1 (float
// samples may go beyond: that is clipping on a real output).
bool ReadWav(const fs::path& path, std::vector<float>& out, int& rate) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)),
                                  std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) {
        return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
    };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) ||
        std::memcmp(bytes.data() + 8, "WAVE", 4))
        return false;
    int format = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = u32(at + 4);
        const size_t body = at + 8;
        if (!std::memcmp(bytes.data() + at, "fmt ", 4) && body + 16 <= bytes.size()) {
            format = u16(body);
            rate = int(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE && body + 26 <= bytes.size())
                format = u16(body + 24);  // extensible
        } else if (!std::memcmp(bytes.data() + at, "data", 4)) {
            const size_t end = std::min(bytes.size(), body + size);
            for (size_t i = body; i + bits / 8 <= end; i += size_t(bits / 8)) {
                if (format == 1 && bits == 16) {
                    out.push_back(float(int16_t(u16(i))) / 32768.0f);
                } else if (format == 3 && bits == 32) {
                    const uint32_t v = u32(i);
                    float x;
                    std::memcpy(&x, &v, 4);
                    out.push_back(x);
                } else {
                    return false;
                }
            }
            return true;
        }
        at = body + size + (size & 1);
    }
    return false;
}

TEST(WaveRecording, HeadlessLevelOneIsAudibleAndUnclipped) {
    const fs::path dir = fs::temp_directory_path() / ("tr-wave-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path wav = dir / "level1.wav", conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[wave]\nfile=" << wav.string() << "\n";
    const std::string command = "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + conf.string() +
                                "' '" TUNNEL_BINARY
                                "' --headless --level 1 --frames 240 --data-dir '" +
                                (dir / "data").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<float> samples;
    int rate = 0;
    ASSERT_TRUE(ReadWav(wav, samples, rate)) << "no readable WAV at " << wav;
    EXPECT_EQ(rate, 44100);
    ASSERT_GT(samples.size(), size_t(rate));  // at least half a second of stereo
    double sum = 0;
    float peak = 0;
    for (float x : samples) {
        sum += double(x) * x;
        peak = std::max(peak, std::fabs(x));
    }
    const double rms = std::sqrt(sum / double(samples.size()));
    EXPECT_GT(rms, 0.01) << "silent";
    EXPECT_LT(peak, 0.99f) << "clipped";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tr::test
