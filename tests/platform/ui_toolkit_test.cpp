// Buttons, sliders, focus and screens: what a tap, a swipe, a key or a pad press does.
// The canvas is 1080 x 1920 units on a 1080 x 1920 screen, so units are pixels here.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "platform/ui_event_system.h"
#include "platform/ui_screen.h"
#include "platform/ui_widgets.h"
#include "tests/support/ui_driver.h"

namespace tr {
namespace {

// Each test starts with an engine, one canvas and one event system. It adds screens and buttons
// under the canvas, plays input through `ui`, and compares `clicked`, which holds button names in
// the order of their clicks.
class UiToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.screen() = Screen{1080, 1920, 1};
        canvas_obj = &engine.scene().CreateObject("Canvas");
        canvas = &canvas_obj->AddComponent<UiCanvas>();
        events = &canvas_obj->AddComponent<UiEventSystem>();
    }

    // Adds a screen that covers the whole canvas. A later screen lies above the earlier ones, and
    // a new one is modal until a test clears the flag.
    GameObject& AddScreen(const std::string& name) {
        GameObject& obj = engine.scene().CreateObject(name, canvas_obj);
        obj.AddComponent<UiRect>().Stretch();
        obj.AddComponent<UiScreen>();
        return obj;
    }
    // A button whose centre lies `centre` units from the screen's bottom left.
    UiButton& AddButton(GameObject& parent, const std::string& name, Vec2 centre,
                        Vec2 size = Vec2(400, 200)) {
        GameObject& obj = engine.scene().CreateObject(name, &parent);
        UiRect& r = obj.AddComponent<UiRect>();
        // Both anchors sit at the parent's bottom left corner and the pivot at the button's
        // middle, so the anchored position is the centre itself.
        r.anchorMin = r.anchorMax = Vec2(0);
        r.pivot = Vec2(0.5f);
        r.anchoredPosition = centre;
        r.size = size;
        obj.AddComponent<UiImage>();
        UiButton& b = obj.AddComponent<UiButton>();
        // The name is captured by value, because the reference may be gone by the time the button
        // is clicked.
        b.onClick = [this, name] { clicked.push_back(name); };
        return b;
    }
    static UiScreen& ScreenOf(GameObject& obj) { return *obj.GetComponent<UiScreen>(); }

    Engine engine;
    GameObject* canvas_obj = nullptr;
    UiCanvas* canvas = nullptr;
    UiEventSystem* events = nullptr;
    std::vector<std::string> clicked;
    // Built from `engine`, so it must be declared after it: members are initialised in the order
    // of declaration.
    test::UiDriver ui{engine};
};

TEST_F(UiToolkitTest, AReleaseOnTheButtonClicksButASwipeOrAReleaseElsewhereDoesNot) {
    GameObject& menu = AddScreen("Menu");
    AddButton(menu, "Play", Vec2(540, 960));  // spans 340..740 x 860..1060
    // A click needs the press and the release on the same button with little movement between
    // them. The limit lies between 30 and 50 units: x = 590 is still inside 340..740, yet that
    // swipe does not click.
    const struct {
        const char* what;
        Vec2 from, to;
        int clicks;
    } cases[] = {
        {"tap", {540, 960}, {540, 960}, 1},
        {"a wobble of 30 units", {540, 960}, {570, 960}, 1},
        {"a swipe of 50 units, still on the button", {540, 960}, {590, 960}, 0},
        {"dragged off the button", {540, 960}, {800, 960}, 0},
        {"pressed beside it, released on it", {300, 960}, {540, 960}, 0},
    };
    for (const auto& c : cases) {
        clicked.clear();
        ui.Swipe(c.from, c.to, 3);
        EXPECT_EQ(int(clicked.size()), c.clicks) << c.what;
    }
}

TEST_F(UiToolkitTest, TheTopmostVisibleButtonTakesThePress) {
    GameObject& menu = AddScreen("Menu");
    AddButton(menu, "Below", Vec2(540, 960));
    // Above spans x 400 to 800 and Below 340 to 740, so 560 lies in both and 360 in Below alone.
    UiButton& above = AddButton(menu, "Above", Vec2(600, 960));  // later: drawn on top
    ui.Tap(Vec2(560, 960));                                      // inside both
    ui.Tap(Vec2(360, 960));                                      // inside Below only
    above.gameObject().SetActive(false);
    ui.Tap(Vec2(560, 960));
    above.gameObject().SetActive(true);
    above.interactable = false;  // still on top: it takes the press and does nothing
    ui.Tap(Vec2(560, 960));
    // Three clicks from four taps: the last one lands on the disabled button, which does not pass
    // it on to the one beneath.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Above", "Below", "Below"}));
    EXPECT_EQ(above.clicks, 1);
}

