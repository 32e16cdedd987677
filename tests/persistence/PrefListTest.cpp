/*
 * Checks PrefList, an ordered list of key/value records that looks keys up through an index,
 * against the results a simple front-to-back search would give. The order of records is part of
 * the contract: a set or a rename takes the first record with the key and puts the result at the
 * end, and a get of an unknown key appends its default. The small tests fix single rules by
 * example, and the last one runs the list and ScanList side by side over the same random
 * operations.
 */
#include "persistence/PrefList.h"

#include <gtest/gtest.h>

#include <vector>

#include "persistence/PrefInt.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Copies the records into plain pairs so that one comparison checks keys, values and order
// together.
Entries Contents(const PrefList<PrefInt>& list) {
    Entries out;
    for (const auto& record : list) out.emplace_back(record.prefKey, record.prefValue);
    return out;
}

// A plain scan from the front, the behaviour the index must match exactly.
struct ScanList {
    Entries records;
    // A miss changes the list: the default is appended, so the next Get of that key finds it.
    int Get(const std::string& key, int defaultValue) {
        for (auto& r : records)
            if (r.first == key) return r.second;
        records.emplace_back(key, defaultValue);
        return defaultValue;
    }
    // Erases only the first match and appends, so an overwritten key moves to the end and later
    // duplicates stay where they were.
    void Set(const std::string& key, int value) {
        for (auto it = records.begin(); it != records.end(); ++it)
            if (it->first == key) {
                records.erase(it);
                // The erase invalidates the iterator, so the loop has to stop here.
                break;
            }
        records.emplace_back(key, value);
    }
    // The renamed record goes to the end with its old value. The new name is not looked up first,
    // so a rename can create a duplicate.
    void Rename(const std::string& from, const std::string& to) {
        for (auto it = records.begin(); it != records.end(); ++it)
            if (it->first == from) {
                int value = it->second;
                records.erase(it);
                records.emplace_back(to, value);
                return;
            }
    }
};

TEST(PrefList, GetOfMissingKeyAppendsTheDefault) {
    PrefList<PrefInt> list;
    list.Set("TotalCoins", 250);
    EXPECT_EQ(list.GetOrAppend("TotalGems", 10), 10);
    // The first call stored 10, so this default of 99 is ignored.
    EXPECT_EQ(list.GetOrAppend("TotalGems", 99), 10);
    EXPECT_EQ(Contents(list), (Entries{{"TotalCoins", 250}, {"TotalGems", 10}}));
}

TEST(PrefList, SetMovesTheKeyToTheEnd) {
    PrefList<PrefInt> list;
    list.Set("a", 1);
    list.Set("b", 2);
    list.Set("c", 3);
    list.Set("a", 4);
    EXPECT_EQ(Contents(list), (Entries{{"b", 2}, {"c", 3}, {"a", 4}}));
}

TEST(PrefList, KeysAreCaseSensitive) {
    PrefList<PrefInt> list;
    list.Set("TotalCoins", 1);
    EXPECT_EQ(list.FindFirst("totalcoins"), nullptr);
    EXPECT_EQ(list.GetOrAppend("totalCoins", 7), 7);
    EXPECT_EQ(list.Count(), 2u);
}

TEST(PrefList, DuplicatesFromAFileAreTakenFromTheFront) {
    PrefList<PrefInt> list;
    list.Append({"k", 1});
    list.Append({"x", 5});
    list.Append({"k", 2});
    EXPECT_EQ(list.GetOrAppend("k", 0), 1);
    // The set replaces the first duplicate; the second one is found next.
    list.Set("k", 3);
    EXPECT_EQ(Contents(list), (Entries{{"x", 5}, {"k", 2}, {"k", 3}}));
    EXPECT_EQ(list.FindFirst("k")->prefValue, 2);
    // Rename takes the k nearest the front, which now holds 2, and the k holding 3 becomes the
    // first match.
    EXPECT_TRUE(list.Rename("k", "m"));
    EXPECT_EQ(Contents(list), (Entries{{"x", 5}, {"k", 3}, {"m", 2}}));
    EXPECT_EQ(list.FindFirst("k")->prefValue, 3);
}

TEST(PrefList, RenameOfAMissingKeyChangesNothing) {
    PrefList<PrefInt> list;
    list.Set("a", 1);
    EXPECT_FALSE(list.Rename("b", "c"));
    EXPECT_EQ(Contents(list), (Entries{{"a", 1}}));
}

TEST(PrefList, ClearForgetsKeys) {
    PrefList<PrefInt> list;
    list.Set("a", 1);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    // The index has to be emptied with the records, or this lookup would still find the old entry.
    EXPECT_EQ(list.FindFirst("a"), nullptr);
    EXPECT_EQ(list.GetOrAppend("a", 9), 9);
}

// A long random mix of operations, duplicates included, gives the same
// results and the same order as the plain front-to-back scan.
TEST(PrefList, MatchesAPlainScanOverARandomMix) {
    PrefList<PrefInt> list;
    ScanList scan;
    // The fixed seed makes each run the same, so a failing step number can be reproduced.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of this kind of generator repeat after very few steps, and the callers take
        // small remainders, so the lowest eight bits are dropped.
        return seed >> 8;
    };
    // Twenty records over eight names guarantee duplicates. They go in through Append, since Set
    // would replace an earlier record.
    for (int i = 0; i < 20; ++i) {
        std::string key = "k" + std::to_string(next() % 8);
        list.Append({key, i});
        scan.records.emplace_back(key, i);
    }
    for (int step = 0; step < 5000; ++step) {
        // Twelve names, four more than were seeded, so that lookups also miss.
        std::string key = "k" + std::to_string(next() % 12);
        int value = static_cast<int>(next() % 1000);
        switch (next() % 4) {
            case 0: ASSERT_EQ(list.GetOrAppend(key, value), scan.Get(key, value)) << "step " << step; break;
            case 1: list.Set(key, value); scan.Set(key, value); break;
            case 2: {
                std::string to = "k" + std::to_string(next() % 12);
                list.Rename(key, to);
                scan.Rename(key, to);
                break;
            }
            default: {
                const PrefInt* found = list.FindFirst(key);
                // Stored values are not negative, so -1 can stand for a key that was not found.
                int expected = -1;
                for (auto& r : scan.records)
                    if (r.first == key) { expected = r.second; break; }
                ASSERT_EQ(found ? found->prefValue : -1, expected) << "step " << step;
            }
        }
    }
    EXPECT_EQ(Contents(list), scan.records);
}

}  // namespace
