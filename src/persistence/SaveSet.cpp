/*
 * Writes the int, float and string save files as one set and reads them back as one, even after an
 * interrupted save. The files of a save carry the same generation stamp. Writing puts down three
 * temporaries, then renames them one by one; reading checks that the stamps agree, and otherwise
 * looks among files and temporaries for the newest whole generation and finishes its renames. When
 * none is found, the files are read as they stand or moved aside, depending on which could be
 * read.
 */
#include "persistence/SaveSet.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "persistence/NrbfStringRecord.h"
#include "persistence/PrefJson.h"

using engine::AtomicFile;
using engine::Log;

namespace {

// The int file comes last so that, once it holds a new generation, the other two already do. Read
// relies on this when it takes a missing int file as no progress yet.
constexpr SaveSnapshot::File kWriteOrder[3] = {SaveSnapshot::kFloat, SaveSnapshot::kString, SaveSnapshot::kInt};

std::string FileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One file of the set as read from the disk.
template <class List>
struct FileReading {
    // Missing and Damaged are kept apart because a missing int file can mean a first start, while
    // a damaged one means progress to keep aside. The list is null unless the state is Ok.
    enum class State { Missing, Ok, Damaged } state = State::Missing;
    std::string problem;
    std::shared_ptr<List> list;
    // The stamped generation; a file written before stamps existed counts as 0.
    long long generation = 0;
    bool ok() const { return state == State::Ok; }
};

// The stamp read from each kind of file, taken out of the list (it is not
// progress). A stamp that cannot be a generation never matches one.
long long TakeStamp(PrefList<PrefInt>& list) {
    const PrefInt* stamp = list.FindFirst(SaveSnapshot::kGenerationKey);
    const long long value = stamp ? stamp->prefValue : 0;
    list.RemoveAll(SaveSnapshot::kGenerationKey);
    return value;
}
long long TakeStamp(PrefList<PrefFloat>& list) {
    const PrefFloat* stamp = list.FindFirst(SaveSnapshot::kGenerationKey);
    const long long value = stamp ? static_cast<long long>(stamp->prefValue) : 0;
    const bool whole = !stamp || (stamp->prefValue >= 0 && static_cast<float>(value) == stamp->prefValue);
    list.RemoveAll(SaveSnapshot::kGenerationKey);
    return whole ? value : -1;
}
long long TakeStamp(PrefList<PrefString>& list) {
    const PrefString* stamp = list.FindFirst(SaveSnapshot::kGenerationKey);
    long long value = 0;
    if (stamp) {
        const std::string text = stamp->prefValue.value_or("");
        auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be a number: "12" gives 12, but "12a" stops at the letter and
        // gives -1.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) value = -1;
    }
    list.RemoveAll(SaveSnapshot::kGenerationKey);
    return value;
}

template <class List>
FileReading<List> ReadFile(const std::string& path) {
    FileReading<List> reading;
    std::string bytes;
    const auto result = AtomicFile::ReadSaveFile(path, bytes, reading.problem);
    if (result == AtomicFile::ReadResult::Missing) return reading;
    // Set ahead of the checks, so every early return below reports damage; only a file that passes
    // all steps becomes Ok.
    reading.state = FileReading<List>::State::Damaged;
    if (result != AtomicFile::ReadResult::Ok) return reading;
    std::string text;
    if (!NrbfStringRecord::Unwrap(bytes, text, reading.problem)) return reading;
    auto list = std::make_shared<List>();
    if (!PrefJson::Read(text, *list, reading.problem)) return reading;
    reading.generation = TakeStamp(*list);
    reading.list = std::move(list);
    reading.state = FileReading<List>::State::Ok;
    return reading;
}

// The float file holds the generation modulo 2^24.
bool Matches(const FileReading<PrefList<PrefFloat>>& file, long long generation) {
    // A float holds every whole number exactly only up to 2^24, so the wanted generation is
    // reduced the same way before comparing: 16777221 is looked for as 5.
    return file.ok() && static_cast<float>(file.generation) == SaveSnapshot::FloatStamp(generation);
}
template <class List>
bool Matches(const FileReading<List>& file, long long generation) {
    return file.ok() && file.generation == generation;
}

// The files of one kind: the file itself and the temporary of a save that
// was stopped before renaming it.
template <class List>
struct Slot {
    std::string path;
    FileReading<List> file, temporary;
    bool usesTemporary = false;

