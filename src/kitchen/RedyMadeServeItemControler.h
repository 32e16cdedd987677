#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class ReadyToDeliverHolder;
class ReadyToServeItem;

// The restaurant's holders in scene order. Each restaurant's subclass decides
// which holder takes a new item (its own bound holder, or the first free one).
//
// OnCreated claims `Instance`; OnDestroyed gives it up.
class RedyMadeServeItemControler : public engine::Component {
    ENGINE_COMPONENT(RedyMadeServeItemControler)
public:
    static constexpr float kAutoServeDelay = 0.1f;

    static inline RedyMadeServeItemControler* Instance = nullptr;
    std::vector<engine::Ref<ReadyToDeliverHolder>> container;

    void OnCreated() override;
    void OnDestroyed() override;

    // The base knows no item kind and does nothing.
    virtual void KeepItemOnHolder(ReadyToServeItem* item);
    // Moves the item onto the holder, marks it taken, lists it as ready and,
    // with auto serve on, offers it 0.1 s later.
    virtual void DoTaskAfterItemKeepIContaner(ReadyToServeItem* item, ReadyToDeliverHolder* holder);
    // UpdateHolderState on every holder, in list order.
    void ChangeContainerCondition();
    engine::Routine LetGameToServeAuto(engine::Ref<ReadyToServeItem> item);
};
