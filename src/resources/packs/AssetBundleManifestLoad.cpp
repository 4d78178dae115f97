/*
 * Runs one load from the pack list to registered assets. StartLoad scans the list and starts Run,
 * which waits for the mode, lets the fetcher bring the files and hands over to LoadAssetBundle;
 * that opens the packs one by one and registers what they hold. The members describe the current
 * load and StopLoad clears them, so a routine must check after a report that its fetcher is still
 * the current one. Success ends in Finish, an error that ends the load in Fail.
 */
#include "resources/packs/AssetBundleManifestLoad.h"

#include "engine/app/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/packs/Pack.h"
#include "engine/scene/Template.h"
#include "foundation/util/Strings.h"
#include "resources/packs/AssetAesDec.h"
#include "resources/packs/AssetUtil.h"
#include "resources/packs/LoadOrder.h"
#include "resources/packs/PackFetcher.h"

namespace billiards {
namespace {

constexpr int kPlatformFrameRate = -1;
constexpr float kModePollSeconds = 0.01f;
/// Half a frame at 60 a second: the loading screen stays smooth, and no frame passes with nothing loaded in it.
constexpr double kLoadingSecondsPerFrame = 0.008;

} // namespace

void AssetBundleManifestLoad::StartLoad(std::shared_ptr<IAssetLoadMode> assetLoadMode,
                                        Handle<IAssetLoadEvent> assetLoadEvent, int iType, Handle<Node> warehouse) {
    // Must come first: it puts the frame rate back, and without that a restart would record the
    // loading rate as the original one.
    StopLoad();
    m_iOrginFrameRate = std::exchange(AppSettings::Current().targetFrameRate, kPlatformFrameRate);
    m_wearehous = std::move(warehouse);
    m_iType = iType;
    m_assetLoadEvent = std::move(assetLoadEvent);
    m_assetLoadMode = std::move(assetLoadMode);
    try {
        m_assetLoadMode->ScanningAssert();
    } catch (const DataError& error) {
        // Reported by a delayed call, so the listener does not hear of the failure before
        // StartLoad has returned. StopLoad cancels the call if it is still waiting.
        return CallAfter(kModePollSeconds, [this, text = std::string(error.what())] { Fail(text); });
    }
    m_fetcher = std::make_shared<PackFetcher>(m_assetLoadMode, std::bind_front(&AssetBundleManifestLoad::Report, this));
    StartRoutine(Run(m_fetcher));
}

void AssetBundleManifestLoad::ReLoad(std::shared_ptr<IAssetLoadMode> assetLoadMode,
                                     Handle<IAssetLoadEvent> assetLoadEvent, int iType, Handle<Node> warehouse) {
    StartLoad(std::move(assetLoadMode), std::move(assetLoadEvent), iType, std::move(warehouse));
}

void AssetBundleManifestLoad::StopLoad() {
    // The exchange empties the value, so a second StopLoad, such as the one from OnDestroy after
    // Finish, leaves the frame rate alone.
    if (const std::optional<int> frameRate = std::exchange(m_iOrginFrameRate, std::nullopt))
        AppSettings::Current().targetFrameRate = *frameRate;
    m_wearehous = nullptr;
    m_assetLoadEvent = nullptr;
    m_assetLoadMode.reset();
    CancelCalls();
    StopRoutines();
    // The member is emptied before Abort, so whoever compares fetchers from then on sees that this
    // load is over.
    if (const auto fetcher = std::exchange(m_fetcher, nullptr))
        fetcher->Abort();
}

// The routine shares the fetcher, so that a reload from inside a report does not free what is reporting.
Routine AssetBundleManifestLoad::Run(std::shared_ptr<PackFetcher> fetcher) {
    // Waits once even when the mode is done already, which keeps reports from starting inside
    // StartLoad.
    do
        co_await Wait::Seconds(kModePollSeconds);
    while (!m_assetLoadMode->IsDone());
    co_await fetcher->Run();
    if (fetcher->Error().empty())
        co_await LoadAssetBundle(*fetcher);
    else
        Fail(fetcher->Error());
}

Routine AssetBundleManifestLoad::LoadAssetBundle(PackFetcher& fetcher) {
    m_sincePause.Restart();
    const std::string folder = fetcher.Folder();
    const IAssetLoadMode& mode = *m_assetLoadMode;
    // The order of the list holds unless the mode wants dependencies; then LoadOrder works out
    // another from the pack manifest.
    std::vector<std::string> order = mode.GetAssetName();
    try {
        if (mode.IsUseAssetBundleManifestDependencies())
            order = LoadOrder(
                PackManifest::ReadFrom(folder + mode.GetAssetBundleName(), mode.GetAssetBundleManifestName()), mode);
    } catch (const DataError& error) {
        Fail(error.what());
        co_return;
    }
    for (std::size_t index = 0; index < order.size(); ++index) {
        std::string fault;
        co_await LoadAssetBundleAsync(folder, order[index], fault);
        if (!fault.empty()) {
            // A pack that does not open gets one more try after the fetcher has renewed it. An
            // error of the fetcher ends the load, but a second fault only costs this pack.
            co_await fetcher.Renew(order[index]);
            if (!fetcher.Error().empty()) {
                Fail(fetcher.Error());
                co_return;
            }
            co_await LoadAssetBundleAsync(folder, order[index], fault);
        }
        if (!fault.empty())
            Log::Error("A pack is passed over: {}", fault);
        // The index counts from 0, so the last of 5 packs is reported as 4 of 5. A pack that was
        // passed over counts too.
        Report(LoadStage::kLoadingPacks, static_cast<int>(index), static_cast<int>(order.size()), 1);
        // The report may have stopped or restarted the load, and then this routine must not go on.
        if (m_fetcher.get() != &fetcher)
            co_return;
        co_await PauseIfDue();
    }
    Finish();
}

Routine AssetBundleManifestLoad::LoadAssetBundleAsync(std::string folder, std::string path, std::string& fault) {
    // Entries often share dependencies; an earlier one has registered this one.
    if (Pack::IsOpen(path))
        co_return;
    // Only the last part of the path counts: "ui/hall" gives an offset of 4.
    const int offset = m_assetLoadMode->IsAssetDecrypt() ? AssetAesDec::GetAssetOffset(path) : 0;
    PackOpening opening(folder + path, static_cast<std::size_t>(offset));
    // Opening goes in steps, with a chance to pause after each, so that a large pack can spread
    // over several frames.
    while (!opening.Advance())
        co_await PauseIfDue();
    if (opening.GetPack())
        RegisterAssets(*opening.GetPack());
    fault = opening.Error();
}

Routine AssetBundleManifestLoad::PauseIfDue() {
    if (m_sincePause.Seconds() < kLoadingSecondsPerFrame)
        co_return;
    co_await Wait::NextFrame();
    // Restarted after the wait, so the time spent outside the load does not use up the next share.
    m_sincePause.Restart();
}

void AssetBundleManifestLoad::RegisterAssets(Pack& pack) const {
    const std::vector<std::string> names = pack.AssetNames();
    // Stays true while each asset that loads is a node tree. Those live on as copies, so the pack
    // can be closed; any other asset is handed out itself and keeps the pack open. An asset that
    // fails to load does not change the flag.
    bool onlyNodes = !names.empty();
    for (const std::string& name : names) {
        try {
            const std::shared_ptr<Asset> asset = pack.Load(name);
            if (const auto* tree = dynamic_cast<const Template*>(asset.get())) {
                RegisterCopyOf(*tree);
            } else {
                AssetUtil::SetAsset(m_iType, name, asset);
                onlyNodes = false;
            }
        } catch (const DataError& error) {
            Log::Error("An asset is passed over: {}", error.what());
        }
    }
    if (onlyNodes)
        pack.Close();
}

void AssetBundleManifestLoad::RegisterCopyOf(const Template& tree) const {
    // The copy waits inactive under the warehouse node. It is registered under its own node name
    // without "(Clone)", not under the asset's name in the pack.
    const Handle<Node> copy = tree.Instantiate();
    copy->SetParent(m_wearehous, Keep::World);
    copy->SetActive(false);
    copy->SetName(ReplaceAll(copy->Name(), "(Clone)", ""));
    AssetUtil::SetAsset(m_iType, copy->Name(), copy);
}

void AssetBundleManifestLoad::Report(int stage, int current, int total, float progress) const {
    if (IAssetLoadEvent* listener = m_assetLoadEvent.Get())
        Guarded([&] { listener->SetCurrentProcess(stage, current, total, progress); });
}

// Only tells the listener. The frame rate and the members stay as they are until StopLoad or a new
// start.
void AssetBundleManifestLoad::Fail(const std::string& error) const {
    if (IAssetLoadEvent* listener = m_assetLoadEvent.Get())
        listener->LoadAssetError(error);
}

void AssetBundleManifestLoad::Finish() {
    // Kept in a local because StopLoad clears the member. The listener is told last, when the load
    // has let go of everything.
    const Handle<IAssetLoadEvent> listener = m_assetLoadEvent;
    StopLoad();
    Destroy();
    if (listener)
        listener->LoadAssetFinal();
}

} // namespace billiards