    // Picks the file or the temporary holding `generation`.
    bool Pick(long long generation) {
        // The file wins over a temporary of the same generation, as there is then nothing to
        // rename. On false usesTemporary keeps its earlier value, so Chosen counts only after a
        // successful Pick.
        if (Matches(file, generation)) usesTemporary = false;
        else if (Matches(temporary, generation)) usesTemporary = true;
        else return false;
        return true;
    }
    std::shared_ptr<List> Chosen() const { return usesTemporary ? temporary.list : file.list; }
};

struct Files {
    Slot<PrefList<PrefInt>> ints;
    Slot<PrefList<PrefFloat>> floats;
    Slot<PrefList<PrefString>> strings;

    void ReadTemporaries() {
        ints.temporary = ReadFile<PrefList<PrefInt>>(AtomicFile::TemporaryPath(ints.path));
        floats.temporary = ReadFile<PrefList<PrefFloat>>(AtomicFile::TemporaryPath(floats.path));
        strings.temporary = ReadFile<PrefList<PrefString>>(AtomicFile::TemporaryPath(strings.path));
    }

    long long Newest() const {
        long long newest = 0;
        // Only int and string stamps count, because the float stamp wraps and cannot tell which
        // save is newer.
        for (const auto* f : {&ints.file, &ints.temporary}) if (f->ok()) newest = std::max(newest, f->generation);
        for (const auto* f : {&strings.file, &strings.temporary}) if (f->ok()) newest = std::max(newest, f->generation);
        return newest;
    }

    // The newest generation whole among files and temporaries.
    std::optional<long long> NewestWhole() {
        // Only int generations are tried, newest first, since a whole set needs an int list. Save
        // 8 stopped after the float rename leaves float 8, string 7 and int 7, with string and int
        // temporaries of 8: trying 8 picks the float file and both temporaries. A failed try may
        // leave some slots changed, but a successful one sets all three.
        std::set<long long, std::greater<>> generations;
        for (const auto* f : {&ints.file, &ints.temporary}) if (f->ok()) generations.insert(f->generation);
        for (long long generation : generations)
            if (ints.Pick(generation) && floats.Pick(generation) && strings.Pick(generation)) return generation;
        return std::nullopt;
    }

    std::string Describe() const {
        auto one = [](const std::string& path, const auto& file) {
            return FileName(path) + " " + (file.ok() ? std::to_string(file.generation) : std::string("unreadable"));
        };
        return one(ints.path, ints.file) + ", " + one(floats.path, floats.file) + ", " + one(strings.path, strings.file);
    }

    SaveSet::Reading Take(long long generation) const {
        SaveSet::Reading reading;
        reading.kind = SaveSet::Reading::Kind::Loaded;
        reading.ints = ints.Chosen();
        reading.floats = floats.Chosen();
        reading.strings = strings.Chosen();
        // Counts a newer readable stamp even if its set was not whole: with 7 read and an int
        // temporary of 9, the next save is 10, so 9 is not used twice.
        reading.newestGeneration = std::max(generation, Newest());
        return reading;
    }
};

// Finishes the interrupted save: its temporaries become the files. A file
// that was damaged is kept aside first.
template <class List>
bool FinishSlot(Slot<List>& slot) {
    if (!slot.usesTemporary) return true;
    if (slot.file.state == FileReading<List>::State::Damaged &&
        AtomicFile::MoveAside(slot.path, FileName(slot.path) + " " + slot.file.problem).empty())
        return false;
    std::string error;
    if (AtomicFile::CommitTemporary(slot.path, error)) return true;
    Log::Write("The interrupted save could not be finished: " + error);
    return false;
}

}  // namespace

std::string SaveSet::Write(const Paths& paths, const SaveSnapshot& snapshot,
                           const std::function<void(int)>& beforeRename) {
    std::string error;
    // All three temporaries are written before the first rename, so a failure here, such as a full
    // disk, leaves the old set in place. The error text is returned at once; an empty one means
    // success.
    for (SaveSnapshot::File file : kWriteOrder)
        if (!AtomicFile::WriteTemporary(paths[file], snapshot.Bytes(file), error)) return error;
    for (int k = 0; k < 3; ++k) {
        if (beforeRename) beforeRename(k);
        if (!AtomicFile::CommitTemporary(paths[kWriteOrder[k]], error)) return error;
    }
    if (beforeRename) beforeRename(3);
    // Renames are entries in the folder, so it is synced once after the last one for them to
    // survive a power cut.
    AtomicFile::SyncFolderOf(paths[SaveSnapshot::kInt]);
    return {};
}

