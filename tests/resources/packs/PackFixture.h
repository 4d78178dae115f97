#pragma once

#include "engine/app/AppSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackFile.h"
#include "engine/packs/PackManifest.h"
#include "engine/packs/TextAsset.h"
#include "engine/platform/Paths.h"
#include "foundation/wire/Crypto.h"
#include "resources/packs/AssetBundleManifestLoad.h"
#include "resources/packs/AssetUtil.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"

#include <zip.h>

#include <thread>

namespace billiards {

using FileSet = std::map<std::string, std::string>;

inline std::string ContentOf(const std::string& path) {
    return std::string(AsText(ReadFile(path).value_or(CopyBytes(AsBytes("missing")))));
}

inline void WriteFiles(const std::string& folder, const FileSet& files) {
    for (const auto& [name, content] : files)
        ReplaceFile(folder + name, AsBytes(content));
}

/// The bytes of a zip with stored entries, or deflated ones. One named "link" is a symbolic link.
inline std::string ZipOf(const FileSet& files, bool deflated = false) {
    const TempFolder folder;
    zip_t* zip = zip_open((folder.Path() + "z").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        const auto index = static_cast<zip_uint64_t>(
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0));
        zip_set_file_compression(zip, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        if (name == "link")
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, 0120777U << 16);
    }
    zip_close(zip);
    return ContentOf(folder.Path() + "z");
}

/// A pack that holds one text, named like the pack.
struct TextPack {
    std::string name;
    std::string text;
    std::vector<std::string> dependencies;
};

/// The packs with their manifest, as the packer publishes them.
inline FileSet Publish(const std::vector<TextPack>& packs) {
    FileSet files;
    PackManifest manifest;
    for (const auto& [name, text, dependencies] : packs) {
        const Bytes file = PackFile{name, {}, {{{name, "text", Data::Object(), CopyBytes(AsBytes(text))}}}}.Write();
        files[name] = AsText(file);
        files[name + ".manifest"] = Md5Hex(file);
        manifest.packs.push_back({name, Md5Hex(file), dependencies});
    }
    files["AssetBundles"] = AsText(manifest.Write());
    files["AssetBundles.manifest"] = "all";
    return files;
}

struct LoadListener : Object, IAssetLoadEvent {
    void SetCurrentProcess(int iType, int iCurrentNum, int iTotalNum, float fProgress) override {
        const std::string report = fmt::format("{} {}/{} {:.1f}", iType, iCurrentNum, iTotalNum, fProgress);
        const bool repeats = !reports.empty() && reports.back() == report;
        if (!repeats)
            reports.push_back(report);
        if (onReport)
            onReport(report, repeats);
    }
    void LoadAssetError(const std::string& error) override { outcomes.push_back(error); }
    void LoadAssetFinal() override { outcomes.emplace_back("loaded"); }

    std::vector<std::string> reports;
    std::vector<std::string> outcomes;
    std::function<void(const std::string& report, bool repeats)> onReport;
};

/// A world with a data folder of its own, in which the pack list "list" wants the packs "a" and "b".
class PackFixture : public SceneFixture {
protected:
    static constexpr int kGroup = 2;

    PackFixture() {
        Paths::SetPersistentData(data.Path());
        BuiltIn::OverrideText("list", R"(<AssetBundle name="AssetBundles">
            <M name="AssetBundleManifest" assetBundleVer="7">
              <A tag="game" name="a"/> <A tag="other" name="z"/> <A tag="game" name="b"/>
            </M></AssetBundle>)");
    }
    ~PackFixture() override {
        EXPECT_EQ(log.Count(LogType::Exception), 0);
        BuiltIn::ClearOverrides();
        Paths::SetPersistentData(m_formerData);
    }

    static std::shared_ptr<PVN_AssetLoadXmlMode> LocalMode() {
        auto mode = std::make_shared<PVN_AssetLoadXmlMode>();
        mode->Init("list", {"game"});
        mode->SetLocalByDownloadMode();
        return mode;
    }

    /// Begins as a new scene would, with nothing loaded.
    void Start(const std::shared_ptr<IAssetLoadMode>& mode) {
        if (loader)
            loader->DestroyNow();
        AssetUtil::DestoryAsset();
        listener.reports.clear();
        listener.outcomes.clear();
        loader = holder->AddComponent<AssetBundleManifestLoad>();
        loader->StartLoad(mode, &listener, kGroup, holder);
        EXPECT_THAT(listener.outcomes, testing::IsEmpty());
    }
    /// In frames far shorter than a client's, so that a request which takes a busy machine long still finds the clock
    /// well within a server's time for it.
    /// It gives up only once both a minute and more than any of the loader's own limits have passed on the clock: a
    /// busy machine may take minutes to run the frames of a 30 s limit.
    void RunUntil(const std::function<bool()>& condition, double frameSeconds = kShortFrameSeconds) {
        constexpr double kPatienceSeconds = 60;
        constexpr double kPatienceClockSeconds = 120;
        const double clockStart = Clock::RealTime();
        for (const Stopwatch watch; !condition(); std::this_thread::yield()) {
            if (watch.Seconds() > kPatienceSeconds && Clock::RealTime() - clockStart > kPatienceClockSeconds)
                throw std::runtime_error("The wait never ended");
            world.Step(frameSeconds);
        }
    }
    static constexpr double kShortFrameSeconds = 1e-4;
    /// "loaded" or the error; there must be just one outcome.
    std::string Outcome() {
        RunUntil([this] { return !listener.outcomes.empty(); });
        world.Run(1);
        EXPECT_EQ(listener.outcomes.size(), 1U);
        return listener.outcomes.front();
    }
    std::string Load(const std::shared_ptr<IAssetLoadMode>& mode) {
        Start(mode);
        return Outcome();
    }
    static std::string Registered(const std::string& name) {
        const auto text = AssetUtil::GetAsset<TextAsset>(kGroup, name);
        return text ? text->Text() : "absent";
    }

    TempFolder data;
    const std::string local = data.Path() + "Pavena_Knt_Res/";
    LoadListener listener;
    Handle<Node> holder = Node::Create("holder");
    Handle<AssetBundleManifestLoad> loader;

private:
    std::string m_formerData = Paths::PersistentData();
};

} // namespace billiards
