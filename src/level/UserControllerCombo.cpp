// Service combos: deliveries that follow each other within the combo clock's
// time make a chain; three, four and five in a row pay 5, 10 and 20 coins.

#include <string>

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "level/User.h"
#include "level/UserController.h"
#include "level/UserLevelReport.h"

using GCC = GameConstentController;

namespace {

// A missing image is skipped silently, while a missing list entry is logged and the image keeps
// its present sprite.
void SetSpriteFromList(engine::Image* image, const std::vector<std::string>& sprites, size_t index, const char* what) {
    if (!image) return;
    if (index >= sprites.size()) {
        engine::Log::Write(std::string("UserController: ") + what + " has no sprite " + std::to_string(index));
        return;
    }
    image->SetSprite(sprites[index]);
}

struct ComboRung {
    float fill;
    int coins;
    // A pointer to a member of User, so that one shared table can name the badge while ComboStep
    // supplies the customer who shows it.
    engine::Ref<engine::SceneObject> User::*badge;
    const std::string* sound;
    InsideGameRewardOnCompletingGoals achievement;
};

// By the chain's new count: 2, 3, 4, 5.
const ComboRung* RungFor(int count) {
    static const ComboRung rungs[] = {
        {0.4f, 0, nullptr, nullptr, InsideGameRewardOnCompletingGoals::nullAch},
        {0.6f, 5, &User::threeCombo, &GCC::Combo3, InsideGameRewardOnCompletingGoals::AchThreeCombo},
        {0.8f, 10, &User::fourCombo4, &GCC::Combo4, InsideGameRewardOnCompletingGoals::AchFourCombo},
        {1.0f, 20, &User::FiveCombo, &GCC::Combo5, InsideGameRewardOnCompletingGoals::AchFiveCombo},
    };
    // Counts 2 to 5 map to entries 0 to 3. The first delivery of a chain has no entry, as
    // ComboStep handles it itself.
    if (count < 2 || count > 5) return nullptr;
    return &rungs[count - 2];
}

}  // namespace

void UserController::SetComboFill(float value) {
    if (comboFillImage) comboFillImage->fillAmount = value;
}

void UserController::StartComboClock(bool fresh) {
    // The previous countdown must go first, or it would run out in the middle of the chain and set
    // the counter back to 0.
    comboClockTween_.Kill();
    const bool extended = GameBoosterController::user_Sara_ComboWalaBooster_Booster_Active_Dy;
    // The sprites change only when a chain begins, but the duration is read at each delivery. A
    // booster switched on in mid-chain therefore gives 5 s from the next dish with the old
    // sprites.
    if (fresh && extended) {
        SetSpriteFromList(comboClock.Get(), comboClockSprite, 1, "comboClockSprite");
        SetSpriteFromList(comboFillImage.Get(), comboFillSprite, 1, "comboFillSprite");
    }
    const float duration = extended ? kComboClockTimeExtended : kComboClockTime;
    // The callback may run after the controller is gone, so it holds a reference it can test
    // instead of a bare this.
    engine::Ref<UserController> self = SelfRef<UserController>();
    auto runDown = [self] {
        if (UserController* controller = self.Get()) {
            controller->comboCounter = 0;
            controller->SetComboFill(0.0f);
        }
    };
    if (engine::Image* clock = comboClock.Get()) {
        clock->fillAmount = 1.0f;
        comboClockTween_ = engine::UiTweens::Fill(clock, 0.0f, duration).OnComplete(runDown);
    } else {
        // Without a clock image the chain must still expire, so a plain delay of the same length
        // does the reset.
        comboClockTween_ = engine::Tweens::Delay(this, duration, runDown);
    }
}

void UserController::ComboStep(User* user) {
    // Dishes delivered in the short pause after a full chain do not count toward the next one.
    if (cmCounterCmpled) return;
    // Zero means no chain is running, either because none has begun or because the clock ran out.
    // A full chain of five dishes pays 0, 0, 5, 10 and 20, or 35 coins in all.
    if (comboCounter == 0) {
        StartComboClock(true);
        comboCounter = 1;
        SetComboFill(0.2f);
        return;
    }
    ++comboCounter;
    StartComboClock(false);
    const ComboRung* rung = RungFor(comboCounter);
    if (!rung) return;
    SetComboFill(rung->fill);
    // The entry for two in a row has null badge and sound pointers, so this test also guards the
    // dereferences below.
    if (rung->coins > 0) {
        if (user) {
            if (engine::SceneObject* badge = (user->*(rung->badge)).Get()) badge->SetActive(true);
        }
        MusicAndSoundsController::PlayIfAny(GCC::UserAllOrderIsCompletd);
        MusicAndSoundsController::PlayIfAny(*rung->sound);
        GCC::UpdateAchievementsValue(rung->achievement, 1);
        totalComboSoftCuurencyAchieved += rung->coins;
        UserLevelReport::Current().RefreshTargetValue(rung->coins, 0, 0);
    }
    if (comboCounter == 5) {
        GCC::ModifyDailyAgendaValue(TaskType::ComboMaster, 1);
        // The bar stays full until ReleaseComboLockRoutine empties it, while the lock keeps a new
        // chain from starting. The clock restarted above still runs, and the next chain's
        // StartComboClock kills it.
        comboCounter = 0;
        cmCounterCmpled = true;
        StartRoutine(ReleaseComboLockRoutine());
    }
}

engine::Routine UserController::ReleaseComboLockRoutine() {
    co_await engine::Wait(0.3f);
    SetComboFill(0.0f);
    cmCounterCmpled = false;
}
