/*
 * Builds a cake dish on a plate and names the dishes it can become. MoveHeadItemPlate lays the
 * cake down and adds its title and cost to the plate. SettingPlatesAndTheirPossibleCombinitionIDS
 * fills one list of titles for each finished cake, and Recipes pairs those lists with the dishes
 * of the Christmas controller, so the lists must be filled before the recipes are of use.
 */
#include "kitchen/restaurants/christmas/EventTable_CakePlate.h"

#include "economy/GameConstentController.h"
#include "engine/core/Tween.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/restaurants/christmas/EvenTableServingItemsController.h"

using GCC = GameConstentController;

void EventTable_CakePlate::OnTap() {
    // Set before the base tap, so that it runs with this plate's achievement kind.
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeToast;
    Plate::OnTap();
}

void EventTable_CakePlate::MoveHeadItemPlate(CookingItem* item) {
    if (item == nullptr) return;
    // Marks the head slot taken, which makes EventTablePlateController refuse another cake here
    // and start admitting creams.
    isHeadItemIsKeepInPlate = true;
    // A cake without an image is still placed and counted; just the change of picture is skipped.
    if (auto* image = item->thisItemImage.Get()) {
        image->SetSprite(item->itemOnPlate);
        // Sized after the sprite change, so that the size comes from the on-plate picture and not
        // from the counter one.
        image->SetNativeSize();
        // The cake lies over the plate, so its image must not catch the taps meant for the plate.
        image->raycastTarget = false;
    }
    engine::SceneObject& itemObject = item->Object();
    // A tween still running on the cake could go on changing it after it is placed below.
    engine::Tweens::Kill(&itemObject);
    itemObject.SetWorldPosition(Object().WorldPosition());
    // The cake goes under parentOfItem when one is set, otherwise directly under the plate's own
    // object.
    engine::SceneObject* holder = parentOfItem.Get() ? parentOfItem.Get() : Owner();
    itemObject.SetParent(holder, true);
    // Set after the new parent, so the cake ends at scale 1 relative to its holder, whatever scale
    // it came with.
    itemObject.localScale = {1.0f, 1.0f};
    GanaratePlatesServingIDS(item->itemTitle);
    // Added to what the plate already costs: a cake at level 0 with the default prices raises it
    // by 4.
    itemCost += item->itemCost;
    ScalePLate(Owner());
    // The index counts among the children of the new parent, so this has to follow SetParent. The
    // cake becomes the second child, just after the first.
    itemObject.SetSiblingIndex(1);
}

void EventTable_CakePlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    // The Christmas controller's OnCreated must have run by now; before that the pointer is null
    // and Recipes returns an empty list.
    servingItemsController = EvenTableServingItemsController::instanceEventTable;
    // These titles must be the ones the items carry: the cake's own refresh sets
    // ChristmasTable_Cake, and the creams and candies set theirs through RefreshAs.
    cakeChocolateID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate};
    cakeChocoGiftID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeGiftCandies};
    cakeChocoTreeID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeTreeCandies};
    cakeChocoGingerBreadID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeGingerBreadCandies};
    cakeChocoSnowManID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeSnowCandies};
    // Pairs join a snowman or gingerbread with a gift or tree, the same pairs CakeSlot admits. The
    // list names the snowman first even though the player may add the gift first.
    cakeChocoGiftSnowManID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeSnowCandies, GCC::ChristmasTable_CakeGiftCandies};
    cakeChocoGiftGingerBreadID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeGingerBreadCandies, GCC::ChristmasTable_CakeGiftCandies};
    cakeChocoTreeSnowManID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeSnowCandies, GCC::ChristmasTable_CakeTreeCandies};
    cakeChocoTreeGingerBreadID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeChocolate, GCC::ChristmasTable_CakeGingerBreadCandies, GCC::ChristmasTable_CakeTreeCandies};
    cakeBlueCreamID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream};
    cakeBlueCreamGiftID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeGiftCandies};
    cakeBlueCreamTreeID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeTreeCandies};
    cakeBlueCreamGingerBreadID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeGingerBreadCandies};
    cakeBlueCreamSnowManID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeSnowCandies};
    cakeBlueCreamGiftSnowManID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeSnowCandies, GCC::ChristmasTable_CakeGiftCandies};
    cakeBlueCreamGiftGingerBreadID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeGingerBreadCandies, GCC::ChristmasTable_CakeGiftCandies};
    cakeBlueCreamTreeSnowManID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeSnowCandies, GCC::ChristmasTable_CakeTreeCandies};
    cakeBlueCreamTreeGingerBreadID = {GCC::ChristmasTable_Cake, GCC::ChristmasTable_CakeBlueCream, GCC::ChristmasTable_CakeGingerBreadCandies, GCC::ChristmasTable_CakeTreeCandies};
}

// Each recipe holds the address of one of this plate's lists, so the result must not outlive the
// plate. A cake without cream has no recipe.
std::vector<Plate::Recipe> EventTable_CakePlate::Recipes() const {
    const EvenTableServingItemsController* dishes = servingItemsController.Get();
    // Without the controller there are no dishes to pair the lists with, and reading its members
    // would go through null.
    if (dishes == nullptr) return {};
    return {
        {&cakeChocolateID, dishes->cakeChocolate},
        {&cakeChocoGiftID, dishes->cakeChocoGift},
        {&cakeChocoTreeID, dishes->cakeChocoTree},
        {&cakeChocoGingerBreadID, dishes->cakeChocoGingerBread},
        {&cakeChocoSnowManID, dishes->cakeChocoSnowMan},
        {&cakeChocoGiftSnowManID, dishes->cakeChocoGiftSnowMan},
        {&cakeChocoGiftGingerBreadID, dishes->cakeChocoGiftGingerBread},
        {&cakeChocoTreeSnowManID, dishes->cakeChocoTreeSnowMan},
        {&cakeChocoTreeGingerBreadID, dishes->cakeChocoTreeGingerBread},
        {&cakeBlueCreamID, dishes->cakeBlueCream},
        {&cakeBlueCreamGiftID, dishes->cakeBlueCreamGift},
        {&cakeBlueCreamTreeID, dishes->cakeBlueCreamTree},
        {&cakeBlueCreamGingerBreadID, dishes->cakeBlueCreamGingerBread},
        {&cakeBlueCreamSnowManID, dishes->cakeBlueCreamSnowMan},
        {&cakeBlueCreamGiftSnowManID, dishes->cakeBlueCreamGiftSnowMan},
        {&cakeBlueCreamGiftGingerBreadID, dishes->cakeBlueCreamGiftGingerBread},
        {&cakeBlueCreamTreeSnowManID, dishes->cakeBlueCreamTreeSnowMan},
        {&cakeBlueCreamTreeGingerBreadID, dishes->cakeBlueCreamTreeGingerBread},
    };
}
