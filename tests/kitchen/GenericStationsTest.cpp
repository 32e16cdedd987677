// The generic station classes on their own, with tiny stand-in restaurants:
// the start order, machines that make several items, the fluid loop, and the
// hub and bin with parts missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "events/GameEventController.h"
#include "kitchen/AnimationJuiceFilling.h"
#include "kitchen/CookingItem.h"
#include "kitchen/GameStoveController.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/ItemsAddons.h"
#include "kitchen/PlateController.h"
#include "kitchen/ProductController.h"
#include "kitchen/ReadyToDeliverHolder.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/ReadyToServeItemMaker.h"
#include "kitchen/RedyMadeServeItemControler.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/Stove.h"
#include "world/GameTestWorld.h"

namespace kitchentest {
namespace {

// One log shared by the recording stations below, kept in call order. It outlives a single test,
// so the setup empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Like the other recording classes, it replaces the refresh without calling the base, so the log
// entry is all that a refresh leaves behind.
class RecordingPlates : public PlateController {
    ENGINE_COMPONENT(RecordingPlates)
public:
    void RefreshPlateCondition() override { Calls().push_back("plates"); }
};
class RecordingStoves : public GameStoveController {
    ENGINE_COMPONENT(RecordingStoves)
public:
    void ChangeStovesCondition() override { Calls().push_back("stoves"); }
};
class RecordingSource : public ClickItem {
    ENGINE_COMPONENT(RecordingSource)
public:
    void RefreshItemCondition() override { Calls().push_back("sources"); }
};
class RecordingHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(RecordingHolder)
public:
    void UpdateHolderState() override { Calls().push_back("holders"); }
};

// Holders taken by the first-free rule.
class FirstFreeHolders : public RedyMadeServeItemControler {
    ENGINE_COMPONENT(FirstFreeHolders)
public:
    // Goes through the container in list order and hands the item to the first holder that still
    // exists, is free and is unlocked. When none qualifies the item's whole object is destroyed,
    // so no portion is left without a place.
    void KeepItemOnHolder(ReadyToServeItem* item) override {
        for (const auto& ref : container)
            if (auto* holder = ref.Get(); holder && holder->isHolderFree && holder->isHolderUnlock) {
                DoTaskAfterItemKeepIContaner(item, holder);
                return;
            }
        engine::Engine::Current().Destroy(item->Owner());
    }
};

// Any cooking item to the first free stove.
class AnyStove : public GameStoveController {
    ENGINE_COMPONENT(AnyStove)
public:
    void MoveCookingItemOnStoves(CookingItem* item) override {
        // The leading colons are needed: the base class has a member called Stove, which hides the
        // type of that name inside this class.
        if (auto* stove = FirstFreeStoveOf<::Stove>()) {
            stove->KeepItemOnStove(item);
            return;
        }
        // Reached only when no stove was free; the item would otherwise stay in the scene with
        // nowhere to cook.
        engine::Engine::Current().Destroy(item->Owner());
    }
};

// Deriving from the owner type is what lets a test subscribe it to an event with a member
// function.
struct EventCounter : GameEventOwner {
    int count = 0;
    void Count() { ++count; }
};

class GenericStationsTest : public testsupport::GameTestWorld {
protected:
    // Static state is cleared before the engine exists, so the hub and whatever a test adds start
    // from default values.
    void SetUp() override {
        engine::Log::SetEcho(false);
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
        Calls().clear();
        world = std::make_unique<engine::Engine>();
        root = world->CreateObject("Kitchen");
        restaurant = world->CreateObject("Hub", root)->AddComponent<RestaurantController>();
    }
    void TearDown() override {
        // The world goes first: anything its components change in the static state while being
        // destroyed is wiped by the resets that follow.
        world.reset();
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
    }
    // A null parent puts the object directly under the root. The fixed size gives pictures added
    // to it an area that a tap can hit.
    engine::SceneObject* Make(const std::string& name, engine::Vec2 at = {}, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = world->CreateObject(name, parent ? parent : root);
        o->localPosition = at;
        o->size = {100.0f, 100.0f};
        return o;
    }
    engine::Image* TapImage(engine::SceneObject* o) {
        auto* image = o->AddComponent<engine::Image>();
        image->raycastTarget = true;
        return image;
    }
    void Seconds(float s) { world->RunFor(s); }

