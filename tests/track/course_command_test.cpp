// The designers' printout of a level's course, from the real program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/track/course_fixture.h"

namespace tr::test {
namespace {

// Runs the real binary's `course` command through the shell and checks its printout in three ways:
// against known counts, against a level started in this process, and against pinned sizes and
// checksums. Output() is the shared path: it returns standard output, discards standard error, and
// sets `code` to the exit status, or -1 if the program did not exit normally. The command line
// counts levels from 1 while StartLevel() and the golden table count from 0, so each comparison
// has to shift by one.
std::string Output(const std::string& args, int& code) {
    const std::string cmd = std::string(TUNNEL_BINARY) + " course " + args + " 2>/dev/null";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // Called only after reading to the end of the output; it waits for the child and returns its
    // wait status, which still has to be decoded.
    const int status = ::pclose(pipe);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(CourseCommand, JsonCountsByLevel) {
    // Buildings come in pairs on 28 slots of each 32-slot block, plus a pair at the finish: 2 *
    // (28 + 1) = 58 for one block, 2 * (56 + 1) = 114 for two.
    struct Case {
        int shown;
        bool bonus;
        int segments;
        size_t records;
        int buildings;
    };
    for (const Case& c :
         {Case{1, false, 32, 27, 58}, Case{9, false, 64, 56, 114}, Case{8, true, 32, 51, 58}}) {
        int code = -1;
        // parse() throws on anything that is not JSON, so empty output fails the test here, before
        // the exit code is compared.
        const auto doc =
            nlohmann::json::parse(Output("--level " + std::to_string(c.shown) + " --json", code));
        EXPECT_EQ(code, 0);
        EXPECT_EQ(doc["level"], c.shown);
        EXPECT_EQ(doc["bonus"], c.bonus);
        EXPECT_EQ(doc["segments"], c.segments);
        EXPECT_EQ(doc["finish_distance"], 125.0 * c.segments);
        ASSERT_EQ(doc["records"].size(), c.records);
        EXPECT_EQ(doc["buildings"], c.buildings);
        const auto& last = doc["records"].back();
        EXPECT_EQ(last["kind"], "finish");
        // Running slots count from 0, so the finish takes the slot just after the last one.
        EXPECT_EQ(last["slot"], c.segments);
        EXPECT_EQ(last["position"].size(), 3u);
        EXPECT_EQ(last["rotation"].size(), 3u);
    }
}

class CourseCommandMatchesPlay : public CourseFixture {};

TEST_F(CourseCommandMatchesPlay, SameRecordsAsALevelStart) {
    int code = -1;
    const auto doc = nlohmann::json::parse(Output("--level 6 --json", code));
    StartLevel(5);
    const auto& records = course().GetTrackObjects();
    ASSERT_EQ(doc["records"].size(), records.size());
    // Records and placements are parallel lists: the same index means the same object in both, and
    // in the printout.
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = doc["records"][i];
        const auto& p = course().GetPlacements()[i];
        EXPECT_EQ(r["distance"], records[i].Distance);
        EXPECT_EQ(r["pattern"], p.pattern);
        EXPECT_EQ(r["rings"], p.rings);
        // The placed object's position gets a small tolerance, while the distance above must match
        // exactly.
        EXPECT_NEAR(r["position"][2].get<float>(), records[i].Object->transform().position().z,
                    1e-3f);
    }
}

// FNV-1a, 64 bits.
uint64_t Checksum(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325ull;
    // The unsigned char keeps bytes above 127 from being sign-extended into the high bits of the
    // hash; the product wraps modulo 2^64.
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// Pins every draw, constant and order of these courses: a change here has to be on purpose.
TEST(CourseCommand, GoldenPlans) {
    struct Case {
        int index;
        size_t bytes;
        uint64_t checksum;
    };
    for (const Case& c :
         {Case{0, 8835, 0xc36b90ff2d937d12ull}, Case{7, 16543, 0xd034e0fe3daa8c7cull},
          Case{8, 18174, 0xccab9be3f2da1025ull}, Case{24, 36926, 0x7fe453ef20b662ceull},
          Case{1000, 36892, 0x38a28ede6ae6a0a6ull}}) {
        int code = -1;
        const std::string json = Output("--level " + std::to_string(c.index + 1) + " --json", code);
        EXPECT_EQ(code, 0);
        // Checked apart from the checksum, so a failure shows whether the length changed or only
        // the content.
        EXPECT_EQ(json.size(), c.bytes) << "level index " << c.index;
        EXPECT_EQ(Checksum(json), c.checksum) << "level index " << c.index;
    }
}

// The figures are those of level 1 in the JSON test: 32 segments of 125 units end at 4000.
TEST(CourseCommand, TextListsEveryRecord) {
    int code = -1;
    const std::string text = Output("--level 1", code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(text.find("32 segments, finish at 4000"), std::string::npos) << text;
    EXPECT_NE(text.find(" wall "), std::string::npos);
    EXPECT_NE(text.find("27 records, 58 buildings"), std::string::npos);
}

}  // namespace
}  // namespace tr::test
