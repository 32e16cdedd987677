/*
 * Builds the customer side of a level in code: seats, off-counter points, a combo meter, a pool of
 * hidden characters and a layer for dishes in flight. BuildCustomerCounter adds the controller
 * first and then hands it each object as it is made. For every accepted name it calls
 * BuildCharacter, which wires one User to its own child objects in the same way. Nobody moves or
 * orders here; the result is an object tree and the pointers into it. Creation order matters,
 * because later siblings are drawn over earlier ones.
 */
#include "scenes/CustomerCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/User.h"
#include "level/UserController.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Counter layout, in canvas units from the parent's centre (y up).
constexpr float kSeatY = 15.0f;
// Seats stand 440 units apart, mirrored about the centre. The seat loop in BuildCustomerCounter
// has its own bound of 4, so a change in the number of entries must be made there too.
constexpr float kSeatX[] = {-660.0f, -220.0f, 220.0f, 660.0f};
// A 260 wide character centred at 1120 begins at 990, which is 30 units beyond the edge of a 1920
// wide canvas (960), so it stands fully out of view.
constexpr float kEntryX = 1120.0f;
// The root, the body and all six state pictures share this size, so switching states does not
// shift or resize the figure.
const Vec2 kCharacterSize{260.0f, 420.0f};

// The six animation states, in the order of User::AnimationState.
const char* const kStates[] = {"walk_in", "waiting", "angry", "angry_out", "happy", "happy_out"};

// The position is relative to the parent's centre. Markers such as seats and entry points leave
// the size at its default, since only their position is used.
SceneObject* Node(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size = {}) {
    SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    return object;
}

