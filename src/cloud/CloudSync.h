#pragma once
#include <future>
#include <memory>
#include <string>

#include "cloud/CloudAccount.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class BackgroundWriter;
}
class SaveSnapshot;

// The account service of the desktop game: brings the cloud copy in at
// start and, once the player has nothing left to choose, writes every save
// of the progress to the account too, so a second device sees it.
//
// Start: the copy is read on a thread of its own from the first frame; it is
// taken in the frame after the progress store has read its files (waiting
// up to kFetchSeconds of real time there, while the loading screen shows,
// so that every run plays alike; a folder slower than that counts as not
// reachable for the run). Then:
//  - no account set, or the account cannot be reached: nothing changes and
//    nothing is written to it this run (Unreachable also asks the main menu
//    for the no-internet panel);
//  - no copy stored: nothing to choose (`isDataSelectionDone` := 1);
//  - a copy that cannot be read whole: one log line, the copy is kept aside
//    in the account, the device progress stays (the main menu shows the
//    warning panel); nothing to choose;
//  - the copy this device wrote or took last (its check is the device
//    preference "CloudCopyCheck") while the choice is done: nothing to choose;
//  - any other copy is handed over (GameFlags' three texts and
//    `isCloudDataLoaded`) into the store's cloud lists; when it holds
//    "DataLoadedToServerOnce" 1 the player must choose (ChoiceNeeded, the
//    main menu's selection panel), otherwise nothing to choose.
//
// Writing (our own addition to the hand-over): every save of the store,
// while there is nothing to choose or after the choice, also writes the
// three texts of that save to the account, through a writer thread of its
// own, with "DataLoadedToServerOnce" 1 in the int text. While a choice is
// open nothing is written, so the other device's copy is never replaced
// before the player saw it.
//
// A persistent manager: one instance in `instance`.
class CloudSync : public engine::Component {
    ENGINE_COMPONENT(CloudSync)
public:
    static CloudSync* instance;
    static constexpr const char* kCheckPreferenceKey = "CloudCopyCheck";
    // Real seconds the start waits for the account's copy, at most.
    static constexpr double kFetchSeconds = 3.0;

    enum class State { NoAccount, Fetching, Unreachable, NothingToChoose, ChoiceNeeded, Chosen };

    // Set before the first run (tests); otherwise CloudFolderChoice's account.
    std::shared_ptr<CloudAccount> account;

    CloudSync() = default;
    CloudSync(const CloudSync& other);
    ~CloudSync() override;

    State GetState() const { return state_; }
    // The stored copy could not be read this run (the warning panel says so).
    bool CopyWasUnreadable() const { return unreadable_; }
    // The player chose a side on the selection panel.
    void ChoiceMade();
    // Saves are written to the account.
    bool Writing() const { return account && (state_ == State::NothingToChoose || state_ == State::Chosen); }
    // Waits for the last copy handed to the writer (tests).
    bool WaitForWrites();

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    engine::Routine StartUp();
    void Take(CloudAccount::Fetched fetched);
    void Write(const std::shared_ptr<const SaveSnapshot>& snapshot);

    State state_ = State::NoAccount;
    bool unreadable_ = false;
    std::string fetchedCheck_;
    std::shared_ptr<engine::BackgroundWriter> writer_;
    std::shared_future<CloudAccount::Fetched> fetching_;
};