TEST_F(UiToolkitTest, AModalScreenKeepsPointersFromTheScreensBelowIt) {
    GameObject& hud = AddScreen("Hud");
    AddButton(hud, "Pause", Vec2(540, 1700));
    GameObject& panel = AddScreen("Settings");
    AddButton(panel, "Back", Vec2(540, 300));
    // Blocked, although the settings screen has no button at this spot: a modal screen stops
    // pointers over its whole area.
    ui.Tap(Vec2(540, 1700));
    ui.Tap(Vec2(540, 300));
    ScreenOf(panel).modal = false;
    ui.Tap(Vec2(540, 1700));
    // A hidden screen must not block anything, even with its modal flag set again.
    panel.SetActive(false);
    ScreenOf(panel).modal = true;
    ui.Tap(Vec2(540, 1700));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Back", "Pause", "Pause"}));
}

TEST_F(UiToolkitTest, AHeldButtonLooksPressedAndADisabledOneLooksDisabled) {
    GameObject& menu = AddScreen("Menu");
    UiButton& play = AddButton(menu, "Play", Vec2(540, 960));
    UiButton& off = AddButton(menu, "Off", Vec2(540, 400));
    off.interactable = false;
    Touch t;
    t.position = Vec2(540, 960);
    ui.Frame([&](Input& in) { in.AddTouch(t); });
    // Held without moving for a second frame, so the looks below belong to a lasting press and not
    // just to the frame it began in.
    t.phase = TouchPhase::Stationary;
    ui.Frame([&](Input& in) { in.AddTouch(t); });
    const UiImage& face = *play.gameObject().GetComponent<UiImage>();
    EXPECT_TRUE(play.isPressed());
    EXPECT_EQ(face.tint, play.pressedLook.tint);
    EXPECT_FLOAT_EQ(play.gameObject().GetComponent<UiRect>()->scale.x, 0.94f);
    EXPECT_EQ(off.gameObject().GetComponent<UiImage>()->tint, off.disabledLook.tint);
    EXPECT_TRUE(events->IsPressing(0));
    t.phase = TouchPhase::Ended;
    // The release fires the click and restores the look. `face` is a reference, so the tint read
    // below is the current one.
    ui.Frame([&](Input& in) { in.AddTouch(t); });
    EXPECT_FALSE(play.isPressed());
    EXPECT_EQ(face.tint, Vec4(1));
    EXPECT_EQ(clicked, std::vector<std::string>{"Play"});
}

// A game action acts in the frame its touch begins, once, however long the finger stays and
// wherever it goes; the same press on a menu button acts only at its release.
TEST_F(UiToolkitTest, AButtonThatActsOnPressActsAsTheTouchBeginsAndOnlyThen) {
    GameObject& hud = AddScreen("Hud");
    UiButton& jump = AddButton(hud, "Jump", Vec2(540, 400));
    jump.actsOnPress = true;
    AddButton(hud, "Menu", Vec2(540, 1400));
    const struct {
        const char* what;
        Vec2 from, to;
        std::vector<std::string> at_press, at_release;
    } cases[] = {
        {"held on the jump button", {540, 400}, {540, 400}, {"Jump"}, {"Jump"}},
        {"slid off the jump button", {540, 400}, {900, 400}, {"Jump"}, {"Jump"}},
        {"held on the menu button", {540, 1400}, {540, 1400}, {}, {"Menu"}},
    };
    for (const auto& c : cases) {
        clicked.clear();
        Touch t;
        t.position = c.from;
        ui.Frame([&](Input& in) { in.AddTouch(t); });
        EXPECT_EQ(clicked, c.at_press) << c.what << ", in the frame it went down";
        for (int i = 1; i <= 18; ++i) {  // 300 ms held
            const Vec2 next = c.from + (c.to - c.from) * (float(i) / 18.0f);
            t.deltaPosition = next - t.position;
            t.position = next;
            t.phase = t.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
            ui.Frame([&](Input& in) { in.AddTouch(t); });
        }
        EXPECT_EQ(clicked, c.at_press) << c.what << ", held";
        t.phase = TouchPhase::Ended;
        t.deltaPosition = Vec2(0);
        ui.Frame([&](Input& in) { in.AddTouch(t); });
        EXPECT_EQ(clicked, c.at_release) << c.what;
    }
}

