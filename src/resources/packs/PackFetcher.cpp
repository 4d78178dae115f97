/*
 * Brings the packs of one resource entry into a local folder. Run settles the folder, takes the
 * MD5 list and the zip if the mode names them, and for a remote load fetches the packs that differ
 * from the servers'. The steps are coroutines that wait a frame at each report and pass their
 * outcome on in members: m_succeeded tells how the latest attempt went, while m_error ends the
 * load. Retry drives the Try methods over the servers, and the hash store records which version of
 * a pack is on disk.
 */
#include "resources/packs/PackFetcher.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/packs/PackFile.h"
#include "engine/platform/Paths.h"
#include "foundation/util/Strings.h"
#include "resources/packs/AssetAesDec.h"
#include "resources/packs/AssetUtil.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace billiards {
namespace {

constexpr int kTriesPerServer = 10;
/// Real seconds that a server has for all its tries at one file. A healthy server sends our largest pack in a fraction
/// of that; one that trickles or stays silent would otherwise hold the player for ten of the transport's time-outs.
constexpr double kServerSecondsPerFile = 30;
/// No answer comes near this: the largest pack is a tenth of it. An endless one stops here, not at the transport's cap.
constexpr std::size_t kLargestAnswerBytes = std::size_t{64} << 20;
/// A download is reported in steps of a hundredth, so that one which trickles repeats its report, as a stall does.
constexpr float kProgressSteps = 100;
constexpr std::size_t kMd5Digits = 32;
constexpr const char* kZipMarkerSuffix = ".bak";

std::string LocalNameOf(const std::string& path) {
    return std::filesystem::path(path).filename();
}

} // namespace

PackFetcher::PackFetcher(std::shared_ptr<IAssetLoadMode> mode, Reporter reporter)
    : m_mode(std::move(mode)), m_reporter(std::move(reporter)) {}

Routine PackFetcher::Run() {
    ChooseFolder();
    if (!m_mode->GetAssetBundleMD5File().empty())
        co_await ReadMd5List();
    if (!Failed() && !m_mode->GetAssetBundleZipFile().empty())
        co_await UnpackZip();
    if (!Failed() && m_remote)
        co_await UpdatePacks();
}

// Forgets the stored hash of a pack and saves that before it fetches, so that an interrupted
// renewal still leaves the pack without a valid hash. A pack with no stored hash is left alone. It
// relies on the folder and the m_remote that Run has settled.
Routine PackFetcher::Renew(std::string name) {
    AssetFileHash::OpenAssetBundleData(Folder(), m_mode->GetAssetFileHashName());
    if (AssetFileHash::GetAssetBundleData(name).assetBundleHash.empty())
        co_return;
    AssetFileHash::SetAssetBundleData(name, {});
    AssetFileHash::SaveAssetBundleData(Folder(), m_mode->GetAssetFileHashName());
    if (m_remote)
        co_await UpdatePacks();
}

void PackFetcher::Abort() {
    m_pWebRequest.reset();
    ReleaseExtractor();
}

// With the path "Kinet_Res/Version_102" and the directory "Pavena_Knt_Res", no marker matches:
// m_remote becomes true, and the folder is the persistent data folder plus "/Pavena_Knt_Res/".
// Packs inside the application are read in place, but with a zip the persistent data folder is
// kept, as the zip is copied and extracted there. A full path replaces the folder without touching
// m_remote.
void PackFetcher::ChooseFolder() {
    const std::string path = m_mode->GetAssetBundlePath();
    std::string folder = Paths::PersistentData();
    if (path == IAssetLoadMode::kTemporaryCachePath)
        folder = Paths::TemporaryCache();
    else if (path != IAssetLoadMode::kStreamingAssetsPath)
        m_remote = path != IAssetLoadMode::kPersistentDataPath;
    else if (m_mode->GetAssetBundleZipFile().empty())
        folder = Paths::StreamingAssets();

    if (const std::string fullPath = m_mode->GetAssetBundleFullPath(); !fullPath.empty())
        folder = fullPath;
    else if (const std::string directory = m_mode->GetAssetBundleDirectory(); !directory.empty())
        folder += "/" + directory;
    m_strAssetBundlePath = folder.ends_with('/') ? folder : folder + "/";
}

