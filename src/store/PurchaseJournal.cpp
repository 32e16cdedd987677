/*
 * Keeps a saved list of store transactions and how far each has come: delivered, granted or
 * completed. Load fills the list from disk, Find looks a transaction up, and Mark adds or updates
 * an entry, trims old completed ones and writes the whole list back. Load should come before the
 * first Mark, since a write replaces the file with what is in memory.
 */
#include "store/PurchaseJournal.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace {
// Compares against StateName, so the words in the file are defined in one place. An unknown word
// returns false and leaves state unchanged.
bool ParseState(const std::string& text, PurchaseJournal::State& state) {
    for (auto candidate : {PurchaseJournal::State::Delivered, PurchaseJournal::State::Granted,
                           PurchaseJournal::State::Completed}) {
        if (text == PurchaseJournal::StateName(candidate)) {
            state = candidate;
            return true;
        }
    }
    return false;
}
}  // namespace

PurchaseJournal::PurchaseJournal(std::string path)
    : path_(path.empty() ? engine::DataFolder::File(kFileName) : std::move(path)) {}

const char* PurchaseJournal::StateName(State state) {
    switch (state) {
        case State::Delivered: return "delivered";
        case State::Granted: return "granted";
        case State::Completed: return "completed";
    }
    return "delivered";
}

// A missing file leaves an empty journal without a message. A damaged one is moved aside and
// logged, also leaving the journal empty.
void PurchaseJournal::Load() {
    entries_.clear();
    std::string bytes, problem;
    const auto read = engine::AtomicFile::ReadSaveFile(path_, bytes, problem);
    if (read == engine::AtomicFile::ReadResult::Missing) return;
    std::string reason = problem;
    if (read == engine::AtomicFile::ReadResult::Ok) {
        const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
        // Entries gather in a local list and replace the journal only when every one is valid; one
        // bad item rejects the file, so a partly read journal is never used.
        std::vector<Entry> loaded;
        bool whole = json.is_object() && json.contains("transactions") && json["transactions"].is_array();
        if (whole) {
            for (const auto& item : json["transactions"]) {
                Entry entry;
                if (!item.is_object() || !item.contains("id") || !item["id"].is_string() || !item.contains("product") ||
                    !item["product"].is_string() || !item.contains("state") || !item["state"].is_string() ||
                    !ParseState(item["state"].get<std::string>(), entry.state) ||
                    item["id"].get<std::string>().empty()) {
                    whole = false;
                    break;
                }
                entry.transactionId = item["id"].get<std::string>();
                entry.productId = item["product"].get<std::string>();
                loaded.push_back(std::move(entry));
            }
        }
        if (whole) {
            entries_ = std::move(loaded);
            return;
        }
        reason = "not a purchase journal";
    }
    engine::AtomicFile::MoveAside(path_, reason);
    engine::Log::Write("PurchaseJournal: the journal could not be read (" + reason +
                       "); purchases the store delivers again are checked against the progress store");
}

// The pointer leads into the entry list, so it must not be kept across a call to Mark or Load,
// which can move or remove entries.
const PurchaseJournal::Entry* PurchaseJournal::Find(const std::string& transactionId) const {
    for (const Entry& entry : entries_)
        if (entry.transactionId == transactionId) return &entry;
    return nullptr;
}

// An existing entry keeps its place and its product id; only the state changes, and it is set
// without checking that it moves forward. A false result means the file was not written, while the
// change stays in memory.
bool PurchaseJournal::Mark(const std::string& transactionId, const std::string& productId, State state) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& entry) { return entry.transactionId == transactionId; });
    if (it == entries_.end()) {
        entries_.push_back(Entry{transactionId, productId, state});
    } else {
        it->state = state;
    }
    // Only the newest completed entries stay.
    std::size_t completed = 0;
    for (const Entry& entry : entries_) completed += entry.state == State::Completed ? 1u : 0u;
    // Erases from the front, where the entries first marked stand, until the limit is met. One
    // over the limit, the list granted A, completed B, completed C loses B; delivered and granted
    // entries are skipped however old they are.
    for (auto at = entries_.begin(); completed > kCompletedKept && at != entries_.end();) {
        if (at->state == State::Completed) {
            at = entries_.erase(at);
            --completed;
        } else {
            ++at;
        }
    }
    return Write();
}

// Writes the complete list each time and passes on whether that succeeded, so Mark's caller can
// hold back the next step.
bool PurchaseJournal::Write() {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : entries_)
        list.push_back({{"id", entry.transactionId}, {"product", entry.productId}, {"state", StateName(entry.state)}});
    const nlohmann::json json = {{"transactions", list}};
    return engine::AtomicFile::WriteAtomically(path_, json.dump(1));
}
