#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WriterState;

// Writes files on a thread of its own, so that a frame never waits for the
// disk: the frame hands over a job holding a snapshot of what to write, and
// the writer thread does the writing, flushing and renaming.
//
// - One job is written at a time, in the order they were handed over.
// - A job handed over while another is being written waits; a newer one
//   replaces a waiting one (it holds newer data), so saves are coalesced,
//   never lost and never written out of order.
// - A failed write is logged once with its cause and tried again after 1, 2,
//   4 ... up to 60 s; newer jobs replace the one waiting to be retried but do
//   not hurry it. The first write that works again logs one line.
// - Flush() (and the destructor, and FlushAll at the end of a run) waits for
//   the last job; a job waiting for its retry is tried once more at once.
//
// The writer thread starts with the first job (or Start) and ends after a
// while with nothing to do. A forked child starts its own when it needs one.
class BackgroundWriter {
public:
    // Runs on the writer thread. Returns an empty text when the write went
    // through, otherwise its cause ("could not write <file>: <reason>").
    using Job = std::function<std::string()>;

    // `what` names the files in log lines ("Progress", "Device preferences").
    explicit BackgroundWriter(std::string what);
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands a job over; never waits for the disk.
    void Submit(Job job);
    // Starts the writer thread now, when it is not running, so that the first
    // Submit does not pay for starting it in its frame. Returns at once.
    void Start();
    // Waits until every job handed over so far has been tried. True when the
    // last write went through.
    bool Flush();
    // A job is waiting or being written.
    bool Busy() const;
    // The cause of the last write when it failed, else empty.
    std::string Failure() const;
    // Failed writes in a row.
    int FailuresInARow() const;
    // Jobs run so far (tries included).
    unsigned long long Attempts() const;

    // Seconds before the retry that follows `failuresInARow` failures.
    static double RetryDelay(int failuresInARow);
    static constexpr double kLongestRetry = 60.0;
    // Multiplies every retry delay (tests use 0.001: milliseconds).
    void SetRetryScaleForTests(double scale);

    // Flushes every writer alive. True when all their last writes went through.
    static bool FlushAll();
    // "<what>: <cause>" for every writer alive whose last write failed.
    static std::vector<std::string> Failures();
    // Some writer's last write failed (cheap: read every frame by the notice).
    static bool AnyFailing();

    // The end of a run: waits for every write; when some failed, prints each
    // cause on standard error and turns an exit code of 0 into 1.
    static int FinishRun(int exitCode);

private:
    std::shared_ptr<WriterState> state_;
};

}  // namespace engine
