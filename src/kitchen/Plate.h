#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "kitchen/ClickServeItem.h"

namespace engine {
class SceneObject;
}
class CookingItem;
class ItemsAddons;
class ServeItem;

// One assembly slot: a head item from a stove and up to four add-ons. Every
// arrival is compared with the restaurant's recipes; a match gives the plate
// that dish's identity and puts it on the ready list. A tap offers the plate
// to the customers; DiscardModeValue taps within 0.15 s throw it away.
//
// RefreshPlateCondition runs when the restaurant starts, after the
// restaurant's plate class has set advanceNumber. The auto-serve delay and the
// multi-tap window are routines of this component.
class Plate : public ClickServeItem {
    ENGINE_COMPONENT(Plate)
public:
    static constexpr float kMultiTapWindow = 0.15f;
    static constexpr float kAutoServeDelay = 0.1f;

    // Plate upgrade level at which this plate becomes usable.
    int levelToUnlock = 0;
    // Stays true; occupancy is told by the slot flags below.
    bool isEmpty = true;
    bool isplateIsAbleToUse = false;
    bool isHeadItemIsKeepInPlate = false;
    bool isOneAddOneIskeepInPlate = false;
    bool isTwoAddOnKeepInPlate = false;
    bool isThreeAddOnKeepInPlate = false;
    bool isFourAddOnKeepInPlate = false;
    // Scene-object name of the first add-on placed.
    std::string nameOfAddedAddone;
    // Placed items are parented here.
    engine::Ref<engine::SceneObject> parentOfItem;
    // Titles of the items on the plate in arrival order.
    std::vector<std::string> platesProdcuctList;
    engine::Ref<engine::SceneObject> plateItems;
    engine::Ref<engine::SceneObject> clonePlate;
    // Multi-tap counting window.
    bool itemClicked = false;
    int clickedItemNo = 0;

    void OnTap() override;
    void DeliverOrderToCustomer() override;
    void ItemServeActions() override {}

    // The offer with pulse and sound swapped; true when a customer took it.
    virtual bool ServePlateFromStove();
    virtual void DeliverPlateToUser();
    virtual void TreshPlates();
    virtual void DoPlateEmpty();
    virtual void MoveHeadItemPlate(CookingItem* item);
    virtual void ScalePLate(engine::SceneObject* item);
    virtual void Keep_First_AddOn_InPlate(ItemsAddons* item);
    virtual void Keep_Second_AddOn_InPlate(ItemsAddons* item);
    virtual void Keep_Three_AddOn_InPlate(ItemsAddons* item);
    virtual void Keep_Four_AddOn_InPlate(ItemsAddons* item);
    virtual void PlaceAddOnInPlate(ItemsAddons* item);
    // Restaurant plate classes compare the contents with their recipes here.
    virtual void GanaratePlatesServingIDS(const std::string& itemName);
    virtual void RefreshPlateCondition();
    // Builds the recipe lists (appends; runs once per restaurant start).
    virtual void SettingPlatesAndTheirPossibleCombinitionIDS() {}

    // One recipe: the titles a plate must hold (in any order) and the dish
    // they make. The titles point into the plate's own recipe lists.
    struct Recipe {
        const std::vector<std::string>* titles = nullptr;
        const ServeItem* dish = nullptr;
    };
    // The plate's recipes in the order they are tested; empty for a plate
    // that knows none. The bot reads them to know what a plate can become.
    virtual std::vector<Recipe> Recipes() const { return {}; }
    virtual void CounteItemClicks();

    // True when both lists have the same length and every title of
    // possibleIDs occurs in plateID; order does not matter.
    static bool IDComparator(const std::vector<std::string>& plateID, const std::vector<std::string>& possibleIDs);
    // A copy of the plate at its place, named "ToastPlate".
    engine::SceneObject* SendPlateCloneT();

protected:
    // The common end of a recipe match: ready list, then the auto-serve delay.
    void OnRecipeMatched();
    // Records `itemName` (an empty title is a decorative copy and ends
    // recognition), then gives the plate the dish of the first of Recipes()
    // its contents match and runs OnRecipeMatched; no match changes nothing.
    void RecordAndMatch(const std::string& itemName);
    engine::Routine AutoServeAfterDelay();
    engine::Routine MultiTapWindow();
    // Scales `target` to `peak` (0.1 s, InBack) and back to `rest` (0.1 s,
    // OutBack). A pulse started while one runs on the same target restarts
    // from the first one's rest scale, so quick taps never make it grow.
    void Pulse(engine::SceneObject* target, engine::Vec2 rest, engine::Vec2 peak);
    // The multi-tap discard count: 2 or 3.
    static int DiscardTaps();

private:
    engine::Tween pulseTween_;
    engine::Ref<engine::SceneObject> pulseTarget_;
    engine::Vec2 pulseRest_;
    engine::RoutineHandle tapWindow_;
};
