/*
 * Records the player's input as text and turns that text back into input. ReplayWriter compares
 * each frame with the one before and writes just what differs; LoadReplay rebuilds a whole
 * InputFrame for each frame that has lines, and ReplayCursor repeats the last one across the
 * frames between. Writer and loader start from the same default frame and share the name tables
 * below, so a change to either has to suit both. Open comes before Add, and Close writes the end
 * line without which LoadReplay refuses the file.
 */
#include "app/replay.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tr {
namespace {

// Compared with the whole first line, so any edit to this text makes existing recordings
// unreadable.
constexpr const char* kMagic = "tunnel-runner replay 1";
constexpr long kMaxFrames = 100'000'000;  // about 19 days at 60 frames a second
constexpr size_t kMaxTouches = 10;

// Indexed by the numeric value of Key when writing and when reading, so the order must follow the
// enum; the assert below checks only the count. A name must not contain a space, since lines are
// split into words at whitespace.
constexpr const char* kKeyNames[] = {"Left",   "Right", "Up",        "Down", "A",   "D",
                                     "W",      "S",     "Space",     "Escape", "Return",
                                     "Backspace", "F11", "F12",      "Q",    "P",   "M",
                                     "LeftCtrl"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));
constexpr const char* kPadNames[] = {"A",           "B",        "X",        "Y",
                                     "Back",        "Start",    "LeftShoulder",
                                     "RightShoulder", "DpadUp", "DpadDown", "DpadLeft",
                                     "DpadRight"};
static_assert(std::size(kPadNames) == static_cast<size_t>(PadButton::Count));
// Indexed by the numeric value of TouchPhase, again in both directions.
constexpr const char* kPhaseNames[] = {"began", "moved", "stationary", "ended", "cancelled"};

