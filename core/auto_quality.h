#pragma once
// The quality slider's Auto position (an addition to the game's own settings): while
// AppSettings::qualityAuto is on, the quality level moves between Low, Medium and High to
// hold the display's frame rate, as the QualityGovernor judges the frames shown.
//
// Desktops and browsers start at Auto; phones start as the application object sets them
// (level 2, with the game manager's 400-frame watchdog) and get Auto only when the player
// chooses it. The component sits on the application object after the Archon and the game
// manager, so it starts after the Archon's settings and sees the watchdog's change in the
// same frame; a level set behind its back is where it goes on from.
//
// Headless runs have no display (Screen::refreshRate 0) and no pace to keep: Auto then keeps
// the level it has, so pictures and tests do not depend on the machine's speed.
#include "platform/component.h"
#include "platform/quality_governor.h"

namespace tr {

class AutoQuality : public ComponentOf<AutoQuality> {
  public:
    void Awake() override;
    void Update() override;

    const QualityGovernor& governor() const { return governor_; }

    static constexpr int kLowest = 0;   // Low
    static constexpr int kHighest = 2;  // High: Ultra is only ever the player's choice

  private:
    QualityGovernor governor_{{.lowest = kLowest, .highest = kHighest}};
    bool following_ = false;  // the governor is seated at the level in use
};

}  // namespace tr
