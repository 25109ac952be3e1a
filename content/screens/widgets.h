#pragma once
// The look every screen shares: colours, type sizes and the few widgets built on the
// toolkit's builders (a button with a symbol, a card). Sizes are canvas units of the
// 1080 x 1920 reference screen, or of the 1920 x 1280 one on a landscape screen.
//
// The size floors: every control at least 44 points (CSS pixels) across and every text at
// least 12 points high, on every screen the game supports. A canvas unit is at least
// 44 / kMinButton points on any screen at least kSmallestSide points both ways, or a phone's
// shape down to 317 x 563 upright and 563 x 376 on its side (each reference kept whole), so
// controls are at least kMinButton units both ways and texts at least kMinText units.
#include <functional>
#include <string>

#include "content/screens/icons.h"
#include "platform/ui_builder.h"

namespace tr::screens {

inline constexpr Vec4 kWhite{1, 1, 1, 1};
inline constexpr Vec4 kGold{1.0f, 0.84f, 0.22f, 1};
inline constexpr Vec4 kInk{0.06f, 0.05f, 0.12f, 1};         // text on light buttons
inline constexpr Vec4 kCard{0.05f, 0.06f, 0.16f, 0.9f};     // panels behind text
inline constexpr Vec4 kSolidCard{0.05f, 0.06f, 0.16f, 1};   // over busy pictures (bricks)
inline constexpr Vec4 kDim{0.0f, 0.0f, 0.04f, 0.6f};        // over a frozen game
inline constexpr Vec4 kBlue{0.13f, 0.38f, 0.92f, 1};        // ordinary buttons
inline constexpr Vec4 kGreen{0.12f, 0.68f, 0.3f, 1};        // the way on
inline constexpr Vec4 kGoldButton{0.98f, 0.74f, 0.12f, 1};  // spending rings

inline constexpr float kTitleSize = 132;
inline constexpr float kHeadingSize = 96;
inline constexpr float kLabelSize = 76;
inline constexpr float kSmallSize = 60;
inline constexpr float kBalanceSize = 64;  // ten digits fit the top right corner
inline constexpr float kMinButton = 150;
inline constexpr float kMinText = 50;
inline constexpr int kSmallestSide = 570;  // points: the desktop's smallest window

// A button showing `icon` on a coloured face.
UiButton& IconButton(GameObject& parent, const std::string& name, const UiPlacement& at, Icon icon,
                     std::function<void()> on_click, Vec4 face = kBlue);
// A button with a text label (its child "Text").
UiButton& TextButton(GameObject& parent, const std::string& name, const UiPlacement& at,
                     std::string text, std::function<void()> on_click, Vec4 face = kBlue,
                     Vec4 text_colour = kWhite);
// A rounded dark panel that text stands out on.
GameObject& Card(GameObject& parent, const std::string& name, const UiPlacement& at,
                 Vec4 colour = kCard);
// A dimming panel over the whole screen, behind a screen's widgets.
UiImage& Backdrop(GameObject& parent, Vec4 colour = kDim);
// A large label with a dark outline.
UiText& Text(GameObject& parent, const std::string& name, const UiPlacement& at, std::string text,
             float size = kLabelSize, Vec4 colour = kWhite, TextAlign align = TextAlign::Center);

}  // namespace tr::screens
