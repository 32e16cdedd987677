/*
 * Turns the three lists into finished file images in memory, so the writer thread never touches
 * the live lists. Fill builds each buffer as padding, prefix, JSON text and end byte; Bytes and
 * Text are views into it, valid only until the next Fill. The pool hands snapshots out and takes
 * them back for reuse.
 */
#include "persistence/SaveSnapshot.h"

#include <cstring>

#include "persistence/NrbfStringRecord.h"
#include "persistence/PrefJson.h"

template <class Record>
void SaveSnapshot::Build(File file, const PrefList<Record>& list, const Record& stamp) {
    // The text goes after room for the longest stream prefix; the prefix is
    // written once the text's length is known, right before the text.
    std::string& out = buffers_[file];
    // Clearing a string keeps its capacity in practice, which is what lets a reused snapshot avoid
    // allocating.
    out.clear();
    out.append(NrbfStringRecord::kLongestPrefix, '\0');
    PrefJson::Append(out, list, &stamp);
    char prefix[NrbfStringRecord::kLongestPrefix];
    const std::size_t length = NrbfStringRecord::WritePrefix(prefix, out.size() - NrbfStringRecord::kLongestPrefix);
    // The prefix is right-aligned against the text: with room for 30 bytes and a prefix of 26, the
    // file starts at offset 4.
    starts_[file] = NrbfStringRecord::kLongestPrefix - length;
    std::memcpy(out.data() + starts_[file], prefix, length);
    out.push_back(NrbfStringRecord::kEndByte);
}

void SaveSnapshot::Fill(const PrefList<PrefInt>& ints, const PrefList<PrefFloat>& floats,
                        const PrefList<PrefString>& strings, int generation) {
    generation_ = generation;
    Build(kInt, ints, PrefInt{kGenerationKey, generation});
    Build(kFloat, floats, PrefFloat{kGenerationKey, FloatStamp(generation)});
    Build(kString, strings, PrefString{kGenerationKey, StringStamp(generation)});
}

std::string_view SaveSnapshot::Bytes(File file) const {
    const std::string& out = buffers_[file];
    return std::string_view(out).substr(starts_[file]);
}

std::string_view SaveSnapshot::Text(File file) const {
    const std::string& out = buffers_[file];
    // A snapshot that was never filled has an empty buffer and gives an empty text.
    if (out.size() < NrbfStringRecord::kLongestPrefix + 1) return {};
    return std::string_view(out).substr(NrbfStringRecord::kLongestPrefix,
                                        out.size() - NrbfStringRecord::kLongestPrefix - 1);
}

float SaveSnapshot::FloatStamp(long long generation) {
    // Generation 16777221 becomes 5, because 2^24 is 16777216.
    return static_cast<float>(generation % (1LL << 24));
}

std::shared_ptr<SaveSnapshot> SaveSnapshotPool::Take() {
    std::unique_ptr<SaveSnapshot> snapshot;
    {
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            snapshot = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    if (!snapshot) snapshot = std::make_unique<SaveSnapshot>();
    // The deleter holds the pool, so the pool outlives every snapshot it has handed out.
    auto self = shared_from_this();
    return std::shared_ptr<SaveSnapshot>(snapshot.release(), [self](SaveSnapshot* done) { self->Give(done); });
}

void SaveSnapshotPool::Give(SaveSnapshot* snapshot) {
    std::lock_guard lock(mutex_);
    spare_.emplace_back(snapshot);
}
