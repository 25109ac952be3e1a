/*
 * Turns touches, keys and pad buttons into focus, presses and activations on one canvas's
 * controls. Update drives it: Refresh walks the object tree into items_ and screens_, pointers are
 * handled against those lists, keys only if no pointer activated anything, and ApplyLooks writes
 * the resulting state to the controls. The lists hold raw pointers that are good only until the
 * tree changes, so an activation ends input handling for the frame and is followed by another
 * Refresh. Presses and focus outlive a frame and are held through Ref instead.
 */
#include "platform/ui_event_system.h"

#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui_landscape.h"
#include "platform/ui_screen.h"
#include "platform/ui_widgets.h"

namespace tr {

void UiEventSystem::Refresh() {
    items_.clear();
    screens_.clear();
    pointer_floor_ = 0;
    const Screen& screen = engine().screen();
    const UiCanvas* canvas = gameObject().GetComponent<UiCanvas>();
    scale_ = canvas ? canvas->ScaleFor(screen) : 1.0f;
    const int shape = canvas && canvas->Landscape(screen) ? 1 : 0;
    // placed_shape_ starts at -1, so the first call places the nodes too. This must come before
    // Visit, which reads the rectangles it rewrites.
    if (shape != placed_shape_) PlaceForShape(gameObject(), shape == 1);
    placed_shape_ = shape;
    Visit(gameObject(), ScreenRect{Vec2(0), Vec2(float(screen.width), float(screen.height))});
    // The last modal screen wins, and its own controls stay reachable: if it begins at item 5,
    // items 0 to 4 are blocked.
    for (const ScreenSpan& s : screens_)
        if (s.screen->modal) pointer_floor_ = s.begin;
}

// The same walk as the renderer's: hidden objects hide their subtree.
void UiEventSystem::Visit(GameObject& obj, const ScreenRect& parent) {
    if (!obj.activeSelf()) return;
    const UiRect* rect = obj.GetComponent<UiRect>();
    const bool is_canvas = obj.GetComponent<UiCanvas>() != nullptr;
    // An object without a UiRect passes its parent's rectangle on, and the canvas object stands
    // for the whole screen whatever UiRect it has.
    const ScreenRect r = rect && !is_canvas ? UiLayout::Child(parent, *rect, scale_) : parent;
    // An index rather than a pointer, since visiting the children may grow screens_ and move its
    // elements; SIZE_MAX means this object opened no span.
    size_t span = screens_.size();
    UiScreen* screen = obj.GetComponent<UiScreen>();
    if (screen && screen->enabled)
        screens_.push_back({screen, items_.size(), items_.size()});
    else
        span = SIZE_MAX;
    for (const auto& c : obj.components())
        if (auto* control = dynamic_cast<UiSelectable*>(c.get()); control && control->enabled)
            items_.push_back({control, r});
    for (const auto& child : obj.transform().children()) Visit(*child, r);
    // Set after the children are visited, so the span covers the whole subtree, nested screens
    // included.
    if (span != SIZE_MAX) screens_[span].end = items_.size();
}

const UiEventSystem::Item* UiEventSystem::FindItem(const UiSelectable* control) const {
    if (!control) return nullptr;
    for (const Item& item : items_)
        if (item.control == control) return &item;
    return nullptr;
}

const UiEventSystem::ScreenSpan* UiEventSystem::ActiveSpan() const {
    return screens_.empty() ? nullptr : &screens_.back();
}

UiSelectable* UiEventSystem::focused() const { return focused_.get(); }

void UiEventSystem::SetFocus(UiSelectable* control) {
    UiSelectable* old = focused_.get();
    // Only the old control's look is cleared here; the new one gets its focused look in
    // ApplyLooks.
    if (old && old != control) old->SetState(false, old->isPressed());
    focused_ = Ref<UiSelectable>(control);
    navigating_ = control != nullptr;
}

UiSelectable* UiEventSystem::HitTest(Vec2 point) const {
    // Runs from the topmost item down to the floor itself: with 8 items and a floor of 5 it tests
    // 7, 6 and 5.
    for (size_t i = items_.size(); i-- > pointer_floor_;) {
        const Item& item = items_[i];
        if (item.rect.Contains(point)) return item.control->interactable ? item.control : nullptr;
    }
    return nullptr;
}

bool UiEventSystem::FindRect(const UiSelectable* control, ScreenRect& out) const {
    const Item* item = FindItem(control);
    if (!item) return false;
    out = item->rect;
    return true;
}

bool UiEventSystem::IsPressing(int finger_id) const {
    for (const Press& p : presses_)
        if (p.finger == finger_id && !p.swiped) return true;
    return false;
}

bool UiEventSystem::HandlePointers(const Input& input) {
    // Presses whose touch has gone without an end, or whose control is hidden, are dropped.
    std::erase_if(presses_, [&](const Press& p) {
        bool present = false;
        for (int i = 0; i < input.touchCount(); ++i)
            present = present || input.GetTouch(i).fingerId == p.finger;
        const Item* item = FindItem(p.control.get());
        const bool keep = present && item && size_t(item - items_.data()) >= pointer_floor_;
        // A control no longer listed is left untouched; one still listed, but whose touch is gone
        // or which now lies under a modal screen, loses its pressed look.
        if (!keep && item) item->control->SetState(item->control->isFocused(), false);
        return !keep;
    });
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.GetTouch(i);
        auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const Press& p) { return p.finger == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            if (it != presses_.end()) presses_.erase(it);
            UiSelectable* hit = HitTest(t.position);
            if (!hit) continue;
            navigating_ = false;
            presses_.push_back({t.fingerId, Ref<UiSelectable>(hit), t.position, false, true});
            if (hit->Draggable()) hit->Drag(t.position, FindItem(hit)->rect);
            if (hit->actsOnPress) {
                hit->Activate();
                // The handler may have changed the tree, so the remaining touches are not checked
                // against the old items_.
                return true;
            }
            continue;
        }
        if (it == presses_.end()) continue;
        UiSelectable* control = it->control.get();
        const ScreenRect rect = FindItem(control)->rect;  // present: checked above
        it->inside = rect.Contains(t.position);
        if (t.phase == TouchPhase::Cancelled) {
            presses_.erase(it);
            control->SetState(control->isFocused(), false);
            continue;
        }
        // Draggable controls never become swipes. For others the threshold is scaled to pixels, 40
        // units at scale 0.5 being 20 pixels, and the swiped mark stays even if the finger
        // returns.
        if (control->Draggable()) {
            control->Drag(t.position, rect);
        } else if (glm::length(t.position - it->start) > swipeThreshold * scale_) {
            it->swiped = true;
        }
        if (t.phase == TouchPhase::Ended) {
            const bool click =
                !it->swiped && it->inside && !control->Draggable() && !control->actsOnPress;
            presses_.erase(it);
            control->SetState(control->isFocused(), false);
            // interactable is asked again, since it may have changed while the finger was down.
            if (click && control->interactable) {
                control->Activate();
                return true;
            }
        }
    }
    return false;
}

