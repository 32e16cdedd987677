/*
 * Builds small scenes, turns them into a JSON dump and checks what it says about objects, clock,
 * preferences, log and game sections. Objects sit in one flat array in the dump, so the tests
 * mostly reach them by path through Entry. A dump is a snapshot, and later changes to the world
 * show only after another Dump::Build. The engine tests share the automation fixture, whose folder
 * receives the written file.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "AutomationFixture.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using automationtest::AutomationTest;
using engine::Dump;
using nlohmann::json;

namespace {

// Returns the first entry with this path, or null. The pointer leads into `dump`, so it must not
// be used after that dump is reassigned or destroyed.
const json* Entry(const json& dump, const std::string& path) {
    for (const auto& entry : dump["objects"])
        if (entry["path"] == path) return &entry;
    return nullptr;
}

}  // namespace

using DumpTest = AutomationTest;

// The expected order is depth first: a parent, then its children in the order they were created,
// then the next sibling. Inactive objects are listed too.
TEST_F(DumpTest, EveryObjectIsDescribedInDrawOrder) {
    engine::SceneObject* canvas = world->CreateObject("Canvas");
    canvas->size = {1920, 1080};
    engine::SceneObject* panel = world->CreateObject("Panel", canvas);
    panel->localPosition = {100, 50};
    panel->localScale = {2, 2};
    panel->size = {200, 100};
    auto* image = panel->AddComponent<engine::Image>();
    image->sprite = "ui/panel";
    image->color = engine::Color::FromHex("#5BBF4A80");
    image->fillMethod = engine::FillMethod::Radial360;
    image->fillAmount = 0.75f;
    engine::SceneObject* button = world->CreateObject("Button", panel);
    button->localPosition = {10, 0};
    button->size = {50, 20};
    // The panel's image leaves raycastTarget alone and this one sets it, which is what separates
    // the two tapTarget values checked below.
    button->AddComponent<engine::Image>()->raycastTarget = true;
    button->AddComponent<engine::Button>()->interactable = false;
    button->AddComponent<engine::Text>()->text = "Crêpe — déjà";
    engine::SceneObject* hidden = world->CreateObject("Hidden", canvas);
    world->CreateObject("Inside", hidden);
    // Only the parent is switched off. "Inside" keeps activeSelf true but reads as inactive in the
    // hierarchy.
    hidden->SetActive(false);
    world->CreateObject("Blocker", canvas)->AddComponent<engine::InputBlocker>();

    const json dump = Dump::Build(*world);
    std::vector<std::string> paths;
    for (const auto& entry : dump["objects"]) paths.push_back(entry["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Panel", "Canvas/Panel/Button", "Canvas/Hidden",
                                               "Canvas/Hidden/Inside", "Canvas/Blocker"}));

    const json& p = *Entry(dump, "Canvas/Panel");
    // World y grows upward and canvas y downward. The panel's centre is therefore (960 + 100, 540
    // - 50) = (1060, 490), and taking off half of 400x200 gives the corner (860, 390).
    EXPECT_EQ(p["position"], (json{{"x", 100.0}, {"y", 50.0}}));
    // Size is reported before scaling; the scale of 2 shows only in canvasRect.
    EXPECT_EQ(p["size"], (json{{"x", 200.0}, {"y", 100.0}}));
    EXPECT_EQ(p["scale"], (json{{"x", 2.0}, {"y", 2.0}}));
    // Drawn 400x200 around (100, 50): canvas top-left at (860, 390).
    EXPECT_EQ(p["canvasRect"], (json{{"x", 860.0}, {"y", 390.0}, {"width", 400.0}, {"height", 200.0}}));
    EXPECT_EQ(p["sprite"], "ui/panel");
    EXPECT_EQ(p["color"], "#5BBF4A80");
    EXPECT_EQ(p["fillMethod"], "Radial360");
    EXPECT_EQ(p["fillAmount"], 0.75);
    EXPECT_EQ(p["tapTarget"], false);
    EXPECT_EQ(p["components"], json::array({"Image"}));
    // Fields of components the object does not have are left out, not written as null.
    EXPECT_FALSE(p.contains("text"));
    EXPECT_FALSE(p.contains("interactable"));

    const json& b = *Entry(dump, "Canvas/Panel/Button");
    // The local offset (10, 0) doubles to (20, 0) under the panel's scale, and adding the panel's
    // (100, 50) gives (120, 50).
    EXPECT_EQ(b["position"], (json{{"x", 120.0}, {"y", 50.0}})) << "world position under a scaled parent";
    EXPECT_EQ(b["text"], "Crêpe — déjà");
    EXPECT_EQ(b["interactable"], false);
    EXPECT_EQ(b["tapTarget"], true);
    EXPECT_EQ(b["handlesTaps"], true);
    EXPECT_EQ(b["components"], json::array({"Image", "Button", "Text"}));

    const json& inside = *Entry(dump, "Canvas/Hidden/Inside");
    EXPECT_EQ(inside["activeSelf"], true);
    EXPECT_EQ(inside["activeInHierarchy"], false);
    EXPECT_EQ((*Entry(dump, "Canvas/Hidden"))["activeSelf"], false);
    EXPECT_EQ((*Entry(dump, "Canvas/Blocker"))["blocksInput"], true);
    EXPECT_EQ(inside["scene"], "Untitled");
}

// Three steps of 0.5 make 1.5 seconds unscaled, and none scaled at a time scale of 0. The frame
// count still rises to 3, so frames do not depend on play running.
TEST_F(DumpTest, ClockScenesPreferencesAndLogAreIncluded) {
    world->RegisterScene("Kitchen", [](engine::Scene&) { engine::Engine::Current().CreateObject("Stove"); });
    world->LoadSceneNow("Kitchen");
    world->SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i) world->Step(0.5f);
    engine::DevicePreferences::SetInt("Music", 1);
    engine::DevicePreferences::SetString("Language", "French");
    engine::Log::Write("a line worth keeping");

    const json dump = Dump::Build(*world);
    EXPECT_EQ(dump["frameCount"], 3);
    EXPECT_EQ(dump["time"], 0.0) << "play stopped: scaled time stands still";
    EXPECT_EQ(dump["unscaledTime"], 1.5);
    EXPECT_EQ(dump["timeScale"], 0.0);
    EXPECT_EQ(dump["hasFocus"], true);
    EXPECT_EQ(dump["scenes"], json::array({"Kitchen"}));
    EXPECT_EQ(dump["preferences"]["int"]["Music"], 1);
    EXPECT_EQ(dump["preferences"]["string"]["Language"], "French");
    // The line is searched for because the log may hold other lines as well.
    EXPECT_NE(std::find(dump["log"].begin(), dump["log"].end(), "a line worth keeping"), dump["log"].end());
    EXPECT_EQ((*Entry(dump, "Stove"))["scene"], "Kitchen");
}

// The counter shows that each Build calls the section's function exactly once: 10 coins on the
// first dump, 20 on the second. A function that throws gets its message under "error" in its own
// section, and the other section stays intact.
TEST_F(DumpTest, SectionsComeFromTheGameAndNeverBreakTheDump) {
    int builds = 0;
    Dump::AddSection("playState", [&builds] {
        ++builds;
        return json{{"coins", 10 * builds}};
    });
    Dump::AddSection("broken", []() -> json { throw std::runtime_error("store not loaded"); });
    json dump = Dump::Build(*world);
    EXPECT_EQ(dump["sections"]["playState"]["coins"], 10);
    EXPECT_EQ(dump["sections"]["broken"]["error"], "store not loaded");
    dump = Dump::Build(*world);
    EXPECT_EQ(dump["sections"]["playState"]["coins"], 20) << "built afresh for every dump";

    // Adding a section under a taken name replaces the old function. Comparing the whole object
    // below also shows that "broken" is gone.
    Dump::AddSection("playState", [] { return json{{"coins", 1}}; });
    Dump::RemoveSection("broken");
    dump = Dump::Build(*world);
    EXPECT_EQ(dump["sections"], (json{{"playState", {{"coins", 1}}}}));
}

TEST_F(DumpTest, WrittenFileIsTheSameJson) {
    // The byte FF never occurs in valid UTF-8, and the JSON library by default throws when asked
    // to write such text. The file must come out readable anyway; what becomes of the byte itself
    // is left open.
    world->CreateObject("Label")->AddComponent<engine::Text>()->text = std::string("bad \xFF byte");
    const json dump = Dump::Build(*world);
    std::string error;
    ASSERT_TRUE(Dump::Write(dump, File("dump.json"), error)) << error;
    std::ifstream in(File("dump.json"));
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON yields a discarded value, which the next line turns into a
    // normal test failure.
    const json back = json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(back.is_discarded());
    EXPECT_EQ(back["objects"][0]["path"], "Label");
    EXPECT_NE(back["objects"][0]["text"].get<std::string>().find("bad"), std::string::npos);

    // Write does not create missing folders; it fails and names the path in the error.
    EXPECT_FALSE(Dump::Write(dump, File("no/such/folder/dump.json"), error));
    EXPECT_NE(error.find("no/such/folder/dump.json"), std::string::npos);
}

TEST(DumpColorTest, ColoursReadAsHex) {
    EXPECT_EQ(Dump::ColorText(engine::Color::FromHex("#5BBF4A")), "#5BBF4AFF");
    EXPECT_EQ(Dump::ColorText(engine::Color::Clear()), "#FFFFFF00");
    EXPECT_EQ(Dump::ColorText({2.0f, -1.0f, 0.5f, 1.0f}), "#FF0080FF") << "clamped";
}
