/*
 * Tests how keys, the wheel and the pointer reach UI components, and how popups keep input from
 * what lies beneath them. The first fixture builds trees of listeners and shortcut buttons;
 * listeners append to one shared list, so its order is the order in which they were asked. The
 * second fixture puts a single button in the middle of the canvas and steps frames to watch its
 * state and animation. Sibling order matters throughout, since objects created later lie on top of
 * earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// Answers Back (or Submit) when told to, and notes every action it is asked.
class Listener : public Component {
    ENGINE_COMPONENT(Listener)
public:
    // Must be set before any action is sent, because OnAction writes through it without a null
    // check. Listen does this.
    std::vector<std::string>* heard = nullptr;
    bool claims = true;
    bool OnAction(InputAction action) override {
        heard->push_back(Owner()->name + ":" + ActionName(action));
        // True ends the search, so nothing further down is asked; false passes the action on.
        return claims;
    }
};

class ActionInputTest : public enginetest::EngineTest {
protected:
    // Siblings are stacked in the order of these calls, so the listener made last is asked first.
    Listener* Listen(const std::string& name, SceneObject* parent = nullptr, bool claims = true) {
        auto* o = world->CreateObject(name, parent);
        auto* l = o->AddComponent<Listener>();
        l->heard = &heard;
        l->claims = claims;
        return l;
    }
    // The counter is held by pointer and must outlive every click on the button. The shortcut sits
    // on the same object as the button it presses.
    Button* MakeButton(const std::string& name, SceneObject* parent, int* clicks, InputAction shortcut) {
        auto* o = world->CreateObject(name, parent);
        o->size = {200, 100};
        o->AddComponent<Image>()->raycastTarget = true;
        auto* b = o->AddComponent<Button>();
        b->AddListener([clicks] { ++*clicks; });
        o->AddComponent<ButtonShortcut>()->action = shortcut;
        return b;
    }
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(ActionInputTest, KeysMeanBackOrSubmit) {
    struct Case {
        const char* name;
        Key key;
        InputAction action;
    };
    const Case cases[] = {{"Escape", Key::Escape, InputAction::Back},
                          {"Back", Key::Back, InputAction::Back},
                          {"Return", Key::Return, InputAction::Submit},
                          {"Space", Key::Space, InputAction::Submit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ActionForKey(c.key), c.action);
        // Each name is read back to its key and written out again, so the two tables cannot drift
        // apart.
        Key read = Key::Space;
        ASSERT_TRUE(KeyFromName(c.name, read));
        EXPECT_EQ(read, c.key);
        EXPECT_STREQ(KeyName(c.key), c.name);
    }
    Key read = Key::Escape;
    // Enter is accepted as a second name for Return, and names are case-sensitive, so lower-case
    // escape is refused.
    EXPECT_TRUE(KeyFromName("Enter", read));
    EXPECT_EQ(read, Key::Return);
    EXPECT_FALSE(KeyFromName("escape", read));
}

TEST_F(ActionInputTest, TheTopmostActiveComponentHearsFirstAndAClaimEndsIt) {
    SceneObject* canvas = Listen("Canvas", nullptr, false)->Owner();
    Listen("Hud", canvas, false);
    Listener* popup = Listen("Popup", canvas);
    Listen("PopupChild", popup->Owner(), false);
    // Made last and willing to claim, this listener would be asked first and end the search if
    // inactive objects were not skipped.
    Listen("Hidden", canvas)->Owner()->SetActive(false);

    EXPECT_TRUE(world->KeyDown(Key::Escape));
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupChild:Back", "Popup:Back"}))
        << "children before their parent, later siblings first, inactive objects never";

    heard.clear();
    // Once nobody claims the action it travels all the way down to Canvas, and KeyDown returns
    // false.
    popup->claims = false;
    EXPECT_FALSE(world->KeyDown(Key::Return));
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupChild:Submit", "Popup:Submit", "Hud:Submit", "Canvas:Submit"}));

    heard.clear();
    // Disabling the component skips only that listener; its child is on an active object and still
    // hears the action.
    popup->enabled = false;
    world->SendAction(InputAction::Back);
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupChild:Back", "Hud:Back", "Canvas:Back"}));
}

TEST_F(ActionInputTest, APopupsBlockerKeepsTheActionFromWhatItCovers) {
    SceneObject* canvas = Listen("Canvas", nullptr, false)->Owner();
    Listen("Hud", canvas, false);
    // Created between Hud and Popup, so it covers the first and lies under the second.
    SceneObject* backdrop = world->CreateObject("Backdrop", canvas);
    backdrop->size = {1920, 1080};
    auto* blocker = backdrop->AddComponent<InputBlocker>();
    Listen("Popup", canvas, false);

    EXPECT_FALSE(world->KeyDown(Key::Escape));
    EXPECT_EQ(heard, (std::vector<std::string>{"Popup:Back"})) << "nothing below the backdrop";

    // A blocker over a corner only stops taps there; keys go on, unless it says otherwise.
    backdrop->size = {400, 300};
    // At 400x300 the blocker covers only part of the screen. Three listeners heard means Popup,
    // Hud and Canvas; one means that the action stopped at the blocker, after Popup.
    for (auto [keys, reachesHud] : {std::pair{InputBlocker::Keys::WhenCoveringTheScreen, true},
                                   std::pair{InputBlocker::Keys::Always, false},
                                   std::pair{InputBlocker::Keys::Never, true}}) {
        heard.clear();
        blocker->keys = keys;
        world->KeyDown(Key::Escape);
        EXPECT_EQ(heard.size(), reachesHud ? 3u : 1u) << static_cast<int>(keys);
    }
    // Back to a full-size blocker that stops keys, so the next step shows that deactivating it is
    // enough to let them through.
    blocker->keys = InputBlocker::Keys::WhenCoveringTheScreen;
    backdrop->size = {1920, 1080};

    heard.clear();
    backdrop->SetActive(false);
    world->KeyDown(Key::Escape);
    EXPECT_EQ(heard, (std::vector<std::string>{"Popup:Back", "Hud:Back", "Canvas:Back"}));

    // A blocker on the popup itself: the popup and its children still hear it.
    heard.clear();
    // Modal is the newest sibling and so is asked before Popup. Its blocker stops the action after
    // its own subtree, which keeps it even from the parent, Canvas.
    SceneObject* modal = Listen("Modal", canvas, false)->Owner();
    modal->size = {1920, 1080};
    modal->AddComponent<InputBlocker>();
    Listen("ModalChild", modal, false);
    world->KeyDown(Key::Escape);
    EXPECT_EQ(heard, (std::vector<std::string>{"ModalChild:Back", "Modal:Back"}));
}

TEST_F(ActionInputTest, ShortcutsPressTheTopPopupsButtonsOnly) {
    int pause = 0, close = 0, ok = 0;
    SceneObject* canvas = world->CreateObject("Canvas");
    // Made before the popup and therefore beneath it; it shares the Back shortcut with Close, so
    // the popup decides which of the two is pressed.
    MakeButton("PauseButton", canvas, &pause, InputAction::Back);
    SceneObject* popup = world->CreateObject("Popup", canvas);
    popup->size = {1920, 1080};
    popup->AddComponent<InputBlocker>();
    MakeButton("Close", popup, &close, InputAction::Back);
    Button* okButton = MakeButton("Ok", popup, &ok, InputAction::Submit);

    EXPECT_TRUE(world->KeyDown(Key::Escape));
    EXPECT_TRUE(world->KeyDown(Key::Space));
    EXPECT_EQ(close, 1);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(pause, 0) << "the popup covers the pause button";

    // A button that cannot be used does not claim the action, so KeyDown reports that nothing
    // handled it.
    okButton->interactable = false;
    EXPECT_FALSE(world->KeyDown(Key::Return)) << "a disabled default button is as good as none";
    EXPECT_EQ(ok, 1);

    popup->SetActive(false);
    EXPECT_TRUE(world->KeyDown(Key::Back));
    EXPECT_EQ(pause, 1) << "with the popup closed, Back reaches the screen";
    EXPECT_EQ(close, 1);
}

TEST_F(ActionInputTest, TheWheelScrollsTheViewUnderThePointer) {
    // Builds a 400 px view over 1600 px of content, which leaves 1200 px of travel. Normalized y
    // runs from 1 at the top to 0 at the bottom, and the list starts at the top.
    auto makeList = [&](const std::string& name, float x) {
        SceneObject* view = world->CreateObject(name);
        view->localPosition = {x, 0};
        view->size = {400, 400};
        auto* scroll = view->AddComponent<ScrollView>();
        SceneObject* content = world->CreateObject("Content", view);
        content->size = {400, 1600};
        scroll->content = content;
        scroll->SetNormalizedPosition({0, 1});
        auto* row = world->CreateObject("Row", content);
        row->size = {300, 100};
        row->AddComponent<Image>()->raycastTarget = true;
        return scroll;
    };
    ScrollView* left = makeList("Left", -400);
    ScrollView* right = makeList("Right", 400);

    EXPECT_TRUE(world->Wheel({-400, 150}, {0, -2})) << "over a row of the left list";
    // 240 of 1200 px is a fifth of the travel, so y falls from 1 to 0.8.
    EXPECT_NEAR(left->NormalizedPosition().y, 1.0f - 240.0f / 1200.0f, 1e-4f) << "two notches of 120 px down";
    EXPECT_FLOAT_EQ(right->NormalizedPosition().y, 1.0f);
    // Five notches up are 600 px, more than the 240 px scrolled so far, so the position has to be
    // clamped.
    EXPECT_TRUE(world->Wheel({-400, 0}, {0, 5}));
    EXPECT_FLOAT_EQ(left->NormalizedPosition().y, 1.0f) << "stops at the top";
    // The views span x -600 to -200 and 200 to 600, so x 0 touches neither.
    EXPECT_FALSE(world->Wheel({0, 0}, {0, -1})) << "between the lists nothing scrolls";

    // Created last, so it lies above both lists.
    SceneObject* blocker = world->CreateObject("Blocker");
    blocker->size = {1920, 1080};
    blocker->AddComponent<InputBlocker>();
    EXPECT_FALSE(world->Wheel({400, 0}, {0, -1}));
    EXPECT_FLOAT_EQ(right->NormalizedPosition().y, 1.0f) << "a popup's backdrop swallows the wheel";
}

// ---------------------------------------------------------------------------

namespace {
class ButtonStateTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base SetUp creates the world that the next lines use.
        EngineTest::SetUp();
        SceneObject* o = world->CreateObject("Button");
        o->size = {200, 100};
        o->AddComponent<Image>()->raycastTarget = true;
        button = o->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
        Frame();
    }
    Button::State State() const { return button->CurrentState(); }
    Button* button = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(ButtonStateTest, HeldSquashesReleasedBouncesHoveredLights) {
    EXPECT_EQ(State(), Button::State::Normal);
    world->PointerMove({0, 0});
    EXPECT_EQ(State(), Button::State::Hover) << "a free mouse over it";
    // Twenty frames are a third of a second, enough for the highlight to settle within the
    // tolerance.
    Frames(20);
    EXPECT_NEAR(button->Highlight(), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(button->FeedbackScale(), 1.0f);

    world->PointerDown({0, 0});
    EXPECT_EQ(State(), Button::State::Pressed);
    Frames(20);
    EXPECT_NEAR(button->FeedbackScale(), 0.92f, 1e-3f);

    world->PointerUp({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(State(), Button::State::Released);
    // The peak may fall on any frame of the bounce, so the largest scale seen is kept instead of
    // sampling a fixed frame.
    float widest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frame();
        widest = std::max(widest, button->FeedbackScale());
    }
    EXPECT_GT(widest, 1.02f) << "the bounce overshoots";
    EXPECT_LT(widest, 1.1f);
    // Fifty frames after the release the bounce is over, and since the mouse never moved away the
    // state returns to Hover rather than Normal.
    Frames(30);
    EXPECT_EQ(State(), Button::State::Hover);
    EXPECT_NEAR(button->FeedbackScale(), 1.0f, 2e-3f);

    world->PointerLeave();
    Frames(20);
    EXPECT_EQ(State(), Button::State::Normal);
    EXPECT_NEAR(button->Highlight(), 0.0f, 0.01f);
}

TEST_F(ButtonStateTest, SlidingOffWhileHeldLetsGoAndTapsLeaveNoHover) {
    world->PointerDown({0, 0});
    // The button reaches 100 px to either side of the centre, so x 300 is well outside it.
    world->PointerMove({300, 0});
    EXPECT_EQ(State(), Button::State::Normal) << "held, but the pointer is elsewhere";
    world->PointerMove({0, 0});
    EXPECT_EQ(State(), Button::State::Pressed) << "back over it";
    world->PointerMove({300, 0});
    world->PointerUp({300, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(State(), Button::State::Normal) << "no click, no bounce";

    // Unlike PointerMove, a tap leaves no pointer resting on the button, so once the bounce ends
    // the state is Normal.
    world->TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    Frames(40);
    EXPECT_EQ(State(), Button::State::Normal) << "a tap is a touch: nothing stays hovered";
}

TEST_F(ButtonStateTest, ADisabledButtonIsDimmedAndTakesNoTap) {
    button->interactable = false;
    world->PointerMove({0, 0});
    EXPECT_EQ(State(), Button::State::Disabled);
    EXPECT_TRUE(button->Dimmed());
    world->PointerDown({0, 0});
    // Long enough for a squash or highlight to show, had the press been accepted.
    Frames(10);
    EXPECT_FLOAT_EQ(button->FeedbackScale(), 1.0f) << "no squash";
    EXPECT_FLOAT_EQ(button->Highlight(), 0.0f);
    world->PointerUp({0, 0});
    EXPECT_EQ(clicks, 0);
    // Switches off only the dimmed look; the button is still not interactable.
    button->dimWhenDisabled = false;
    EXPECT_FALSE(button->Dimmed());
}

TEST_F(ButtonStateTest, APopupOpeningUnderAStillMouseTakesTheHover) {
    world->PointerMove({0, 0});
    EXPECT_EQ(State(), Button::State::Hover);
    SceneObject* backdrop = world->CreateObject("Backdrop");
    backdrop->size = {1920, 1080};
    backdrop->AddComponent<InputBlocker>();
    // The pointer is not moved again, so the hover has to be worked out anew during the frame for
    // the backdrop to take it.
    Frame();
    EXPECT_EQ(State(), Button::State::Normal);
}
