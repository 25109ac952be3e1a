#pragma once
// A label that hides its own object a given time after it was shown.
#include <string>

#include "platform/component.h"

namespace tr {

class TextErrorController : public ComponentOf<TextErrorController> {
  public:
    // Shows `message` on the object's label for `duration` seconds.
    void Show(const std::string& message, float duration);
    void Update() override;

    float GetTimer() const { return Timer; }
    float GetMaxTime() const { return MaxTime; }

  private:
    float Timer = 0;    // seconds shown so far
    float MaxTime = 2;  // seconds after which the object hides itself
};

}  // namespace tr
