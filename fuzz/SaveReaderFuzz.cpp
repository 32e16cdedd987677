// The save files' reader: the binary string wrapper, then the JSON text of a
// record list read as ints, floats and strings. What is accepted must write
// and read back unchanged: the wrapper gives back the same text, and a list
// written, read and written again gives the same bytes and the same records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "persistence/NrbfStringRecord.h"
#include "persistence/PrefJson.h"

namespace {

// Texts compare as written: bytes that are not UTF-8 are written as U+FFFD,
// so a key or text read back equals the original as the file shows it.
std::string AsWritten(std::string_view text) {
    std::string out;
    PrefJson::AppendString(out, text);
    return out;
}

std::string ValueText(const PrefInt& r) { return std::to_string(r.prefValue); }
std::string ValueText(const PrefFloat& r) { return PrefJson::FloatText(r.prefValue); }
std::string ValueText(const PrefString& r) { return r.prefValue ? AsWritten(*r.prefValue) : "null"; }

template <class Record>
void RoundTripList(std::string_view text) {
    PrefList<Record> first;
    std::string error;
    if (!PrefJson::Read(text, first, error)) {
        FUZZ_CHECK(!error.empty(), "a refused list says why");
        return;
    }
    const std::string written = PrefJson::Write(first);
    PrefList<Record> second;
    FUZZ_CHECK(PrefJson::Read(written, second, error), "a written list reads back: " + error);
    FUZZ_CHECK(PrefJson::Write(second) == written, "a list written twice gives the same text");
    FUZZ_CHECK(first.Count() == second.Count(), "a list read back has as many records");
    auto a = first.begin();
    for (auto b = second.begin(); b != second.end(); ++a, ++b) {
        FUZZ_CHECK(AsWritten(a->prefKey) == AsWritten(b->prefKey), "a key reads back unchanged");
        FUZZ_CHECK(ValueText(*a) == ValueText(*b), "a value reads back unchanged: " + ValueText(*a));
    }
}

void ReadText(std::string_view text) {
    RoundTripList<PrefInt>(text);
    RoundTripList<PrefFloat>(text);
    RoundTripList<PrefString>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string text, error;
    if (NrbfStringRecord::Unwrap(bytes, text, error)) {
        std::string again;
        FUZZ_CHECK(NrbfStringRecord::Unwrap(NrbfStringRecord::Wrap(text), again, error),
                   "a wrapped text unwraps: " + error);
        FUZZ_CHECK(again == text, "a wrapped text unwraps to the same text");
        ReadText(text);
    } else {
        FUZZ_CHECK(!error.empty(), "a refused stream says why");
        // The JSON reader on its own, for inputs that are plain text.
        ReadText(bytes);
    }
    return 0;
}
