/*
 * Builds a JSON picture of the running game and writes it to a file. Build takes the frame figures
 * from the engine, walks the object trees into one flat list with an entry from DescribeObject for
 * each object, then adds the preferences, the log and the registered sections. The sections live
 * in one table shared by the whole process, and their builders run during Build. Making a dump
 * also has an effect on the game's files: preferences that have not been saved yet are saved
 * first, because they are read back from their file.
 */
#include "engine/automation/Dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The table is created on first use, so a section can be registered even while other static
// objects are being set up. The map sorts by name, so the order of registration does not show in a
// dump.
std::map<std::string, std::function<nlohmann::json()>>& Sections() {
    static std::map<std::string, std::function<nlohmann::json()>> sections;
    return sections;
}

// Rounded so that dumps compare cleanly and read easily.
double Round(double v) {
    // JSON has no NaN or infinity; a zero keeps the field a number.
    if (!std::isfinite(v)) return 0.0;
    // Three decimals: 1.23456 becomes 1234.56, rounds to 1235 and gives 1.235.
    return std::round(v * 1000.0) / 1000.0;
}
// Half a pixel: drawn bounds come from font measures in whole pixels.
constexpr float kScreenSlack = 0.5f;
nlohmann::json Xy(Vec2 v) { return {{"x", Round(v.x)}, {"y", Round(v.y)}}; }

// There is no default case, so compilers can warn when a new fill method has no name here; a value
// without a case reads "None".
const char* FillName(FillMethod method) {
    switch (method) {
        case FillMethod::Horizontal: return "Horizontal";
        case FillMethod::Vertical: return "Vertical";
        case FillMethod::Radial360: return "Radial360";
        case FillMethod::None: break;
    }
    return "None";
}

const char* AlignName(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return "Left";
        case TextAlign::Right: return "Right";
        case TextAlign::Center: break;
    }
    return "Center";
}

nlohmann::json Preferences() {
    // The store keeps no list of its own keys; its file does, once it is up to date.
    DevicePreferences::SaveIfDirty();
    // Must stand between the save and the read, so that the file read below already holds the
    // values just saved.
    DevicePreferences::WaitForWrites();
    std::string text;
    // A file that cannot be read, such as one not yet written, gives an empty object, so
    // "preferences" is still there to query.
    if (!AtomicFile::ReadWhole(DevicePreferences::FilePath(), text)) return nlohmann::json::object();
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, and the
    // rest of the dump survives with an error entry in this place.
    nlohmann::json prefs = nlohmann::json::parse(text, nullptr, false);
    if (prefs.is_discarded()) return {{"error", "the preferences file is not valid JSON"}};
    return prefs;
}

// Adds the object before its children, so a parent comes ahead of everything below it. Nothing is
// filtered: inactive objects are listed too, and their entries say so.
void Describe(const SceneObject& object, const std::string& scene, nlohmann::json& out) {
    nlohmann::json entry = Dump::DescribeObject(object);
    entry["scene"] = scene;
    out.push_back(std::move(entry));
    for (const auto& child : object.Children()) Describe(*child, scene, out);
}

}  // namespace

std::string Dump::ColorText(const Color& c) {
    // The clamp keeps each channel within two hex digits, so the text is 9 characters and fits the
    // buffer. Halves round up: 0.5 gives 127.5, then 128, written as 80.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    return text;
}

