#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Stove;
class CookingItem;

// The restaurant's stoves in scene order; that order is the order of
// preference for an arriving ingredient. Each restaurant's subclass decides
// which stove kind cooks which ingredient.
//
// OnCreated claims `instance`; OnDestroyed gives it up.
class GameStoveController : public engine::Component {
    ENGINE_COMPONENT(GameStoveController)
public:
    std::vector<engine::Ref<::Stove>> Stove;
    static inline GameStoveController* instance = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    // Puts the item on the first free stove that cooks it (StoveFor), or
    // destroys it.
    virtual void MoveCookingItemOnStoves(CookingItem* item);
    // The restaurant's rule: this kind of stove cooks this kind of item. The
    // base knows no ingredient.
    virtual bool Cooks(const ::Stove& /*stove*/, const CookingItem& /*item*/) const { return false; }
    // The first empty, unlocked stove in list order that cooks `item`, or
    // null: where a tap on its source would send a copy (the bot asks too).
    ::Stove* StoveFor(const CookingItem& item) const;
    // RefreshOvenOrStoveCondition on every stove, in list order.
    virtual void ChangeStovesCondition();
    // Second chance: every stove that is not empty drops a cooked or burnt item.
    void FreeOvenWithSecondOpportunity();

protected:
    // Walks the list in order and returns the first empty, unlocked stove
    // of type S (null when none).
    template <class S>
    S* FirstFreeStoveOf() const {
        for (const auto& ref : Stove) {
            auto* stove = dynamic_cast<S*>(ref.Get());
            if (stove && IsFree(*stove)) return stove;
        }
        return nullptr;
    }
    static bool IsFree(const ::Stove& stove);
};