// The MD5 list

Routine PackFetcher::ReadMd5List() {
    // This stage never gives up: the listener sees its report repeat, and decides.
    m_succeeded = !m_remote;
    // A local load starts out as succeeded, so it skips the download and parses the list that
    // already lies in the folder.
    while (!m_succeeded && !Failed())
        co_await Retry(kWholeFileRoute, &PackFetcher::TryMd5List);
    if (!Failed())
        ParseMd5List();
}

// Not a coroutine itself: it returns Download's routine while its own path dies here, which is why
// Download takes its strings by value.
Routine PackFetcher::TryMd5List() {
    const std::string path = m_mode->GetAssetBundleMD5File();
    return Download(path, LocalNameOf(path), Content::Anything,
                    {.stage = LoadStage::kFetching, .showsProgress = false});
}

void PackFetcher::ParseMd5List() {
    const std::string path = Folder() + LocalNameOf(m_mode->GetAssetBundleMD5File());
    const std::optional<Bytes> list = ReadFile(path);
    if (!list)
        return Log::Error("Cannot read {}", path);
    for (const std::string& line : Split(ReplaceAll(std::string(AsText(*list)), "\r", "\n"), "\n")) {
        // The last space splits the line, so a name may hold spaces. For "ui/main.ab" and its
        // hash, the space is at 10 and the size is 43: 43 - 10 - 1 = 32 digits.
        const std::size_t space = line.rfind(' ');
        if (space == std::string::npos || line.size() - space - 1 != kMd5Digits)
            continue;
        const std::string name = line.substr(0, space);
        if (!m_dicParseAssetBundleData.emplace(name, AssetBundleData::Of(name, line.substr(space + 1))).second)
            return Log::Error("{} lists {} twice", path, name);
    }
}

// The zip

Routine PackFetcher::UnpackZip() {
    const std::string zip = m_mode->GetAssetBundleZipFile();
    // The marker of an earlier extraction: the zip is neither fetched nor extracted again.
    if (AssetUtil::Exists(Folder(), LocalNameOf(zip) + kZipMarkerSuffix))
        co_return;
    if (m_remote)
        co_await Retry(kWholeFileRoute, &PackFetcher::TryZip);
    else if (m_mode->GetAssetBundlePath() == IAssetLoadMode::kStreamingAssetsPath)
        co_await CopyZipFromApplication();
    else
        m_error = zip + ",Load Error";
    // A remote zip that no server could deliver sets no m_error, so Run goes on to the single
    // packs.
    if (Failed() || !m_succeeded)
        co_return;

    co_await ExtractZip();
    // A remote load can do without the zip: it then fetches the packs one by one.
    if (!m_succeeded && !m_remote)
        m_error = zip + ",Extract Error";
}

Routine PackFetcher::TryZip() {
    const std::string path = m_mode->GetAssetBundleZipFile();
    return Download(path, LocalNameOf(path), Content::Anything, {LoadStage::kFetching});
}

Routine PackFetcher::CopyZipFromApplication() {
    const Step step{LoadStage::kCopyingZip};
    co_await Report(step, 0);
    const std::string path = Paths::StreamingAssets() + "/" + m_mode->GetAssetBundleZipFile();
    const std::optional<Bytes> zip = ReadFile(path);
    if (!zip) {
        m_error = path + ",The file cannot be read";
        Log::Error("{}", m_error);
        co_return;
    }
    m_succeeded = Save(*zip, LocalNameOf(path));
    if (m_succeeded)
        co_await Report(step, 1);
}

