/*
 * Plays the part of a platform store on the local disk. Initialising loads the prices and the
 * saved transactions, settles the pending ones and delivers the unfinished ones; a purchase then
 * goes through the checks, the confirmation panel and Take, which saves it before telling the
 * listener. A transaction stays in the unfinished list until CompletePurchase removes it, so a
 * game that stops in between gets it again. Initialize has to succeed before purchases or restores
 * do anything.
 */
#include "store/LocalTestStore.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include <random>

namespace {
nlohmann::json ToJson(const std::vector<LocalTestStore::Transaction>& list) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& t : list) array.push_back({{"id", t.id}, {"product", t.productId}});
    return array;
}

// A list absent from the file counts as empty, but one malformed item fails the whole list. Items
// read before the bad one stay in the output, so the caller has to clear it on failure.
bool FromJson(const nlohmann::json& json, const char* name, std::vector<LocalTestStore::Transaction>& into) {
    if (!json.contains(name)) return true;
    if (!json[name].is_array()) return false;
    for (const auto& item : json[name]) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string() || !item.contains("product") ||
            !item["product"].is_string())
            return false;
        into.push_back({item["id"].get<std::string>(), item["product"].get<std::string>()});
    }
    return true;
}
}  // namespace

LocalTestStore::LocalTestStore(TestStoreSettings settings, std::string statePath, std::string priceListPath)
    : settings_(settings),
      statePath_(statePath.empty() ? engine::DataFolder::File(kFileName) : std::move(statePath)),
      priceListPath_(priceListPath.empty() ? engine::DataFolder::AssetPath(kPriceList) : std::move(priceListPath)) {}

void LocalTestStore::UseConfirmation(engine::Ref<engine::Component> owner, TestStoreConfirmation* confirmation) {
    confirmation_ = confirmation;
    confirmationOwner_ = owner;
    hasConfirmationOwner_ = true;
}

// The raw pointer is only used while its owner's handle still resolves; once the owning component
// is gone this gives null instead of a dangling panel. A confirmation set without an owner skips
// that check.
TestStoreConfirmation* LocalTestStore::Confirmation() const {
    if (hasConfirmationOwner_ && !confirmationOwner_) return nullptr;
    return confirmation_;
}

// All or nothing: a single bad price empties the table and fails the load, with the reason left in
// problem for the listener's message.
bool LocalTestStore::LoadPrices(std::string& problem) {
    prices_.clear();
    std::string bytes;
    if (engine::AtomicFile::ReadSaveFile(priceListPath_, bytes, problem, 1u << 20) != engine::AtomicFile::ReadResult::Ok)
        return false;
    // With exceptions switched off, broken JSON yields a discarded value, which the is_object test
    // below rejects.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object() || !json.contains("prices") || !json["prices"].is_object()) {
        problem = "no \"prices\" object";
        return false;
    }
    for (const auto& [id, cents] : json["prices"].items()) {
        // The value is checked as long long before it is narrowed; the upper bound of 100000000
        // cents fits an int.
        if (!cents.is_number_integer() || cents.get<long long>() <= 0 || cents.get<long long>() > 100000000) {
            problem = "the price of \"" + id + "\" is not a whole number of cents above 0";
            prices_.clear();
            return false;
        }
        prices_[id] = cents.get<int>();
    }
    return true;
}

// Starts from empty lists, so initialising again does not double them. A missing file is a normal
// first start; an unreadable or malformed one is moved aside and the store begins empty.
void LocalTestStore::LoadState() {
    unfinished_.clear();
    pending_.clear();
    owned_.clear();
    nextNumber_ = 1;
    std::string bytes, problem;
    const auto read = engine::AtomicFile::ReadSaveFile(statePath_, bytes, problem);
    if (read == engine::AtomicFile::ReadResult::Missing) return;
    if (read == engine::AtomicFile::ReadResult::Ok) {
        const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
        if (json.is_object() && FromJson(json, "unfinished", unfinished_) && FromJson(json, "pending", pending_) &&
            FromJson(json, "owned", owned_) && json.contains("next") && json["next"].is_number_integer()) {
            // Keeps the counter at 1 or more even if the file holds zero or a negative number.
            nextNumber_ = std::max<long long>(1, json["next"].get<long long>());
            return;
        }
        problem = "not a test store file";
        unfinished_.clear();
        pending_.clear();
        owned_.clear();
    }
    engine::AtomicFile::MoveAside(statePath_, problem);
}

