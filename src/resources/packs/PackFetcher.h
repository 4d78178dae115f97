#pragma once

#include "engine/packs/PackManifest.h"
#include "engine/platform/WebRequest.h"
#include "resources/packs/AssetFileHash.h"
#include "resources/packs/IAssetLoad.h"
#include "resources/packs/ZipFileHelper.h"

#include <map>

namespace billiards {

/// Brings the local folder of one load up to date: the MD5 list, the zip, the manifest, then the packs that changed.
///
/// A report may stop the load, so every report ends its routine's step, and a stopped routine takes no further one.
class PackFetcher {
public:
    using Reporter = std::function<void(int stage, int current, int total, float progress)>;

    PackFetcher(std::shared_ptr<IAssetLoadMode> mode, Reporter reporter);

    /// For a mode that has read its lists. The fetcher must outlive the routine.
    Routine Run();
    /// After Run, for a pack that does not open: strikes it from the hash store, so that it counts as changed. A remote
    /// load fetches it at once; after a local one that is left to the next remote load.
    Routine Renew(std::string name);
    /// Drops the request and the extraction under way; stop the routine too.
    void Abort();

    /// After Run: the local folder, ending in "/".
    const std::string& Folder() const { return m_strAssetBundlePath; }
    /// After Run: why the folder is not complete; empty when it is.
    const std::string& Error() const { return m_error; }

private:
    /// Where a stage's files lie on a server, and how long it pauses between tries.
    struct Route {
        bool underPackPath;
        float pauseSeconds;
    };
    struct Step {
        int stage = 0;
        int current = 0;
        int total = 1;
        /// False to report 0 whatever the request's progress.
        bool showsProgress = true;
    };
    /// What must be true of an answer before it may take the place of a local file.
    enum class Content { Anything, Manifest, Pack };

    static constexpr Route kWholeFileRoute{false, 0.2f};
    static constexpr Route kManifestRoute{true, 0.2f};
    static constexpr Route kPackRoute{true, 0};

    void ChooseFolder();
    bool Failed() const { return !m_error.empty(); }

    Routine ReadMd5List();
    Routine TryMd5List();
    void ParseMd5List();

    Routine UnpackZip();
    Routine TryZip();
    Routine CopyZipFromApplication();
    Routine ExtractZip();
    void StartExtraction();
    void CompleteExtraction();
    void RecordExtractedPacks();
    /// A zip that is refused goes at once; the next start fetches it again.
    void DiscardZip();
    void ReleaseExtractor();

    Routine UpdatePacks();
    Routine TryManifest();
    void QueueChangedPacks(const PackManifest& manifest);
    Routine TryPack();

    Routine Retry(Route route, Routine (PackFetcher::*attempt)());
    Routine Download(std::string path, std::string localName, Content content, Step step);
    /// Reports the step on every frame until the answer is in.
    Routine Request(std::string path, Content content, Step step);
    bool ServerTimeIsUp() const;
    std::string FaultOfAnswer(const std::string& path, Content content) const;
    bool Save(ByteView content, const std::string& localName);
    Routine Report(Step step, float progress);

    const std::shared_ptr<IAssetLoadMode> m_mode;
    const Reporter m_reporter;
    std::string m_strAssetBundlePath;
    bool m_remote = false;
    std::string m_strAssetBundleDownloadPath;
    std::map<std::string, AssetBundleData> m_dicParseAssetBundleData;
    std::vector<AssetBundleData> m_lisDownloadAssetBundleData;
    int m_iCurrentNum = 0;

    /// The real time by which the server in use must have sent the file.
    double m_serverDeadline = 0;
    /// The outcome of the latest request, try or stage.
    bool m_succeeded = false;
    std::unique_ptr<WebRequest> m_pWebRequest;
    std::string m_strWebRequestError;
    std::string m_error;

    Handle<ZipFileHelper> m_pZipFileHelper;
    ZipFileHelper::Status m_extraction = ZipFileHelper::Status::Idle;
    float m_extractedShare = 0;
};

} // namespace billiards