TEST_F(UiToolkitTest, EnterActivatesTheDefaultButtonAndArrowsWalkToTheNearestButton) {
    GameObject& menu = AddScreen("Menu");
    UiButton& top = AddButton(menu, "Top", Vec2(540, 1400));
    UiButton& mid = AddButton(menu, "Mid", Vec2(540, 960));
    UiButton& bottom = AddButton(menu, "Bottom", Vec2(540, 500));
    AddButton(menu, "Side", Vec2(900, 700), Vec2(200, 150));
    ScreenOf(menu).defaultButton = Ref<UiSelectable>(&mid);
    // Enter works on the default button without any focus being shown.
    ui.PressKey(Key::Return);
    EXPECT_EQ(clicked, std::vector<std::string>{"Mid"});
    EXPECT_FALSE(events->showsFocus());

    ui.PressKey(Key::Up);  // the first arrow only shows the focus, on the default button
    EXPECT_EQ(events->focused(), &mid);
    EXPECT_TRUE(mid.isFocused());
    ui.PressKey(Key::Up);
    EXPECT_EQ(events->focused(), &top);
    ui.PressKey(Key::Up);  // nothing above: stays
    EXPECT_EQ(events->focused(), &top);
    // From Top to Mid; the next press is the one that has to choose between Bottom and Side.
    ui.PressKey(Key::Down);
    ui.PressKey(Key::Down);  // Bottom (460 down, 0 aside) beats Side (260 down, 360 aside)
    EXPECT_EQ(events->focused(), &bottom);
    // From Bottom at (540, 500), Side lies 360 to the right and 200 up. The other buttons share
    // Bottom's x, so nothing else lies to the right.
    ui.PressKey(Key::Right);
    EXPECT_EQ(events->focused()->gameObject().name(), "Side");
    ui.PressKey(Key::Return);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Mid", "Side"}));

    // The tap also clicks Top, but it must not leave the focus on it.
    ui.Tap(Vec2(540, 1400));  // a pointer hides the focus again
    EXPECT_FALSE(events->showsFocus());
    EXPECT_FALSE(top.isFocused());
}

TEST_F(UiToolkitTest, ArrowsWalkAGridSkipHolesAndLeaveItAtTheEdge) {
    GameObject& select = AddScreen("LevelSelect");
    std::vector<Ref<UiSelectable>> cells;
    // L0 to L2 stand at y 1200 and L3 to L5 at y 1000, in columns at x 240, 540 and 840.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            cells.emplace_back(&AddButton(select, "L" + std::to_string(row * 3 + col),
                                          Vec2(240 + 300 * col, 1200 - 200 * row), Vec2(200, 150)));
    // Straight below the middle column but not part of the grid, so it can be reached just by
    // leaving the grid.
    UiButton& back = AddButton(select, "Back", Vec2(540, 600));
    UiScreen& screen = ScreenOf(select);
    // The cells are given row by row, three to a row, which is what lets an arrow work out its
    // neighbour.
    screen.SetGrid(3, cells);
    screen.defaultButton = cells[0];
    cells[1]->gameObject().SetActive(false);  // a hole

    // Needs a focused button, which the first key press below provides.
    auto focus = [&] { return events->focused()->gameObject().name(); };
    // The steps form one walk, each starting where the last one ended. L4 is at (540, 1000), right
    // above Back at (540, 600), so Down and Up lead from one to the other and back.
    const struct {
        Key key;
        const char* expected;
    } steps[] = {
        {Key::Right, "L0"},  // shows the focus on the default
        {Key::Right, "L2"},  // over the hidden L1
        {Key::Right, "L2"},  // the grid's edge with nothing beyond
        {Key::Down, "L5"},  {Key::Left, "L4"}, {Key::Down, "Back"},  // leaves the grid
        {Key::Up, "L4"},  // the nearest cell straight above
        {Key::Up, "L4"},  // L1 is hidden and the grid ends above it
    };
    for (const auto& s : steps) {
        ui.PressKey(s.key);
        EXPECT_EQ(focus(), s.expected);
    }
    ui.PressKey(Key::Return);
    EXPECT_EQ(clicked, std::vector<std::string>{"L4"});
    (void)back;
}

