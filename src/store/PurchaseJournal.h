#pragma once
#include <string>
#include <vector>

// The game's record of every purchase transaction the store delivered, in
// one crash-safe file of the data folder ("purchase-journal.json"), written
// (AtomicFile) at each step of a transaction:
//   delivered -> granted (goods stored and saved) -> completed (the store forgot it)
// A transaction already granted or completed is never granted again; the
// progress store holds the same ids with the goods (GamePurchaser), so the
// goods and the mark that they were given reach the disk in one save.
// A damaged journal is kept aside (one log line) and a new one begun.
class PurchaseJournal {
public:
    enum class State { Delivered, Granted, Completed };
    struct Entry {
        std::string transactionId;
        std::string productId;
        State state = State::Delivered;
    };

    // Completed entries kept for spotting a repeated delivery; older ones go.
    static constexpr std::size_t kCompletedKept = 64;
    static inline const char* const kFileName = "purchase-journal.json";

    explicit PurchaseJournal(std::string path = {});
    // Reads the file; a missing file is an empty journal.
    void Load();
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(const std::string& transactionId) const;
    // Sets the transaction's state (adding it when new) and writes the file.
    // False when the write failed (logged).
    bool Mark(const std::string& transactionId, const std::string& productId, State state);
    const std::string& Path() const { return path_; }
    static const char* StateName(State state);

private:
    std::string path_;
    std::vector<Entry> entries_;
    bool Write();
};
