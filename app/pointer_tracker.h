#pragma once
// Pointers (the mouse held down, fingers) into the engine's touches, for every front end.
//
// The front end reports presses, moves and lifts as its events arrive, in drawable pixels
// with y up; Emit() then gives the frame's touches: Began in a pointer's first frame, Moved
// when it moved, Stationary otherwise, and Ended in the frame after it lifted (a press and
// release within one frame still shows as Began, then Ended). The mouse (id kMouse) is
// always the first touch while it is down; touch ids are the lowest not in use.
#include <vector>

#include "platform/input.h"

namespace tr {

class PointerTracker {
  public:
    static constexpr long kMouse = -1;

    void Press(long id, Vec2 pos);
    void MoveTo(long id, Vec2 pos, Vec2 delta);
    // The movement taken from the last position known.
    void MoveTo(long id, Vec2 pos);
    void Lift(long id, Vec2 pos);
    // Forgets every pointer (focus lost): nothing ends, nothing stays held.
    void Clear() { pointers_.clear(); }
    void Emit(Input& input);

  private:
    struct Pointer {
        long id;
        int touchId;  // the touch's fingerId, kept while it is down
        Vec2 position{0}, delta{0};
        bool began = false, lifted = false, ended = false;
    };
    Pointer* Find(long id);

    std::vector<Pointer> pointers_;  // in the order they went down
};

}  // namespace tr
