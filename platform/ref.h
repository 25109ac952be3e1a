#pragma once
// Safe references to scene objects and components.
//
// A Ref<T> tests as none once its target has been destroyed (it holds a weak pointer:
// the scene graph is the only owner). The raw pointer that get() returns is meant for the
// current call only; never keep it across frames.
#include <cassert>
#include <memory>
#include <type_traits>

namespace tr {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : p_(p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : p_(std::weak_ptr<T>(other.lock())) {}
    // From a live object or component (it must be owned by the scene graph).
    Ref(T* raw) {
        if (raw) p_ = std::static_pointer_cast<T>(raw->shared_from_this());
    }

    T* get() const { return p_.lock().get(); }
    std::shared_ptr<T> lock() const { return p_.lock(); }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferenced a Ref whose target is gone");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return !p_.expired(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { p_.reset(); }

  private:
    std::weak_ptr<T> p_;
};

}  // namespace tr
