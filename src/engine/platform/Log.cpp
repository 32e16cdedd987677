/*
 * Keeps the newest log lines in a bounded queue and gives each line a serial number that is never
 * reused. A Capture remembers the serial at its start and later asks for the lines from there on.
 * The lock isn't recursive, so functions that call other locking functions do so without holding
 * it.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    // Serial number of the first line in `lines`; lets a Capture find its
    // lines even after older ones were dropped.
    std::size_t firstSerial = 0;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

std::vector<std::string> LinesFrom(std::size_t serial) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    std::size_t begin = serial > s.firstSerial ? serial - s.firstSerial : 0;
    for (std::size_t i = begin; i < s.lines.size(); ++i) out.push_back(s.lines[i]);
    return out;
}

// The serial the next written line will get.
std::size_t NextSerial() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.firstSerial + s.lines.size();
}

}  // namespace

void Log::Write(std::string line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Echoed under the lock, so stderr shows lines in the order they are stored.
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    s.lines.push_back(std::move(line));
    if (s.lines.size() > kMaxLines) {
        // Both steps go together: dropping a line without raising firstSerial would shift the
        // serial of every line left.
        s.lines.pop_front();
        ++s.firstSerial;
    }
}

std::vector<std::string> Log::Lines() { return LinesFrom(0); }

std::size_t Log::Count() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.lines.size();
}

bool Log::Contains(const std::string& fragment) {
    // Searches a copy, so writers aren't held up during the search.
    for (const std::string& line : Lines())
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Serials keep counting so that a live Capture never re-reads old lines.
    s.firstSerial += s.lines.size();
    s.lines.clear();
}

void Log::SetEcho(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

bool Log::Echo() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

// The old echo setting is read before the echo goes off, so the destructor can put it back. Nested
// captures must end in reverse order for that to work.
Log::Capture::Capture(bool silence)
    : startSerial_(NextSerial()), restoreEcho_(Log::Echo()), silenced_(silence) {
    if (silenced_) Log::SetEcho(false);
}

Log::Capture::~Capture() {
    if (silenced_) Log::SetEcho(restoreEcho_);
}

std::vector<std::string> Log::Capture::Lines() const { return LinesFrom(startSerial_); }

std::size_t Log::Capture::Count() const { return Lines().size(); }

bool Log::Capture::Contains(const std::string& fragment) const {
    for (const std::string& line : Lines())
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