Routine PackFetcher::ExtractZip() {
    const Step step{LoadStage::kExtractingZip};
    // The fetch has left this true. CompleteExtraction sets it again as its last act, so an early
    // way out counts as failure.
    m_succeeded = false;
    StartExtraction();
    if (!m_pZipFileHelper)
        co_return;
    do
        co_await Report(step, m_extractedShare);
    while (m_pZipFileHelper && m_extraction == ZipFileHelper::Status::Extracting);
    ReleaseExtractor();
    CompleteExtraction();
}

void PackFetcher::StartExtraction() {
    try {
        const std::string zip = Folder() + LocalNameOf(m_mode->GetAssetBundleZipFile());
        m_pZipFileHelper = m_remote ? ZipFileHelper::createDownloaded(zip) : ZipFileHelper::create(zip);
        // Set before extract, so that reports are heard from the start. It captures this, so the
        // helper must be disposed before the fetcher goes, as Abort does.
        m_pZipFileHelper->onExtractProgress = [this](std::int64_t done, std::int64_t total, auto status) {
            m_extractedShare = static_cast<float>(done) / static_cast<float>(total);
            m_extraction = status;
        };
        m_pZipFileHelper->extract(Folder());
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        ReleaseExtractor();
        DiscardZip();
    }
}

// The order matters: hashes are recorded, then the marker is written, then the zip is deleted. If
// recording fails, there is no marker and the next run takes the zip again. std::system_error is a
// std::runtime_error, so a marker that cannot be written ends in the same handler.
void PackFetcher::CompleteExtraction() {
    if (m_extraction != ZipFileHelper::Status::Done) {
        Log::Error("Extract Zip Exception");
        return DiscardZip();
    }
    const std::string zip = LocalNameOf(m_mode->GetAssetBundleZipFile());
    try {
        if (m_remote)
            RecordExtractedPacks();
        AssetUtil::SaveAssetBundle(AsBytes(zip), Folder(), zip + kZipMarkerSuffix);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return DiscardZip();
    }
    AssetUtil::Delete(Folder(), zip);
    m_succeeded = true;
}

void PackFetcher::RecordExtractedPacks() {
    const auto manifest =
        PackManifest::ReadFrom(Folder() + m_mode->GetAssetBundleName(), m_mode->GetAssetBundleManifestName());
    AssetFileHash::OpenAssetBundleData(Folder(), m_mode->GetAssetFileHashName());
    for (const std::string& name : m_mode->GetAssetName()) {
        if (!AssetUtil::Exists(Folder(), name) ||
            !AssetUtil::Exists(Folder(), name + std::string(PackManifest::kDescriptionSuffix)))
            continue;
        // The hash is of the kind that QueueChangedPacks will compare with: the file's MD5 when
        // there is an MD5 list, otherwise the manifest's hash. So packs that the zip brought up to
        // date are not downloaded again.
        if (!m_mode->GetAssetBundleMD5File().empty())
            AssetFileHash::SetAssetBundleData(name, AssetUtil::GetAssetHash(Folder(), name));
        else if (const PackManifest::Item* pack = manifest.Find(name))
            AssetFileHash::SetAssetBundleData(name, pack->hash);
    }
    AssetFileHash::SaveAssetBundleData(Folder(), m_mode->GetAssetFileHashName());
}

void PackFetcher::DiscardZip() {
    AssetUtil::Delete(Folder(), LocalNameOf(m_mode->GetAssetBundleZipFile()));
}

void PackFetcher::ReleaseExtractor() {
    if (m_pZipFileHelper)
        m_pZipFileHelper->Dispose();
}

// The manifest and the packs

Routine PackFetcher::UpdatePacks() {
    AssetFileHash::OpenAssetBundleData(Folder(), m_mode->GetAssetFileHashName());
    // The manifest pack is entry 0 and is fetched twice: TryManifest reads it in memory to fill
    // the queue, and TryPack then saves it like the others.
    m_lisDownloadAssetBundleData = {AssetBundleData::Of(m_mode->GetAssetBundleName(), {})};
    m_iCurrentNum = 0;
    co_await Retry(kManifestRoute, &PackFetcher::TryManifest);
    for (; m_succeeded && m_iCurrentNum < std::ssize(m_lisDownloadAssetBundleData); ++m_iCurrentNum)
        co_await Retry(kPackRoute, &PackFetcher::TryPack);
    if (m_succeeded)
        AssetFileHash::SaveAssetBundleData(Folder(), m_mode->GetAssetFileHashName());
    else if (!Failed())
        m_error = m_strWebRequestError;
}