bool LocalTestStore::WriteState() {
    const nlohmann::json json = {
        {"next", nextNumber_}, {"unfinished", ToJson(unfinished_)}, {"pending", ToJson(pending_)}, {"owned", ToJson(owned_)}};
    return engine::AtomicFile::WriteAtomically(statePath_, json.dump(1));
}

// The order matters: prices, registered products and saved state must be in place before the store
// reports itself ready, and redelivery comes last, when the listener has already heard
// OnInitialized.
void LocalTestStore::Initialize(const std::vector<Product>& products, PurchaseListener& listener) {
    listener_ = &listener;
    if (settings_.notInitialised) {
        listener.OnInitializeFailed("PurchasingUnavailable (the test store is set not to initialise)");
        return;
    }
    std::string problem;
    if (!LoadPrices(problem)) {
        listener.OnInitializeFailed("NoProductsAvailable (test store price list " + priceListPath_ + ": " + problem + ")");
        return;
    }
    registered_.clear();
    for (const Product& product : products) registered_[product.productId] = product.consumable;
    LoadState();
    // Ids differ between installs and runs (not the game's seeded numbers), so
    // a fresh data folder never reuses the id of a purchase another copy of the
    // progress remembers as granted.
    char tag[17];
    // Eight hex digits, padded with zeros: a random value of 42 gives "0000002a".
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(std::random_device{}()));
    runTag_ = tag;
    // What was left pending has been paid in the meantime.
    if (!pending_.empty()) {
        for (const Transaction& t : pending_) {
            unfinished_.push_back(t);
            engine::Log::Write("Test store: the pending purchase " + t.id + " of '" + t.productId + "' went through");
        }
        pending_.clear();
        // The move from pending to unfinished is saved before anything is delivered. If the write
        // fails the store stays uninitialised and the file still lists the purchases as pending,
        // so a later Initialize can settle them.
        if (!WriteState()) {
            listener.OnInitializeFailed("the test store could not write " + statePath_);
            return;
        }
    }
    // Set before the callback, so that a listener asking for availability or prices inside
    // OnInitialized gets real answers.
    initialized_ = true;
    listener.OnInitialized();
    // Iterates over a copy, because the listener may call CompletePurchase from within
    // ProcessPurchase and that erases from unfinished_.
    const std::vector<Transaction> again = unfinished_;
    for (const Transaction& t : again) listener.ProcessPurchase({t.productId, t.id});
}

bool LocalTestStore::IsAvailable(const std::string& productId) const {
    return initialized_ && registered_.count(productId) != 0 && prices_.count(productId) != 0;
}

// Splits whole units and cents, padding the cents to two digits: 1205 becomes "€12.05" in English
// and "12,05 €" otherwise, with a no-break space before the sign. Expects a non-negative amount,
// which LoadPrices ensures for listed prices.
std::string LocalTestStore::FormatPrice(int cents, const std::string& language) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%d%c%02d", cents / 100, language == "English" ? '.' : ',', cents % 100);
    if (language == "English") return std::string("\u20AC") + digits;
    return std::string(digits) + "\u00A0\u20AC";
}

std::string LocalTestStore::LocalizedPrice(const std::string& productId) const {
    auto it = prices_.find(productId);
    if (!initialized_ || it == prices_.end()) return {};
    return FormatPrice(it->second, engine::Localisation::CurrentLanguage());
}

