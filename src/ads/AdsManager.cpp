#include "ads/AdsManager.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "shell/GameEventController.h"

AdsManager& AdsManager::Instance() {
    if (instance == nullptr) {
        engine::SceneObject* object = engine::Engine::Current().CreateObject("AdsManager");
        object->AddComponent<AdsManager>();
        // Added at run time outside a hook batch, OnCreated has claimed the slot.
        if (instance == nullptr) instance = object->GetComponent<AdsManager>();
    }
    return *instance;
}

void AdsManager::OnCreated() { engine::ClaimPersistentSingleton(instance, this); }

void AdsManager::OnDestroyed() { engine::ReleaseSingleton(instance, this); }

bool AdsManager::isIntersititialAdLoaded(AdsType adsType) {
    ++adShowCounter;
    if (RemoveAds()) return false;
    if (adShowCounter < maxAdShowCounter) return false;
    adShowCounter = 0;
    return CanShowAds(adsType);
}

bool AdsManager::CanShowAds(AdsType) const { return interstitialLoaded; }

bool AdsManager::IsAdmobRewardedReady(AdsType) const { return false; }

void AdsManager::ShowRewardedVideos(RewardType, AdsType) {}

void AdsManager::LoadRewardedVideo(AdsType) {}

void AdsManager::LoadInterstitial(AdsType) {}

void AdsManager::ShowInterstitial(AdsType) { engine::Log::Write("callto show ad"); }

void AdsManager::GiveRewards() {
    GameConstentController::rewardSet = false;
    GameConstentController::ModifyDailyAgendaValue(TaskType::AdvertisingExpert, 1);
    GameEventController::InvokeGiveReward();
}

void AdsManager::InterstitialClosed() { GameEventController::InvokeInterstitialAdCloseEvent(); }

bool AdsManager::RemoveAds() { return GameBusinessModel::RemoveAds(); }

void AdsManager::ResetForTests() {
    adShowCounter = 0;
    InterstitalRequested = 0;
}
