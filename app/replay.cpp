/*
 * Records a run's input, frame by frame, as lines of text and reads it back to play again.
 * ReplayWriter is opened, given each frame through Add (and, if wanted, a fingerprint through
 * AddState after it), then closed. It writes only what differs from the frame before, so the
 * reader has to start from the same defaults and carry held states forward in the same way.
 * ReadReplay rebuilds those changes into a Replay and stops at the first line it can't accept.
 * ReplayCursor then walks the changes one frame at a time, and InputFrame moves input between a
 * frame record and the engine's Input.
 */
#include "app/replay.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "core/game_manager.h"
#include "names/store_keys.h"

namespace tr {
namespace {

// Revision 2 counts touch movement in the reference screen's pixels (screen.h); a revision 1
// file was recorded when the runner counted it in the screen's own, and plays back so.
constexpr const char* kMagic = "tunnel-runner replay 2";
constexpr const char* kMagicOwnPixels = "tunnel-runner replay 1";
// Frame numbers run from 0 to one below this; the end line, which holds a count, may reach it.
constexpr long kMaxFrames = 100'000'000;  // about 19 days at 60 frames a second
constexpr size_t kMaxTouches = 10;
constexpr size_t kMaxLine = 400;  // the longest line written is under 100 characters

// The store keys a replay carries: all that the game reads.
const std::vector<std::string>& SavedKeys() {
    // Built once, on the first call, so the reference handed out stays valid for the rest of the
    // program.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {store_keys::kBestRound, store_keys::kSkinInUse,
                                      store_keys::kRings, store_keys::kRuns, store_keys::kSoundOn};
        // One key for each skin, so a larger kSkinCount widens what is saved and what a saved line
        // may name.
        for (int i = 0; i < GameManager::kSkinCount; ++i) k.push_back(store_keys::Skin(i));
        return k;
    }();
    return keys;
}

// A name's position is the value of its Key, in both directions: the order must follow the enum.
// The names are also part of the file format, so renaming one makes older recordings that use it
// unreadable.
constexpr const char* kKeyNames[] = {"Left", "Right", "Up",    "Down",   "A",      "D",
                                     "W",    "S",     "Space", "Escape", "Return", "Backspace",
                                     "F11",  "F12",   "Q",     "P",      "M",      "LeftCtrl"};