// Each refusal after the first test reaches the listener as OnPurchaseFailed; before
// initialisation the call is ignored silently. Nothing is recorded until the player confirms.
void LocalTestStore::Purchase(const std::string& productId) {
    if (!listener_ || !initialized_) return;
    if (!IsAvailable(productId)) {
        listener_->OnPurchaseFailed(productId, "ProductUnavailable");
        return;
    }
    if (settings_.declined) {
        listener_->OnPurchaseFailed(productId, "PaymentDeclined (the test store is set to decline)");
        return;
    }
    // Only non-consumables are checked against the owned list; a consumable may be bought any
    // number of times.
    if (!registered_[productId]) {
        for (const Transaction& t : owned_) {
            if (t.productId == productId) {
                listener_->OnPurchaseFailed(productId, "DuplicateTransaction (already owned)");
                return;
            }
        }
    }
    TestStoreConfirmation* confirmation = Confirmation();
    if (!confirmation) {
        listener_->OnPurchaseFailed(productId, "PurchasingUnavailable (the test store has no confirmation panel)");
        return;
    }
    // One question at a time: a second purchase is refused while the panel is still waiting for an
    // answer.
    if (asking_) {
        listener_->OnPurchaseFailed(productId, "ExistingPurchasePending");
        return;
    }
    asking_ = true;
    confirmation->Ask(
        productId, LocalizedPrice(productId),
        [this, productId] {
            // Cleared before Take, so the listener can start another purchase from inside its
            // ProcessPurchase.
            asking_ = false;
            Take(productId);
        },
        [this, productId] {
            asking_ = false;
            if (listener_) listener_->OnPurchaseFailed(productId, "UserCancelled");
        });
}

// Gives the purchase its id and saves it before the listener hears of it. With run tag "0000002a"
// and number 7 the id is "test-0000002a-7" and the next one ends in 8; a failed write does not
// give the number back.
void LocalTestStore::Take(const std::string& productId) {
    const Transaction t{"test-" + runTag_ + "-" + std::to_string(nextNumber_), productId};
    ++nextNumber_;
    if (settings_.pending) {
        pending_.push_back(t);
        // On a failed write the entry is taken out again, so memory matches what the file still
        // says.
        if (!WriteState()) {
            pending_.pop_back();
            listener_->OnPurchaseFailed(productId, "PurchasingUnavailable (the test store could not write its file)");
            return;
        }
        engine::Log::Write("Test store: purchase " + t.id + " of '" + productId +
                           "' is pending; it is delivered at the next start");
        return;
    }
    unfinished_.push_back(t);
    // Owned is kept apart from unfinished because CompletePurchase removes only the latter; the
    // owned entry remains for RestorePurchases and for the duplicate check.
    if (!registered_[productId]) owned_.push_back(t);
    if (!WriteState()) {
        unfinished_.pop_back();
        if (!registered_[productId]) owned_.pop_back();
        listener_->OnPurchaseFailed(productId, "PurchasingUnavailable (the test store could not write its file)");
        return;
    }
    listener_->ProcessPurchase({productId, t.id});
}

// An unknown or already completed id is ignored, so calling twice does no harm. The entry is
// copied before the erase, since the iterator is invalid afterwards and a failed write has to put
// it back.
void LocalTestStore::CompletePurchase(const std::string& transactionId) {
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const Transaction& t) { return t.id == transactionId; });
    if (it == unfinished_.end()) return;
    const Transaction removed = *it;
    unfinished_.erase(it);
    if (!WriteState()) {
        // Still open on the disk: it comes again at the next start, and the
        // game knows it was granted.
        unfinished_.push_back(removed);
    }
}

// Delivers owned products under their original transaction ids, which lets the listener recognise
// one it has already granted. The copy keeps the loop valid if a callback changes owned_.
void LocalTestStore::RestorePurchases() {
    if (!listener_ || !initialized_) return;
    const std::vector<Transaction> owned = owned_;
    for (const Transaction& t : owned) listener_->ProcessPurchase({t.productId, t.id});
}
