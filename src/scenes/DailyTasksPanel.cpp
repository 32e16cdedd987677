/*
 * Builds the daily tasks popup as a tree of scene objects and hands the parts that change at run
 * time to a DaytoDayTasksCoordinator. The coordinator is created first, because the cards, the
 * close button and the chest bind to it while they are being built. Clicks go from the buttons to
 * the coordinator, which reaches the widgets back through the fields filled here, either its own
 * or those of a ChallengeCard. Rewards leave the panel through the flyReward callback, which sends
 * icons across the canvas.
 */
#include "scenes/DailyTasksPanel.h"

#include <string>

#include "daily/ChallengeCard.h"
#include "daily/DaytoDayTasksCoordinator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/DailyRewardFlights.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");

// Returns its argument, so it can wrap a label call inside an assignment; White works the same
// way.
engine::Text* Dark(engine::Text* text) {
    text->color = kDarkText;
    return text;
}

engine::Text* White(engine::Text* text) {
    text->color = Color::White();
    text->outline = true;
    return text;
}

// Makes two pictures of the same place and size, the fill after the back so that it lies on top.
// Just the fill is returned, since its fillAmount is what changes later; it starts at 0, an empty
// bar.
engine::Image* Bar(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
    Picture(name + "Back", parent, position, size, "ui/bar_back");
    engine::Image* fill = Picture(name, parent, position, size, "ui/bar_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    return fill;
}

// `index` names the card, picks its row in the default assignments and is what its buttons pass to
// the coordinator. It must lie in 0 to kTasks - 1 and match the card's position in
// aListOfAgendaCards.
ChallengeCard* BuildCard(SceneObject& tasks, int index, Vec2 at, DaytoDayTasksCoordinator& coordinator) {
    engine::Image* back = Picture("Task" + std::to_string(index), &tasks, at, Vec2{700.0f, 250.0f}, "daily/task_card");
    SceneObject* card = &back->Object();
    auto* widgets = card->AddComponent<ChallengeCard>();

    // Until the day's tasks are known the card shows a task of the pool.
    const DailyAssignment shown = DefaultDailyAssignments()[static_cast<size_t>(index)];
    engine::Text* name = Dark(PlainLabel("Title", card, Vec2{-90.0f, 80.0f}, Vec2{480.0f, 56.0f},
                                         engine::Localisation::Translate(shown.agendaName), 40.0f, true));
    name->align = engine::TextAlign::Left;
    // The title may shrink from 40 to 30 for a long translation. The detail below has its floor at
    // its own size of 30, so it has no room to shrink.
    name->minFontSize = 30.0f;
    widgets->agendaName = name;
    engine::Text* detail = Dark(PlainLabel("Detail", card, Vec2{-90.0f, 16.0f}, Vec2{480.0f, 72.0f},
                                           engine::Localisation::Translate(shown.agendaDetail), 30.0f, false));
    detail->align = engine::TextAlign::Left;
    detail->minFontSize = 30.0f;
    widgets->agendaDretail = detail;
    // The bottom row, left to right: bar, progress, replace, and a claim
    // button wide enough for its caption in every language.
    widgets->loadingBar = Bar("Bar", card, Vec2{-240.0f, -52.0f}, Vec2{180.0f, 36.0f});
    // Right-aligned against the left-aligned total, so the two read as one figure: this box runs
    // from -140 to -50 and the total's from -50 to 20. Move them together.
    engine::Text* progress = Dark(PlainLabel("Progress", card, Vec2{-95.0f, -52.0f}, Vec2{90.0f, 44.0f}, "", 32.0f, true));
    progress->align = engine::TextAlign::Right;
    widgets->obtainValue = progress;
    engine::Text* total = Dark(PlainLabel("Total", card, Vec2{-15.0f, -52.0f}, Vec2{70.0f, 44.0f}, "", 32.0f, true));
    total->align = engine::TextAlign::Left;
    widgets->totalAmount = total;

    Picture("Reward", card, Vec2{258.0f, 80.0f}, Vec2{64.0f, 64.0f}, "hud/icon_gem");
    engine::Text* amount = Dark(PlainLabel("RewardAmount", card, Vec2{318.0f, 80.0f}, Vec2{50.0f, 44.0f}, "", 34.0f, true));
    amount->align = engine::TextAlign::Left;
    widgets->bonusAmount = amount;

    // Covers x 60 to 340, the same ground as the replace and claim buttons, so the mark and the
    // Buttons node are not meant to show together. It starts hidden, with the buttons showing.
    SceneObject* done = Node("Done", card, Vec2{200.0f, -55.0f}, Vec2{280.0f, 90.0f});
    Picture("Check", done, Vec2{-100.0f, 0.0f}, Vec2{64.0f, 64.0f}, "menu/check_mark");
    Dark(PhraseLabel("Label", done, Vec2{40.0f, 0.0f}, Vec2{200.0f, 60.0f}, "Done", 38.0f, true));
    done->SetActive(false);
    widgets->taskCompletedMessage = done;

    // Holds both buttons, so one SetActive hides the pair. It has the card's size and centre,
    // which lets its children use card coordinates.
    SceneObject* buttons = Node("Buttons", card, Vec2{0.0f, 0.0f}, Vec2{700.0f, 250.0f});
    widgets->controlPanelForButtons = buttons;
    const Vec2 collectSize{200.0f, 80.0f};
    engine::Button* collect = SpriteButton("Collect", buttons, Vec2{235.0f, -55.0f}, collectSize, "popup/button_green");
    widgets->collectButtonTxt = White(PlainLabel("Label", &collect->Object(), Vec2{0.0f, kCaptionRise},
                                                 CaptionSize(collectSize), engine::Localisation::Translate("Go"), 40.0f, true));
    // The listeners keep a handle instead of a pointer: if the coordinator is gone when a click
    // comes, Get() gives null and the click does nothing.
    engine::Ref<DaytoDayTasksCoordinator> owner(&coordinator);
    collect->AddListener([owner, index] {
        if (auto* c = owner.Get()) c->RedeemRewards(index);
    });

    engine::Button* replace =
        SpriteButton("Replace", buttons, Vec2{80.0f, -55.0f}, Vec2{96.0f, 64.0f}, "daily/button_replace");
    replace->AddListener([owner, index] {
        if (auto* c = owner.Get()) c->ReloadAgendaFromButtons(index);
    });
    widgets->reloadButton = &replace->Object();
    // The gem price and the video icon are two faces of one button and overlap in its middle, so
    // one must be hidden when the other shows. The gem face is the one shown at first.
    SceneObject* gems = Node("Gems", &replace->Object(), Vec2{0.0f, 0.0f}, Vec2{96.0f, 64.0f});
    Picture("Icon", gems, Vec2{-20.0f, 0.0f}, Vec2{40.0f, 40.0f}, "hud/icon_gem");
    White(PlainLabel("Price", gems, Vec2{18.0f, 0.0f}, Vec2{40.0f, 44.0f},
                     std::to_string(DaytoDayTasksCoordinator::kReplaceGems), 32.0f, true));
    widgets->relaodDiamindIcons = gems;
    SceneObject* ad = &Picture("Ad", &replace->Object(), Vec2{0.0f, 0.0f}, Vec2{60.0f, 44.0f}, "popup/ad_video")->Object();
    ad->SetActive(false);
    widgets->relaodAdIcons = ad;
    return widgets;
}

}  // namespace

