/*
 * Lays out the main menu's cloud panels and wires them to a PlayFab_MainMenuUI, which does the
 * work. The progress selection and the two notices share one backdrop and start hidden. The value
 * texts are built empty, and their pointers are handed to the component to fill. Control comes
 * back through the buttons: those of the selection call the component's methods directly, while
 * each notice passes its own object to ClosePanel.
 */
#include "scenes/CloudPanels.h"

#include <string>

#include "cloud/CloudSync.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "ui/PlayFab_MainMenuUI.h"

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");
const Vec2 kSelectionSize{1500.0f, 880.0f};
const Vec2 kNoticeSize{1000.0f, 560.0f};

// Returns its argument, so a label can be coloured inside the expression that builds it.
engine::Text* Dark(engine::Text* text) {
    text->color = kDarkText;
    return text;
}

// One column: its heading, then a row for each value (the texts are filled
// when the panel opens).
struct Column {
    // Only carries the pointers from BuildColumn to the wiring in BuildCloudPanels; the texts
    // themselves sit on objects under the column.
    engine::Text *gems, *coins, *tableLevel, *map, *date;
};
// Both columns use the same row names, so a row is told apart by its parent, "Device" or "Cloud".
Column BuildColumn(SceneObject* panel, const std::string& name, float x, const std::string& icon,
                   const std::string& headingKey) {
    SceneObject* column = Node(name, panel, Vec2{x, 0.0f}, Vec2{680.0f, 560.0f});
    Picture("Icon", column, Vec2{-250.0f, 215.0f}, Vec2{96.0f, 96.0f}, icon);
    engine::Text* heading = Dark(PhraseLabel("Heading", column, Vec2{50.0f, 215.0f}, Vec2{480.0f, 90.0f}, headingKey, 48.0f, true));
    heading->align = engine::TextAlign::Left;
    Column built{};
    auto row = [&](const std::string& rowName, float y, const std::string& rowIcon, float fontSize) {
        if (!rowIcon.empty()) Picture(rowName + "Icon", column, Vec2{-250.0f, y}, Vec2{72.0f, 72.0f}, rowIcon);
        // The right edge stays at 300 and only the left one moves. With an icon the text starts at
        // -190, is 490 wide and centred at 55; without one it starts at -290, is 590 wide and
        // centred at 5.
        const float left = rowIcon.empty() ? -290.0f : -190.0f;
        const float width = 300.0f - left;
        engine::Text* text = Dark(PlainLabel(rowName, column, Vec2{left + width / 2.0f, y}, Vec2{width, 70.0f}, "", fontSize, rowIcon.empty() ? false : true));
        text->align = engine::TextAlign::Left;
        return text;
    };
    built.gems = row("Gems", 100.0f, "hud/icon_gem", 46.0f);
    built.coins = row("Coins", 15.0f, "hud/icon_coins", 46.0f);
    built.tableLevel = row("TableLevel", -75.0f, "", 38.0f);
    built.map = row("Map", -150.0f, "", 38.0f);
    built.date = row("Date", -225.0f, "", 38.0f);
    return built;
}

// A notice with an icon, a title, a line of text and an OK button that closes it.
SceneObject* Notice(SceneObject* backdrop, const std::string& name, const std::string& icon, const std::string& titleKey,
                    const std::string& lineKey, engine::Text** line, PlayFab_MainMenuUI& panel) {
    // The background picture's object is the notice itself: the parent of all its parts, and what
    // is shown, hidden and returned.
    SceneObject* notice = &Picture(name, backdrop, Vec2{0.0f, 0.0f}, kNoticeSize, "cloud/panel_notice")->Object();
    notice->SetActive(false);
    Picture("Icon", notice, Vec2{0.0f, 175.0f}, Vec2{120.0f, 120.0f}, icon);
    Dark(PhraseLabel("Title", notice, Vec2{0.0f, 60.0f}, Vec2{880.0f, 90.0f}, titleKey, 56.0f, true));
    engine::Text* text = Dark(PhraseLabel("Line", notice, Vec2{0.0f, -60.0f}, Vec2{860.0f, 140.0f}, lineKey, 38.0f, false));
    // `line` may be null, for a notice whose text the caller does not need again.
    if (line) *line = text;
    engine::Button* ok = SpriteButton("OkButton", notice, Vec2{0.0f, -200.0f}, Vec2{320.0f, 110.0f}, "settings/button_yes", "OK");
    // OK is the only button, so both keys press it.
    KeyShortcut(*ok, engine::InputAction::Back);
    KeyShortcut(*ok, engine::InputAction::Submit);
    // The listener holds handles and checks the component before use, so it does nothing once that
    // is gone.
    Ref<PlayFab_MainMenuUI> self(&panel);
    Ref<SceneObject> noticeRef(notice);
    ok->AddListener([self, noticeRef] {
        if (auto* ui = self.Get()) ui->ClosePanel(noticeRef.Get());
    });
    return notice;
}

}  // namespace

