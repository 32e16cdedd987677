#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>
#include <string>
#include <string_view>

#include "persistence/PrefFloat.h"
#include "persistence/PrefInt.h"
#include "persistence/PrefList.h"
#include "persistence/PrefString.h"

// The bytes of one save: the three files, each stamped with the save's
// generation number, taken in the frame and written later by the writer
// thread. The buffers keep their size from one save to the next, so taking
// a snapshot allocates nothing once the store has saved once.
//
// Every file ends its list with one more record, the key "SaveGeneration"
// and the generation: a number in the int file, the same number as text in
// the string file and, in the float file, the number modulo 2^24 (what a
// float holds exactly). Readers of the files see one ordinary key more; the
// game's own reader uses it to tell whether the three files come from one
// save.
class SaveSnapshot {
public:
    enum File { kInt = 0, kFloat = 1, kString = 2 };
    static constexpr const char* kGenerationKey = "SaveGeneration";

    void Fill(const PrefList<PrefInt>& ints, const PrefList<PrefFloat>& floats, const PrefList<PrefString>& strings,
              int generation);

    int Generation() const { return generation_; }
    // The whole file, stream wrapper included.
    std::string_view Bytes(File file) const;
    // The JSON text inside the file (its list and the stamp record).
    std::string_view Text(File file) const;

    // The value each file holds for a generation.
    static float FloatStamp(long long generation);
    static std::string StringStamp(long long generation) { return std::to_string(generation); }

private:
    template <class Record>
    void Build(File file, const PrefList<Record>& list, const Record& stamp);

    int generation_ = 0;
    std::array<std::string, 3> buffers_;
    std::array<std::size_t, 3> starts_{};
};

// Spare snapshots, so the buffers of one save are reused by the next. A
// snapshot taken from the pool goes back to it when its last holder (the
// frame that filled it, the writer that wrote it) lets go, on any thread.
class SaveSnapshotPool : public std::enable_shared_from_this<SaveSnapshotPool> {
public:
    std::shared_ptr<SaveSnapshot> Take();

private:
    void Give(SaveSnapshot* snapshot);

    std::mutex mutex_;
    std::vector<std::unique_ptr<SaveSnapshot>> spare_;
};
