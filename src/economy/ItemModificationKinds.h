#pragma once

#include "economy/ItemModification.h"

// Reads and writes one economy value of a table (GameBusinessModel's
// properties are overload pairs, so both halves are given).
struct EconomyPrice {
    int (*get)();
    void (*set)(int);
};
struct EconomyTime {
    float (*get)();
    void (*set)(float);
};

// The item earns more: the price goes up by quantityAdjuster.
class PriceItemModification : public ItemModification {
public:
    PriceItemModification(int32_t tableNo, std::string upgradeLevelKey, EconomyPrice price);
    void RefreshItemCondition() override;
    int Price() const { return price_.get(); }

protected:
    void StepUp() override;
    void TrialEffect() override;

private:
    EconomyPrice price_;
};

// A stove or machine works faster: its time goes down by benefitAdjuster
// (nothing bounds it). Its station also brings more slots or machines into
// service at higher levels; the shown numbers are level + 1 -> level + 2.
class TimeItemModification : public ItemModification {
public:
    TimeItemModification(int32_t tableNo, std::string upgradeLevelKey, EconomyTime time);
    void RefreshItemCondition() override;
    float Time() const { return time_.get(); }

protected:
    void StepUp() override;
    void TrialEffect() override;

    EconomyTime time_;
};

// A plate rack: more plates in service at higher levels; no economy value.
class CountItemModification : public ItemModification {
public:
    CountItemModification(int32_t tableNo, std::string upgradeLevelKey);
    void RefreshItemCondition() override;

protected:
    void StepUp() override {}
    void TrialEffect() override {}
};

// The breakfast house's toaster: starts at level 1 with two stoves; its one
// upgrade stores level 2 and four stoves and shortens the crepe cooking time.
class Restaurant1CrapeMachineModification final : public TimeItemModification {
    ENGINE_COMPONENT(Restaurant1CrapeMachineModification)
public:
    Restaurant1CrapeMachineModification();
    int32_t StoredLevel() const override;
    void RefreshItemCondition() override;

protected:
    void StepUp() override;
    // Never offered: the trial is for items at level 0.
    void TrialEffect() override {}
    int32_t LevelAfterStep() const override { return 2; }
};

// The breakfast house's crepe plates: start at level 1 with two plates; the
// one upgrade stores level 2 and four plates.
class Restaurant1CrapePlateModification final : public ItemModification {
    ENGINE_COMPONENT(Restaurant1CrapePlateModification)
public:
    Restaurant1CrapePlateModification();
    int32_t StoredLevel() const override;
    void RefreshItemCondition() override;

protected:
    void StepUp() override;
    void TrialEffect() override {}
    int32_t LevelAfterStep() const override { return 2; }
};