Routine PackFetcher::TryManifest() {
    // Reported while it comes too, so that a server that holds it back is seen to stall.
    const Step step{LoadStage::kManifest};
    // Request is used directly because the body is still needed for the queue, and Download drops
    // it. A failed try leaves before queuing, so a retry adds nothing twice.
    co_await Request(m_mode->GetAssetBundleName(), Content::Manifest, step);
    if (!m_succeeded)
        co_return;
    QueueChangedPacks(PackManifest::Read(m_pWebRequest->Body(), m_mode->GetAssetBundleManifestName()));
    co_await Report(step, 1);
}

void PackFetcher::QueueChangedPacks(const PackManifest& manifest) {
    const std::vector<std::string> wanted = m_mode->GetAssetName();
    const bool hashesFiles = !m_mode->GetAssetBundleMD5File().empty() && m_mode->IsUseAssetFileMD5();
    // Runs over the manifest, so a name repeated in wanted does not queue its pack again, and a
    // wanted pack that the manifest lacks is not queued.
    for (const PackManifest::Item& pack : manifest.packs) {
        if (std::ranges::find(wanted, pack.name) == wanted.end())
            continue;
        const auto listed = m_dicParseAssetBundleData.find(pack.name);
        const std::string remote =
            listed != m_dicParseAssetBundleData.end() ? listed->second.assetBundleHash : pack.hash;
        // A missing file hashes to "1111", which differs from a listed MD5, so its pack is queued.
        const std::string local = hashesFiles ? AssetUtil::GetAssetHash(Folder(), pack.name)
                                              : AssetFileHash::GetAssetBundleData(pack.name).assetBundleHash;
        if (local != remote)
            m_lisDownloadAssetBundleData.push_back(AssetBundleData::Of(pack.name, remote));
    }
}

// Each entry counts as two steps, the pack and its description. With 3 entries, entry 1 reports
// step 2 and then step 3 of 6. The done flags outlive a failed try, so a retry fetches just the
// missing half.
Routine PackFetcher::TryPack() {
    AssetBundleData& pack = m_lisDownloadAssetBundleData[static_cast<std::size_t>(m_iCurrentNum)];
    Step step{LoadStage::kDownloadingPacks, 2 * m_iCurrentNum,
              2 * static_cast<int>(m_lisDownloadAssetBundleData.size())};
    if (!pack.assetBundleDone) {
        const Content content = m_iCurrentNum == 0 ? Content::Manifest : Content::Pack;
        co_await Download(pack.assetBundleName, pack.assetBundleName, content, step);
        pack.assetBundleDone = m_succeeded;
    }
    ++step.current;
    if (!pack.assetBundleManifestDone && !Failed()) {
        co_await Download(pack.assetBundleManifest, pack.assetBundleManifest, Content::Anything, step);
        pack.assetBundleManifestDone = m_succeeded;
    }
    // The latest download has overwritten m_succeeded, so both flags decide.
    m_succeeded = pack.assetBundleDone && pack.assetBundleManifestDone;
    if (m_succeeded)
        AssetFileHash::SetAssetBundleData(pack.assetBundleName, pack.assetBundleHash);
}

// Requests

