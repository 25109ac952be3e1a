// Replay files: what is written reads back frame by frame, bad files are refused with the
// line at fault, and a pilot's run played back ends exactly as it did.
#include "app/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "tests/support/run_program.h"
#include "tests/support/test_dir.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

class ReplayFile : public test::TestDirFixture {
  protected:
    ReplayFile() : TestDirFixture("tr-replay-") {}
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. Each call replaces the same run.rep, a name the error checks below rely
    // on.
    std::string Write(const std::string& text) {
        const std::string path = (dir / "run.rep").string();
        std::ofstream(path) << text;
        return path;
    }
};

constexpr const char* kHead = "tunnel-runner replay 2\nversion 0.1.0\nlevel 3\ndt 0.02\n";

TEST_F(ReplayFile, WrittenFramesReadBackTheSame) {
    const std::string path = (dir / "w.rep").string();
    std::string error;
    std::vector<InputFrame> played(5);
    played[1].keys[static_cast<size_t>(Key::Left)] = true;
    played[2] = played[1];
    played[2].keys[static_cast<size_t>(Key::Space)] = true;
    played[2].touches.push_back({7, TouchPhase::Moved, {10.5f, 20.25f}, {-3, 4}});
    played[3] = played[1];
    played[3].dt = 0.0333f;
    played[3].pad[static_cast<size_t>(PadButton::Start)] = true;
    played[3].axes[1] = -0.75f;
    played[3].pads = 1;
    played[4].mouse = {100, 200};
    played[4].mouse_held = true;
    {
        ReplayWriter writer;
        ASSERT_TRUE(writer.Open(path, 12, 1.0f / 60, {}, error)) << error;
        for (InputFrame f : played) {
            if (f.dt == InputFrame{}.dt) f.dt = 1.0f / 60;
            writer.Add(f);
        }
    }
    const std::optional<Replay> replay = LoadReplay(path, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->level, 12);
    EXPECT_EQ(replay->dt, 1.0f / 60);
    ASSERT_EQ(replay->length, 5);
    ReplayCursor cursor(*replay);
    for (size_t n = 0; n < played.size(); ++n) {
        const InputFrame& got = cursor.Next();
        const InputFrame& want = played[n];
        EXPECT_EQ(got.keys, want.keys) << "frame " << n;
        EXPECT_EQ(got.pad, want.pad) << "frame " << n;
        EXPECT_EQ(got.axes, want.axes) << "frame " << n;
        EXPECT_EQ(got.pads, want.pads) << "frame " << n;
        EXPECT_EQ(got.mouse, want.mouse) << "frame " << n;
        EXPECT_EQ(got.mouse_held, want.mouse_held) << "frame " << n;
        EXPECT_EQ(got.dt, n == 3 ? 0.0333f : 1.0f / 60) << "frame " << n;
        ASSERT_EQ(got.touches.size(), want.touches.size()) << "frame " << n;
        for (size_t t = 0; t < got.touches.size(); ++t) {
            EXPECT_EQ(got.touches[t].fingerId, 7);
            EXPECT_EQ(got.touches[t].phase, TouchPhase::Moved);
            EXPECT_EQ(got.touches[t].position, Vec2(10.5f, 20.25f));
            EXPECT_EQ(got.touches[t].deltaPosition, Vec2(-3, 4));
        }
    }
}

// Everything the game can read of an input, one frame's worth as text.
std::string Observed(const Input& in) {
    std::ostringstream o;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        o << in.GetKey(Key(k)) << in.GetKeyDown(Key(k)) << in.GetKeyUp(Key(k));
    o << " pad " << in.padConnected();
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        o << in.GetPadButton(PadButton(b)) << in.GetPadButtonDown(PadButton(b))
          << in.GetPadButtonUp(PadButton(b));
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
        o << " " << in.GetPadAxis(PadAxis(a));
    o << " mouse " << in.mousePosition().x << "," << in.mousePosition().y << " "
      << in.GetMouseButton() << in.GetMouseButtonDown() << in.GetMouseButtonUp();
    for (int t = 0; t < in.touchCount(); ++t) {
        const Touch& touch = in.GetTouch(t);
        o << " touch " << touch.fingerId << " " << static_cast<int>(touch.phase) << " "
          << touch.position.x << "," << touch.position.y << " " << touch.deltaPosition.x << ","
          << touch.deltaPosition.y;
    }
    return o.str();
}

