#pragma once
// --fuzz SEED: random input for --frames frames (100 000 unless told), with the rules of
// fuzz_invariants.h checked after every frame.
//
// The input (fuzz_input.h) goes in the way a replay's does, into the engine's input between
// frames; nothing else touches the game. The same seed, level and data directory play the
// same frames, so a seed that breaks a rule breaks it again, and --record writes the frames
// as a replay. Without --data-dir the run keeps its progress in a fresh temporary directory,
// where the seed also picks the saved game it starts from: none, a balance of up to 20 000
// rings (so the shop sells), or one a few hundred short of the largest int (so a win fills it).
//
// On stdout: "fuzz seed=S frames=N" at the start; at the end one line of counts (runs, won,
// lost, levels, purchases, doubled) and one of the frames each screen was up. A broken rule
// ends the run at once with one line on stderr (the frame, the seed, the rule) and exit 1.
#include <cstdint>
#include <string>

namespace tr {

class GameApp;

constexpr long kDefaultFuzzFrames = 100'000;

int RunFuzz(GameApp& app, uint64_t seed);

// Writes the saved game the seed picks into a new data directory; its balance, 0 for none.
int PrepareFuzzSave(const std::string& data_dir, uint64_t seed);

}  // namespace tr