// Shortest text that reads back as the same float.
std::string Number(float v) {
    // Nine significant digits are enough to tell any two floats apart: 1/60 becomes 0.0166666675
    // and reads back as the same bits.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

// Each name brings its own leading space, so callers write the keyword without a trailing one.
// With nothing held the line gets a dash, as in "7 keys -".
template <size_t N>
std::string Names(const std::array<bool, N>& held, const char* const (&names)[N]) {
    std::string line;
    for (size_t i = 0; i < N; ++i)
        if (held[i]) line += std::string(" ") + names[i];
    return line.empty() ? " -" : line;
}

// Exact, case-sensitive search that gives -1 for an unknown word; N is deduced from the table, so
// the bound follows its length.
template <size_t N>
int IndexOf(const std::string& word, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (word == names[i]) return static_cast<int>(i);
    return -1;
}

// Takes digits only, so "-1", "+5" and "3.0" are refused before strtol sees them. The length cap
// keeps the number within a 64-bit long. `value` is written even when the range check then fails,
// so use it only on true.
bool ReadWhole(const std::string& word, long lo, long hi, long& value) {
    if (word.empty() || word.size() > 12) return false;
    for (const char c : word)
        if (c < '0' || c > '9') return false;
    value = std::strtol(word.c_str(), nullptr, 10);
    return value >= lo && value <= hi;
}

// A finite number of at most `limit` in size.
bool ReadNumber(const std::string& word, float limit, float& value) {
    // strtod would consume nothing here and leave `end` at the terminator, which would look like a
    // good 0.
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    // A character left over, as in "1.5x", fails through *end. The limit is compared as a double,
    // before narrowing: 0.1f is slightly above 0.1, so the text "0.1" passes a limit of 0.1f.
    if (*end || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > limit) return false;
    value = static_cast<float>(v);
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// Copies the input's present state by walking each enum from 0. The frame time is not part of
// Input, so dt keeps its default until the caller sets it.
InputFrame InputFrame::From(const Input& input) {
    InputFrame f;
    for (size_t i = 0; i < f.keys.size(); ++i) f.keys[i] = input.GetKey(static_cast<Key>(i));
    for (size_t i = 0; i < f.pad.size(); ++i)
        f.pad[i] = input.GetPadButton(static_cast<PadButton>(i));
    for (size_t i = 0; i < f.axes.size(); ++i)
        f.axes[i] = input.GetPadAxis(static_cast<PadAxis>(i));
    f.pads = input.padConnected() ? 1 : 0;
    f.mouse = input.mousePosition();
    f.mouse_held = input.GetMouseButton();
    for (int i = 0; i < input.touchCount(); ++i) f.touches.push_back(input.GetTouch(i));
    return f;
}

// The pad count goes first because setting it to 0 lets go of what the pad held; done later, it
// would wipe the buttons and axes just set. dt is not applied here and stays for the caller to
// read.
void InputFrame::ApplyTo(Input& input) const {
    input.SetPadConnected(pads);
    for (size_t i = 0; i < pad.size(); ++i) input.SetPadButton(static_cast<PadButton>(i), pad[i]);
    for (size_t i = 0; i < axes.size(); ++i) input.SetPadAxis(static_cast<PadAxis>(i), axes[i]);
    for (size_t i = 0; i < keys.size(); ++i) input.SetKey(static_cast<Key>(i), keys[i]);
    input.SetMouse(mouse, mouse_held);
    input.SetTouches(touches);
}

bool ReplayWriter::Open(const std::string& path, std::optional<int> shown_level, float dt,
                        std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the replay " + path;
        return false;
    }
    out_ << kMagic << "\nversion " << TUNNEL_VERSION << "\nlevel "
         << (shown_level ? std::to_string(*shown_level) : "menu") << "\ndt " << Number(dt) << "\n";
    count_ = 0;
    // The first Add is compared with a default frame that has the header's dt. A first frame that
    // differs only by Space being held therefore writes the single line "0 keys Space".
    last_ = InputFrame{};
    last_.dt = dt;
    return true;
}

void ReplayWriter::Add(const InputFrame& f) {
    if (!out_.is_open()) return;
    // Counts frames that write nothing too, so the numbers on the lines and the total in the end
    // line match the frames played.
    const long n = count_++;
    if (f.dt != last_.dt) out_ << n << " dt " << Number(f.dt) << "\n";
    if (f.pads != last_.pads) out_ << n << " pads " << f.pads << "\n";
    if (f.pad != last_.pad) out_ << n << " pad" << Names(f.pad, kPadNames) << "\n";
    if (f.axes != last_.axes) {
        out_ << n << " axes";
        for (const float a : f.axes) out_ << " " << Number(a);
        out_ << "\n";
    }
    if (f.keys != last_.keys) out_ << n << " keys" << Names(f.keys, kKeyNames) << "\n";
    if (f.mouse != last_.mouse || f.mouse_held != last_.mouse_held)
        out_ << n << " mouse " << Number(f.mouse.x) << " " << Number(f.mouse.y) << " "
             << (f.mouse_held ? "down" : "up") << "\n";
    // Touches are written in each frame that has them, without comparing, because they do not
    // carry over to the next frame.
    for (const Touch& t : f.touches)
        out_ << n << " touch " << t.fingerId << " " << kPhaseNames[static_cast<int>(t.phase)]
             << " " << Number(t.position.x) << " " << Number(t.position.y) << " "
             << Number(t.deltaPosition.x) << " " << Number(t.deltaPosition.y) << "\n";
    last_ = f;
    last_.touches.clear();
}

// Gives the stored frame when its number has come up, or else the previous state without its
// touches. With changes at frames 0 and 3, the first call returns change 0, the next two repeat it
// and the fourth returns change 3. This relies on changes being in rising frame order, as
// LoadReplay leaves them. The reference shows new contents after the next call.
const InputFrame& ReplayCursor::Next() {
    if (next_ < replay_.changes.size() && replay_.changes[next_].frame == frame_) {
        current_ = replay_.changes[next_++].input;
    } else {
        current_.touches.clear();
    }
    ++frame_;
    return current_;
}

// A second call finds the stream closed and does nothing, so the destructor adds no second end
// line after an explicit Close.
void ReplayWriter::Close() {
    if (!out_.is_open()) return;
    out_ << "end " << count_ << "\n";
    out_.close();
}

std::optional<Replay> LoadReplay(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    Replay replay;
    // The frame whose lines are being read, and the state every later frame starts from.
    InputFrame pending, state;
    // Frames count from 0, so -1 can stand for "no frame yet" in current and "no end line yet" in
    // ended.
    long current = -1, line_no = 0, ended = -1;
    bool have_version = false, have_level = false, have_dt = false;
    auto fail = [&](const std::string& why) -> std::optional<Replay> {
        error = path + ":" + std::to_string(line_no) + ": " + why;
        return std::nullopt;
    };
    // Closes the frame being read and starts frame `n`.
    auto advance = [&](long n) {
        // Before the first frame there is nothing to store. Afterwards the stored copy keeps its
        // touches while the carried state drops them. With "0 keys Left" followed by a mouse line
        // for frame 5, frame 5 is stored with Left still held.
        if (current >= 0) {
            replay.changes.push_back({current, pending});
            state = pending;
            state.touches.clear();
        }
        current = n;
        pending = state;
    };
    for (std::string line; std::getline(in, line);) {
        ++line_no;
        if (line.size() > 400) return fail("line too long");
        // Files saved with Windows line endings leave this character behind, and the first line
        // would then not match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Tested before blank and comment lines are skipped, so nothing may stand above the format
        // line.
        if (line_no == 1) {
            if (line != kMagic) return fail("not a replay (expected '" + std::string(kMagic) + "')");
            continue;
        }
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (ended >= 0) return fail("lines after the end line");
        // A version line with the wrong number of words is not taken here; it falls through to the
        // frame checks and is refused there.
        if (w[0] == "version" && w.size() == 2) {
            replay.version = w[1];
            have_version = true;
            continue;
        }
        long number = 0;
        if (w[0] == "level") {
            if (w.size() == 2 && w[1] == "menu") {
                replay.level.reset();
            } else {
                if (w.size() != 2 || !ReadWhole(w[1], 1, 2147483647, number))
                    return fail("expected 'level N' with N from 1, or 'level menu'");
                replay.level = static_cast<int>(number);
            }
            have_level = true;
            continue;
        }
        if (w[0] == "dt") {
            float dt = 0;
            if (w.size() != 2 || !ReadNumber(w[1], 0.1f, dt) || dt < 0.001f)
                return fail("expected 'dt SECONDS' from 0.001 to 0.1");
            replay.dt = dt;
            // The first frame line copies state over pending, so a value set in pending alone
            // would be lost.
            state.dt = pending.dt = dt;
            have_dt = true;
            continue;
        }
        if (w[0] == "end") {
            if (w.size() != 2 || !ReadWhole(w[1], 0, kMaxFrames, number))
                return fail("expected 'end FRAMES'");
            // `number` is a count, so it must exceed the last frame with lines: if that is frame
            // 9, the smallest valid end is 10.
            if (number <= current) return fail("the end comes before frame " + std::to_string(current));
            ended = number;
            continue;
        }
        if (!have_version || !have_level || !have_dt)
            return fail("frames before the version, level and dt lines");
        long frame = 0;
        if (w.size() < 2 || !ReadWhole(w[0], 0, kMaxFrames - 1, frame))
            return fail("expected a frame number, got '" + w[0] + "'");
        // An equal number is fine: one frame may have several lines, all gathered in pending.
        if (frame < current) return fail("frame " + w[0] + " comes after a later frame");
        if (frame > current) advance(frame);
        InputFrame& f = pending;
        const std::string& what = w[1];
        float v[4] = {};
        if (what == "dt") {
            // ReadNumber limits only the size, so negatives are caught by the last test. That test
            // looks at the narrowed float, so a positive number too small for a float, which
            // becomes 0, is refused as well.
            if (w.size() != 3 || !ReadNumber(w[2], 0.1f, f.dt) || f.dt <= 0)
                return fail("expected 'FRAME dt SECONDS' above 0 and at most 0.1");
        } else if (what == "keys" || what == "pad") {
            const bool keys = what == "keys";
            // The line names the complete set held, so whatever was carried over is cleared first.
            if (keys)
                f.keys.fill(false);
            else
                f.pad.fill(false);
            // The dash counts only when it stands alone; next to names it is looked up like them
            // and refused as unknown.
            if (!(w.size() == 3 && w[2] == "-")) {
                for (size_t i = 2; i < w.size(); ++i) {
                    const int k = keys ? IndexOf(w[i], kKeyNames) : IndexOf(w[i], kPadNames);
                    if (k < 0) return fail("unknown " + what + " name '" + w[i] + "'");
                    if (keys)
                        f.keys[static_cast<size_t>(k)] = true;
                    else
                        f.pad[static_cast<size_t>(k)] = true;
                }
            }
        } else if (what == "axes") {
            if (w.size() != 6) return fail("expected four axes");
            for (size_t i = 0; i < 4; ++i)
                if (!ReadNumber(w[i + 2], 1, f.axes[i]))
                    return fail("an axis must be a number from -1 to 1");
        } else if (what == "pads") {
            if (w.size() != 3 || !ReadWhole(w[2], 0, 16, number))
                return fail("expected 'pads N' with N from 0 to 16");
            f.pads = static_cast<int>(number);
        } else if (what == "mouse") {
            if (w.size() != 5 || !ReadNumber(w[2], 1e6f, v[0]) || !ReadNumber(w[3], 1e6f, v[1]) ||
                (w[4] != "up" && w[4] != "down"))
                return fail("expected 'mouse X Y up|down'");
            f.mouse = {v[0], v[1]};
            f.mouse_held = w[4] == "down";
        } else if (what == "touch") {
            long id = 0;
            // The word count is checked before w[3] is read, and a phase of -1 stops the tests
            // below from touching the other words.
            const int phase = w.size() == 8 ? IndexOf(w[3], kPhaseNames) : -1;
            bool ok = phase >= 0 && ReadWhole(w[2], 0, 1000, id);
            for (size_t i = 0; ok && i < 4; ++i) ok = ReadNumber(w[i + 4], 1e6f, v[i]);
            if (!ok) return fail("expected 'touch ID PHASE X Y DX DY'");
            if (f.touches.size() >= kMaxTouches) return fail("too many touches in one frame");
            f.touches.push_back({static_cast<int>(id), static_cast<TouchPhase>(phase),
                                 {v[0], v[1]}, {v[2], v[3]}});
        } else {
            return fail("unknown line '" + what + "'");
        }
    }
    if (line_no == 0) return fail("empty file");
    if (ended < 0) return fail("no end line (the recording was cut short)");
    // Stores the last frame read. Frame `ended` is only begun here, not stored, since the valid
    // frames stop at ended - 1.
    if (ended > current) advance(ended);
    replay.length = ended;
    return replay;
}

}  // namespace tr
