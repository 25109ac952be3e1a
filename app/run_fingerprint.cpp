/*
 * Folds chosen values of the running game into one 64-bit hash, so two runs can be compared frame
 * by frame by a single number. RunFingerprint feeds the values one after another into a local Fnv,
 * which keeps nothing between calls.
 */
#include "app/run_fingerprint.h"

#include <cstring>
#include <type_traits>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "runner/player_controller.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

// FNV-1a, 64 bits, over the bytes of each value.
class Fnv {
  public:
    template <typename T>
    void Add(const T& value) {
        // Pointers and structs are refused at compile time: addresses and padding bytes may differ
        // between runs that are otherwise the same.
        static_assert(std::is_arithmetic_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ULL;
    }
    uint64_t hash() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

// The order and the type of each value are part of the result. Adding, removing or reordering one
// changes the number, and state lines recorded before then no longer match.
uint64_t RunFingerprint(Engine& engine) {
    Fnv h;
    const Random::State r = Random::Global().GetState();
    for (const uint32_t word : {r.x, r.y, r.z, r.w}) h.Add(word);
    const Time& time = engine.time();
    h.Add(time.unscaledDelta);
    h.Add(time.time);
    h.Add(time.timeScale);
    if (!Archon::Exists()) return h.hash();
    const GameManager& manager = Archon::Instance().GameManager();
    h.Add(manager.GameStarted);
    h.Add(manager.IsGameOver);
    h.Add(manager.Round);
    h.Add(manager.BestRound);
    h.Add(manager.Rings());
    h.Add(manager.SkinInUse);
    for (const int owned : manager.OwnedSkins) h.Add(owned);
    if (const PlayerController* runner = manager.PlayerController.get()) {
        h.Add(runner->Distance);
        h.Add(runner->GetRotation());
        h.Add(runner->TotalRings());
        h.Add(runner->IsWinSequence());
    }
    const UIController& ui = Archon::Instance().UIController();
    // A screen whose reference is empty counts as not showing.
    for (const Ref<GameObject>* screen :
         {&ui.MainMenu, &ui.LevelSelect, &ui.SettingsPanel, &ui.SkinsPanel, &ui.RoundOver,
          &ui.Stats, &ui.PausedPanel})
        h.Add(*screen && (*screen)->activeInHierarchy());
    return h.hash();
}

}  // namespace tr
