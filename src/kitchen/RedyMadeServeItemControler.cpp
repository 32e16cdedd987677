/*
 * Ties a finished item to a holder and, while the auto-serve booster flag is set, tries to deliver
 * it shortly afterwards. KeepItemOnHolder picks no holder here, so an override has to choose one
 * and pass the pair to DoTaskAfterItemKeepIContaner. That links both sides before the item is
 * listed as ready.
 */
#include "kitchen/RedyMadeServeItemControler.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "kitchen/ReadyToDeliverHolder.h"
#include "kitchen/ReadyToServeItem.h"

void RedyMadeServeItemControler::OnCreated() { Instance = this; }

void RedyMadeServeItemControler::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void RedyMadeServeItemControler::KeepItemOnHolder(ReadyToServeItem* /*item*/) {}

void RedyMadeServeItemControler::DoTaskAfterItemKeepIContaner(ReadyToServeItem* item, ReadyToDeliverHolder* holder) {
    if (item == nullptr || holder == nullptr) return;
    engine::SceneObject& itemObject = item->Object();
    itemObject.SetParent(holder->Owner(), true);
    engine::Tweens::Move(&itemObject, holder->Object().WorldPosition(), item->timeToPlaceOnHolder);
    item->isPlacedOnHolder = true;
    item->holderOfItem = holder;
    holder->isHolderFree = false;
    item->AddItemToListOfReadyItems();
    // The routine gets a Ref, not the raw pointer, because the item may be gone when the wait
    // ends.
    if (GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy)
        StartRoutine(LetGameToServeAuto(engine::Ref<ReadyToServeItem>(item)));
}

void RedyMadeServeItemControler::ChangeContainerCondition() {
    // The loop walks a copy, so an UpdateHolderState that alters container cannot invalidate it.
    const auto holders = container;
    for (const auto& ref : holders)
        if (auto* holder = ref.Get()) holder->UpdateHolderState();
}

engine::Routine RedyMadeServeItemControler::LetGameToServeAuto(engine::Ref<ReadyToServeItem> item) {
    co_await engine::Wait(kAutoServeDelay);
    MusicAndSoundsController::PlayIfAny(GameConstentController::OrderServingSound);
    // Nobody wanting it leaves it on its holder.
    if (auto* ready = item.Get(); ready && ready->isPlacedOnHolder) ready->DeliverOrderToCustomer();
}
