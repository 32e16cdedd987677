#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "persistence/PrefFloat.h"
#include "persistence/PrefInt.h"
#include "persistence/PrefList.h"
#include "persistence/PrefString.h"
#include "persistence/SaveSnapshot.h"

// The three save files, written and read as one set.
//
// Writing: every new file is first written whole and flushed as
// `<file>.tmp`; only then are they renamed over the old ones (float, string
// and the int file last, whose presence means "there is progress"). Until
// the first rename the old set is untouched; from then on the new set is
// whole on the disk, partly under its temporary names.
//
// Reading: the three files normally carry one generation and are read as
// they are. When they do not (the game was stopped between two renames),
// the newest generation that is whole among the files and the temporaries
// is read and the interrupted save is finished by renaming its remaining
// temporaries, with one log line. Damaged files are kept aside as before.
class SaveSet {
public:
    // Paths of the int, float and string files, in SaveSnapshot::File order.
    using Paths = std::array<std::string, 3>;

    // Writes the snapshot. Empty when it went through, otherwise the cause.
    // `beforeRename(k)` runs before rename k (0, 1, 2) and with 3 after the
    // last (tests stop the process there).
    static std::string Write(const Paths& paths, const SaveSnapshot& snapshot,
                             const std::function<void(int)>& beforeRename = {});

    struct Reading {
        enum class Kind {
            NoProgress,  // no int file: a first install
            Loaded,      // a whole set was read
            Damaged,     // no whole set could be read; the files are kept aside
        } kind = Kind::NoProgress;
        std::shared_ptr<PrefList<PrefInt>> ints;
        std::shared_ptr<PrefList<PrefFloat>> floats;
        std::shared_ptr<PrefList<PrefString>> strings;
        // The newest generation seen in any file; later saves count on from it.
        long long newestGeneration = 0;
        // A damaged file could not be moved aside: saving would overwrite it.
        bool saveBlocked = false;
    };
    static Reading Read(const Paths& paths);
};
