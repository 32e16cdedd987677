/*
 * Builds the map screen of the Christmas event: counters, a play button for the next level, the
 * level dialogue and the panels for surprise rewards and the end of the event. Three components
 * share the work: the map handler looks after dialogues and counters, the level manager after the
 * play button and level dialogue, and the reward manager after the two reward panels. They are
 * created and linked first, and the widgets are then built and stored in their fields. The order
 * of building is also the order of drawing, which the end of BuildEventMapScene depends on.
 */
#include "scenes/EventMapScene.h"

#include <string>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "level/LevelLibrary.h"
#include "progression/EventRewardManager.h"
#include "progression/LevelAndItemUpgradeManagerOfEvent.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PersistentManagers.h"
#include "ui/PhraseText.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using GCC = GameConstentController;
using namespace menuwidgets;

namespace {

// The scene whose levels the event plays: the key for the level list and the scene name given to
// the level manager.
const char* const kEventTableScene = "ChristmasTableRes";
const Color kDarkText = Color::FromHex("#1F3350");

// Returns the label it was given, so the call can sit inside an assignment.
engine::Text* WhiteText(engine::Text* text) {
    text->color = Color::White();
    text->outline = true;
    return text;
}

// A hidden panel on the backdrop with its title on the band.
SceneObject* Panel(const std::string& name, SceneObject* backdrop, const std::string& title) {
    // The panel is a child of the backdrop, so it shows only while both are active. Its heading
    // must keep the name "Title", which BuildLevelDialogue searches for.
    SceneObject* panel = &Picture(name, backdrop, Vec2{}, Vec2{1000.0f, 640.0f}, "event/dialogue_panel")->Object();
    WhiteText(PhraseLabel("Title", panel, Vec2{0.0f, 255.0f}, Vec2{780.0f, 90.0f}, title, 56.0f, true));
    panel->SetActive(false);
    return panel;
}

// Gives two results: the value label as the return value, and the whole pill through `object`, for
// code that needs the counter's place rather than its text. The label stays empty until someone
// writes to it.
engine::Text* Counter(const std::string& name, SceneObject* parent, Vec2 position, const std::string& icon,
                      SceneObject*& object) {
    SceneObject* pill = &Picture(name, parent, position, Vec2{300.0f, 96.0f}, "map/counter_panel")->Object();
    object = pill;
    Picture("Icon", pill, Vec2{-118.0f, 0.0f}, Vec2{80.0f, 80.0f}, icon);
    return WhiteText(PlainLabel("Value", pill, Vec2{30.0f, 2.0f}, Vec2{210.0f, 80.0f}, "", 48.0f, true));
}

// Fills the level manager's fields with the parts that change from level to level. The panel
// starts with an empty title, because its heading is made of two labels, a translated word and a
// number.
void BuildLevelDialogue(SceneObject* backdrop, MapUserInterfaceHandler& map, LevelAndItemUpgradeManagerOfEvent& levels) {
    SceneObject* panel = Panel("EventLevelDialogue", backdrop, "");
    // The title: "Level" in the player's language, then the number.
    SceneObject* title = panel->Find("Title");
    // The key is a plain field, so Refresh is needed to put the new phrase into the label. A
    // missing title or component is skipped.
    if (auto* phrase = title ? title->GetComponent<PhraseText>() : nullptr) {
        phrase->key = "Level";
        phrase->Refresh();
    }
    if (title) {
        // Narrowed from 780 to 400 and moved left, to make room for the number centred at x 190.
        title->localPosition = Vec2{-60.0f, 255.0f};
        title->size = Vec2{400.0f, 90.0f};
    }
    // Kept apart from the translated word, so the number can change without touching the phrase.
    levels.levelNoTxt = engine::Ref<engine::Text>(
        WhiteText(PlainLabel("Number", panel, Vec2{190.0f, 255.0f}, Vec2{160.0f, 90.0f}, "01", 56.0f, true)));

    engine::Text* goal = PhraseLabel("Goal", panel, Vec2{0.0f, 130.0f}, Vec2{800.0f, 70.0f}, "Target", 44.0f, true);
    goal->color = kDarkText;
    SceneObject* target = Node("Target", panel, Vec2{-40.0f, 20.0f}, Vec2{320.0f, 120.0f});
    levels.targetImg = engine::Ref<engine::Image>(Picture("Icon", target, Vec2{-90.0f, 0.0f}, Vec2{100.0f, 100.0f}, "hud/icon_coins"));
    engine::Text* value = PlainLabel("Value", target, Vec2{70.0f, 0.0f}, Vec2{200.0f, 100.0f}, "", 64.0f, true);
    value->color = kDarkText;
    levels.targetTxtNo = engine::Ref<engine::Text>(value);
    levels.sideTargetImg =
        engine::Ref<engine::Image>(Picture("SideTarget", panel, Vec2{240.0f, 20.0f}, Vec2{100.0f, 100.0f}, "hud/icon_no_burn"));
    // Position is the only thing that tells the entries of these two lists apart, so do not
    // reorder them. The icons built above are the first entry of each list.
    levels.levelTargetSprites = {"hud/icon_coins", "hud/icon_dishes", "hud/icon_likes"};
    levels.levelSideTargetSprites = {"hud/icon_no_burn", "hud/icon_no_angry", "hud/icon_no_trash"};

    engine::Button* play = SpriteButton("PlayButton", panel, Vec2{0.0f, -200.0f}, Vec2{380.0f, 120.0f}, "popup/button_green", "Play");
    play->AddPersistentListener(&levels, &LevelAndItemUpgradeManagerOfEvent::PlayLevel);
    KeyShortcut(*play, engine::InputAction::Submit);
    engine::Button* close = SpriteButton("CloseButton", panel, Vec2{440.0f, 260.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    // Closing needs the panel as an argument, so a lambda is used instead of a direct method
    // listener. Both objects are held as handles, and a click after the map handler has gone does
    // nothing.
    engine::Ref<MapUserInterfaceHandler> handler(&map);
    engine::Ref<SceneObject> self(panel);
    close->AddListener([handler, self] {
        if (auto* m = handler.Get()) m->CloseDialogue(self.Get());
    });
    KeyShortcut(*close, engine::InputAction::Back);
    levels.playDialogue = engine::Ref<SceneObject>(panel);
    // The level manager keeps the panel as its playDialogue, and the map handler also lists it
    // among its own dialogues; a new dialogue on this backdrop needs the same entry.
    map.mapOwnDialogues.emplace_back(panel);
}

// There is no close button: a click on OK, Submit and Back all lead to ResetEventMapData, so the
// panel is not dismissed without that call.
void BuildCompletedPanel(SceneObject* backdrop, MapUserInterfaceHandler& map, EventRewardManager& rewards) {
    SceneObject* panel = Panel("EventCompleted", backdrop, "Event completed");
    engine::Text* text = PhraseLabel("Text", panel, Vec2{0.0f, 90.0f}, Vec2{840.0f, 170.0f},
                                     "You have played every level of the Christmas event. Well done!", 40.0f, false);
    text->color = kDarkText;
    Picture("Tree", panel, Vec2{0.0f, -70.0f}, Vec2{150.0f, 150.0f}, "event/tree");
    engine::Button* ok = SpriteButton("OkButton", panel, Vec2{0.0f, -220.0f}, Vec2{380.0f, 110.0f}, "popup/button_green", "OK");
    ok->AddPersistentListener(&rewards, &EventRewardManager::ResetEventMapData);
    KeyShortcut(*ok, engine::InputAction::Submit);
    KeyShortcut(*ok, engine::InputAction::Back);
    rewards.RestPanel = engine::Ref<SceneObject>(panel);
    map.mapOwnDialogues.emplace_back(panel);
}

// Uses a shade of its own instead of the map's backdrop and is not listed in mapOwnDialogues, so
// the reward manager alone holds it. Submit and Back both collect, which means leaving the panel
// also takes the reward.
void BuildSurprisePanel(SceneObject& canvas, EventRewardManager& rewards) {
    SceneObject* shade = PopupBackdrop("SurpriseShade", canvas);
    SceneObject* panel = Panel("SurpriseReward", shade, "Surprise reward!");
    Picture("Glow", panel, Vec2{0.0f, 40.0f}, Vec2{300.0f, 300.0f}, "event/reward_glow");
    rewards.rewardImage = engine::Ref<engine::Image>(Picture("Picture", panel, Vec2{0.0f, 40.0f}, Vec2{160.0f, 160.0f}, "hud/icon_coins"));
    engine::Text* caption = PlainLabel("Caption", panel, Vec2{0.0f, -110.0f}, Vec2{800.0f, 80.0f}, "", 48.0f, true);
    caption->color = kDarkText;
    rewards.rewardCaption = engine::Ref<engine::Text>(caption);
    engine::Button* collect =
        SpriteButton("CollectButton", panel, Vec2{0.0f, -230.0f}, Vec2{380.0f, 110.0f}, "popup/button_green", "Collect");
    collect->AddPersistentListener(&rewards, &EventRewardManager::CollectTreat);
    KeyShortcut(*collect, engine::InputAction::Submit);
    KeyShortcut(*collect, engine::InputAction::Back);
    rewards.rewardPanel = engine::Ref<SceneObject>(panel);
    // Nine pictures known by position: the boosters are at 0 to 4, 7 and 8, with the cupcake at 5
    // and the candy at 6. Gems, coins and energy have fields of their own below.
    rewards.boosterSp = {"boosters/auto_serve",  "boosters/no_burn",     "boosters/instant_cook",
                         "boosters/combo_extender", "boosters/double_coins", "hud/button_cupcake",
                         "hud/button_candy",    "boosters/more_customers", "boosters/second_chance"};
    rewards.gemSprite = "hud/icon_gem";
    rewards.coinSprite = "hud/icon_coins";
    rewards.energySprite = "lives/heart_unlimited";
}

}  // namespace

void BuildEventMapScene(engine::Scene&) {
    BuildPersistentManagers();  // when the event map is the first scene of the run
    engine::Engine& world = engine::Engine::Current();
    auto* map = world.CreateObject("Map")->AddComponent<MapUserInterfaceHandler>();
    // The same constant this scene is registered under, so the map handler and the engine agree on
    // the name.
    map->selectedMapName = GCC::CurrentActiveEventName;
    map->tablesComingSoon = false;
    SceneObject* managers = world.CreateObject("EventManagers");
    auto* levels = managers->AddComponent<LevelAndItemUpgradeManagerOfEvent>();
    auto* rewards = managers->AddComponent<EventRewardManager>();
    // Both managers get the same pointer, so they read one level list.
    const RestLevels* eventLevels = LevelLibrary::Instance().Levels(kEventTableScene);
    levels->eventTableSceneName = kEventTableScene;
    levels->restSo = eventLevels;
    // The three components hold handles to each other. These links are made before any widget
    // exists, because the panel builders below take the components by reference.
    levels->mapUserInterfaceHandler = engine::Ref<MapUserInterfaceHandler>(map);
    levels->eventRewardManager = engine::Ref<EventRewardManager>(rewards);
    rewards->eventRestLevelData = eventLevels;
    rewards->mapUserInterfaceHandler = engine::Ref<MapUserInterfaceHandler>(map);
    rewards->levelManager = engine::Ref<LevelAndItemUpgradeManagerOfEvent>(levels);

    SceneObject* canvas = Canvas();
    // The first child of the canvas, so everything built later is drawn over it.
    Picture("Winter", canvas, Vec2{}, Vec2{1920.0f, 1080.0f}, "event/winter_map");
    WhiteText(PhraseLabel("Title", canvas, Vec2{0.0f, 330.0f}, Vec2{900.0f, 110.0f}, "Christmas Event", 72.0f, true));

    engine::Button* back = SpriteButton("BackButton", canvas, Vec2{-860.0f, 460.0f}, Vec2{120.0f, 120.0f}, "menu/button_round");
    Picture("Icon", &back->Object(), Vec2{0.0f, 3.0f}, Vec2{76.0f, 76.0f}, "menu/icon_back");
    back->AddPersistentListener(levels, &LevelAndItemUpgradeManagerOfEvent::GoBackToMapScreen);
    KeyShortcut(*back, engine::InputAction::Back);

    // As large as the canvas and centred on it, so the counters inside can use canvas coordinates.
    SceneObject* top = Node("TopBar", canvas, Vec2{}, Vec2{1920.0f, 1080.0f});
    SceneObject* coins = nullptr;
    SceneObject* gems = nullptr;
    // Counter sets `coins` during this call, so the coinCounter handle below has to be made
    // afterwards; the same holds for the gems.
    map->coinDisplay = engine::Ref<engine::Text>(Counter("Coins", top, Vec2{-40.0f, 462.0f}, "hud/icon_coins", coins));
    map->gemDisplay = engine::Ref<engine::Text>(Counter("Gems", top, Vec2{300.0f, 462.0f}, "hud/icon_gem", gems));
    map->coinCounter = engine::Ref<SceneObject>(coins);
    map->gemCounter = engine::Ref<SceneObject>(gems);
    rewards->coinCounter = map->coinCounter;
    rewards->gemCounter = map->gemCounter;

    // The play button on the cabin's door: the number of the next level.
    engine::Button* playButton =
        SpriteButton("EventPlayButton", canvas, Vec2{0.0f, -300.0f}, Vec2{260.0f, 260.0f}, "event/play_button");
    levels->levelNoTxtOnPlayBtn = engine::Ref<engine::Text>(
        WhiteText(PlainLabel("Number", &playButton->Object(), Vec2{0.0f, -10.0f}, Vec2{200.0f, 120.0f}, "01", 96.0f, true)));
    playButton->AddPersistentListener(levels, &LevelAndItemUpgradeManagerOfEvent::OpenLevelDialoguePanel);

    // One backdrop for the level dialogue and the completed panel. It is built after the counters
    // and the play button, so it covers them when shown.
    SceneObject* backdrop = PopupBackdrop("MapBackdrop", *canvas);
    map->keyDialogue = engine::Ref<SceneObject>(backdrop);
    BuildLevelDialogue(backdrop, *map, *levels);
    BuildCompletedPanel(backdrop, *map, *rewards);

    // Built after the backdrop, so the lives counter would be drawn over open dialogues; the two
    // moves below put that right.
    LivesDisplay lives = BuildLivesDisplay(*canvas, Vec2{-470.0f, 455.0f});
    levels->energyPopUp = engine::Ref<SceneObject>(lives.popUp);
    rewards->energyCounter = engine::Ref<SceneObject>(canvas->Find("Lives"));
    // The popup goes to the end, above the backdrop and its dialogues. What is built after this
    // line still lies over it.
    if (SceneObject* popUp = lives.popUp) popUp->SetAsLastSibling();
    // Puts the counter directly under the backdrop: with the backdrop at 5 and the counter at 6,
    // the counter takes 5 and the backdrop moves up to 6.
    if (SceneObject* counter = canvas->Find("Lives")) counter->SetSiblingIndex(backdrop->SiblingIndex());

    BuildSurprisePanel(*canvas, *rewards);

    // A full-screen image with zero alpha and an InputBlocker, so it stops clicks without being
    // seen. It must stay the last child built to lie over the panels, and it is inactive until the
    // map handler needs it.
    SceneObject* blocker = Node("StopClicker", canvas, Vec2{}, Vec2{1920.0f, 1080.0f});
    blocker->AddComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    blocker->AddComponent<engine::InputBlocker>();
    blocker->SetActive(false);
    map->stopClickerPanel = engine::Ref<SceneObject>(blocker);
    map->toastHost = engine::Ref<SceneObject>(canvas);
}

void RegisterEventMapScene(engine::Engine& world) { world.RegisterScene(GCC::CurrentActiveEventName, BuildEventMapScene); }
