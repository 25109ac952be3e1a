/*
 * Collects pointer events between frames and turns them into one touch per pointer when Emit() is
 * called. Press, move and lift only update stored state, and movement adds up until the next
 * Emit() reports and resets it. A lifted pointer stays listed until its end has been reported.
 */
#include "app/pointer_tracker.h"

#include <algorithm>

namespace tr {

PointerTracker::Pointer* PointerTracker::Find(long id) {
    // Skips lifted pointers, so the same id can be pressed again before the old touch has ended;
    // the new press gets its own entry.
    for (Pointer& p : pointers_)
        if (p.id == id && !p.lifted) return &p;
    return nullptr;
}

void PointerTracker::Press(long id, Vec2 pos) {
    if (Find(id)) return;
    Pointer p;
    p.id = id;
    p.touchId = 0;  // the lowest id not in use
    // With touch ids 0 and 2 in use, this settles on 1.
    while (std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& q) { return q.touchId == p.touchId; }))
        ++p.touchId;
    p.position = pos;
    p.began = true;
    if (id == kMouse)
        pointers_.insert(pointers_.begin(), p);
    else
        pointers_.push_back(p);
}

void PointerTracker::MoveTo(long id, Vec2 pos, Vec2 delta) {
    if (Pointer* p = Find(id)) {
        p->position = pos;
        p->delta += delta;
    }
}

void PointerTracker::MoveTo(long id, Vec2 pos) {
    if (Pointer* p = Find(id)) MoveTo(id, pos, pos - p->position);
}

void PointerTracker::Lift(long id, Vec2 pos) {
    if (Pointer* p = Find(id)) {
        p->delta += pos - p->position;
        p->position = pos;
        p->lifted = true;
    }
}

void PointerTracker::Emit(Input& input) {
    for (Pointer& p : pointers_) {
        Touch t;
        t.fingerId = p.touchId;
        t.position = p.position;
        t.deltaPosition = p.delta;
        // Began wins over lifted, which postpones the end of a quick tap to the next Emit().
        if (p.began)
            t.phase = TouchPhase::Began;
        else if (p.lifted)
            t.phase = TouchPhase::Ended, p.ended = true;
        else if (p.delta != Vec2(0))
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        input.AddTouch(t);
        p.began = false;
        p.delta = Vec2(0);
    }
    std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
}

}  // namespace tr