    // Owns the whole scene. The two pointers below are borrowed from it and are valid only until
    // it is reset.
    std::unique_ptr<engine::Engine> world;
    engine::SceneObject* root = nullptr;
    RestaurantController* restaurant = nullptr;
};

TEST_F(GenericStationsTest, StartRestaurantRefreshesPlatesThenStovesThenSourcesThenHolders) {
    engine::SceneObject* hub = &restaurant->Object();
    auto* holders = hub->AddComponent<RedyMadeServeItemControler>();
    auto* products = hub->AddComponent<ProductController>();
    auto* stoves = hub->AddComponent<RecordingStoves>();
    auto* plates = hub->AddComponent<RecordingPlates>();
    products->clickItems = {Make("Source")->AddComponent<RecordingSource>()};
    holders->container = {Make("Holder")->AddComponent<RecordingHolder>()};
    // The hub finds its stations through these four pointers. They are set in a different order
    // from the expected one, so the order in the log has to come from the hub itself.
    restaurant->PreparedServiceAdministrator = holders;
    restaurant->restaurantProductController = products;
    restaurant->gameStoveController = stoves;
    restaurant->restuarantPlateController = plates;
    restaurant->StartRestaurant();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"plates", "stoves", "sources", "holders"}));
}

TEST_F(GenericStationsTest, HubWithoutItsStationsDropsCopiesAndNobodyTakesADish) {
    // None of the hub's station pointers is set in this test. Each item is checked right after its
    // call, before a frame runs.
    auto* crape = Make("Crape")->AddComponent<CookingItem>();
    restaurant->MoveItemToStove(crape);
    EXPECT_TRUE(crape->IsDestroyed());
    auto* topping = Make("Topping")->AddComponent<ItemsAddons>();
    restaurant->MoveAddOnToPlate(topping);
    EXPECT_TRUE(topping->IsDestroyed());
    auto* cup = Make("Cup")->AddComponent<ReadyToServeItem>();
    restaurant->KeepItemOnHolder(cup);
    EXPECT_TRUE(cup->IsDestroyed());
    auto* cooked = Make("Cooked")->AddComponent<CookingItem>();
    // Unlike the three calls above, this one must leave the item alone: it is the cooked item
    // itself, and destroying it would lose the player's work.
    restaurant->KeepRestMainItemOnPlate(cooked);
    EXPECT_FALSE(cooked->IsDestroyed()) << "a head item nobody takes stays where it is";
    EXPECT_FALSE(restaurant->DeliverItemToCustomer(&cooked->Object(), InsideGameRewardOnCompletingGoals::nullAch));
}

TEST_F(GenericStationsTest, StoveWithoutATimerPictureCooksAndBurnsOnTime) {
    auto* stoves = restaurant->Object().AddComponent<AnyStove>();
    restaurant->gameStoveController = stoves;
    auto* stove = Make("Pan", {300.0f, 0.0f})->AddComponent<Stove>();
    stove->CookingDuration = 2.0f;
    stove->combustionDuration = 3.0f;
    stoves->Stove = {stove};
    // The stove's unlocked state is worked out here, so this has to come before the tap; a locked
    // stove would not take the egg.
    stoves->ChangeStovesCondition();
    ASSERT_TRUE(stove->isOvenIsUnlock);

    engine::SceneObject* sourceObject = Make("Egg", {-300.0f, 0.0f});
    auto* source = sourceObject->AddComponent<CookingItem>();
    source->thisItemImage = TapImage(sourceObject);
    // The tap travels from the source through the hub to the stove controller above. The egg is
    // then read from the stove, since that is the item whose timers matter.
    ASSERT_TRUE(world->TapObject(sourceObject));
    CookingItem* egg = stove->cookingItem.Get();
    ASSERT_NE(egg, nullptr);
    // Cooking time counts from arrival, not from the tap. After arrival the checks fall at 1.9 and
    // 2.1 seconds around the 2 second cooking time, then at 4.9 and 5.2 around burning, which is
    // due at 2 + 3 = 5.
    Seconds(Stove::kArrivalSeconds + 1.9f);
    EXPECT_FALSE(egg->isCooked);
    Seconds(0.2f);
    EXPECT_TRUE(egg->isCooked);
    Seconds(2.8f);
    EXPECT_FALSE(egg->isBurn);
    Seconds(0.3f);
    EXPECT_TRUE(egg->isBurn);
}