// Input fed as a front end feeds it, with what only the order of events within a frame
// shows: a key tapped and a button clicked within one frame, a key let go and pressed again,
// the stick resting between its two thresholds, a pad leaving. Recorded frame by frame and
// played back, the game must read every frame the same.
TEST_F(ReplayFile, LiveInputPlaysBackAsTheGameReadIt) {
    using Feed = void (*)(Input&);
    const Feed frames[] = {
        [](Input& in) {
            in.SetKey(Key::Left, true);  // a tap within the frame
            in.SetKey(Key::Left, false);
            in.SetMouse({10, 20}, true);
        },
        [](Input& in) {
            in.SetPadConnected(1);
            in.SetPadButton(PadButton::DpadLeft, true);  // holds Left too
            in.SetKey(Key::Space, true);
        },
        [](Input& in) {
            in.SetKey(Key::Space, false);  // let go and pressed again
            in.SetKey(Key::Space, true);
            in.SetPadButton(PadButton::DpadLeft, false);
            in.SetMouse({12, 22}, true);
        },
        [](Input& in) {
            in.SetPadAxis(PadAxis::LeftX, 0.6f);  // past the press threshold...
            in.SetPadAxis(PadAxis::LeftX, 0.4f);  // ...and still held above the release one
            in.SetMouse({12, 22}, false);         // a click within the frame
            in.SetMouse({12, 22}, true);
            in.SetMouse({12, 22}, false);
        },
        [](Input& in) {
            in.SetPadButton(PadButton::A, true);  // a button tapped within the frame
            in.SetPadButton(PadButton::A, false);
            in.AddTouch({0, TouchPhase::Began, {5, 6}, {0, 0}});
        },
        [](Input&) {},
        [](Input& in) { in.SetPadAxis(PadAxis::LeftX, 0.2f); },
        [](Input& in) {
            in.SetPadButton(PadButton::B, true);
            in.SetPadConnected(0);  // lets go of everything it held
        },
    };
    const std::string path = (dir / "live.rep").string();
    std::string error;
    Input live;
    std::vector<std::string> seen;
    {
        ReplayWriter writer;
        ASSERT_TRUE(writer.Open(path, std::nullopt, 1.0f / 60, {}, error)) << error;
        for (size_t n = 0; n < std::size(frames); ++n) {
            live.BeginFrame();
            frames[n](live);
            seen.push_back(Observed(live));
            // Turned sideways from frame 3 on: the touches' pixels are the new screen's.
            const Screen screen = n < 3 ? Screen{} : Screen{1280, 720, 2.0f};
            InputFrame frame = InputFrame::From(live, screen);
            frame.dt = 1.0f / 60;
            writer.Add(frame);
        }
    }
    const std::optional<Replay> replay = LoadReplay(path, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->length, static_cast<long>(std::size(frames)));
    ReplayCursor cursor(*replay);
    Input played;
    for (size_t n = 0; n < std::size(frames); ++n) {
        const InputFrame& frame = cursor.Next();
        played.BeginFrame();
        frame.ApplyTo(played);
        EXPECT_EQ(Observed(played), seen[n]) << "frame " << n;
        EXPECT_EQ(frame.screen.width, n < 3 ? 720 : 1280) << "frame " << n;
        EXPECT_EQ(frame.screen.dpiScale, n < 3 ? 1.0f : 2.0f) << "frame " << n;
    }
}