TEST_F(UiToolkitTest, TheGamepadFocusesActivatesAndGoesBack) {
    GameObject& menu = AddScreen("Menu");
    UiButton& play = AddButton(menu, "Play", Vec2(540, 1200));
    AddButton(menu, "Shop", Vec2(540, 800));
    int backs = 0;
    ScreenOf(menu).defaultButton = Ref<UiSelectable>(&play);
    ScreenOf(menu).onBack = [&] { ++backs; };
    ui.PressPad(PadButton::A);  // nothing focused: the default
    // The first press shows the focus on Play, and the second moves it to Shop.
    ui.PressPad(PadButton::DpadDown);
    ui.PressPad(PadButton::DpadDown);
    ui.PressPad(PadButton::A);
    // 0.9 is past the 0.5 at which the stick counts as an arrow key, so this moves the focus back
    // to Play.
    ui.FlickStick(Vec2(0, 0.9f));  // up
    ui.PressPad(PadButton::A);
    // The pad's B and the Escape key both lead to onBack, hence two calls.
    ui.PressPad(PadButton::B);
    ui.PressKey(Key::Escape);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Play", "Shop", "Play"}));
    EXPECT_EQ(backs, 2);
}

TEST_F(UiToolkitTest, OnlyTheTopmostScreenTakesKeysAndItsBindingsComeFirst) {
    GameObject& hud = AddScreen("Hud");
    UiButton& jump = AddButton(hud, "Jump", Vec2(800, 300));
    UiScreen& hud_screen = ScreenOf(hud);
    hud_screen.defaultButton = Ref<UiSelectable>(&jump);
    hud_screen.arrowFocus = false;  // arrows steer the runner here
    int pauses = 0, hud_backs = 0;
    hud_screen.BindPad(PadButton::Start, [&] { ++pauses; });
    hud_screen.onBack = [&] { ++hud_backs; };
    GameObject& over = AddScreen("RoundOver");
    UiButton& next = AddButton(over, "Next", Vec2(540, 960));
    ScreenOf(over).defaultButton = Ref<UiSelectable>(&next);

    // Goes to Next on the upper screen; the HUD's default button gets nothing while it is covered.
    ui.PressKey(Key::Return);
    ui.PressPad(PadButton::Start);  // not bound on the round-over screen
    over.SetActive(false);
    // Hiding the upper screen hands the keys back to the HUD. With arrowFocus off, an arrow leaves
    // the focus empty, yet the pad's A below still finds the default button.
    ui.PressKey(Key::Left);
    EXPECT_EQ(events->focused(), nullptr);
    ui.PressPad(PadButton::A);
    ui.PressPad(PadButton::Start);
    ui.PressKey(Key::Escape);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Next", "Jump"}));
    // One pause from two presses of Start: the first came while the other screen was on top, and
    // it is neither passed down nor kept for later.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(hud_backs, 1);

    int enters = 0;
    // A bound key is taken before the default button sees it, so Enter runs this and Jump stays at
    // one click.
    hud_screen.BindKey(Key::Return, [&] { ++enters; });
    ui.PressKey(Key::Return);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(jump.clicks, 1);
}

