// The map's dialogues on their dim backdrop, and the celebration over them.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "progression/ClebrationWithBalloneAimation.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace mapparts {
namespace {

// Used by the body line, the key counts and the congratulation line. The titles on the orange band
// are white with an outline instead.
const Color kDarkText = Color::FromHex("#3A2A20");

// A hidden dialogue panel with its title on the orange band, a line of text
// and a close button (Back closes it too).
SceneObject* Dialogue(const std::string& name, SceneObject* backdrop, MapUserInterfaceHandler& map,
                      const std::string& title, const std::string& body) {
    // Picture returns the image component, so the panel itself is that image's object. Everything
    // below is made a child of it and is shown and hidden with it.
    SceneObject* panel = &Picture(name, backdrop, Vec2{0.0f, 0.0f}, Vec2{1000.0f, 640.0f}, "map/dialogue_panel")->Object();
    engine::Text* heading = PhraseLabel("Title", panel, Vec2{0.0f, 255.0f}, Vec2{780.0f, 90.0f}, title, 56.0f, true);
    heading->color = Color::White();
    heading->outline = true;
    // With an empty body no "Text" child is made at all. The town-completed, purchase-failed and
    // offer dialogues pass an empty body and place a label of their own, and an offer can name its
    // label "Text" without a second child of that name.
    if (!body.empty()) {
        engine::Text* text = PhraseLabel("Text", panel, Vec2{0.0f, 110.0f}, Vec2{840.0f, 150.0f}, body, 38.0f, false);
        text->color = kDarkText;
    }
    engine::Button* close = SpriteButton("CloseButton", panel, Vec2{440.0f, 260.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    // The listener captures handles instead of the raw pointers and looks the handler up at each
    // press. A press that finds the handler gone does nothing.
    engine::Ref<MapUserInterfaceHandler> handler(&map);
    engine::Ref<SceneObject> self(panel);
    close->AddListener([handler, self] {
        if (auto* m = handler.Get()) m->CloseDialogue(self.Get());
    });
    KeyShortcut(*close, engine::InputAction::Back);
    // Every panel starts hidden, so building the map opens no dialogue. Whoever opens one has to
    // activate it.
    panel->SetActive(false);
    return panel;
}

// The label starts empty and is returned so that the caller can store it on the map; the number
// has to be written through that handle before the dialogue shows one.
engine::Text* KeyCount(const std::string& name, SceneObject* parent, Vec2 position) {
    engine::Text* text = PlainLabel(name, parent, position, Vec2{200.0f, 90.0f}, "", 64.0f, true);
    text->color = kDarkText;
    return text;
}

engine::Button* WideButton(const std::string& name, SceneObject* parent, Vec2 position, const std::string& sprite,
                           const std::string& caption) {
    return SpriteButton(name, parent, position, Vec2{380.0f, 120.0f}, sprite, caption);
}

}  // namespace

// Does the same as Dialogue and also appends the panel to mapOwnDialogues. The panels made in
// BuildMapDialogues go into named fields of the handler instead, so one added from another builder
// would be unknown to the handler without this entry.
SceneObject* MapDialogue(const std::string& name, SceneObject* backdrop, MapUserInterfaceHandler& map,
                         const std::string& title, const std::string& body) {
    SceneObject* panel = Dialogue(name, backdrop, map, title, body);
    map.mapOwnDialogues.emplace_back(panel);
    return panel;
}

void BuildMapDialogues(SceneObject& canvas, MapUserInterfaceHandler& map) {
    // The name is a contract: BuildPiggyPurchase and BuildMapOffers find this object with
    // canvas.Find("MapBackdrop"). They have to run after this function, since without the backdrop
    // the first makes no failure dialogue and the second makes no offers.
    SceneObject* backdrop = PopupBackdrop("MapBackdrop", canvas);
    // keyDialogue holds the shared backdrop, not one of the panels on it, so switching it affects
    // every dialogue built below.
    map.keyDialogue = engine::Ref<SceneObject>(backdrop);

    SceneObject* findKeys = Dialogue("FindKeys", backdrop, map, "Find more keys",
                                     "Win levels to collect the keys that open the next town.");
    Picture("Key", findKeys, Vec2{-150.0f, -40.0f}, Vec2{110.0f, 110.0f}, "popup/key");
    map.keyAchived = engine::Ref<engine::Text>(KeyCount("Held", findKeys, Vec2{-10.0f, -40.0f}));
    map.totalKey = engine::Ref<engine::Text>(KeyCount("Needed", findKeys, Vec2{150.0f, -40.0f}));
    engine::Button* findKey = WideButton("FindKeyButton", findKeys, Vec2{0.0f, -200.0f}, "popup/button_green", "Find keys");
    // The listener is bound straight to the method because it takes no argument. Submit presses
    // the same button, while Back goes to the close button made by Dialogue.
    findKey->AddPersistentListener(&map, &MapUserInterfaceHandler::DismissFindKeyDialogAndOpenKeyLevel);
    KeyShortcut(*findKey, engine::InputAction::Submit);
    map.findKeyButton = engine::Ref<SceneObject>(&findKey->Object());
    map.findMapKeysDialogue = engine::Ref<SceneObject>(findKeys);

    SceneObject* keyInfo = Dialogue("KeyInfo", backdrop, map, "Keys",
                                    "Win levels to earn keys. Keys open new restaurants and the next town.");
    Picture("Key", keyInfo, Vec2{0.0f, -120.0f}, Vec2{150.0f, 150.0f}, "popup/key");
    map.keyInfoDialogue = engine::Ref<SceneObject>(keyInfo);

    SceneObject* locked = Dialogue("TableLocked", backdrop, map, "Restaurant closed",
                                   "Collect more keys to open this restaurant.");
    Picture("Key", locked, Vec2{-150.0f, -60.0f}, Vec2{110.0f, 110.0f}, "popup/key");
    // The locked restaurant has count labels of its own. They are separate from the pair in
    // "FindKeys" although the children share the names "Held" and "Needed", so each pair has to be
    // filled for itself.
    map.lockedKeysHeld = engine::Ref<engine::Text>(KeyCount("Held", locked, Vec2{-10.0f, -60.0f}));
    map.lockedKeysNeeded = engine::Ref<engine::Text>(KeyCount("Needed", locked, Vec2{150.0f, -60.0f}));
    map.tableLockedDialogue = engine::Ref<SceneObject>(locked);

    // Dialogue returns only the panel and keeps no handle to its body label. The body is therefore
    // left empty and the line is built here, where it can start hidden and be switched through
    // map.congrantText.
    SceneObject* completed = Dialogue("MapCompleted", backdrop, map, "Town completed!", "");
    engine::Text* congrats = PhraseLabel("Congratulations", completed, Vec2{0.0f, 90.0f}, Vec2{840.0f, 150.0f},
                                         "You collected every key of this town.", 40.0f, true);
    congrats->color = kDarkText;
    congrats->Object().SetActive(false);
    map.congrantText = engine::Ref<SceneObject>(&congrats->Object());
    engine::Button* unlock = WideButton("UnlockButton", completed, Vec2{0.0f, -170.0f}, "popup/button_green", "Next town");
    engine::Ref<MapUserInterfaceHandler> handler(&map);
    engine::Ref<SceneObject> unlockRef(&unlock->Object());
    // LoadUpcomingMap wants the object of the pressed button, so a lambda passes it on. The
    // next-map button of the HUD calls the same method with its own object.
    unlock->AddListener([handler, unlockRef] {
        if (auto* m = handler.Get()) m->LoadUpcomingMap(unlockRef.Get());
    });
    KeyShortcut(*unlock, engine::InputAction::Submit);
    map.unLockButton = unlockRef;
    // Found by the name Dialogue gives its close button. Renaming it there would leave crossButton
    // empty.
    map.crossButton = engine::Ref<SceneObject>(completed->Find("CloseButton"));
    map.newCityUnlockDialague = engine::Ref<SceneObject>(completed);

    SceneObject* soon = Dialogue("ComingSoon", backdrop, map, "Coming soon",
                                 "New restaurants are on their way. Come back soon!");
    Picture("Plot", soon, Vec2{0.0f, -130.0f}, Vec2{240.0f, 217.0f}, "map/plot_soon");
    map.allLevelsCompletedComingSoonDialogue = engine::Ref<SceneObject>(soon);

    SceneObject* freeGems = Dialogue("FreeGems", backdrop, map, "Free gems", "Watch a video for 5 to 10 gems.");
    engine::Button* watch = WideButton("WatchButton", freeGems, Vec2{0.0f, -170.0f}, "popup/button_green", "Watch");
    watch->AddPersistentListener(&map, &MapUserInterfaceHandler::CollectFreeGemsReward);
    map.freeGemsRewardPanel = engine::Ref<SceneObject>(freeGems);

    // The piggy bank's offer, which the popup queue opens above 60 gems.
    SceneObject* piggy = Dialogue("PiggyBankOffer", backdrop, map, "Piggy bank",
                                  "Every won level saves gems in your piggy bank. Open it to take them all.");
    Picture("Piggy", piggy, Vec2{-170.0f, -60.0f}, Vec2{220.0f, 180.0f}, "map/piggy_bank");
    // The label sits beside the piggy picture and goes into collectedCoinsPopUp, which despite its
    // name belongs to a dialogue about gems.
    engine::Text* saved = KeyCount("Gems", piggy, Vec2{110.0f, -60.0f});
    map.collectedCoinsPopUp = engine::Ref<engine::Text>(saved);
    engine::Button* open = WideButton("OpenButton", piggy, Vec2{0.0f, -220.0f}, "popup/button_green", "Open it");
    // The same method is bound to the piggy picture and its buy button in the HUD, so a change in
    // it affects all three places.
    open->AddPersistentListener(&map, &MapUserInterfaceHandler::BuyPiggyBank);
    map.piggyBankPopUp = engine::Ref<SceneObject>(piggy);
}

void BuildCelebration(SceneObject& canvas, MapUserInterfaceHandler& map) {
    SceneObject* balloons = Node("Balloons", &canvas, Vec2{}, Vec2{1920.0f, 1080.0f});
    auto* celebration = balloons->AddComponent<ClebrationWithBalloneAimation>();
    const char* const sprites[] = {"map/balloon_red", "map/balloon_yellow", "map/balloon_blue", "map/balloon_green"};
    // Ten balloons stand 190 apart, from x -860 to x 850, and their heights cycle through -640,
    // -680 and -720. A balloon is 180 tall, so the highest ones reach up to -550, just below the
    // lower edge of the 1080 high canvas at -540. The four sprites repeat by i % 4: red and yellow
    // come three times, blue and green twice.
    for (int i = 0; i < 10; ++i) {
        const Vec2 start{-860.0f + 190.0f * static_cast<float>(i), -640.0f - 40.0f * static_cast<float>(i % 3)};
        SceneObject* balloon =
            &Picture("Balloon" + std::to_string(i + 1), balloons, start, Vec2{100.0f, 180.0f}, sprites[i % 4])->Object();
        balloon->SetActive(false);
        celebration->balloons.push_back(engine::Ref<SceneObject>(balloon));
    }
    map.ballonAnimSCRef = engine::Ref<ClebrationWithBalloneAimation>(celebration);

    // Covers the whole canvas. Its image has zero alpha, so the map stays visible while the
    // InputBlocker is active.
    SceneObject* blocker = Node("StopClicker", &canvas, Vec2{}, Vec2{1920.0f, 1080.0f});
    blocker->AddComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    blocker->AddComponent<engine::InputBlocker>();
    blocker->SetActive(false);
    map.stopClickerPanel = engine::Ref<SceneObject>(blocker);
    // The celebration shares the map's blocker, so one of them hiding it hides it for the other
    // too. This has to come after stopClickerPanel is set, or the celebration would copy an empty
    // handle.
    celebration->inputBlocker = map.stopClickerPanel;
}

}  // namespace mapparts