// A state holds until its next line; a touch lasts one frame; frames after the last line
// up to the end keep the last state.
TEST_F(ReplayFile, StatesCarryAndTouchesDoNot) {
    std::string error;
    // Right is held from frame 1 and released at 3 by the bare dash; A and D go down at 4. Frame 5
    // has no line and repeats frame 4, and "end 6" gives the length, so the frames run from 0 to
    // 5.
    const std::optional<Replay> replay = LoadReplay(
        Write(std::string(kHead) +
              "# a comment\n1 keys Right\n1 touch 0 began 5 6 0 0\n3 keys -\n4 keys A D\nend 6\n"),
        error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->level, 3);
    EXPECT_EQ(replay->dt, 0.02f);
    ASSERT_EQ(replay->length, 6);
    ReplayCursor cursor(*replay);
    const bool right[] = {false, true, true, false, false, false};
    const bool a_and_d[] = {false, false, false, false, true, true};
    const size_t touches[] = {0, 1, 0, 0, 0, 0};
    for (int n = 0; n < 6; ++n) {
        const InputFrame& f = cursor.Next();
        EXPECT_EQ(f.keys[static_cast<size_t>(Key::Right)], right[n]) << "frame " << n;
        EXPECT_EQ(f.keys[static_cast<size_t>(Key::A)], a_and_d[n]) << "frame " << n;
        EXPECT_EQ(f.keys[static_cast<size_t>(Key::D)], a_and_d[n]) << "frame " << n;
        EXPECT_EQ(f.touches.size(), touches[n]) << "frame " << n;
        EXPECT_EQ(f.dt, 0.02f);
    }
}

TEST_F(ReplayFile, MenuStartHasNoLevel) {
    std::string error;
    const auto replay = LoadReplay(
        Write("tunnel-runner replay 2\nversion 0.1.0\nlevel menu\ndt 0.02\nend 0\n"), error);
    ASSERT_TRUE(replay) << error;
    EXPECT_FALSE(replay->level);
    EXPECT_EQ(replay->length, 0);
}