// Catches a key added without a name, but not two names in the wrong order.
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));
// Tied to PadButton by position, under the same rules as the key names.
constexpr const char* kPadNames[] = {
    "A",      "B",        "X",        "Y",        "Back", "Start", "LeftShoulder", "RightShoulder",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
static_assert(std::size(kPadNames) == static_cast<size_t>(PadButton::Count));
// Indexed by the value of TouchPhase when writing and cast back to it when reading, so the order
// must follow that enum. No assert checks the length here.
constexpr const char* kPhaseNames[] = {"began", "moved", "stationary", "ended", "cancelled"};

// Shortest text that reads back as the same float.
std::string Number(float v) {
    char text[32];
    // Nine significant digits are enough to tell any two floats apart, so playback gets the exact
    // value. A frame time of 1/60 is written as 0.0166666675.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

// Each name comes with a space before it, so callers write the line's keyword with none after it:
// Left and Space held give " Left Space". Nothing held gives " -", which the reader takes as an
// empty set.
template <size_t N>
std::string Names(const std::array<bool, N>& held, const char* const (&names)[N]) {
    std::string line;
    for (size_t i = 0; i < N; ++i)
        if (held[i]) line += std::string(" ") + names[i];
    return line.empty() ? " -" : line;
}

// Position of the word in the table, or -1 if it isn't there; upper and lower case count as
// different.
template <size_t N>
int IndexOf(const std::string& word, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (word == names[i]) return static_cast<int>(i);
    return -1;
}

// Takes digits only, so a sign or a decimal point is refused, while leading zeros pass. When only
// the range check fails, `value` has already been overwritten; use it only after a true result.
bool ReadWhole(const std::string& word, long lo, long hi, long& value) {
    if (word.empty() || word.size() > 12) return false;
    for (const char c : word)
        if (c < '0' || c > '9') return false;
    value = std::strtol(word.c_str(), nullptr, 10);
    return value >= lo && value <= hi;
}

// At most ten digits are let through, which a long long holds without overflow, so the range check
// sees the true number: -2147483648 passes and 2147483648 does not. `value` is left alone on
// failure.
bool ReadInt32(const std::string& word, int32_t& value) {
    const bool negative = !word.empty() && word[0] == '-';
    const std::string digits = negative ? word.substr(1) : word;
    if (digits.empty() || digits.size() > 10) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    const long long v = std::strtoll(word.c_str(), nullptr, 10);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// Exactly 16 lower-case digits, the form AddState writes with its leading zeros. Each digit shifts
// the earlier ones up by four bits, so a word ending in "ff" after fourteen zeros gives 15 * 16 +
// 15 = 255.
bool ReadHex64(const std::string& word, uint64_t& value) {
    if (word.size() != 16) return false;
    value = 0;
    for (const char c : word) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    return true;
}

// A finite number of at most `limit` in size.
bool ReadNumber(const std::string& word, float limit, float& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    // strtod reports overflow only through errno and doesn't reset it, so a value left by an
    // earlier call would refuse a good number.
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    // The end pointer must be at the end of the word, or "1.5x" would pass as 1.5. The limit
    // bounds the size only: a negative number gets through, and callers that need a lower bound
    // check it themselves.
    if (*end || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > limit) return false;
    value = static_cast<float>(v);
    return true;
}

// What went down (or up) in frame `f` when only the change from `last` is known.
template <size_t N>
std::array<bool, N> Implied(const std::array<bool, N>& now, const std::array<bool, N>& before) {
    std::array<bool, N> edge{};
    // True where the first argument holds and the second doesn't. Swapping the two gives the
    // releases: with Left held before and Space now, (now, before) yields Space and (before, now)
    // yields Left.
    for (size_t i = 0; i < N; ++i) edge[i] = now[i] && !before[i];
    return edge;
}

// The kind of device used last, as a replay line names it.
const char* DeviceName(InputDevice d) {
    return d == InputDevice::Keyboard  ? "keyboard"
           : d == InputDevice::Gamepad ? "gamepad"
                                       : "pointer";
}

// Compares against DeviceName itself, so the words read can't drift from the words written. An
// unknown word leaves `d` as it was.
bool ReadDevice(const std::string& word, InputDevice& d) {
    for (InputDevice each : {InputDevice::Pointer, InputDevice::Keyboard, InputDevice::Gamepad})
        if (word == DeviceName(each)) {
            d = each;
            return true;
        }
    return false;
}

// The edges of a frame, in the order a pressed/released line names them.
enum Edge {
    kKeysPressed,
    kKeysReleased,
    kPadPressed,
    kPadReleased,
    kMousePressed,
    kMouseReleased,
    kEdges
};

// The edges that the change of held states from `before` to `now` implies.
void ImplyEdges(InputSnapshot& now, const InputSnapshot& before, const bool (&given)[kEdges]) {
    // An edge set flagged in `given` came from a line of its own and is kept; the others are
    // overwritten. `before` must be the held state of the frame just before. A key held in both
    // frames yields neither a press nor a release.
    if (!given[kKeysPressed]) now.keys_pressed = Implied(now.keys, before.keys);
    if (!given[kKeysReleased]) now.keys_released = Implied(before.keys, now.keys);
    if (!given[kPadPressed]) now.pad_pressed = Implied(now.pad, before.pad);
    if (!given[kPadReleased]) now.pad_released = Implied(before.pad, now.pad);
    if (!given[kMousePressed]) now.mouse_pressed = now.mouse_held && !before.mouse_held;
    if (!given[kMouseReleased]) now.mouse_released = !now.mouse_held && before.mouse_held;
}

// Edges belong to a single frame. Held states stay, so a key that is down remains down in the
// frames after it.
void ClearEdges(InputSnapshot& s) {
    s.keys_pressed.fill(false);
    s.keys_released.fill(false);
    s.pad_pressed.fill(false);
    s.pad_released.fill(false);
    s.mouse_pressed = s.mouse_released = false;
}

// One line of at most kMaxLine characters; false at the end of the file. A longer line
// stops there with `too_long`, unread: a file without line breaks costs no memory.
bool ReadLine(std::istream& in, std::string& line, bool& too_long) {
    line.clear();
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') return true;
        // The 401st character of a line ends the reading. The result is still true, so the caller
        // must look at `too_long` before it uses the line.
        if (line.size() == kMaxLine) return too_long = true;
        line.push_back(static_cast<char>(c));
    }
    // A last line without a line break still counts; a file that ends right after a break yields
    // no extra empty line.
    return !line.empty();
}

// Splits at runs of white space, so extra blanks do no harm; a blank line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

InputFrame InputFrame::From(const Input& input, const Screen& screen) {
    InputFrame f;
    // Assigns only the snapshot part of the frame, edges and touches included; the screen is added
    // separately.
    static_cast<InputSnapshot&>(f) = input.Snapshot();
    f.screen = screen;
    f.recorded = true;
    return f;
}

// A recorded frame is restored whole, with the edges it was recorded with. Any other frame passes
// on held states, axes and touches through the setters; its own edge fields and device are not
// used on that path.
void InputFrame::ApplyTo(Input& input) const {
    if (recorded) {
        input.Restore(*this);
        return;
    }
    input.SetPadConnected(pads);
    for (size_t i = 0; i < pad.size(); ++i) input.SetPadButton(static_cast<PadButton>(i), pad[i]);
    for (size_t i = 0; i < axes.size(); ++i) input.SetPadAxis(static_cast<PadAxis>(i), axes[i]);
    for (size_t i = 0; i < keys.size(); ++i) input.SetKey(static_cast<Key>(i), keys[i]);
    input.SetMouse(mouse, mouse_held);
    input.SetTouches(touches);
}

// A key missing from the store is left out instead of being saved as 0, so the two cases stay
// distinct in the file.
SavedGame ReadSavedGame(const KeyValueStore& store) {
    SavedGame saved;
    for (const std::string& key : SavedKeys())
        if (store.HasKey(key)) saved.emplace_back(key, store.GetInt(key));
    return saved;
}

// Starts a new recording, replacing an existing file at that path. False means only that the file
// couldn't be opened; a failure while writing the header is kept by Check and comes out of Close.
bool ReplayWriter::Open(const std::string& path, std::optional<int> shown_level, float dt,
                        const SavedGame& saved, std::string& error) {
    path_ = path;
    error_.clear();
    // Cleared so that the message gives a reason only if the opening set one.
    errno = 0;
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the replay " + path +
                (errno ? ": " + std::string(std::strerror(errno)) : "");
        return false;
    }
    // The header has to come first: the reader refuses frames until it has seen version, level and
    // dt. The version must be a single word, as the reader takes exactly one.
    out_ << kMagic << "\nversion " << TUNNEL_VERSION << "\nlevel "
         << (shown_level ? std::to_string(*shown_level) : "menu") << "\ndt " << Number(dt) << "\n";
    for (const auto& [key, value] : saved) out_ << "saved " << key << " " << value << "\n";
    count_ = 0;
    // The first frame is compared with a default frame that has the header's dt. ReadReplay starts
    // from the same state, so anything left unwritten in frame 0 has the same value on both sides.
    last_ = InputFrame{};
    last_.dt = dt;
    Check();
    return true;
}

// Keeps the first failure and closes the file. Add and AddState then do nothing, so the caller can
// go on without testing each write and ask Close at the end.
void ReplayWriter::Check() {
    if (out_.good()) return;
    if (error_.empty())
        error_ = "cannot write the replay " + path_ +
                 (errno ? ": " + std::string(std::strerror(errno)) : std::string());
    out_.close();
}

// Writes one line for each kind of input that changed. A frame where nothing changed and no touch
// or extra edge exists leaves no line at all.
void ReplayWriter::Add(const InputFrame& f) {
    if (!out_.is_open()) return;
    // The number is used up even if the frame writes nothing; the gaps in the numbering are how
    // the reader knows that input stayed the same.
    const long n = count_++;
    if (f.dt != last_.dt) out_ << n << " dt " << Number(f.dt) << "\n";
    if (f.pads != last_.pads) out_ << n << " pads " << f.pads << "\n";
    if (f.device != last_.device) out_ << n << " device " << DeviceName(f.device) << "\n";
    if (f.pad != last_.pad) out_ << n << " pad" << Names(f.pad, kPadNames) << "\n";
    if (f.axes != last_.axes) {
        out_ << n << " axes";
        for (const float a : f.axes) out_ << " " << Number(a);
        out_ << "\n";
    }
    if (f.keys != last_.keys) out_ << n << " keys" << Names(f.keys, kKeyNames) << "\n";
    const Screen& screen = f.screen;
    // Compares the three values that a screen line carries. How touch movement is counted isn't
    // among them; the file's first line tells that.
    if (screen.width != last_.screen.width || screen.height != last_.screen.height ||
        screen.dpiScale != last_.screen.dpiScale)
        out_ << n << " screen " << screen.width << " " << screen.height << " "
             << Number(screen.dpiScale) << "\n";
    if (f.mouse != last_.mouse || f.mouse_held != last_.mouse_held)
        out_ << n << " mouse " << Number(f.mouse.x) << " " << Number(f.mouse.y) << " "
             << (f.mouse_held ? "down" : "up") << "\n";
    // Touches are written in full each frame they exist, not as changes, because the reader drops
    // them after their frame.
    for (const Touch& t : f.touches)
        out_ << n << " touch " << t.fingerId << " " << kPhaseNames[static_cast<int>(t.phase)] << " "
             << Number(t.position.x) << " " << Number(t.position.y) << " "
             << Number(t.deltaPosition.x) << " " << Number(t.deltaPosition.y) << "\n";
    // Only the edges that the change of held states does not already say.
    InputSnapshot implied = f;
    // With no flag given, all six edge sets are worked out as the reader will do it. A key tapped
    // within one frame is up both before and after, so nothing is implied, and the real press and
    // release need lines of their own.
    ImplyEdges(implied, last_, {});
    if (f.keys_pressed != implied.keys_pressed)
        out_ << n << " pressed keys" << Names(f.keys_pressed, kKeyNames) << "\n";
    if (f.keys_released != implied.keys_released)
        out_ << n << " released keys" << Names(f.keys_released, kKeyNames) << "\n";
    if (f.pad_pressed != implied.pad_pressed)
        out_ << n << " pressed pad" << Names(f.pad_pressed, kPadNames) << "\n";
    if (f.pad_released != implied.pad_released)
        out_ << n << " released pad" << Names(f.pad_released, kPadNames) << "\n";
    if (f.mouse_pressed != implied.mouse_pressed)
        out_ << n << " pressed mouse " << (f.mouse_pressed ? "yes" : "no") << "\n";
    if (f.mouse_released != implied.mouse_released)
        out_ << n << " released mouse " << (f.mouse_released ? "yes" : "no") << "\n";
    // The next frame's changes are measured from here, just as the reader's carried state moves on
    // when it closes a frame.
    last_ = f;
    last_.touches.clear();
    Check();
}

// Belongs to the frame added last, so call it after Add, and at most once for a frame, as the
// reader refuses a second state. Before the first frame there is nothing to attach it to and it
// does nothing.
void ReplayWriter::AddState(uint64_t fingerprint) {
    if (!out_.is_open() || count_ == 0) return;
    // Sixteen digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
    out_ << count_ - 1 << " state " << hex << "\n";
    Check();
}

// Gives the input of the next frame and moves on by one; the reference is to a frame that the next
// call overwrites. It doesn't look at the replay's length, so the caller decides when to stop.
const InputFrame& ReplayCursor::Next() {
    // Relies on changes being in rising order with one record a frame, as ReadReplay builds them.
    // With records at frames 0 and 5, frames 1 to 4 keep what frame 0 held, without its touches
    // and edges.
    if (next_ < replay_.changes.size() && replay_.changes[next_].frame == frame_) {
        current_ = replay_.changes[next_++].input;
    } else {
        current_.touches.clear();
        ClearEdges(current_);
    }
    const std::vector<Replay::State>& states = replay_.states;
    while (next_state_ < states.size() && states[next_state_].frame < frame_) ++next_state_;
    // A fingerprint is offered only in the very frame it was recorded for, so it must be dropped
    // before the look-up.
    state_.reset();
    if (next_state_ < states.size() && states[next_state_].frame == frame_)
        state_ = states[next_state_].fingerprint;
    ++frame_;
    return current_;
}

// The end line marks a complete recording; without it the reader refuses the file. A second call
// writes nothing and returns the same result.
bool ReplayWriter::Close() {
    if (out_.is_open()) {
        out_ << "end " << count_ << "\n";
        // Output waits in a buffer, so a full disk may show only now. Closing can fail as well,
        // hence the check after each step.
        out_.flush();
        Check();
        if (out_.is_open()) {
            out_.close();
            Check();
        }
    }
    return error_.empty();
}

// Only a failed opening is reported here, without a line number; errors in the content come from
// ReadReplay with one.
std::optional<Replay> LoadReplay(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    return ReadReplay(in, path, error);
}

// Collects the lines of one frame in `pending` and turns them into a record once a later frame or
// the end is reached. The first bad line gives up the whole replay, with the path and line number
// in `error`.
std::optional<Replay> ReadReplay(std::istream& in, const std::string& path, std::string& error) {
    Replay replay;
    // The frame whose lines are being read, and the state every later frame starts from.
    InputFrame pending, state;
    // Marks every record as recorded, so that ApplyTo restores it whole, edges included.
    pending.recorded = state.recorded = true;
    bool edges_given[kEdges] = {};  // the frame being read has a pressed/released line for it
    // `current` is the frame whose input is being collected, `latest` the highest number seen on
    // any frame line, state lines included. -1 means none yet, for `ended` too.
    long current = -1, latest = -1, line_no = 0, ended = -1;
    int32_t value = 0;
    bool have_version = false, have_level = false, have_dt = false;
    // Sets the message and returns the empty result, so each check can report and leave in one
    // statement.
    auto fail = [&](const std::string& why) -> std::optional<Replay> {
        error = path + ":" + std::to_string(line_no) + ": " + why;
        return std::nullopt;
    };
    // Closes the frame being read and starts frame `n`.
    auto advance = [&](long n) {
        // On the first call there is no frame to close yet. Edges must be worked out while `state`
        // still holds the previous frame, before it is replaced.
        if (current >= 0) {
            ImplyEdges(pending, state, edges_given);
            replay.changes.push_back({current, pending});
            state = pending;
            // Whatever remains in `state` is inherited by the next frame; without this, touches
            // and presses would repeat there.
            state.touches.clear();
            ClearEdges(state);
        }
        current = n;
        pending = state;
        std::fill(std::begin(edges_given), std::end(edges_given), false);
    };
    bool too_long = false;
    for (std::string line; ReadLine(in, line, too_long);) {
        ++line_no;
        if (too_long) return fail("line too long");
        // Lets a file with CR LF line ends read the same, including its first line, which is
        // compared whole.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line_no == 1) {
            if (line == kMagicOwnPixels) {
                replay.touchInOwnPixels = true;
                // Each frame starts as a copy of `state`, so the mark reaches every record.
                state.screen.touchInOwnPixels = pending.screen.touchInOwnPixels = true;
            } else if (line != kMagic) {
                return fail("not a replay (expected '" + std::string(kMagic) + "')");
            }
            continue;
        }
        const std::vector<std::string> w = Words(line);
        // Blank lines and comments are allowed anywhere below the first line, even after the end
        // line, since this test comes before that one.
        if (w.empty() || w[0][0] == '#') continue;
        if (ended >= 0) return fail("lines after the end line");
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
                // The upper bound is the largest 32-bit int, so the cast below loses nothing.
                if (w.size() != 2 || !ReadWhole(w[1], 1, 2147483647, number))
                    return fail("expected 'level N' with N from 1, or 'level menu'");
                replay.level = static_cast<int>(number);
            }
            have_level = true;
            continue;
        }
        if (w[0] == "dt") {
            float dt = 0;
            // ReadNumber bounds only the size, so zero and negative times are caught by the last
            // test.
            if (w.size() != 2 || !ReadNumber(w[1], 0.1f, dt) || dt < kShortestFrame)
                return fail("expected 'dt SECONDS' from 0.001 to 0.1");
            replay.dt = dt;
            // Frames without a dt line of their own inherit this one.
            state.dt = pending.dt = dt;
            have_dt = true;
            continue;
        }
        if (w[0] == "saved") {
            if (latest >= 0) return fail("the saved game comes after the frames");
            const std::vector<std::string>& keys = SavedKeys();
            // Only keys that the writer itself could save are accepted, so a replay can't bring in
            // other settings.
            if (w.size() != 3 || std::find(keys.begin(), keys.end(), w[1]) == keys.end() ||
                !ReadInt32(w[2], value))
                return fail(
                    "expected 'saved KEY VALUE' with a key of the saved game and a "
                    "32-bit whole number");
            for (const auto& kept : replay.saved)
                if (kept.first == w[1]) return fail("saved " + w[1] + " given twice");
            replay.saved.emplace_back(w[1], value);
            continue;
        }
        if (w[0] == "end") {
            if (w.size() != 2 || !ReadWhole(w[1], 0, kMaxFrames, number))
                return fail("expected 'end FRAMES'");
            // The end line holds a count, not a frame number: if the last line is for frame 99, it
            // must be at least 100. It may be larger, as the last frames may have had no changes.
            if (number <= latest)
                return fail("the end comes before frame " + std::to_string(latest));
            ended = number;
            continue;
        }
        // Every line that isn't a header, saved or end line is taken as a frame line from here on.
        if (!have_version || !have_level || !have_dt)
            return fail("frames before the version, level and dt lines");
        long frame = 0;
        if (w.size() < 2 || !ReadWhole(w[0], 0, kMaxFrames - 1, frame))
            return fail("expected a frame number, got '" + w[0] + "'");
        // An equal number is fine, since one frame may have several lines.
        if (frame < latest) return fail("frame " + w[0] + " comes after a later frame");
        latest = frame;
        if (w[1] == "state") {
            // Checked by the replay, not part of the input: no frame record for it.
            uint64_t fingerprint = 0;
            if (w.size() != 3 || !ReadHex64(w[2], fingerprint))
                return fail("expected 'FRAME state' and 16 hexadecimal digits");
            if (!replay.states.empty() && replay.states.back().frame == frame)
                return fail("two states for frame " + w[0]);
            replay.states.push_back({frame, fingerprint});
            // `latest` has moved but `current` has not, so input lines for this same frame may
            // still follow and will open it as usual.
            continue;
        }
        // `latest` is at least `current`, so after the check above a frame that isn't larger is
        // the one already open.
        if (frame > current) advance(frame);
        InputFrame& f = pending;
        const std::string& what = w[1];
        float v[4] = {};
        if (what == "dt") {
            if (w.size() != 3 || !ReadNumber(w[2], 0.1f, f.dt) || f.dt < kShortestFrame)
                return fail("expected 'FRAME dt SECONDS' from 0.001 to 0.1");
        } else if (what == "keys" || what == "pad") {
            const bool keys = what == "keys";
            if (keys)
                f.keys.fill(false);
            else
                f.pad.fill(false);
            // The line names the full set held, not the changes, which is why the old set was
            // cleared first. "-" stands for nothing held.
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
            // The frame number, the word and four values make six words.
            if (w.size() != 6) return fail("expected four axes");
            for (size_t i = 0; i < 4; ++i)
                if (!ReadNumber(w[i + 2], 1, f.axes[i]))
                    return fail("an axis must be a number from -1 to 1");
        } else if (what == "device") {
            if (w.size() != 3 || !ReadDevice(w[2], f.device))
                return fail("expected 'device pointer|keyboard|gamepad'");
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
        } else if (what == "screen") {
            long width = 0, height = 0;
            if (w.size() != 5 || !ReadWhole(w[2], 1, 16384, width) ||
                !ReadWhole(w[3], 1, 16384, height) || !ReadNumber(w[4], 16, v[0]) || v[0] < 0.1f)
                return fail("expected 'screen W H DPI': 1 to 16384 pixels a side, DPI 0.1 to 16");
            f.screen.width = static_cast<int>(width);
            f.screen.height = static_cast<int>(height);
            f.screen.dpiScale = v[0];
        } else if (what == "touch") {
            long id = 0;
            // The word count is tested first, so the eight words read here and below are known to
            // exist.
            const int phase = w.size() == 8 ? IndexOf(w[3], kPhaseNames) : -1;
            bool ok = phase >= 0 && ReadWhole(w[2], 0, 1000, id);
            // Stops at the first bad number, leaving `ok` false for the one message below.
            for (size_t i = 0; ok && i < 4; ++i) ok = ReadNumber(w[i + 4], 1e6f, v[i]);
            if (!ok) return fail("expected 'touch ID PHASE X Y DX DY'");
            if (f.touches.size() >= kMaxTouches) return fail("too many touches in one frame");
            f.touches.push_back(
                {static_cast<int>(id), static_cast<TouchPhase>(phase), {v[0], v[1]}, {v[2], v[3]}});
        } else if (what == "pressed" || what == "released") {
            const bool down = what == "pressed";
            const std::string device = w.size() >= 3 ? w[2] : "";
            if (device == "mouse") {
                if (w.size() != 4 || (w[3] != "yes" && w[3] != "no"))
                    return fail("expected '" + what + " mouse yes|no'");
                (down ? f.mouse_pressed : f.mouse_released) = w[3] == "yes";
                // Tells ImplyEdges to keep this value. That matters for "no" too: the held button
                // may have changed in a frame that recorded no press.
                edges_given[down ? kMousePressed : kMouseReleased] = true;
            } else if (device == "keys" || device == "pad") {
                const bool keys = device == "keys";
                auto& key_edges = down ? f.keys_pressed : f.keys_released;
                auto& pad_edges = down ? f.pad_pressed : f.pad_released;
                // The line replaces the whole edge set, so "-" records that nothing was pressed or
                // released even if the held states differ.
                keys ? key_edges.fill(false) : pad_edges.fill(false);
                if (w.size() < 4) return fail("expected '" + what + " " + device + " NAMES|-'");
                if (!(w.size() == 4 && w[3] == "-")) {
                    for (size_t i = 3; i < w.size(); ++i) {
                        const int k = keys ? IndexOf(w[i], kKeyNames) : IndexOf(w[i], kPadNames);
                        if (k < 0) return fail("unknown " + device + " name '" + w[i] + "'");
                        (keys ? key_edges[size_t(k)] : pad_edges[size_t(k)]) = true;
                    }
                }
                edges_given[keys ? (down ? kKeysPressed : kKeysReleased)
                                 : (down ? kPadPressed : kPadReleased)] = true;
            } else {
                return fail("expected '" + what + " keys|pad|mouse ...'");
            }
        } else {
            return fail("unknown line '" + what + "'");
        }
    }
    // No line was read, so the first-line test above never ran.
    if (line_no == 0) return fail("empty file");
    // The writer adds the end line in Close, so a run that stopped earlier is told apart from a
    // whole one.
    if (ended < 0) return fail("no end line (the recording was cut short)");
    // Closes the last frame, which no later frame line has done. With no input lines at all it
    // adds no record.
    if (ended > current) advance(ended);
    replay.length = ended;
    return replay;
}

}  // namespace tr