engine::Image* Picture(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                       const std::string& sprite) {
    SceneObject* object = Node(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

// Returns its argument, so that a template or effect can be created, hidden and stored in one
// assignment.
SceneObject* Hidden(SceneObject* object) {
    object->SetActive(false);
    return object;
}

// Creates one customer as a root with a User, and stores every child that the User has to show,
// fill or copy in its fields. The root is switched off last, so the character comes back hidden
// with its inner parts already in their starting state.
User* BuildCharacter(SceneObject* pool, const std::string& name, bool leavesRight, bool male) {
    SceneObject* root = Node(name, pool, Vec2{kEntryX, kSeatY}, kCharacterSize);
    auto* user = root->AddComponent<User>();
    user->IsAdmi = male;
    user->UserArriveFrmLeftSideOFRest = leavesRight;

    SceneObject* body = Node("Body", root, Vec2{}, kCharacterSize);
    user->userAnimator = body;
    // The pictures are appended in the order of kStates, so index 0 is walk_in and index 5 is
    // happy_out; reordering the names would show the wrong state. Sprite names are put together
    // from both parts, for example customers/ana_walk_in. Each picture starts switched off, so the
    // body shows nothing until a state is turned on.
    for (const char* state : kStates) {
        engine::Image* image = Picture(state, body, Vec2{}, kCharacterSize, "customers/" + name + "_" + state);
        user->UserAnimationList.emplace_back(&image->Object());
        image->Object().SetActive(false);
    }

    // The figure's top is at 210, half of 420. The bar is 34 high and centred at 235, so it starts
    // at 218, just above the head.
    engine::Image* barBack = Picture("PatienceBar", root, Vec2{0.0f, 235.0f}, Vec2{220.0f, 34.0f}, "order/patience_back");
    engine::Image* fill = Picture("Fill", &barBack->Object(), Vec2{}, Vec2{220.0f, 34.0f}, "order/patience_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 1.0f;
    user->userWaitingBar = fill;

    engine::Image* box = Picture("OrderBox", root, Vec2{0.0f, 325.0f}, Vec2{380.0f, 160.0f}, "order/order_box");
    // The box is hidden by a zero scale, not by deactivating it, so it stays an active object that
    // can be scaled up.
    box->Object().localScale = {0.0f, 0.0f};
    user->UserOrderContainer = &box->Object();
    user->userorderTemplate = Hidden(&Picture("SlotTemplate", &box->Object(), Vec2{0.0f, 10.0f}, Vec2{110.0f, 110.0f},
                                              "order/order_slot")
                                          ->Object());
    user->dishServeTickMark =
        Hidden(&Picture("TickTemplate", &box->Object(), Vec2{}, Vec2{90.0f, 90.0f}, "order/check_mark")->Object());
    user->orderPictureTemplate =
        Hidden(&Picture("PictureTemplate", &box->Object(), Vec2{}, Vec2{100.0f, 100.0f}, "")->Object());
    // Slots are 110 wide and 120 apart. One slot needs 110, two need 230 and three need 350, which
    // fit the box widths 150, 270 and 380 of the looks below.
    user->orderSlotSpacing = Vec2{120.0f, 0.0f};
    user->orderBoxLooks = {{"order/order_box_1", 150.0f}, {"order/order_box_2", 270.0f}, {"order/order_box", 380.0f}};

    user->DestinationIcons =
        Hidden(&Picture("LikeIcon", root, Vec2{175.0f, 385.0f}, Vec2{72.0f, 72.0f}, "order/like_icon")->Object());
    // The three combo badges share one position, so only one of them can be shown at a time
    // without overlap.
    user->threeCombo =
        Hidden(&Picture("ThreeCombo", root, Vec2{-170.0f, 300.0f}, Vec2{130.0f, 130.0f}, "order/combo_3")->Object());
    user->fourCombo4 =
        Hidden(&Picture("FourCombo", root, Vec2{-170.0f, 300.0f}, Vec2{130.0f, 130.0f}, "order/combo_4")->Object());
    user->FiveCombo =
        Hidden(&Picture("FiveCombo", root, Vec2{-170.0f, 300.0f}, Vec2{130.0f, 130.0f}, "order/combo_5")->Object());
    user->coinsEffects =
        Hidden(&Picture("CoinsEffect", root, Vec2{0.0f, 300.0f}, Vec2{160.0f, 120.0f}, "order/coins_burst")->Object());
    user->heartEffects =
        Hidden(&Picture("HeartsEffect", root, Vec2{0.0f, 300.0f}, Vec2{160.0f, 120.0f}, "order/hearts_burst")->Object());
    user->sweetCake = Hidden(&Picture("Cupcake", root, Vec2{}, Vec2{96.0f, 96.0f}, "order/cupcake")->Object());
    // Both markers are children of the customer and move along with it. The path runs from 420
    // below its centre up to 235, the height of the patience bar.
    user->sweetCakeStartPos = Node("CupcakeStart", root, Vec2{0.0f, -420.0f});
    user->sweetCakeEndPos = Node("CupcakeEnd", root, Vec2{0.0f, 235.0f});

    // Waits hidden in the pool until the customer flow seats it.
    root->SetActive(false);
    return user;
}

}  // namespace

const std::vector<std::string>& CustomerCharacterNames() {
    static const std::vector<std::string> names = {"ana", "ben", "kofi", "mei", "raj", "lola"};
    return names;
}

UserController* BuildCustomerCounter(SceneObject& parent, const CustomerCounterSetup& setup) {
    // Stays open until the function returns, so the controller's hooks do not run while its seats,
    // meter and users are still being filled in.
    engine::HookBatch batch;
    SceneObject* customers = Node("Customers", &parent, Vec2{}, parent.size);
    auto* controller = customers->AddComponent<UserController>();
    controller->customerWaitTimeOnTable = setup.patienceSeconds;
    controller->targetImageOnTopUI = setup.hudTargetIcon;

    for (int i = 0; i < 4; ++i)
        controller->userPosOnRest.emplace_back(Node("Seat" + std::to_string(i), customers, Vec2{kSeatX[i], kSeatY}));
    controller->userOutOfRestLeftPos = Node("EntryLeft", customers, Vec2{-kEntryX, kSeatY});
    controller->userOutOfResRightPos = Node("EntryRight", customers, Vec2{kEntryX, kSeatY});

    // The combo meter: the clock and its fill bar, with its name on the bar.
    // It stands low on the left, at the counter's height, where no customer
    // walks; the level scene puts it on the counter (see BreakFastResScene).
    SceneObject* meter = Node("ComboMeter", customers, Vec2{-755.0f, -130.0f}, Vec2{360.0f, 120.0f});
    SceneObject* clockObject =
        &Picture("ComboClock", meter, Vec2{-125.0f, 8.0f}, Vec2{100.0f, 114.0f}, "order/combo_clock_back")->Object();
    engine::Image* face = Picture("Face", clockObject, Vec2{}, Vec2{100.0f, 114.0f}, "order/combo_clock");
    // An empty radial fill hides the face, leaving the back picture of the same size visible.
    face->fillMethod = engine::FillMethod::Radial360;
    face->fillAmount = 0.0f;
    controller->comboClock = face;
    controller->comboClockSprite = {"order/combo_clock", "order/combo_clock_ext"};
    engine::Image* fillBack =
        Picture("ComboFill", meter, Vec2{60.0f, 0.0f}, Vec2{240.0f, 52.0f}, "order/combo_bar_back");
    engine::Image* comboFill = Picture("Fill", &fillBack->Object(), Vec2{}, Vec2{240.0f, 52.0f}, "order/combo_bar_fill");
    comboFill->fillMethod = engine::FillMethod::Horizontal;
    comboFill->fillAmount = 0.0f;
    controller->comboFillImage = comboFill;
    controller->comboFillSprite = {"order/combo_bar_fill", "order/combo_bar_fill_ext"};
    // Created after Fill, so the word stays readable on top of the growing bar.
    SceneObject* labelObject = Node("Label", &fillBack->Object(), Vec2{0.0f, 2.0f}, Vec2{220.0f, 44.0f});
    auto* label = labelObject->AddComponent<engine::Text>();
    label->text = engine::Localisation::Translate("Combo");
    label->fontSize = 32.0f;
    label->bold = true;
    label->color = engine::Color::White();
    label->outline = true;

    SceneObject* pool = Node("Pool", customers, Vec2{}, parent.size);
    // Both branches are const references to a vector, so nothing is copied here.
    const std::vector<std::string>& wanted = setup.characters.empty() ? CustomerCharacterNames() : setup.characters;
    const auto& known = CustomerCharacterNames();
    int placed = 0;
    for (const std::string& name : wanted) {
        // An unknown name is logged and skipped without raising placed, so the sides keep
        // alternating: with ana, an unknown name and ben, ana gets true and ben false. Only
        // membership is checked, so a name listed twice is built twice.
        const auto it = std::find(known.begin(), known.end(), name);
        if (it == known.end()) {
            engine::Log::Write("CustomerCounter: no customer character named " + name);
            continue;
        }
        // Characters leave by alternate sides; the men's voices are the male ones.
        const bool male = name == "ben" || name == "kofi" || name == "raj";
        controller->users.emplace_back(BuildCharacter(pool, name, placed % 2 == 0, male));
        ++placed;
    }

    // Served dishes fly on top of everything else of the counter.
    controller->parentOfServeItem = Node("ServedDishes", customers, Vec2{}, parent.size);
    return controller;
}