bool UiEventSystem::Focusable(const ScreenSpan& span, const UiSelectable* control) const {
    const Item* item = FindItem(control);
    if (!item) return false;
    const size_t i = size_t(item - items_.data());
    return i >= span.begin && i < span.end && control->interactable;
}

UiSelectable* UiEventSystem::FirstFocus(const ScreenSpan& span) const {
    if (UiSelectable* d = span.screen->defaultButton.get(); d && Focusable(span, d)) return d;
    for (size_t i = span.begin; i < span.end; ++i)
        if (items_[i].control->interactable) return items_[i].control;
    return nullptr;
}

bool UiEventSystem::HandleKeys(const Input& input) {
    const ScreenSpan* span = ActiveSpan();
    if (!span) return false;
    UiScreen& screen = *span->screen;
    if (focus_screen_.get() != &screen) {
        // A new screen: the old focus means nothing here.
        focus_screen_ = Ref<UiScreen>(&screen);
        // SetFocus turns navigating_ off when given null, so the earlier value is put back:
        // passing through a screen without arrowFocus then does not hide the focus on the next
        // one.
        const bool show = navigating_;
        SetFocus(show && screen.arrowFocus ? FirstFocus(*span) : nullptr);
        navigating_ = show;
    }
    for (const UiScreen::KeyBinding& b : screen.keyBindings())
        if (input.GetKeyDown(b.key)) {
            auto handler = b.handler;  // the handler may rebind
            // A bound key counts as used even with an empty handler, so it does not fall through
            // to back or activate.
            if (handler) handler();
            return true;
        }
    for (const UiScreen::PadBinding& b : screen.padBindings())
        if (input.GetPadButtonDown(b.button)) {
            auto handler = b.handler;
            if (handler) handler();
            return true;
        }
    const bool back = (input.GetKeyDown(Key::Escape) && !screen.IsBound(Key::Escape)) ||
                      (input.GetPadButtonDown(PadButton::B) && !screen.IsBound(PadButton::B));
    if (back) {
        if (!screen.onBack) return false;
        // Copied before the call, as the handler may replace onBack while it runs.
        auto handler = screen.onBack;
        handler();
        return true;
    }
    const bool activate = input.GetKeyDown(Key::Return) ||
                          (input.GetPadButtonDown(PadButton::A) && !screen.IsBound(PadButton::A));
    if (activate) {
        UiSelectable* target = focused_.get();
        // A focus left outside this screen or no longer interactable gives way to the default
        // button.
        if (!target || !Focusable(*span, target)) target = screen.defaultButton.get();
        if (!target || !FindItem(target) || !target->interactable) return false;
        target->Activate();
        return true;
    }
    if (!screen.arrowFocus) return false;
    const struct {
        Key key;
        Direction dir;
    } arrows[] = {{Key::Left, Direction::Left},
                  {Key::Right, Direction::Right},
                  {Key::Up, Direction::Up},
                  {Key::Down, Direction::Down}};
    for (const auto& a : arrows) {
        if (!input.GetKeyDown(a.key)) continue;
        UiSelectable* current = focused_.get();
        // A pointer press hides the focus but keeps it, so the next arrow starts again from
        // FirstFocus instead of moving from an unseen control.
        if (!current || !Focusable(*span, current) || !navigating_) {
            SetFocus(FirstFocus(*span));
        } else {
            const bool horizontal = a.dir == Direction::Left || a.dir == Direction::Right;
            // A sideways arrow is offered to the control first; the focus moves only if Step
            // returns false.
            if (!(horizontal && current->Step(a.dir == Direction::Right ? 1 : -1)))
                Move(*span, a.dir);
        }
        break;
    }
    return false;
}

