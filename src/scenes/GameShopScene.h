#pragma once
namespace engine {
class Engine;
class Scene;
}  // namespace engine

// "Game Shop": the shop screen over whatever scene is showing (LoadShop).
// Canvas/Shop/{Title, Gems, Tabs/{Recommended,Boosters,More}, CloseButton,
// Pages/{Recommended,Boosters,More/Content}, Failed (purchase failure popup),
// BoostInfo}; each buy card is Pages/<page>/<card> with its BuyButton.
void BuildGameShopScene(engine::Scene& scene);
void RegisterGameShopScene(engine::Engine& world);
