// The course picture from the real program: a well-formed SVG with one group per planned
// placement, each of the kind the JSON plan gives, and a clear failure for a bad path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/test_dir.h"
#include "tests/support/xml_reader.h"

namespace tr::test {
namespace {

// Reads the whole file as text. A file that cannot be opened gives an empty string and no error
// here, so the checks on the content have to catch it.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CoursePicture : public TestDirFixture {
  protected:
    CoursePicture() : TestDirFixture("course_picture") {}
};

// Takes the JSON plan as the expected value and holds the drawing against it, record by record.
// The two come from separate runs of the program, so this also needs a level to be planned the
// same way each time.
TEST_F(CoursePicture, OneGroupPerPlannedPlacement) {
    // An ordinary level and a bonus level (two placements a slot).
    for (const int shown : {1, 25, 8}) {
        const ProgramResult json =
            RunProgram("course --level " + std::to_string(shown) + " --json");
        ASSERT_EQ(json.code, 0);
        const auto plan = nlohmann::json::parse(json.out);
        const std::string path = (dir / ("level-" + std::to_string(shown) + ".svg")).string();
        const ProgramResult drawn =
            RunProgram("course --level " + std::to_string(shown) + " --svg " + path);
        ASSERT_EQ(drawn.code, 0) << drawn.err;
        // A successful drawing is silent on both streams; the picture goes to the file alone.
        EXPECT_EQ(drawn.out + drawn.err, "");
        std::string why;
        const auto elements = ReadXml(Slurp(path), why);
        // Must stop the test here, since the next line dereferences the result.
        ASSERT_TRUE(elements) << "level " << shown << ": " << why;
        ASSERT_EQ(elements->front().name, "svg");

        // These point into `elements`, which has to stay alive and unchanged until the comparisons
        // are done.
        std::vector<const XmlElement*> groups;
        for (const XmlElement& e : *elements)
            if (e.name == "g" && e.attributes.count("class") &&
                e.attributes.at("class") == "placement")
                groups.push_back(&e);
        const auto& records = plan["records"];
        // An assertion, not an expectation: the loop below indexes `groups` by the record's
        // position.
        ASSERT_EQ(groups.size(), records.size()) << "level " << shown;
        std::map<std::string, int> kinds;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(groups[i]->attributes.at("data-kind"), records[i]["kind"]) << i;
            // The slot is a number in the JSON but text in the SVG attribute, hence the
            // conversion.
            EXPECT_EQ(groups[i]->attributes.at("data-slot"),
                      std::to_string(records[i]["slot"].get<int>()));
            ++kinds[groups[i]->attributes.at("data-kind")];
        }
        // A kind that was never counted reads as 0 from the map, so a missing finish fails the
        // check instead of throwing.
        EXPECT_EQ(kinds["finish"], 1);
        if (shown != 8) {
            EXPECT_GE(kinds["wall"], 1);
        }
    }
}

// Looks for substrings only, so it proves that each shape's class occurs at least once, not how
// many there are or where they stand.
TEST_F(CoursePicture, ShowsRewardsAndWallCosts) {
    const std::string path = (dir / "level-25.svg").string();
    ASSERT_EQ(RunProgram("course --level 25 --svg " + path).code, 0);
    const std::string svg = Slurp(path);
    // Level 25 holds every pattern family: rings, gold, shields and a wall's number.
    for (const char* shape : {"class=\"ring\"", "class=\"gold\"", "class=\"shield\"",
                              "class=\"cost\"", "class=\"crosszone\"", "class=\"legend\""})
        EXPECT_NE(svg.find(shape), std::string::npos) << shape;
}

// Exit code 1 stands for a path that cannot be written, 2 for options that are incomplete or
// exclude each other. Either way stdout stays empty and stderr holds a single line.
TEST_F(CoursePicture, BadPathOrOptionsFail) {
    struct Case {
        std::string args;
        int code;
    };
    for (const Case& c : {Case{"--level 1 --svg /nonexistent-dir/x.svg", 1},
                          Case{"--level 1 --svg", 2}, Case{"--level 1 --json --svg a.svg", 2}}) {
        const ProgramResult r = RunProgram("course " + c.args);
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(Lines(r.err), 1) << r.err;
    }
}

}  // namespace
}  // namespace tr::test
