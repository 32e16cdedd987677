/*
 * Tries the shop first; only when that fails does it put up the translated toast, placing it
 * through the object Show returns.
 */
#include "boosters/BoosterToast.h"

#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "feedback/ToastManager.h"

bool OpenShopOrSayComingSoon(engine::SceneObject& at, bool boosterPage, engine::Vec2 offset) {
    if (GameConstentController::LoadShop(boosterPage)) return true;
    ToastManager::Show(at, engine::Localisation::Translate(kShopComingSoonPhrase))->localPosition = offset;
    return false;
}