// The transform, component list and tap target are written for every object; the image, text,
// button, slider and scroll keys appear only when the object has that component, so a query for
// one can find no key.
nlohmann::json Dump::DescribeObject(const SceneObject& object) {
    nlohmann::json entry;
    entry["path"] = object.Path();
    entry["name"] = object.name;
    entry["activeSelf"] = object.ActiveSelf();
    entry["activeInHierarchy"] = object.ActiveInHierarchy();
    entry["position"] = Xy(object.WorldPosition());
    entry["localPosition"] = Xy(object.localPosition);
    entry["size"] = Xy(object.size);
    entry["scale"] = Xy(object.WorldScale());
    entry["rotation"] = Round(object.rotation);
    Vec2 bottomLeft, worldSize;
    object.WorldRect(bottomLeft, worldSize);
    // Where a player would tap: canvas pixels, top-left origin (as `tap X Y` takes them).
    const Vec2 topLeft = Engine::WorldToCanvas({bottomLeft.x, bottomLeft.y + worldSize.y});
    // The point converted above is the top left corner, bottom left plus height, because world y
    // grows upwards. Width and height are taken over unconverted: one world unit counts as one
    // canvas pixel.
    entry["canvasRect"] = {{"x", Round(topLeft.x)},
                           {"y", Round(topLeft.y)},
                           {"width", Round(worldSize.x)},
                           {"height", Round(worldSize.y)}};

    nlohmann::json components = nlohmann::json::array();
    bool tapTarget = false;
    bool blocksInput = false;
    bool handlesTaps = false;
    for (const auto& c : object.Components()) {
        // A destroyed component can still be in the object's list; it is left out entirely.
        if (c->IsDestroyed()) continue;
        components.push_back(c->TypeName());
        // A disabled component is still listed by name, but adds nothing to the three flags.
        if (!c->enabled) continue;
        tapTarget = tapTarget || c->IsTapTarget();
        blocksInput = blocksInput || c->BlocksInput();
        handlesTaps = handlesTaps || c->HandlesTaps();
    }
    entry["components"] = std::move(components);
    entry["tapTarget"] = tapTarget;
    // These two keys are written only when true, so a missing key means false; "tapTarget" is
    // written either way.
    if (blocksInput) entry["blocksInput"] = true;
    if (handlesTaps) entry["handlesTaps"] = true;

    if (const Image* image = object.GetComponent<Image>()) {
        entry["sprite"] = image->sprite;
        entry["color"] = ColorText(image->color);
        entry["fillMethod"] = FillName(image->fillMethod);
        entry["fillAmount"] = Round(image->fillAmount);
        entry["fillOrigin"] = image->fillOrigin;
        // The image's other fields are written without a look at `enabled`, so this key is what
        // tells whether it is switched on.
        entry["imageEnabled"] = image->enabled;
    }
    if (const Text* text = object.GetComponent<Text>()) {
        entry["text"] = text->text;
        entry["fontSize"] = Round(text->fontSize);
        entry["textColor"] = ColorText(text->color);
        entry["bold"] = text->bold;
        entry["align"] = AlignName(text->align);
        // The lines as drawn: their size, and whether they stay inside their
        // rectangle and the screen.
        const TextLayout& layout = text->Layout();
        Vec2 drawnBottomLeft, drawnSize;
        text->DrawnWorldRect(drawnBottomLeft, drawnSize);
        const Vec2 drawnTopLeft = Engine::WorldToCanvas({drawnBottomLeft.x, drawnBottomLeft.y + drawnSize.y});
        // An empty text draws nothing, so it counts as fitting and as on screen wherever its
        // rectangle lies.
        const bool empty = text->text.empty();
        // A scroll view shows part of its list by design: its texts are cut at its edges, not the screen's.
        bool inScrollView = false;
        // The search starts at the parent and stops at the first scroll view that clips; one on
        // the object itself does not count.
        for (const SceneObject* o = object.Parent(); o && !inScrollView; o = o->Parent())
            if (const ScrollView* scroll = o->GetComponent<ScrollView>(); scroll && scroll->clipContent) inScrollView = true;
        // The slack applies at all four edges: a left edge at -0.4 still counts as on screen, one
        // at -0.6 does not.
        const bool onScreen = empty || inScrollView || (drawnTopLeft.x >= -kScreenSlack && drawnTopLeft.y >= -kScreenSlack &&
                                        drawnTopLeft.x + drawnSize.x <= Engine::kCanvasWidth + kScreenSlack &&
                                        drawnTopLeft.y + drawnSize.y <= Engine::kCanvasHeight + kScreenSlack);
        entry["textBounds"] = {{"x", Round(drawnTopLeft.x)},
                               {"y", Round(drawnTopLeft.y)},
                               {"width", Round(drawnSize.x)},
                               {"height", Round(drawnSize.y)}};
        // The size the player sees: the layout's size times the scale of the
        // text and its parents (a popup drawn at 0.7 shows 40 px text at 28).
        float scale = 1.0f;
        // Multiplies the vertical scales from the object up to its root: 40 px text at 0.5 in a
        // panel at 0.7 gives 14. The absolute value keeps a mirrored parent from making the size
        // negative.
        for (const SceneObject* o = &object; o; o = o->Parent()) scale *= std::fabs(o->localScale.y);
        entry["drawnFontSize"] = Round(layout.fontSize * scale);
        entry["textLines"] = layout.lines.size();
        entry["textFits"] = empty || layout.fits;
        entry["textOnScreen"] = onScreen;
    }
    if (const Button* button = object.GetComponent<Button>()) {
        entry["interactable"] = button->interactable;
        entry["buttonState"] = Button::StateName(button->CurrentState());
        entry["feedbackScale"] = Round(button->FeedbackScale());
    }
    if (const Slider* slider = object.GetComponent<Slider>()) {
        entry["value"] = Round(slider->Value());
        entry["sliderInteractable"] = slider->interactable;
    }
    if (const ScrollView* scroll = object.GetComponent<ScrollView>()) entry["scrollPosition"] = Xy(scroll->NormalizedPosition());
    return entry;
}

