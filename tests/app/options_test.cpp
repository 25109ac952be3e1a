// The command line parsed in-process: the numbers each option can hold and the one line a
// bad one gets.
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tr {
namespace {

struct Parsed {
    std::optional<int> code;
    Options options;
    std::string err;
};

Parsed Parse(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"tunnel-runner"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.code = ParseOptions(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
    p.err = err.str();
    return p;
}

TEST(Options, LargestNumbersThatFitAreAccepted) {
    Parsed p = Parse({"--headless", "--level", "2147483647", "--frames", "9223372036854775807"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.options.level, 2147483647);
    EXPECT_EQ(p.options.frames, 9223372036854775807L);

    p = Parse({"course", "--level", "2147483647"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.options.level, 2147483647);

    p = Parse({"--headless", "--dt", "0.1", "--size", "64x8192"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_FLOAT_EQ(p.options.dt, 0.1f);
    EXPECT_EQ(p.options.width, 64);
    EXPECT_EQ(p.options.height, 8192);

    p = Parse({"--headless", "--dt", "0.001"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_FLOAT_EQ(p.options.dt, 0.001f);
}

struct Rejected {
    std::vector<std::string> args;
    std::string says;  // part of the one line
};

class OptionsRejected : public ::testing::TestWithParam<Rejected> {};

TEST_P(OptionsRejected, ExitTwoWithOneLineSayingWhy) {
    const Parsed p = Parse(GetParam().args);
    EXPECT_EQ(p.code, 2);
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    EXPECT_NE(p.err.find(GetParam().says), std::string::npos) << p.err;
}

void PrintTo(const Rejected& r, std::ostream* os) {
    for (const std::string& a : r.args) *os << a << ' ';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsRejected,
    ::testing::Values(
        Rejected{{"--level", "2147483648"}, "--level: must be a whole number from 1 to 2147483647"},
        Rejected{{"course", "--level", "2147483648"}, "from 1 to 2147483647, got '2147483648'"},
        Rejected{{"--level", "99999999999999999999999"}, "from 1 to 2147483647"},
        Rejected{{"--level", "0"}, "from 1 to 2147483647, got '0'"},
        Rejected{{"--level", "1.5"}, "--level: expected a whole number"},
        Rejected{{"--frames", "9223372036854775808"}, "--frames: must be a whole number"},
        Rejected{{"--dt", "1e-40"}, "--dt: must be from 0.001 to 0.1 seconds, got '1e-40'"},
        Rejected{{"--dt", "0.2"}, "--dt: must be from 0.001 to 0.1 seconds"},
        Rejected{{"--dt", "1e400"}, "--dt: must be from 0.001 to 0.1 seconds"},
        Rejected{{"--dt", "nan"}, "--dt: must be"},
        Rejected{{"--dt", "0.05s"}, "--dt: expected a number of seconds"},
        Rejected{{"--data-dir", ""}, "--data-dir: expected a directory"},
        Rejected{{"--size", "100000x100000"}, "each side must be 64 to 8192 pixels"},
        Rejected{{"--size", "99999999999999999999x100"}, "each side must be 64 to 8192 pixels"},
        Rejected{{"--size", "63x100"}, "each side must be 64 to 8192 pixels"},
        Rejected{{"--size", "12x"}, "expected WxH"}));

}  // namespace
}  // namespace tr
