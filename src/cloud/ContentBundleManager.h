#pragma once
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "cloud/ContentSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Downloadable content and the memory of what was downloaded. The game as
// shipped connects no source, so nothing starts a download; the bookkeeping
// is here so that downloads can be added without changing their callers.
//
// Every content name has a device preference of its own (the name as key,
// 1 once downloaded); a name whose flag is 1 is never fetched again. A
// fetched file is stored in the data folder under its name, written
// crash-safely (temporary file, flush, rename) on the worker thread that
// fetched it. Only a bare file name is accepted (no separator, no "..", not
// absolute) and the resolved path must stay inside the data folder; any
// other name is refused with one log line and nothing is written. A failed
// download leaves the flag unset (one log line), so the next request tries
// again.
//
// Progress: every 0.01 s of real time while a download runs, the image's
// fill is the fraction done and the text the whole percent ("42%").
//
// A persistent manager: one instance in `contentBundleInstance`.
class ContentBundleManager : public engine::Component {
    ENGINE_COMPONENT(ContentBundleManager)
public:
    static ContentBundleManager* contentBundleInstance;
    static constexpr float kProgressStep = 0.01f;

    // The content being fetched by CheckAndDownloadContentScenes.
    std::string contentName;
    // A download is running.
    bool downloadReqCalled = true;
    // The folder prefix of this platform's content.
    std::string AssetsFolderName = "Android/";
    // Where content comes from; none in the game as shipped.
    std::shared_ptr<ContentSource> source;

    ContentBundleManager() = default;
    // A copy runs none of the original's downloads.
    ContentBundleManager(const ContentBundleManager& other);
    ~ContentBundleManager() override;

    // A downloadable scene: fetched unless its flag is 1 or it is installed
    // with the game (nothing is fetched then); sets
    // `isFileDownloading` while it runs; on success sets the flag and raises
    // eventMapDownloadEvent.
    void CheckAndDownloadContentScenes(const std::string& nameOfContent, engine::Ref<engine::Image> progressI,
                                       engine::Ref<engine::Text> progressTxt);
    // A file fetched from the remote folder `folderName` (a prefix such as
    // "Android/", or empty) into the data folder, unless its flag is 1.
    void DownloadContentFromDropBox(const std::string& fileName, const std::string& folderName);

    // The flag of a content name.
    static bool IsDownloaded(const std::string& name);
    // A scene that came with the game: the running game has it registered.
    static bool IsInstalledWithGame(const std::string& name);
    // A scene that can be opened now: installed with the game or downloaded.
    static bool IsAvailable(const std::string& name);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct Download {
        std::string name;
        bool scene = false;
        std::future<std::string> result;
        std::shared_ptr<std::atomic<float>> progress;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> text;
    };

    void Start(const std::string& name, const std::string& folder, bool scene, engine::Ref<engine::Image> image,
               engine::Ref<engine::Text> text);
    void Finish(Download& download);
    engine::Routine Watch();
    void OnRemoteValuesSet() {}

    std::vector<std::shared_ptr<Download>> running_;
    bool watching_ = false;
};