nlohmann::json Dump::Build(const Engine& world) {
    const Time& time = world.GetTime();
    nlohmann::json dump;
    dump["frameCount"] = time.frameCount;
    dump["time"] = Round(time.time);
    dump["unscaledTime"] = Round(time.unscaledTime);
    dump["timeScale"] = Round(time.timeScale);
    dump["hasFocus"] = world.HasFocus();
    nlohmann::json scenes = nlohmann::json::array();
    for (const auto& scene : world.LoadedScenes()) scenes.push_back(scene->Name());
    dump["scenes"] = std::move(scenes);

    nlohmann::json objects = nlohmann::json::array();
    // The roots themselves get no entry, only what is below them. Objects under a root that
    // belongs to no scene have an empty scene name.
    world.ForEachRoot([&](SceneObject& root) {
        const Scene* scene = root.OwningScene();
        const std::string sceneName = scene ? scene->Name() : std::string();
        for (const auto& child : root.Children()) Describe(*child, sceneName, objects);
    });
    dump["objects"] = std::move(objects);
    dump["preferences"] = Preferences();
    dump["log"] = Log::Lines();

    nlohmann::json sections = nlohmann::json::object();
    for (const auto& [name, build] : Sections()) {
        try {
            // A section registered with an empty function becomes null. The try block is inside
            // the loop, so one section that throws does not cost the others.
            sections[name] = build ? build() : nlohmann::json();
        } catch (const std::exception& e) {
            sections[name] = {{"error", e.what()}};
        }
    }
    dump["sections"] = std::move(sections);
    return dump;
}

void Dump::AddSection(const std::string& name, std::function<nlohmann::json()> build) {
    // Assigning through the index is what makes a second registration under the same name replace
    // the first.
    Sections()[name] = std::move(build);
}

void Dump::RemoveSection(const std::string& name) { Sections().erase(name); }

void Dump::ClearSections() { Sections().clear(); }

bool Dump::Write(const nlohmann::json& dump, const std::string& path, std::string& error) {
    // Texts from the game may hold broken UTF-8; replace it rather than fail.
    const std::string text = dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string cause;
    // The reason goes into a local first, so the caller's `error` changes only when the write
    // fails.
    if (!AtomicFile::WriteAtomically(path, text, cause)) {
        error = cause;  // "could not write <path>: <reason>"
        return false;
    }
    return true;
}

}  // namespace engine
