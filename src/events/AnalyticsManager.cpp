/*
 * Turns analytics events into lines of JSON and appends them to a file away from the calling
 * thread. Install sets a sink that adds a line to a buffer shared under a mutex and then submits a
 * job to the background writer. The job takes the whole buffer, moves a file that would grow too
 * large to the old name, and appends the lines. Uninstall undoes this in the reverse direction:
 * sink first, then the writer, then the buffer.
 */
#include "events/AnalyticsManager.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"

namespace {

// The lines waiting for the writer; shared with its jobs.
struct Pending {
    std::mutex mutex;
    std::string path;
    std::string lines;
};

// Both pointers are set by Install and emptied by Uninstall; a non-null `writer` is what counts as
// installed.
struct Service {
    std::shared_ptr<Pending> pending;
    std::unique_ptr<engine::BackgroundWriter> writer;
};

Service& TheService() {
    static Service service;
    return service;
}

std::string OldPathOf(const std::string& path) {
    const std::filesystem::path p(path);
    return (p.parent_path() / AnalyticsManager::kOldFileName).string();
}

// Runs on the writer thread: appends every waiting line. A newer job may
// replace a waiting one, so each takes whatever is waiting then; lines that
// could not be written wait for the next try.
std::string WriteWaitingLines(const std::shared_ptr<Pending>& pending) {
    std::string lines, path;
    {
        // The swap empties the shared buffer in one short step, so the lock is not held during the
        // disk work below and new events can queue meanwhile.
        std::lock_guard lock(pending->mutex);
        lines.swap(pending->lines);
        path = pending->path;
    }
    if (lines.empty()) return {};
    std::error_code error;
    // A missing file is not an error here: it counts as size 0 and is created by the append.
    const std::uintmax_t size = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    // With 1048000 bytes on disk and 600 waiting, the sum 1048600 passes the limit of 1048576 and
    // the file is renamed first. An empty file is not renamed, so a batch larger than the limit
    // still goes out whole.
    if (!error && size > 0 && size + lines.size() > AnalyticsManager::kRotateBytes) {
        std::filesystem::rename(path, OldPathOf(path), error);
    }
    std::string failure;
    if (error) {
        failure = "could not start a new " + path + ": " + error.message();
    } else {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << lines;
        out.flush();
        if (!out) failure = "could not write " + path;
    }
    if (!failure.empty()) {
        std::lock_guard lock(pending->mutex);
        // Goes in front of lines queued since the swap, which keeps the events in the order they
        // were sent.
        pending->lines.insert(0, lines);
    }
    return failure;
}

}  // namespace

std::string AnalyticsManager::Line(const AnalyticsEvent& event, const std::string& localTime) {
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : event.parameters) parameters[key] = value;
    nlohmann::json line = {{"name", event.name}, {"parameters", parameters}, {"time", localTime}};
    // The replace handler puts a substitute character for invalid UTF-8, where the default handler
    // would throw. An indent of -1 keeps the object on one line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsManager::Install(const std::string& path) {
    Uninstall();
    Service& service = TheService();
    service.pending = std::make_shared<Pending>();
    service.pending->path = path.empty() ? engine::DataFolder::File(kFileName) : path;
    service.writer = std::make_unique<engine::BackgroundWriter>("Analytics");
    // The sink holds the buffer weakly, so a copy of the sink still around after Uninstall finds
    // it gone and drops the event.
    std::weak_ptr<Pending> weak = service.pending;
    EngineAnalyticsManager::SetSink([weak](const AnalyticsEvent& event) {
        auto pending = weak.lock();
        Service& s = TheService();
        if (!pending || !s.writer) return;
        {
            std::lock_guard lock(pending->mutex);
            pending->lines += Line(event, engine::Clock::Now().ToRoundTrip());
            pending->lines += '\n';
        }
        s.writer->Submit([pending] { return WriteWaitingLines(pending); });
    });
    EngineAnalyticsManager::firebaseInitialized = true;
}

void AnalyticsManager::Uninstall() {
    Service& service = TheService();
    if (!service.writer) return;
    // Removed before the flush, so that later events go elsewhere and the flush covers what is
    // already queued.
    EngineAnalyticsManager::SetSink({});
    EngineAnalyticsManager::firebaseInitialized = false;
    service.writer->Flush();
    service.writer.reset();
    service.pending.reset();
}

bool AnalyticsManager::Installed() { return TheService().writer != nullptr; }

bool AnalyticsManager::Flush() {
    Service& service = TheService();
    return service.writer ? service.writer->Flush() : true;
}

std::string AnalyticsManager::Path() {
    const Service& service = TheService();
    return service.pending ? service.pending->path : std::string();
}

std::string AnalyticsManager::OldPath() {
    const std::string path = Path();
    return path.empty() ? path : OldPathOf(path);
}