TEST_F(UiToolkitTest, ASliderFollowsItsPressAndStepsWithTheArrows) {
    GameObject& panel = AddScreen("Settings");
    GameObject& obj = engine.scene().CreateObject("Quality", &panel);
    UiRect& r = obj.AddComponent<UiRect>();
    r.anchorMin = r.anchorMax = Vec2(0);
    r.pivot = Vec2(0.5f);
    r.anchoredPosition = Vec2(540, 960);
    r.size = Vec2(800, 100);  // x from 140 to 940
    GameObject& fill_obj = engine.scene().CreateObject("Fill", &obj);
    UiRect& fill = fill_obj.AddComponent<UiRect>();
    fill.Stretch();
    UiSlider& slider = obj.AddComponent<UiSlider>();
    slider.maxValue = 3;
    slider.fill = Ref<UiRect>(&fill);
    std::vector<float> seen;
    slider.onValueChanged = [&](float v) { seen.push_back(v); };

    ui.Tap(Vec2(620, 960));  // 0.6 of the way
    // (620 - 140) / 800 is 0.6, and 0.6 of the range 0 to 3 is 1.8. The right edge of the fill
    // follows the same fraction.
    EXPECT_NEAR(slider.value(), 1.8f, 1e-4f);
    EXPECT_NEAR(fill.anchorMax.x, 0.6f, 1e-4f);
    ui.Swipe(Vec2(620, 960), Vec2(2000, 900), 4);  // dragged past the end: stays a drag
    // The pointer has left the slider on both axes, but the drag still holds it and the value
    // stops at the maximum.
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);
    EXPECT_TRUE(clicked.empty());

    ScreenOf(panel).defaultButton = Ref<UiSelectable>(&slider);
    ui.PressKey(Key::Down);  // shows the focus on it
    ui.PressKey(Key::Left);  // a tenth of the range
    // A tenth of 3 is 0.3, taken from 3.0.
    EXPECT_NEAR(slider.value(), 2.7f, 1e-4f);
    slider.wholeNumbers = true;
    ui.PressKey(Key::Left);
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);  // 2.7 snaps to 3, then one step down
    ui.Tap(Vec2(620, 960));
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);  // 1.8 snaps to 2: no change, no call
    // How many calls a swipe makes depends on its frames, so just a minimum is asked for. It also
    // makes sure that back() has an element to return.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.back(), 2.0f);
}