PlayFab_MainMenuUI* BuildCloudPanels(SceneObject& canvas) {
    // Placed on the canvas and not under the backdrop, so it can be shown while the backdrop is
    // hidden.
    engine::Text* fetching = Dark(PhraseLabel("FetchingLine", &canvas, Vec2{0.0f, -470.0f}, Vec2{1200.0f, 60.0f},
                                              "Fetching your saved progress...", 38.0f, true));
    // Replaces the dark colour set by Dark: this line has no light panel behind it, so it is white
    // with an outline.
    fetching->color = Color::White();
    fetching->outline = true;
    fetching->Object().SetActive(false);

    // On an object that is always shown, so it runs while every panel is hidden.
    auto* ui = Node("CloudAccountUI", &canvas, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f})->AddComponent<PlayFab_MainMenuUI>();
    SceneObject* backdrop = PopupBackdrop("CloudBackdrop", canvas);
    // Read once, here: CloudSync must already have its instance when this function runs, as a
    // later one would not reach this field.
    ui->account = CloudSync::instance;
    ui->mainDialogue = backdrop;
    ui->fetchDataTxt = &fetching->Object();

    SceneObject* selection =
        &Picture("ProgressSelection", backdrop, Vec2{0.0f, 0.0f}, kSelectionSize, "cloud/panel_selection")->Object();
    selection->SetActive(false);
    Dark(PhraseLabel("Title", selection, Vec2{0.0f, 345.0f}, Vec2{1200.0f, 100.0f}, "Which progress do you keep?", 60.0f, true));
    // Each column is 680 wide, so at -370 and 370 they span -710 to -30 and 30 to 710: a gap of 60
    // between them, inside the panel's 750 to each side.
    const Column device = BuildColumn(selection, "Device", -370.0f, "cloud/icon_device", "This device");
    const Column cloud = BuildColumn(selection, "Cloud", 370.0f, "cloud/icon_cloud", "Cloud copy");
    // The fields come in device and server pairs, and the cloud column feeds the server ones. A
    // mix-up here would show one copy's figures above the button that keeps the other.
    ui->gemsDevice = device.gems;
    ui->coinDevice = device.coins;
    ui->tableLevelNoDevice = device.tableLevel;
    ui->mapNameDevice = device.map;
    ui->dateDevice = device.date;
    ui->gemsServer = cloud.gems;
    ui->coinServer = cloud.coins;
    ui->tableLevelNoServer = cloud.tableLevel;
    ui->mapNameServer = cloud.map;
    ui->dateServer = cloud.date;
    // Centred under its column by the same x of -370, as the cloud button is at 370; move a column
    // and its button together.
    engine::Button* keepDevice = SpriteButton("DeviceButton", selection, Vec2{-370.0f, -355.0f}, Vec2{500.0f, 110.0f},
                                              "settings/button_yes", "Keep this device");
    keepDevice->AddPersistentListener(ui, &PlayFab_MainMenuUI::DeviceDataSelected);
    engine::Button* useCloud = SpriteButton("CloudButton", selection, Vec2{370.0f, -355.0f}, Vec2{500.0f, 110.0f},
                                            "settings/button_yes", "Use the cloud copy");
    useCloud->AddPersistentListener(ui, &PlayFab_MainMenuUI::CloudDataSelected);
    engine::Button* close = SpriteButton("CloseButton", selection, Vec2{kSelectionSize.x / 2.0f - 45.0f, kSelectionSize.y / 2.0f - 45.0f},
                                         Vec2{100.0f, 100.0f}, "settings/button_close");
    close->AddPersistentListener(ui, &PlayFab_MainMenuUI::CloseProgressPanel);
    // Unlike in the notices, only Back gets a shortcut: neither of the two choices is bound to a
    // key here.
    KeyShortcut(*close, engine::InputAction::Back);
    ui->ProgressSelectionPanel = selection;

    ui->ProgressWarningPanel = Notice(backdrop, "ProgressWarning", "cloud/icon_warning", "The cloud copy cannot be read",
                                      "Your progress on this device is kept.", nullptr, *ui);
    // Notice returns the panel's object, so the text comes back through this pointer.
    engine::Text* noInternetLine = nullptr;
    ui->noInternetDialogue = Notice(backdrop, "NoInternet", "cloud/icon_no_connection", "No connection",
                                    "The cloud folder cannot be reached. Your progress stays on this device.",
                                    &noInternetLine, *ui);
    ui->noInternetPanelDesTxt = noInternetLine;
    return ui;
}