TEST_F(ReplayFile, BadFilesNameTheLineAtFault) {
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {"", 0},
        {"tunnel-runner replay 2\n", 1},
        {"hello\n", 1},
        {"tunnel-runner replay 3\nversion 0.1.0\nlevel 3\ndt 0.02\nend 1\n", 1},
        {std::string(kHead) + "0 keys Left\n", 5},  // cut short: no end line
        {std::string(kHead) + "0 keys Jump\nend 1\n", 5},
        {std::string(kHead) + "5 keys Left\n2 keys -\nend 9\n", 6},
        {std::string(kHead) + "5 keys Left\nend 5\n", 6},
        {std::string(kHead) + "end 3\n0 keys Left\n", 6},
        {std::string(kHead) + "x keys Left\nend 1\n", 5},
        {std::string(kHead) + "-1 keys Left\nend 1\n", 5},
        {std::string(kHead) + "99999999999999999999 keys Left\nend 1\n", 5},
        {std::string(kHead) + "end 100000001\n", 5},
        {std::string(kHead) + "0 axes 0 2 0 0\nend 1\n", 5},
        {std::string(kHead) + "0 axes nan 0 0 0\nend 1\n", 5},
        {std::string(kHead) + "0 mouse 1 2 sideways\nend 1\n", 5},
        {std::string(kHead) + "0 touch 0 began 1 2 3\nend 1\n", 5},
        {std::string(kHead) + "0 touch 0 flying 1 2 3 4\nend 1\n", 5},
        {std::string(kHead) + "0 dt 0.5\nend 1\n", 5},
        {std::string(kHead) + "0 pads -1\nend 1\n", 5},
        {std::string(kHead) + "0 jump\nend 1\n", 5},
        {"tunnel-runner replay 2\nversion 0.1.0\nlevel 0\ndt 0.02\nend 1\n", 3},
        {"tunnel-runner replay 2\nversion 0.1.0\nlevel 3\ndt 1e-40\nend 1\n", 4},
        {"tunnel-runner replay 2\nversion 0.1.0\nlevel 3\ndt inf\nend 1\n", 4},
        {"tunnel-runner replay 2\n0 keys Left\nend 1\n", 2},
        {std::string(kHead) + std::string(1000, 'x') + "\nend 1\n", 5},
        // A frame's time is held to the header's range.
        {std::string(kHead) + "0 dt 1e-40\nend 1\n", 5},
        {std::string(kHead) + "0 dt 0.0009\nend 1\n", 5},
        {std::string(kHead) + "0 pressed keys Jump\nend 1\n", 5},
        {std::string(kHead) + "0 pressed keys\nend 1\n", 5},
        {std::string(kHead) + "0 released mouse maybe\nend 1\n", 5},
        {std::string(kHead) + "0 pressed fingers -\nend 1\n", 5},
        {std::string(kHead) + "0 screen 0 720 1\nend 1\n", 5},
        {std::string(kHead) + "0 screen 720 1280 0\nend 1\n", 5},
        {std::string(kHead) + "0 state 12345\nend 1\n", 5},
        {std::string(kHead) + "0 state 0123456789abcdeg\nend 1\n", 5},
        {std::string(kHead) + "3 state 0123456789abcdef\n2 keys Left\nend 4\n", 6},
        {std::string(kHead) + "3 state 0123456789abcdef\nend 3\n", 6},
        {std::string(kHead) + "saved Gold 5\nend 1\n", 5},
        {std::string(kHead) + "saved Rings 2147483648\nend 1\n", 5},
        {std::string(kHead) + "saved Rings 5\nsaved Rings 6\nend 1\n", 6},
        {std::string(kHead) + "0 keys Left\nsaved Rings 5\nend 1\n", 6},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LoadReplay(Write(c.text), error)) << c.text;
        EXPECT_NE(error.find("run.rep:" + std::to_string(c.line) + ": "), std::string::npos)
            << c.text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(LoadReplay((dir / "missing.rep").string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// A replay holds the saved game its run started from, every key the game reads.
TEST_F(ReplayFile, SavedGameReadsBack) {
    std::string error;
    const std::optional<Replay> replay = LoadReplay(
        Write(std::string(kHead) + "saved Rings -2147483648\nsaved skin19 1\nsaved SoundOn 0\n"
                                   "0 state 00000000000000ff\nend 1\n"),
        error);
    ASSERT_TRUE(replay) << error;
    const SavedGame want = {{"Rings", -2147483647 - 1}, {"skin19", 1}, {"SoundOn", 0}};
    EXPECT_EQ(replay->saved, want);
    ASSERT_EQ(replay->states.size(), 1u);
    EXPECT_EQ(replay->states[0].fingerprint, 255u);

    MemoryStore store;
    store.SetInt("Rings", 7);
    store.SetInt("BestRound", 3);
    store.SetInt("skin4", 1);
    store.SetInt("NotOurs", 9);
    const SavedGame read = ReadSavedGame(store);
    const SavedGame want_read = {{"BestRound", 3}, {"Rings", 7}, {"skin4", 1}};
    EXPECT_EQ(read, want_read);
}

// 64 MB of one character, no line break, counting what it hands out.
class Endless : public std::streambuf {
  public:
    size_t handed_out = 0;
    static constexpr size_t kLimit = 64u << 20;

  protected:
    int_type underflow() override {
        if (handed_out >= kLimit) return traits_type::eof();
        std::fill(std::begin(chunk_), std::end(chunk_), 'x');
        setg(chunk_, chunk_, chunk_ + sizeof chunk_);
        handed_out += sizeof chunk_;
        return traits_type::to_int_type(chunk_[0]);
    }

  private:
    char chunk_[4096];
};

// A stream with no line break at all (/dev/zero, a huge file) is refused at its first line,
// having read no more than that line and a buffer.
TEST(ReplayStream, ReadsNoFurtherThanTheLineAtFault) {
    Endless endless;
    std::istream in(&endless);
    std::string error;
    EXPECT_FALSE(ReadReplay(in, "endless", error));
    EXPECT_EQ(error, "endless:1: line too long");
    EXPECT_LE(endless.handed_out, 8192u);
}

// The same kind of bad file given to the real program: exit code 2, as for a bad option, and one
// line on stderr naming the unknown key.
TEST_F(ReplayFile, ProgramRefusesABadFileWithOneLine) {
    const std::string path = Write(std::string(kHead) + "0 keys Jump\nend 1\n");
    const test::ProgramResult r =
        test::RunProgram("--replay " + path + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(test::Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("unknown keys name 'Jump'"), std::string::npos) << r.err;
}

// Searching backwards from position 0 can only match at the start of a line, so this is a prefix
// test. Other output, such as the "replay frames=" line, is left out.
std::vector<std::string> ResultLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("result ", 0) == 0) lines.push_back(line);
    return lines;
}

// Two runs, the second one started by the pilot's own key on the round-over screen: the
// replay must reach the same rings, distance and outcome in the same frame.
TEST_F(ReplayFile, PilotRunPlaysBackExactly) {
    const std::string rep = (dir / "pilot.rep").string();
    const test::ProgramResult recorded = test::RunProgram(
        "--headless --no-render --autoplay --level 2 --runs 2 --frames 20000 --record " + rep +
        " --data-dir " + (dir / "a").string());
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    const std::vector<std::string> want = ResultLines(recorded.out);
    // Both runs must have ended within the 20000 frames; this also guards the access to want[0]
    // below.
    ASSERT_EQ(want.size(), 2u) << recorded.out;
    EXPECT_NE(want[0].find("result level=2 "), std::string::npos) << want[0];

    // Neither a level nor a run count is passed, so they have to come from the recording. The
    // fresh data directory keeps progress saved by the first run from affecting the second.
    const test::ProgramResult played =
        test::RunProgram("--replay " + rep + " --data-dir " + (dir / "b").string());
    ASSERT_EQ(played.code, 0) << played.err;
    // Whole lines are compared as text, so a difference in any printed value of either run fails
    // the test.
    EXPECT_EQ(ResultLines(played.out), want);
    EXPECT_NE(played.out.find("replay frames="), std::string::npos) << played.out;
}

// Revision 1 files come from before touch movement counted in the reference screen's pixels:
// their frames keep the screen's own pixels, screen line or not; revision 2 frames do not.
TEST_F(ReplayFile, RevisionOneFramesCountTouchesInTheScreensOwnPixels) {
    for (const int revision : {1, 2}) {
        std::string error;
        const std::optional<Replay> replay =
            LoadReplay(Write("tunnel-runner replay " + std::to_string(revision) +
                             "\nversion 0.1.0\nlevel 3\ndt 0.02\n1 touch 0 moved 5 6 0 30\n"
                             "2 screen 1280 720 1\n3 keys Left\nend 4\n"),
                       error);
        ASSERT_TRUE(replay) << error;
        ReplayCursor cursor(*replay);
        for (int n = 0; n < 4; ++n) {
            const InputFrame& f = cursor.Next();
            EXPECT_EQ(f.screen.touchInOwnPixels, revision == 1) << revision << ", frame " << n;
            EXPECT_EQ(f.screen.width, n < 2 ? 720 : 1280) << revision << ", frame " << n;
        }
    }
}

// Recorded by the build before the reference screen, on a 720 x 1280 screen: a fuzz run of
// level 1 with 55 swipes that loses at an obstacle. It still plays back exactly, its result
// line as that build printed it; read under the new rule it goes differently.
TEST_F(ReplayFile, ARevisionOneRecordingWithSwipesPlaysBackExactly) {
    const std::string fixture =
        std::string(TUNNEL_SOURCE_DIR) + "/tests/app/replays/touches-720x1280-revision-1.rep";
    const test::ProgramResult played =
        test::RunProgram("--replay " + fixture + " --data-dir " + (dir / "a").string());
    ASSERT_EQ(played.code, 0) << played.err;
    const std::vector<std::string> results = ResultLines(played.out);
    ASSERT_FALSE(results.empty()) << played.out;
    EXPECT_EQ(results[0],
              "result level=1 outcome=lost rings=1 distance=2681.0 finish=4000.0 frame=613");

    std::ifstream in(fixture);
    std::stringstream text;
    text << in.rdbuf();
    std::string revised = text.str();
    ASSERT_EQ(revised.rfind("tunnel-runner replay 1\n", 0), 0u);
    revised[std::string("tunnel-runner replay ").size()] = '2';
    const test::ProgramResult moved =
        test::RunProgram("--replay " + Write(revised) + " --data-dir " + (dir / "b").string());
    EXPECT_EQ(moved.code, 1) << moved.out;
    EXPECT_NE(moved.err.find("went differently"), std::string::npos) << moved.err;
}

}  // namespace
}  // namespace tr
