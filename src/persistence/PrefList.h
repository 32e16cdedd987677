#pragma once
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// An ordered list of key-value records (PrefInt, PrefFloat or PrefString)
// with the progress store's rules: the first record with a key wins, a set
// moves the key to the end, and a get of a missing key appends it.
//
// A key may appear more than once (a save file can hold duplicates); every
// operation acts on the first occurrence, exactly as a scan from the front
// would. The index only saves the scan: for each key it keeps that key's
// records in list order, so results and order are those of the plain scan.
//
// Lists are shared between the working, device and cloud slots of the store,
// so they are never copied.
template <class Record>
class PrefList {
public:
    using Value = decltype(Record::prefValue);
    using Records = std::list<Record>;
    using const_iterator = typename Records::const_iterator;

    PrefList() = default;
    PrefList(const PrefList&) = delete;
    PrefList& operator=(const PrefList&) = delete;

    size_t Count() const { return records_.size(); }
    bool Empty() const { return records_.empty(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

    // The first record with the key, or null.
    const Record* FindFirst(const std::string& key) const {
        auto found = index_.find(key);
        if (found == index_.end() || found->second.empty()) return nullptr;
        return &*found->second.front();
    }

    // The value of the first record with the key; a missing key is appended
    // with the default.
    const Value& GetOrAppend(const std::string& key, const Value& defaultValue) {
        auto& places = index_[key];
        if (places.empty()) places.push_back(records_.insert(records_.end(), Record{key, defaultValue}));
        return places.front()->prefValue;
    }

    // Removes the first record with the key (if any) and appends the new one.
    void Set(const std::string& key, Value value) {
        auto& places = index_[key];
        if (places.empty()) {
            places.push_back(records_.insert(records_.end(), Record{key, std::move(value)}));
            return;
        }
        // Moving the node to the end is the same as removing and appending it.
        auto node = places.front();
        node->prefValue = std::move(value);
        records_.splice(records_.end(), records_, node);
        if (places.size() > 1) {
            places.erase(places.begin());
            places.push_back(node);
        }
    }

    // Appends a record as it is, duplicates included (used when loading).
    void Append(Record record) {
        auto node = records_.insert(records_.end(), std::move(record));
        index_[node->prefKey].push_back(node);
    }

    // Gives the first record with `oldKey` the key `newKey` and moves it to
    // the end. False when there is no such record.
    bool Rename(const std::string& oldKey, const std::string& newKey) {
        auto found = index_.find(oldKey);
        if (found == index_.end() || found->second.empty()) return false;
        auto node = found->second.front();
        found->second.erase(found->second.begin());
        node->prefKey = newKey;
        records_.splice(records_.end(), records_, node);
        index_[newKey].push_back(node);
        return true;
    }

    // Removes every record with the key. False when there was none.
    bool RemoveAll(const std::string& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const bool any = !found->second.empty();
        for (auto node : found->second) records_.erase(node);
        index_.erase(found);
        return any;
    }

    void Clear() {
        records_.clear();
        index_.clear();
    }

private:
    Records records_;
    std::unordered_map<std::string, std::vector<typename Records::iterator>> index_;
};
