#pragma once
// A world for the purchase tests: data folder, device preferences and
// progress store in a temporary folder, an engine, and the purchase manager
// talking to the local test store with the shipped price list. The test
// store's question is answered by a fake panel (buy, cancel, or no answer).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "persistence/GameProgressSavor.h"
#include "store/GamePurchaser.h"
#include "store/LocalTestStore.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace storetest {

class FakePanel : public TestStoreConfirmation {
public:
    enum class Answer { Buy, Cancel, None };
    Answer answer = Answer::Buy;
    int asked = 0;
    std::function<void()> heldBuy;
    void Ask(const std::string&, const std::string&, std::function<void()> buy, std::function<void()> cancel) override {
        ++asked;
        if (answer == Answer::Buy) buy();
        if (answer == Answer::Cancel) cancel();
        if (answer == Answer::None) heldBuy = std::move(buy);
    }
};

class StoreTest : public testsupport::GameTestWorld {
protected:
    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
    FakePanel panel;
    LocalTestStore* testStore = nullptr;

    // What a new player starts with, read at the first start on the fresh folder.
    static inline int newPlayerGems = 0;

    void SetUp() override {
        Start();
        newPlayerGems = GameBusinessModel::HardCurrencyGems();
    }
    void TearDown() override { Stop(); }

    // A start of the app: the progress store read from the folder, the
    // purchase manager made and stepped until the store has initialised.
    void Start(TestStoreSettings settings = {}) {
        OpenFolderAndEngine();
        engine::SceneObject* object = world->CreateObject("GamePurchaser");
        auto* purchaser = object->AddComponent<GamePurchaser>();
        auto service = std::make_unique<LocalTestStore>(settings);
        testStore = service.get();
        testStore->UseConfirmation(&panel);
        purchaser->UseService(std::move(service));
        world->Step(0.0f);
        world->Step(0.0f);
    }

    // The data folder, device preferences and progress store read from the
    // folder, and a new engine: the start of an app, with no manager yet.
    void OpenFolderAndEngine() {
        engine::DataFolder::Set(folder.Path());
        engine::DevicePreferences::ResetForTests(folder.Path());
        engine::AtomicFile::SkipFlushesForTests(true);
        ASSERT_NE(GameProgressSavor::CreateForTests(folder.Path()), nullptr);
        GameProgressSavor::instance->LoadData();
        world = std::make_unique<engine::Engine>();
    }

    // The app closed (or killed after its last save): the progress store's
    // files stay, everything in memory goes.
    void Stop() {
        world.reset();
        testStore = nullptr;
        if (GameProgressSavor::instance) GameProgressSavor::instance->store.WaitForSaves();
        GameProgressSavor::DestroyForTests();
    }

    void Restart(TestStoreSettings settings = {}) {
        Stop();
        Start(settings);
    }

    static GamePurchaser& Purchaser() { return *GamePurchaser::Instance; }
    void Buy(IAP_Purchase purchase) { Purchaser().BuyProductID(ProductCatalog::ProductId(purchase), purchase); }
    // Gems bought: the total less what a new player starts with.
    static int Gems() { return GameBusinessModel::HardCurrencyGems() - newPlayerGems; }
};

}  // namespace storetest
