// Coin, like and dish icons flying from a customer to the head-up display's
// target icon; the progress is reported when an icon lands.

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "level/UserController.h"
#include "level/UserLevelReport.h"

using GCC = GameConstentController;

void UserController::InstentiateLikesAndCoinsAndMoveToRespectedTarget(engine::Image* targetImage,
                                                                      engine::SceneObject* parentObject,
                                                                      int targetValue) {
    if (!targetImage) return;
    engine::Image* hud = targetImageOnTopUI.Get();
    // The sprite is set on the original before it is copied, so the flying icon carries it too.
    if (islevelIsCoinsTarget && hud) targetImage->SetSprite(hud->sprite);
    engine::SceneObject* templateObject = targetImage->Owner();
    // The original is hidden and stays so; the copy is switched on separately below.
    templateObject->SetActive(false);
    engine::SceneObject* icon = engine::Engine::Current().Instantiate(templateObject, parentObject);
    if (!icon) return;
    icon->SetActive(true);
    // Under the target icon the local position (0, 0) is the target itself, so the flight needs no
    // other coordinates. Without a target icon the copy flies to the origin of parentObject, and
    // progress is still reported.
    if (hud) icon->SetParent(hud->Owner(), true);

    // Decided now: the kind of level and the booster do not change in flight.
    const bool coins = islevelIsCoinsTarget;
    const bool likes = isLevelIsLikesTarget;
    // Only coins are doubled: a value of 10 with the booster on reports 20 coins, while likes use
    // the plain targetValue.
    const int reported =
        coins && GameBoosterController::user_Sara_TwiceCoins_Booster_Active_Dy ? targetValue * 2 : targetValue;
    auto landed = [icon, coins, likes, reported, targetValue] {
        // The picture vanishes on landing, but the object lives another 0.5 s before it is
        // destroyed.
        if (auto* image = icon->GetComponent<engine::Image>()) image->enabled = false;
        engine::Tweens::Delay(icon, 0.5f, [icon] { engine::Engine::Current().Destroy(icon); });
        // The two tests are independent: a level with both targets reports both, and one with
        // neither only shows the flight.
        if (coins) {
            UserLevelReport::Current().RefreshTargetValue(reported, 0, 0);
            MusicAndSoundsController::PlayIfAny(GCC::GettingCoins);
        }
        if (likes) {
            UserLevelReport::Current().RefreshTargetValue(0, 0, targetValue);
            MusicAndSoundsController::PlayIfAny(GCC::GettingHearts);
        }
    };
    // The icon grows for 0.8 s, then shrinks and flies at the same time. The flight takes 1.2 s,
    // so progress is reported about 2 s after the start.
    engine::Tweens::Scale(icon, 2.0f, 0.8f).SetEase(engine::Ease::OutBack).OnComplete([icon, landed] {
        engine::Tweens::Scale(icon, 1.2f, 0.5f).SetEase(engine::Ease::Linear);
        engine::Tweens::MoveLocal(icon, engine::Vec2{0.0f, 0.0f}, 1.2f).SetEase(engine::Ease::InBack).OnComplete(landed);
    });
}

void UserController::InstantiateDishIconMoveToTargetDieshTopUi(engine::SceneObject* dishIconPos,
                                                               engine::SceneObject* parentObject, int targetValue) {
    if (!dishIconPos) return;
    engine::Image* hud = targetImageOnTopUI.Get();
    engine::SceneObject* icon = engine::Engine::Current().Instantiate(dishIconPos, parentObject);
    if (!icon) return;
    icon->SetActive(true);
    // Here the sprite is set on the copy, so the original dish icon keeps its own look.
    if (auto* image = icon->GetComponent<engine::Image>(); image && hud) image->SetSprite(hud->sprite);
    icon->localScale = {1.0f, 1.0f};
    // The copy is placed at the origin of parentObject before it changes parent; afterwards (0, 0)
    // would already be the landing point.
    icon->localPosition = {0.0f, 0.0f};
    if (hud) icon->SetParent(hud->Owner(), true);
    const bool dishes = isLevelIsDishesLevel;
    engine::Tweens::MoveLocal(icon, engine::Vec2{0.0f, 0.0f}, 0.8f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([icon, dishes, targetValue] {
            // The rest of the callback uses only captured values, so the icon can go first. The
            // sound plays in any level, while progress counts only when dishes are a target.
            engine::Engine::Current().Destroy(icon);
            if (dishes) UserLevelReport::Current().RefreshTargetValue(0, targetValue, 0);
            MusicAndSoundsController::PlayIfAny(GCC::GettingDishes);
        });
}