TEST_F(GenericStationsTest, MachineMakingSeveralItemsDestroysThoseNoHolderTakes) {
    auto* holders = restaurant->Object().AddComponent<FirstFreeHolders>();
    restaurant->PreparedServiceAdministrator = holders;
    std::vector<ReadyToDeliverHolder*> spots;
    for (int i = 0; i < 3; ++i) {
        auto* holder = Make("Spot" + std::to_string(i), {200.0f * i, -200.0f})->AddComponent<ReadyToDeliverHolder>();
        // Unlock number 3 is above the upgrade number 2, so the third spot stays locked; the first
        // two need 0 and open.
        holder->unlockNo = i == 2 ? 3 : 0;  // the third spot needs more upgrades
        holder->upgradeNo = 2;
        holders->container.emplace_back(holder);
        spots.push_back(holder);
    }
    // Turns the numbers into locked and unlocked spots. It must run before the machine finishes,
    // because the holders' rule looks at the unlocked flag.
    holders->ChangeContainerCondition();
    ASSERT_FALSE(spots[2]->isHolderUnlock);

    engine::SceneObject* machineObject = Make("Fryer");
    auto* template_ = Make("Portion", {}, machineObject)->AddComponent<ReadyToServeItem>();
    // The template is only there to be copied, so it is switched off. It remains a child of the
    // machine and is counted as such at the end.
    template_->Object().SetActive(false);
    auto* machine = machineObject->AddComponent<ReadyToServeItemMaker>();
    machine->readyMadeServeItem = template_;
    machine->oneItemDevlivery = false;
    // With single delivery off, an upgrade number of 2 makes three portions per run, one more than
    // the two open spots can take.
    machine->advanceNumber = 2;
    machine->durationToMake = 1.0f;
    template_->itemMaker = machine;
    world->Step(1.0f / 60.0f);  // the machine refreshes and starts when it first runs
    ASSERT_TRUE(machine->isMachineIsStart);
    // Just past the one second of work, so the run has ended and its portions have been handed
    // out.
    Seconds(1.05f);
    EXPECT_FALSE(machine->isMachineIsStart);
    EXPECT_EQ(spots[0]->Object().ChildCount(), 1u);
    EXPECT_EQ(spots[1]->Object().ChildCount(), 1u);
    EXPECT_EQ(spots[2]->Object().ChildCount(), 0u);
    // A destroyed object leaves its parent's list when a frame runs, so one is stepped before the
    // machine's children are counted.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(machineObject->ChildCount(), 1u) << "the third portion was destroyed; only the template is left";
    // Only portions that found a spot are listed as ready; the destroyed one must not be offered
    // to a customer.
    EXPECT_EQ(restaurant->inventoryReadyforService.size(), 2u);
}

TEST_F(GenericStationsTest, MachineBelowItsUpgradeIsHiddenAndMakesNothing) {
    engine::SceneObject* machineObject = Make("Blender");
    auto* machine = machineObject->AddComponent<ReadyToServeItemMaker>();
    // Nothing in this test raises the machine's upgrade, so an unlock number of 1 stays out of its
    // reach.
    machine->itemUnlockNumber = 1;
    // The machine checks its upgrade when it first runs, so it hides itself only after this step.
    world->Step(1.0f / 60.0f);
    EXPECT_FALSE(machineObject->ActiveSelf());
    EXPECT_FALSE(machine->isMachineIsStart);
}

