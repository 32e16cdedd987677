/*
 * Downloads named content into the data folder without holding up the game thread. Start checks a
 * request and hands the fetch and the file write to a worker; Watch polls the workers from a
 * routine and shows their progress, and Finish records each result. The list running_ links these
 * steps, and watching_ keeps a second Watch from starting on it. Flags, widgets, preferences and
 * events are touched only outside the worker, which shares just an atomic progress value and its
 * result.
 */
#include "cloud/ContentBundleManager.h"

#include <algorithm>
#include <chrono>

#include "cloud/ContentFileName.h"
#include "engine/core/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "model/GameFlags.h"

using engine::DevicePreferences;
using engine::Log;

ContentBundleManager* ContentBundleManager::contentBundleInstance = nullptr;

namespace {

// Either widget may be null. The percentage is cut, not rounded: 0.426 shows as 42%.
void ShowProgress(engine::Image* image, engine::Text* text, float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (image) image->fillAmount = fraction;
    if (text) text->text = std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
}

}  // namespace

// running_ and watching_ are left out, so a copy takes over no download in progress, though it
// shares the source.
ContentBundleManager::ContentBundleManager(const ContentBundleManager& other)
    : engine::Component(other),
      contentName(other.contentName),
      downloadReqCalled(other.downloadReqCalled),
      AssetsFolderName(other.AssetsFolderName),
      source(other.source) {}

ContentBundleManager::~ContentBundleManager() {
    if (contentBundleInstance == this) contentBundleInstance = nullptr;
}

void ContentBundleManager::OnCreated() {
    // An instance that does not get the singleton slot stops here and never subscribes.
    if (!engine::ClaimPersistentSingleton(contentBundleInstance, this)) return;
    GameEventController::remoteValuesAreSet.Subscribe(this, &ContentBundleManager::OnRemoteValuesSet);
}

// Routines stop while the component is off; the watch goes on when it is back.
void ContentBundleManager::OnEnabled() {
    if (running_.empty() || watching_) return;
    watching_ = true;
    StartRoutine(Watch());
}

// A stopped Watch does not reach its own last lines, so the flag is cleared here; otherwise
// OnEnabled would take it for still running and not restart it.
void ContentBundleManager::OnDisabled() { watching_ = false; }

void ContentBundleManager::OnDestroyed() {
    GameEventController::remoteValuesAreSet.Unsubscribe(this, &ContentBundleManager::OnRemoteValuesSet);
    engine::ReleaseSingleton(contentBundleInstance, this);
}

// Reads the flag Finish sets under the content's own name; the file itself is not looked at.
bool ContentBundleManager::IsDownloaded(const std::string& name) { return DevicePreferences::GetInt(name, 0) == 1; }

bool ContentBundleManager::IsInstalledWithGame(const std::string& name) {
    return engine::Engine::HasCurrent() && engine::Engine::Current().HasScene(name);
}

bool ContentBundleManager::IsAvailable(const std::string& name) {
    return IsInstalledWithGame(name) || IsDownloaded(name);
}

void ContentBundleManager::CheckAndDownloadContentScenes(const std::string& nameOfContent,
                                                         engine::Ref<engine::Image> progressI,
                                                         engine::Ref<engine::Text> progressTxt) {
    if (IsAvailable(nameOfContent)) return;
    contentName = nameOfContent;
    Start(nameOfContent, AssetsFolderName, true, progressI, progressTxt);
}

// Passing false for scene leaves isFileDownloading alone and raises no map event at the end. There
// are no widgets either, so progress goes unseen.
void ContentBundleManager::DownloadContentFromDropBox(const std::string& fileName, const std::string& folderName) {
    if (IsDownloaded(fileName)) return;
    Start(fileName, folderName, false, {}, {});
}

