/*
 * Keeps the two answers of one question and calls the chosen one. Ask stores them and opens the
 * panel; both buttons end in Answer. A filled buy_ marks an open question.
 */
#include "store/TestStorePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Text.h"
#include "motion/PopUpMotion.h"
#include "store/IAP_Purchase.h"

void TestStorePanel::Ask(const std::string& productId, const std::string& price, std::function<void()> buy,
                         std::function<void()> cancel) {
    buy_ = std::move(buy);
    cancel_ = std::move(cancel);
    if (productText) {
        const auto purchase = ProductCatalog::PurchaseOf(productId);
        // A product the catalogue does not know is shown by its id.
        productText->SetText(purchase ? engine::Localisation::Translate(ProductCatalog::DisplayPhrase(*purchase)) : productId);
    }
    if (priceText) priceText->SetText(price);
    if (panel) PopUpMotion::Open(panel.Get(), PopUpMotion::Options{}.WithParent());
}

void TestStorePanel::Buy() { Answer(true); }
void TestStorePanel::Cancel() { Answer(false); }

void TestStorePanel::Answer(bool bought) {
    // A second press while the panel closes finds buy_ empty and does nothing.
    if (!buy_) return;
    // Taken out and cleared before the call, since an answer that asks again would otherwise have
    // its new question wiped.
    auto answer = bought ? std::move(buy_) : std::move(cancel_);
    buy_ = nullptr;
    cancel_ = nullptr;
    // Closed first: the answer may open the next popup (a failure message).
    if (panel) PopUpMotion::Close(panel.Get(), PopUpMotion::Options{}.WithParent());
    if (answer) answer();
}