SaveSet::Reading SaveSet::Read(const Paths& paths) {
    Files files;
    files.ints.path = paths[SaveSnapshot::kInt];
    files.floats.path = paths[SaveSnapshot::kFloat];
    files.strings.path = paths[SaveSnapshot::kString];
    files.ints.file = ReadFile<PrefList<PrefInt>>(files.ints.path);
    files.floats.file = ReadFile<PrefList<PrefFloat>>(files.floats.path);
    files.strings.file = ReadFile<PrefList<PrefString>>(files.strings.path);

    const bool allRead = files.ints.file.ok() && files.floats.file.ok() && files.strings.file.ok();
    // The usual case, and also that of a save stopped before its first rename: the files still
    // agree and the temporaries are not even read.
    if (allRead) {
        const long long generation = files.ints.file.generation;
        if (files.floats.Pick(generation) && files.strings.Pick(generation) && files.ints.Pick(generation))
            return files.Take(generation);
    }

    const bool anyFile = files.ints.file.state != FileReading<PrefList<PrefInt>>::State::Missing ||
                         files.floats.file.state != FileReading<PrefList<PrefFloat>>::State::Missing ||
                         files.strings.file.state != FileReading<PrefList<PrefString>>::State::Missing;
    if (anyFile) {
        files.ReadTemporaries();
        if (auto generation = files.NewestWhole()) {
            Log::Write("Save files from different saves (" + files.Describe() + "): the interrupted save " +
                       std::to_string(*generation) + " is read whole and finished");
            // Same order as Write, so stopping here again leaves a set that can still be finished.
            // FinishSlot stands before && so that every slot is tried even after one failed.
            bool finished = FinishSlot(files.floats);
            finished = FinishSlot(files.strings) && finished;
            finished = FinishSlot(files.ints) && finished;
            if (finished) AtomicFile::SyncFolderOf(files.ints.path);
            Reading reading = files.Take(*generation);
            // Saving is refused when a step failed on a set whose int list came from its
            // temporary, because the next save would write new temporaries over those left.
            reading.saveBlocked = !finished && files.ints.usesTemporary;
            return reading;
        }
    }

    Reading reading;
    const std::string* paths3[] = {&files.ints.path, &files.floats.path, &files.strings.path};
    if (files.ints.file.state == FileReading<PrefList<PrefInt>>::State::Missing) {
        // No progress yet (first install). The int file is written last, so
        // float or string files without it come from a first save that was
        // cut short: they are kept aside rather than overwritten.
        for (const std::string* path : {paths3[1], paths3[2]}) {
            if (AtomicFile::Exists(*path) &&
                AtomicFile::MoveAside(*path, "left without playerInt.data; progress starts from defaults").empty())
                reading.saveBlocked = true;
        }
        reading.kind = Reading::Kind::NoProgress;
        return reading;
    }

    std::string damagedPath, problem;
    // Remembers the first file that could not be read, in the order int, float, string. A missing
    // float or string file is not ok either, so an incomplete set is treated as damaged.
    auto check = [&](const std::string& path, const auto& file) {
        if (!damagedPath.empty() || file.ok()) return;
        damagedPath = path;
        problem = file.problem;
    };
    check(files.ints.path, files.ints.file);
    check(files.floats.path, files.floats.file);
    check(files.strings.path, files.strings.file);
    if (damagedPath.empty()) {
        // Three sound files from different saves and nothing to finish them
        // with: read them as they are rather than lose any of them.
        Log::Write("Save files from different saves (" + files.Describe() +
                   ") and no whole save among them; they are read as they are");
        // Take supplies the kind and the generation, but its lists follow usesTemporary, which the
        // failed search may have left set, so the file lists are put in directly.
        reading = files.Take(files.ints.file.generation);
        reading.ints = files.ints.file.list;
        reading.floats = files.floats.file.list;
        reading.strings = files.strings.file.list;
        return reading;
    }

    // Keep every file of the set as it is for later recovery; new saves then
    // create fresh files instead of overwriting them.
    const std::string why = FileName(damagedPath) + " " + problem + "; progress starts from defaults";
    for (const std::string* path : paths3) {
        if (!AtomicFile::Exists(*path)) continue;
        if (AtomicFile::MoveAside(*path, *path == damagedPath ? why : "set with " + why).empty())
            reading.saveBlocked = true;
    }
    reading.kind = Reading::Kind::Damaged;
    // Readable stamps still count, so saves made after the damage number on from them.
    reading.newestGeneration = files.Newest();
    return reading;
}
