#pragma once
#include <functional>
#include <string>

// The question the local test store asks before it "takes" a purchase: an
// in-game panel in the desktop build (TestStorePanel), a fake in tests.
class TestStoreConfirmation {
public:
    virtual ~TestStoreConfirmation() = default;
    // Shows the product and its price; exactly one of the two answers is called
    // later (or neither, when the panel goes away with its scene).
    virtual void Ask(const std::string& productId, const std::string& price, std::function<void()> buy,
                     std::function<void()> cancel) = 0;
};
