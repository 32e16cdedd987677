/*
 * Runs whole scenarios against a small screen and checks keys, button states and wheel scrolling
 * through what the dump shows. SetUp builds the scene and a headless host, and Run parses a text
 * and plays it on that host. The popup starts open and covers the screen, so a scenario has to
 * close it before the button or list beneath reacts.
 */
#include "AutomationFixture.h"
#include "engine/automation/Scenario.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using automationtest::AutomationTest;
using engine::Scenario;
using engine::ScenarioRunner;
using Outcome = ScenarioRunner::Outcome;

namespace {

// A screen with a "Back" button (Escape), a list, and a popup whose "Ok"
// (Return) closes it; the button counts its clicks in its label.
class ScenarioKeysAndButtonsTest : public AutomationTest {
protected:
    void SetUp() override {
        // Must come first, since it creates the engine on which the scene is registered.
        AutomationTest::SetUp();
        world->RegisterScene("Screen", [](engine::Scene&) {
            engine::Engine& w = engine::Engine::Current();
            auto button = [&w](const std::string& name, engine::SceneObject* parent, engine::Vec2 at,
                               engine::InputAction shortcut) {
                engine::SceneObject* o = w.CreateObject(name, parent);
                o->localPosition = at;
                o->size = {300, 100};
                o->AddComponent<engine::Image>()->raycastTarget = true;
                auto* b = o->AddComponent<engine::Button>();
                auto* label = o->AddComponent<engine::Text>();
                label->text = "0";
                // The count is kept in the label text itself, so a scenario can read the number of
                // clicks as an ordinary dump field.
                b->AddListener([label] { label->text = std::to_string(std::stoi(label->text) + 1); });
                o->AddComponent<engine::ButtonShortcut>()->action = shortcut;
                return o;
            };
            engine::SceneObject* canvas = w.CreateObject("Canvas");
            // The centre is (960 - 700, 540 - 400) = (260, 140) on the canvas, the point the
            // scenarios move to and press.
            button("Back", canvas, {-700, 400}, engine::InputAction::Back);  // canvas (110..410, 90..190)
            engine::SceneObject* list = w.CreateObject("List", canvas);
            list->localPosition = {600, 0};
            list->size = {400, 400};
            auto* scroll = list->AddComponent<engine::ScrollView>();
            engine::SceneObject* content = w.CreateObject("Content", list);
            // 1000 of content in a view 400 high leaves 600 to scroll, which the wheel test's
            // fractions refer to.
            content->size = {400, 1000};
            scroll->content = content;
            // Created last so that it lies above the button and the list; at full canvas size its
            // blocker covers both.
            engine::SceneObject* popup = w.CreateObject("Popup", canvas);
            popup->size = {1920, 1080};
            popup->AddComponent<engine::InputBlocker>();
            engine::SceneObject* ok = button("Ok", popup, {0, 0}, engine::InputAction::Submit);
            const engine::Ref<engine::SceneObject> popupRef(popup);
            // A second listener beside the counting one, so a single click both counts and closes
            // the popup. The Ref is tested first in case the popup no longer exists.
            ok->GetComponent<engine::Button>()->AddListener([popupRef] {
                if (popupRef) popupRef->SetActive(false);
            });
        });
        world->LoadSceneNow("Screen");
        host = std::make_unique<engine::HeadlessHost>(*world);
    }
    // Each call has a new runner but the same host and world, so a second Run carries on from
    // where the first one ended.
    ScenarioRunner::Result Run(const std::string& text) {
        Scenario scenario;
        std::string error;
        EXPECT_TRUE(Scenario::Parse(text, scenario, error)) << error;
        ScenarioRunner runner(*host);
        return runner.Run(scenario);
    }
    std::unique_ptr<engine::HeadlessHost> host;
};

}  // namespace

// The first Escape finds the popup on top and leaves Back at 0. Once Return has closed the popup,
// Escape and Back each trigger the same shortcut, which makes 2.
TEST_F(ScenarioKeysAndButtonsTest, KeysPressTheTopPopupsButtonsThenTheScreens) {
    const auto result = Run(
        "key Escape\n"
        "check object Canvas/Back text \"0\"\n"  // the popup covers it
        "key Return\n"
        "check object Canvas/Popup/Ok text \"1\"\n"
        "check object Canvas/Popup activeSelf false\n"
        "key Escape\n"
        "key Back\n"
        "check object Canvas/Back text \"2\"\n");
    EXPECT_EQ(result.outcome, Outcome::Finished) << result.message;
}

TEST_F(ScenarioKeysAndButtonsTest, TheDumpShowsEachButtonState) {
    const auto result = Run(
        "move 960 540\n"
        "check object Canvas/Popup/Ok buttonState hover\n"
        "move 260 140\n"
        "check object Canvas/Back buttonState normal\n"  // under the popup's blocker
        "key Return\n"
        "check object Canvas/Back buttonState hover\n"
        "press 260 140\n"
        "check object Canvas/Back buttonState pressed\n"
        "wait 0.3\n"
        "check object Canvas/Back feedbackScale 0.92\n"
        "release 260 140\n"
        "check object Canvas/Back buttonState released\n"
        "check object Canvas/Back text \"1\"\n"
        "wait 0.5\n"
        "check object Canvas/Back buttonState hover\n"
        "check object Canvas/Back feedbackScale 1\n");
    EXPECT_EQ(result.outcome, Outcome::Finished) << result.message;
    // The pointer is still over Back from the scenario above, so this also shows that disabled
    // wins over hover.
    world->Find("Canvas/Back")->GetComponent<engine::Button>()->interactable = false;
    EXPECT_EQ(Run("check object Canvas/Back buttonState disabled\n").outcome, Outcome::Finished);
}

// Position 1 is the top, and one notch moves 0.2, or 120 of the 600 units. From 0.8, 2.5 notches
// down give 0.3. The point (1560, 540) is the list's centre; (100, 540) lies left of it, so that
// turn changes nothing.
TEST_F(ScenarioKeysAndButtonsTest, TheWheelScrollsAListByPathOrPoint) {
    EXPECT_EQ(Run("tap Canvas/Popup/Ok\n"
                  "check object Canvas/List scrollPosition.y 1\n"
                  "wheel Canvas/List -1\n"
                  "check object Canvas/List scrollPosition.y 0.8\n"
                  "wheel 1560 540 -2.5\n"
                  "check object Canvas/List scrollPosition.y 0.3\n"
                  "wheel 100 540 1\n"
                  "check object Canvas/List scrollPosition.y 0.3\n")
                  .outcome,
              Outcome::Finished);
    // The line itself is well formed, so it parses; the missing object is noticed only when the
    // command runs.
    const auto missing = Run("wheel Canvas/Nowhere 1\n");
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_NE(missing.message.find("there is no object \"Canvas/Nowhere\" to scroll"), std::string::npos)
        << missing.message;
}