Routine PackFetcher::Retry(Route route, Routine (PackFetcher::*attempt)()) {
    // Server S, pack path P, pack "ui" and version 7 make "S/P/ui?v=7" for a route under the pack
    // path and "S/ui?v=7" otherwise. Request adds the part after the base.
    const std::string packPath = m_mode->GetAssetBundlePath() + "/";
    std::vector<std::string> bases;
    for (const std::string& url : m_mode->GetAssetBundleURL())
        bases.push_back(url + "/" + (route.underPackPath ? packPath : ""));
    if (bases.empty())
        bases.push_back(packPath);

    for (const std::string& base : bases) {
        m_strAssetBundleDownloadPath = base;
        // One deadline covers all tries at this server and the pauses between them, so slow
        // failures can end well before ten tries.
        m_serverDeadline = Clock::RealTime() + kServerSecondsPerFile;
        for (int tries = 0; tries < kTriesPerServer && !ServerTimeIsUp(); ++tries) {
            if (tries > 0 && route.pauseSeconds > 0)
                co_await Wait::Seconds(route.pauseSeconds);
            co_await (this->*attempt)();
            if (m_succeeded || Failed())
                co_return;
        }
    }
}

// Saves before the reset, since the body belongs to the request, and reports full progress once
// the file is on disk. A failed save fills m_error, and Retry then stops instead of asking another
// server.
Routine PackFetcher::Download(std::string path, std::string localName, Content content, Step step) {
    co_await Request(path, content, step);
    m_succeeded = m_succeeded && Save(m_pWebRequest->Body(), localName);
    m_pWebRequest.reset();
    if (m_succeeded)
        co_await Report(step, 1);
}

bool PackFetcher::ServerTimeIsUp() const {
    return Clock::RealTime() >= m_serverDeadline;
}

Routine PackFetcher::Request(std::string path, Content content, Step step) {
    WebRequest::Options limits;
    limits.maxBytes = kLargestAnswerBytes;
    m_pWebRequest = std::make_unique<WebRequest>(
        m_strAssetBundleDownloadPath + path + "?v=" + m_mode->GetAssetBundleVer(), std::move(limits));
    // The loop reports before it tests, so even a finished request waits a frame. A progress of
    // 0.127 is reported as 0.12.
    do
        co_await Report(step, std::floor(m_pWebRequest->Progress() * kProgressSteps) / kProgressSteps);
    while (!m_pWebRequest->IsDone() && !ServerTimeIsUp());

    std::string fault;
    // Whether it is done is asked first, so an answer that arrives in the frame of the deadline
    // still counts.
    if (!m_pWebRequest->IsDone())
        fault = fmt::format("No answer within {} s", kServerSecondsPerFile);
    else
        fault = m_pWebRequest->Succeeded() ? FaultOfAnswer(path, content) : m_pWebRequest->Error();
    m_succeeded = fault.empty();
    if (m_succeeded)
        co_return;
    m_strWebRequestError = m_pWebRequest->Url() + "," + fault;
    m_pWebRequest.reset();
    Log::Error("{}", m_strWebRequestError);
}

// Parses the answer for its exceptions alone and drops the result, so that something which arrived
// whole but is no pack is retried like a failed transfer. Content::Anything passes unread.
std::string PackFetcher::FaultOfAnswer(const std::string& path, Content content) const {
    const ByteView answer = m_pWebRequest->Body();
    // A subspan must not start past the end, hence the min below: at offset 100, an answer of 40
    // bytes gives an empty view.
    const auto offset = static_cast<std::size_t>(m_mode->IsAssetDecrypt() ? AssetAesDec::GetAssetOffset(path) : 0);
    try {
        if (content == Content::Manifest)
            PackManifest::Read(answer, m_mode->GetAssetBundleManifestName());
        else if (content == Content::Pack)
            PackFile::Read(answer.subspan(std::min(offset, answer.size())));
        return {};
    } catch (const DataError& error) {
        return error.what();
    }
}

bool PackFetcher::Save(ByteView content, const std::string& localName) {
    try {
        AssetUtil::SaveAssetBundle(content, Folder(), localName);
        return true;
    } catch (const std::system_error& error) {
        m_error = error.what();
        return false;
    }
}

// The polling loops give up the frame here; without this wait they would spin inside one frame. A
// step that hides its progress sends 0 every time.
Routine PackFetcher::Report(Step step, float progress) {
    m_reporter(step.stage, step.current, step.total, step.showsProgress ? progress : 0);
    co_await Wait::NextFrame();
}

} // namespace billiards
