#pragma once
namespace engine {
class SceneObject;
}
class TestStorePanel;

// The local test store's confirmation panel under `owner` (the purchase
// manager's persistent object): DontDestroyOnLoad path
// GamePurchaser/TestStore/Panel/{Title, Product, Price, BuyButton, CancelButton}.
TestStorePanel* BuildTestStorePanel(engine::SceneObject& owner);