TEST_F(GenericStationsTest, FluidLoopStepsBothFrameListsAndStopsWhenDisabled) {
    engine::SceneObject* machine = Make("Juicer");
    // Kept off while it is put together, so that switching it on starts the loop with its pictures
    // and both lists already set.
    machine->SetActive(false);
    auto* fluid = Make("Fluid", {}, machine)->AddComponent<engine::Image>();
    auto* light = Make("Light", {}, machine)->AddComponent<engine::Image>();
    auto* loop = machine->AddComponent<AnimationJuiceFilling>();
    loop->imageFluid = fluid;
    loop->imageFluidLight = light;
    loop->imageFluidSPs = {"f0", "f1", "f2"};
    loop->imageFluidLightSps = {"l0", "l1", "l2"};
    machine->SetActive(true);
    EXPECT_TRUE(loop->animationStart);
    // The first change shows the second frame because the loop starts on the first. The third
    // entry covers the wrap from the last frame to the first, and the fourth shows that the loop
    // goes on after it.
    const std::vector<std::pair<std::string, std::string>> expected = {{"f1", "l1"}, {"f2", "l2"}, {"f0", "l0"}, {"f1", "l1"}};
    for (const auto& [f, l] : expected) {
        Seconds(0.3f);
        EXPECT_EQ(fluid->sprite, f);
        EXPECT_EQ(light->sprite, l);
    }
    machine->SetActive(false);
    EXPECT_FALSE(loop->animationStart);
    machine->SetActive(true);
    // The loop was stopped on f1, so one more step would give f2 if it simply carried on. Getting
    // f1 again shows that the index was reset.
    Seconds(0.31f);
    EXPECT_EQ(fluid->sprite, "f1") << "enabling again starts from the first frame";
}

TEST_F(GenericStationsTest, FluidLoopWithUnequalFrameListsLogsAndStaysStill) {
    // Opened before the machine is switched on, so that a complaint made at that moment is caught.
    engine::Log::Capture log;
    engine::SceneObject* machine = Make("Juicer");
    machine->SetActive(false);
    auto* fluid = Make("Fluid", {}, machine)->AddComponent<engine::Image>();
    auto* loop = machine->AddComponent<AnimationJuiceFilling>();
    loop->imageFluid = fluid;
    // Two frames against one: the lists are stepped together, so the second fluid frame would have
    // no light frame to go with it.
    loop->imageFluidSPs = {"f0", "f1"};
    loop->imageFluidLightSps = {"l0"};
    machine->SetActive(true);
    Seconds(1.0f);
    EXPECT_EQ(fluid->sprite, "");
    // A full second passes, enough for several steps of 0.3, yet there is one message: the loop
    // complains once, not at each step.
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(GenericStationsTest, BinlessKitchenStillCountsAThrow) {
    GameConstentController::dontTreshItemIfSideIsActive = true;
    EventCounter trashed;
    GameEventController::trashItem.Subscribe(&trashed, &EventCounter::Count);
    auto* bin = Make("Trash")->AddComponent<ItemTreshController>();
    // Adding the component makes it the shared instance, which is checked before anything is
    // thrown.
    ASSERT_EQ(ItemTreshController::instance, bin);
    // Capture starts once the bin exists, so the two messages counted below come from the throws.
    engine::Log::Capture log;
    engine::SceneObject* burnt = Make("Burnt");
    bin->ThrowItemToDisbin(burnt);
    // The repeated throw adds a second message but does not raise the event again, so one burnt
    // dish is counted once.
    bin->ThrowItemToDisbin(burnt);
    EXPECT_EQ(trashed.count, 1);
    EXPECT_EQ(log.Count(), 2u);
    // Gives the destroyed copies the frame they need to leave the root's list before it is
    // counted.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(root->ChildCount(), 3u) << "hub, bin and the original; the copies are gone";
}

}  // namespace
}  // namespace kitchentest