TEST_F(UiToolkitTest, FitKeepsThePortraitLayoutWholeInALandscapeWindow) {
    canvas->scaleMode = UiScaleMode::Fit;
    // The scale is the smaller of width / 1080 and height / 1920. For 1920 x 1080 these are 1.78
    // and 0.5625, so the height decides and nothing is cut off.
    const struct {
        Screen screen;
        float scale;
    } cases[] = {
        {{720, 1280, 1}, 720.0f / 1080},    // a phone: both ways 2/3
        {{1920, 1080, 1}, 1080.0f / 1920},  // landscape: the height decides
        {{2160, 1920, 1}, 1.0f},            // wider than tall: the height again
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(canvas->ScaleFor(c.screen), c.scale);

    // Set after the canvas was made, so the canvas has to follow a later change of screen size.
    engine.screen() = Screen{1920, 1080, 1};
    GameObject& menu = AddScreen("Menu");
    UiButton& play = AddButton(menu, "Play", Vec2(0), Vec2(400, 200));
    UiRect& r = *play.gameObject().GetComponent<UiRect>();
    r.anchorMin = r.anchorMax = Vec2(0.5f);  // centred: 225 x 112.5 pixels around (960, 540)
    // Half the width is 400 x 0.5625 / 2 = 112.5 pixels: 100 from the centre hits the button and
    // 120 misses it.
    ui.Tap(Vec2(960 + 100, 540));
    ui.Tap(Vec2(960 + 120, 540));
    EXPECT_EQ(clicked, std::vector<std::string>{"Play"});
}

// A landscape reference of its own: a short screen is not drawn at a portrait phone's scale,
// and a node with a landscape placement stands there (a label at its landscape size) while
// the screen is wider than tall.
TEST_F(UiToolkitTest, ALandscapeScreenLaysOutOnItsOwnReferenceAndPlacements) {
    canvas->scaleMode = UiScaleMode::Fit;
    canvas->landscapeReferenceSize = Vec2(1920, 1280);
    const struct {
        Screen screen;
        bool landscape;
        float scale;
    } cases[] = {
        {{390, 844, 1}, false, 390.0f / 1080},  // upright: the portrait reference's width
        {{844, 390, 1}, true, 390.0f / 1280},   // on its side: the landscape one's height
        {{2048, 1280, 2}, true, 1.0f},          // both ways exactly
        {{600, 600, 1}, false, 600.0f / 1920},  // square: still the portrait reference
    };
    for (const auto& c : cases) {
        EXPECT_EQ(canvas->Landscape(c.screen), c.landscape) << c.screen.width;
        EXPECT_FLOAT_EQ(canvas->ScaleFor(c.screen), c.scale) << c.screen.width;
    }

    GameObject& menu = AddScreen("Menu");
    UiButton& play = AddButton(menu, "Play", Vec2(540, 300), Vec2(400, 200));
    ui::Landscape(play.gameObject(),
                  {.anchor = {1, 0}, .position = {-100, 100}, .size = {300, 300}});
    UiText& words = ui::Label(menu, "Words", {}, "Play", {.fontSize = 60});
    ui::Landscape(words.gameObject(), {}, 50);
    const struct {
        Screen screen;
        Vec2 min, max;  // pixels
        float text;
    } turns[] = {
        {{1080, 1920, 1}, {340, 200}, {740, 400}, 60},    // as built
        {{2048, 1280, 1}, {1648, 100}, {1948, 400}, 50},  // the corner placement, at scale 1
        {{1080, 1920, 1}, {340, 200}, {740, 400}, 60},    // and back
    };
    for (const auto& t : turns) {
        engine.screen() = t.screen;
        ui.Frame();
        const ScreenRect r = UiLayout::Resolve(*play.gameObject().GetComponent<UiRect>(), t.screen);
        EXPECT_EQ(r.min, t.min) << t.screen.width;
        EXPECT_EQ(r.max, t.max) << t.screen.width;
        EXPECT_EQ(words.fontSize, t.text) << t.screen.width;
    }
}

TEST(PadInput, TheDpadAndTheStickHoldTheArrowKeys) {
    Input in;
    in.SetPadConnected(1);
    in.BeginFrame();
    in.SetPadButton(PadButton::DpadLeft, true);
    EXPECT_TRUE(in.GetKey(Key::Left));
    EXPECT_TRUE(in.GetKeyDown(Key::Left));
    EXPECT_TRUE(in.GetPadButtonDown(PadButton::DpadLeft));
    // Ends the press frame: a key that stays held no longer counts as just pressed.
    in.BeginFrame();
    in.SetKey(Key::Left, true);  // the keyboard too: one held key, no second press
    // Lets go after the keyboard has taken hold, so at no moment is the key without a holder and
    // no release is reported.
    in.SetPadButton(PadButton::DpadLeft, false);
    EXPECT_TRUE(in.GetKey(Key::Left));
    EXPECT_FALSE(in.GetKeyDown(Key::Left));
    EXPECT_FALSE(in.GetKeyUp(Key::Left));
    // The last holder lets go, and the release shows at once within the same frame.
    in.SetKey(Key::Left, false);
    EXPECT_TRUE(in.GetKeyUp(Key::Left));

    // The stick holds past 0.5 and lets go below 0.35.
    const struct {
        float x;
        bool right, left;
    } stick[] = {{0.4f, false, false}, {0.6f, true, false},   {0.4f, true, false},
                 {0.3f, false, false}, {-0.55f, false, true}, {-0.36f, false, true},
                 {0.0f, false, false}};
    // The readings depend on their order. 0.4 does not press the key when coming from the centre,
    // but it keeps it held after 0.6. -0.36 is still held, being just outside the release limit.
    for (const auto& s : stick) {
        in.SetPadAxis(PadAxis::LeftX, s.x);
        EXPECT_EQ(in.GetKey(Key::Right), s.right) << s.x;
        EXPECT_EQ(in.GetKey(Key::Left), s.left) << s.x;
    }
    in.SetPadAxis(PadAxis::LeftY, 0.8f);  // y up
    EXPECT_TRUE(in.GetKey(Key::Up));
    EXPECT_FALSE(in.GetKey(Key::Down));
}

TEST(PadInput, ThePadLeavingLetsGoOfEverything) {
    Input in;
    in.SetPadConnected(1);
    in.SetPadButton(PadButton::A, true);
    in.SetPadButton(PadButton::DpadRight, true);
    in.SetPadAxis(PadAxis::LeftY, -1);
    // Clears the marks of the presses above, so the releases checked below come from the pad
    // leaving.
    in.BeginFrame();
    // Must act like letting go of each control: the held button and the arrow key held by the
    // D-pad both report a release, and the axis goes back to zero, or the player would keep moving
    // with no pad attached.
    in.SetPadConnected(0);
    EXPECT_FALSE(in.padConnected());
    EXPECT_FALSE(in.GetPadButton(PadButton::A));
    EXPECT_TRUE(in.GetPadButtonUp(PadButton::A));
    EXPECT_FALSE(in.GetKey(Key::Right));
    EXPECT_TRUE(in.GetKeyUp(Key::Right));
    EXPECT_FALSE(in.GetKey(Key::Down));
    EXPECT_EQ(in.GetPadAxis(PadAxis::LeftY), 0.0f);
}

}  // namespace
}  // namespace tr