// Without a `mapButton` the badge and padlock fields stay unset and the caller has to open the
// panel through the returned handle.
engine::Ref<DaytoDayTasksCoordinator> BuildDailyTasksPanel(SceneObject& canvas, engine::Button* mapButton) {
    // The coordinator sits on an object of its own beside the popup, so hiding the popup does not
    // deactivate it.
    SceneObject* coordinatorObject = engine::Engine::Current().CreateObject("DaytoDayTasksCoordinator", &canvas);
    auto* coordinator = coordinatorObject->AddComponent<DaytoDayTasksCoordinator>();

    SceneObject* popUp = PopupBackdrop("DailyTasksPopUp", canvas);
    SceneObject* panel = &Picture("Panel", popUp, Vec2{0.0f, 0.0f}, Vec2{1560.0f, 920.0f}, "daily/panel_tasks")->Object();
    Dark(PhraseLabel("Title", panel, Vec2{-120.0f, 395.0f}, Vec2{800.0f, 90.0f}, "Daily tasks", 60.0f, true));
    Dark(PhraseLabel("NewTasks", panel, Vec2{450.0f, 415.0f}, Vec2{360.0f, 44.0f}, "New tasks in", 30.0f, false));
    coordinator->timetickerText = Dark(PlainLabel("Timer", panel, Vec2{450.0f, 370.0f}, Vec2{360.0f, 50.0f}, "", 40.0f, true));

    engine::Button* close = SpriteButton("Close", panel, Vec2{720.0f, 400.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    close->AddPersistentListener(coordinator, &DaytoDayTasksCoordinator::DismissDilayAgenda);
    KeyShortcut(*close, engine::InputAction::Back);

    SceneObject* tasks = Node("Tasks", panel, Vec2{0.0f, 0.0f}, Vec2{1560.0f, 920.0f});
    // A two by two grid: cards 700 wide at x -365 and 365 leave 30 between them, and cards 250
    // high at y 190 and -80 leave 20. There must be kTasks places; if that constant grew, the
    // extra entries would be default Vec2 values and those cards would lie on each other.
    const Vec2 places[DaytoDayTasksCoordinator::kTasks] = {
        {-365.0f, 190.0f}, {365.0f, 190.0f}, {-365.0f, -80.0f}, {365.0f, -80.0f}};
    for (int i = 0; i < DaytoDayTasksCoordinator::kTasks; ++i)
        coordinator->aListOfAgendaCards.emplace_back(BuildCard(*tasks, i, places[i], *coordinator));
    coordinator->agendaDetailPopUp = tasks;

    Dark(PhraseLabel("ClaimsLabel", panel, Vec2{-280.0f, -270.0f}, Vec2{900.0f, 50.0f}, "Claim three tasks to open the chest",
                     32.0f, false));
    coordinator->dailyAgendaloadingBar = Bar("ClaimsBar", panel, Vec2{-280.0f, -330.0f}, Vec2{900.0f, 50.0f});

    engine::Button* gift = SpriteButton("Gift", panel, Vec2{450.0f, -320.0f}, Vec2{200.0f, 180.0f}, "daily/gift_chest");
    gift->AddPersistentListener(coordinator, &DaytoDayTasksCoordinator::RedeemGiftBonus);
    coordinator->giftAraButton = gift;
    // The glow is a plain picture laid over the chest, although the field is called a button; the
    // click listener is on the chest itself.
    SceneObject* open = &Picture("Open", &gift->Object(), Vec2{0.0f, 0.0f}, Vec2{200.0f, 180.0f}, "daily/gift_chest_glow")->Object();
    open->SetActive(false);
    coordinator->getBonusButton = open;

    // Reaches up over the lower right card (its top is at -115, the card's bottom at -205), so it
    // has to be built after the cards to be drawn over them.
    SceneObject* info = &Picture("GiftInfo", panel, Vec2{400.0f, -170.0f}, Vec2{560.0f, 110.0f}, "popup/toast")->Object();
    White(PhraseLabel("Label", info, Vec2{0.0f, 0.0f}, Vec2{520.0f, 90.0f}, "Claim three tasks first", 34.0f, true));
    info->SetActive(false);
    coordinator->giftInfoPopUp = info;

    coordinator->dailyTaskPanel = popUp;
    // The claims and the gift fly to the map's counters.
    engine::Ref<SceneObject> canvasRef(&canvas);
    // Passes Fly's result back, so the coordinator learns how long the icons take to land.
    coordinator->flyReward = [canvasRef](RewardKind kind, int amount, const std::string& sprite, SceneObject* from) {
        return dailyflights::Fly(canvasRef.Get(), kind, amount, sprite, from);
    };

    if (mapButton) {
        SceneObject* badge =
            &Picture("Badge", &mapButton->Object(), Vec2{48.0f, 48.0f}, Vec2{48.0f, 48.0f}, "daily/badge")->Object();
        badge->SetActive(false);
        coordinator->warningIndicato = badge;
        // Unlike the badge, the padlock is left visible, so the button looks locked until the
        // coordinator changes it.
        SceneObject* locked =
            &Picture("Locked", &mapButton->Object(), Vec2{40.0f, -40.0f}, Vec2{64.0f, 64.0f}, "daily/padlock")->Object();
        coordinator->LockedContentPopUp = locked;
        engine::Ref<DaytoDayTasksCoordinator> owner(coordinator);
        // No level check here: whether the panel may open is left to Open().
        mapButton->AddListener([owner] {
            if (auto* c = owner.Get()) c->Open();
        });
    }
    return engine::Ref<DaytoDayTasksCoordinator>(coordinator);
}