void ContentBundleManager::Start(const std::string& name, const std::string& folder, bool scene,
                                 engine::Ref<engine::Image> image, engine::Ref<engine::Text> text) {
    std::string problem;
    const std::string dataFolder = engine::DataFolder::Path();
    const std::string path = ContentFileName::PathInside(dataFolder, name, problem);
    // The name must also pass with ".tmp" added; whichever test fails leaves its reason in problem
    // for the log line.
    if (path.empty() || ContentFileName::PathInside(dataFolder, name + ".tmp", problem).empty()) {
        Log::Write("Content not downloaded: " + problem);
        // A refused request may clear the flag only when nothing else runs; otherwise Watch clears
        // it after the last download.
        if (running_.empty()) downloadReqCalled = false;
        return;
    }
    if (!ContentFileName::IsFolderPrefix(folder)) {
        Log::Write("Content not downloaded: \"" + folder + "\" is not a content folder");
        if (running_.empty()) downloadReqCalled = false;
        return;
    }
    // The game as shipped connects no source: nothing starts, no worker,
    // no busy flag, only the line that says why.
    if (!source) {
        Log::Write("Content " + name + " not downloaded: no content source is connected");
        if (running_.empty()) downloadReqCalled = false;
        return;
    }
    auto download = std::make_shared<Download>();
    download->name = name;
    download->scene = scene;
    download->progress = std::make_shared<std::atomic<float>>(0.0f);
    download->image = image;
    download->text = text;
    std::shared_ptr<ContentSource> from = source;
    // The worker captures copies and shared pointers, never this. An empty string means success,
    // any other text is the cause. A future from std::async waits for its worker when the last
    // reference goes, so dropping an unfinished Download blocks.
    download->result = std::async(std::launch::async, [from, folder, name, path, progress = download->progress] {
        std::string bytes;
        std::string failure = from->Fetch(folder, name, bytes, *progress);
        if (!failure.empty()) return failure;
        std::string error;
        if (!engine::AtomicFile::WriteAtomically(path, bytes, error)) return error;
        return std::string();
    });
    if (scene) GameFlags::isFileDownloading = true;
    downloadReqCalled = true;
    // Added before Watch starts, because a Watch that finds the list empty ends at once.
    running_.push_back(download);
    ShowProgress(image.Get(), text.Get(), 0.0f);
    if (!watching_) {
        watching_ = true;
        StartRoutine(Watch());
    }
}

void ContentBundleManager::Finish(Download& download) {
    const std::string failure = download.result.get();
    if (!failure.empty()) {
        Log::Write("Content " + download.name + " not downloaded: " + failure);
    } else {
        // Set only after the worker reported the whole file written, so a failed download can be
        // asked for again.
        DevicePreferences::SetInt(download.name, 1);
        ShowProgress(download.image.Get(), download.text.Get(), 1.0f);
    }
    if (download.scene) GameFlags::isFileDownloading = false;
    // Raised last, so listeners already find the content marked as downloaded and
    // isFileDownloading false.
    if (failure.empty() && download.scene) GameEventController::eventMapDownloadEvent.Raise();
}

engine::Routine ContentBundleManager::Watch() {
    while (!running_.empty()) {
        for (size_t i = 0; i < running_.size();) {
            Download& download = *running_[i];
            // A zero wait only asks whether the worker is done and does not block the frame.
            if (download.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                // Holds the download past the erase, which would otherwise leave the reference
                // dangling. It leaves the list before Finish, whose event may lead to a new Start
                // that appends to running_.
                std::shared_ptr<Download> done = running_[i];
                running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
                Finish(*done);
                // No ++i here: after erasing a from a, b at index 0, b sits at index 0 and is
                // looked at next.
                continue;
            }
            ShowProgress(download.image.Get(), download.text.Get(), download.progress->load());
            ++i;
        }
        if (running_.empty()) break;
        co_await engine::WaitRealtime(kProgressStep);
    }
    // Reached only with an empty list; clearing watching_ lets the next Start launch a new Watch.
    downloadReqCalled = false;
    watching_ = false;
}
