#include "cloud/CloudSync.h"

#include <chrono>
#include <thread>

#include "cloud/CloudFolderChoice.h"
#include "engine/core/Engine.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "model/GameFlags.h"
#include "model/GameKeys.h"
#include "persistence/GameProgressSavor.h"
#include "persistence/PrefJson.h"
#include "persistence/SaveSnapshot.h"

using engine::DevicePreferences;
using engine::Log;

CloudSync* CloudSync::instance = nullptr;

// A copy shares the account but not the writer or the state.
CloudSync::CloudSync(const CloudSync& other) : engine::Component(other), account(other.account) {}

CloudSync::~CloudSync() {
    if (instance == this) instance = nullptr;
    if (instance == nullptr) GameProgressSavor::onSaved = nullptr;
}

void CloudSync::OnCreated() {
    if (!engine::ClaimPersistentSingleton(instance, this)) return;
    GameProgressSavor::onSaved = [](const std::shared_ptr<const SaveSnapshot>& snapshot) {
        if (instance) instance->Write(snapshot);
    };
}

void CloudSync::OnFirstRun() {
    if (instance != this) return;
    if (!account) account = CloudFolderChoice::Account();
    if (!account) return;
    state_ = State::Fetching;
    // The read starts at once, on a thread of its own that nothing waits to
    // join (a folder that hangs cannot hold the game up when it quits).
    std::promise<CloudAccount::Fetched> promise;
    fetching_ = promise.get_future().share();
    std::thread([source = account, promise = std::move(promise)]() mutable {
        promise.set_value(source->Fetch());
    }).detach();
    StartRoutine(StartUp());
}

void CloudSync::OnDestroyed() {
    engine::ReleaseSingleton(instance, this);
    if (instance == nullptr) GameProgressSavor::onSaved = nullptr;
}

engine::Routine CloudSync::StartUp() {
    // The device set must be known before a cloud set can be compared with it.
    while (!GameProgressSavor::instance || !GameProgressSavor::instance->IsLoaded()) co_await engine::NextFrame();
    // Taken in the frame after the store's load, so a run plays the same
    // way every time; a slow folder gets kFetchSeconds (the loading screen
    // is up) and is then left alone for this run.
    const auto waited = std::chrono::duration<double>(kFetchSeconds);
    if (fetching_.wait_for(waited) != std::future_status::ready) {
        engine::Log::Write("The " + account->Name() + " did not answer within " + std::to_string(static_cast<int>(kFetchSeconds)) +
                           " s; progress stays on this device and is not copied there this time");
        state_ = State::Unreachable;
        co_return;
    }
    Take(fetching_.get());
}

void CloudSync::Take(CloudAccount::Fetched fetched) {
    using Kind = CloudAccount::Fetched::Kind;
    GameProgressSavor* store = GameProgressSavor::instance;
    if (fetched.kind == Kind::Unreachable || !store) {
        Log::Write("The " + account->Name() + " cannot be reached; progress stays on this device and is not copied there this time");
        state_ = State::Unreachable;
        return;
    }
    if (fetched.kind == Kind::Loaded && fetched.copy.check == DevicePreferences::GetString(kCheckPreferenceKey, "") &&
        GameKeys::isDataSelectionDone()) {
        // What this device wrote or took last: nothing new to choose from.
        state_ = State::NothingToChoose;
        return;
    }
    if (fetched.kind == Kind::Loaded) {
        GameFlags::currentIntData = fetched.copy.ints;
        GameFlags::currentFloatData = fetched.copy.floats;
        GameFlags::currentStringData = fetched.copy.strings;
        GameFlags::isCloudDataLoaded = true;
        if (!store->LoadCloudHandOver()) {
            GameFlags::isCloudDataLoaded = false;
            fetched.kind = Kind::Unreadable;
            fetched.problem = "holds a damaged list";
        }
    }
    if (fetched.kind == Kind::Unreadable) {
        Log::Write("The cloud copy in the " + account->Name() + " " + fetched.problem +
                   "; it is kept aside and the progress on this device stays");
        account->KeepAside("cloud copy " + fetched.problem);
        unreadable_ = true;
    }
    fetchedCheck_ = fetched.kind == Kind::Loaded ? fetched.copy.check : std::string();
    if (fetched.kind == Kind::Loaded && store->FindCloudIntData(GameKeys::DataLoadedToServerOnce) == 1) {
        state_ = State::ChoiceNeeded;
        return;
    }
    GameKeys::isDataSelectionDone(1);
    state_ = State::NothingToChoose;
}

void CloudSync::ChoiceMade() {
    if (state_ != State::ChoiceNeeded) return;
    DevicePreferences::SetString(kCheckPreferenceKey, fetchedCheck_);
    state_ = State::Chosen;
}

void CloudSync::Write(const std::shared_ptr<const SaveSnapshot>& snapshot) {
    GameProgressSavor* store = GameProgressSavor::instance;
    if (!Writing() || !snapshot || !store) return;
    // The copy says "real progress is here", whether or not a level was started on this device.
    std::shared_ptr<std::string> ints;
    const PrefInt* played = store->store.prefIntList->FindFirst(GameKeys::DataLoadedToServerOnce);
    if (!played || played->prefValue != 1) {
        // Rare (a device where no level was started yet): the list is read
        // back from the save's own text, marked and written again.
        PrefList<PrefInt> marked;
        std::string problem;
        if (PrefJson::Read(snapshot->Text(SaveSnapshot::kInt), marked, problem)) {
            marked.Set(GameKeys::DataLoadedToServerOnce, 1);
            ints = std::make_shared<std::string>(PrefJson::Write(marked));
        }
    }
    const std::string_view intText = ints ? std::string_view(*ints) : snapshot->Text(SaveSnapshot::kInt);
    DevicePreferences::SetString(kCheckPreferenceKey,
                                 CloudCopyFile::Check(intText, snapshot->Text(SaveSnapshot::kFloat),
                                                      snapshot->Text(SaveSnapshot::kString)));
    if (!writer_) writer_ = std::make_shared<engine::BackgroundWriter>("Cloud copy");
    writer_->Submit([target = account, snapshot, ints] {
        const std::string_view intText = ints ? std::string_view(*ints) : snapshot->Text(SaveSnapshot::kInt);
        return target->Store(intText, snapshot->Text(SaveSnapshot::kFloat), snapshot->Text(SaveSnapshot::kString));
    });
}

bool CloudSync::WaitForWrites() { return !writer_ || writer_->Flush(); }