void UiEventSystem::Move(const ScreenSpan& span, Direction dir) {
    UiSelectable* current = focused_.get();
    const UiScreen& screen = *span.screen;
    const int dx = dir == Direction::Left ? -1 : dir == Direction::Right ? 1 : 0;
    const int dy = dir == Direction::Up ? -1 : dir == Direction::Down ? 1 : 0;  // rows go down
    const int cell = screen.GridIndex(current);
    if (cell >= 0) {
        const int cols = screen.gridColumns();
        // Rounded up so that a short last row counts: 7 entries in 3 columns make 3 rows. Going
        // down from cell 4 reaches index 7, past the end, and the search leaves the grid.
        const int rows = (int(screen.grid().size()) + cols - 1) / cols;
        int r = cell / cols, c = cell % cols;
        for (;;) {
            r += dy, c += dx;
            if (r < 0 || r >= rows || c < 0 || c >= cols) break;
            const size_t i = size_t(r * cols + c);
            if (i >= screen.grid().size()) break;
            UiSelectable* next = screen.grid()[i].get();
            if (next && Focusable(span, next)) {
                SetFocus(next);
                return;
            }
        }
    }
    // The nearest control that way, favouring those straight ahead.
    const Item* from = FindItem(current);
    if (!from) return;
    const Vec2 origin = from->rect.center();
    // Rows count downwards but screen y grows upwards, hence the sign.
    const Vec2 way(float(dx), float(-dy));
    UiSelectable* best = nullptr;
    float best_score = std::numeric_limits<float>::max();
    for (size_t i = span.begin; i < span.end; ++i) {
        UiSelectable* candidate = items_[i].control;
        if (candidate == current || !candidate->interactable) continue;
        if (cell >= 0 && screen.GridIndex(candidate) >= 0) continue;  // leaving the grid
        const Vec2 d = items_[i].rect.center() - origin;
        const float ahead = glm::dot(d, way);
        if (ahead <= 0.5f) continue;
        const float aside = std::fabs(d.x * way.y - d.y * way.x);
        // Sideways distance costs double: 100 ahead and 0 aside scores 100 and beats 60 ahead and
        // 30 aside, which scores 120. On a tie the earlier item stays.
        const float score = ahead + 2 * aside;
        if (score < best_score) best_score = score, best = candidate;
    }
    if (best) SetFocus(best);
}

void UiEventSystem::ApplyLooks() {
    const UiSelectable* focus = navigating_ ? focused_.get() : nullptr;
    for (const Item& item : items_) {
        bool pressed = false;
        // A finger that slid off shows the control unpressed, and pressed again if it returns
        // before becoming a swipe.
        for (const Press& p : presses_)
            pressed = pressed || (p.control == item.control && !p.swiped && p.inside);
        item.control->SetState(item.control == focus, pressed);
    }
}

void UiEventSystem::Update() {
    const Input& input = engine().input();
    Refresh();
    if (HandlePointers(input)) {
        Refresh();
    } else if (HandleKeys(input)) {
        Refresh();
    }
    ApplyLooks();
}

}  // namespace tr
