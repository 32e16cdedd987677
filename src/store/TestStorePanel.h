#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "store/TestStoreConfirmation.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The local test store's question on the screen: "test store: no money is
// taken", the product and its price, Buy and Cancel. Lives under the
// purchase manager's persistent object, so it draws over every scene.
class TestStorePanel : public engine::Component, public TestStoreConfirmation {
    ENGINE_COMPONENT(TestStorePanel)
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> priceText;

    static inline const char* const kTitlePhrase = "test store: no money is taken";

    void Ask(const std::string& productId, const std::string& price, std::function<void()> buy,
             std::function<void()> cancel) override;
    // The panel's two buttons.
    void Buy();
    void Cancel();
    bool Asking() const { return static_cast<bool>(buy_); }

private:
    std::function<void()> buy_;
    std::function<void()> cancel_;
    void Answer(bool bought);
};
