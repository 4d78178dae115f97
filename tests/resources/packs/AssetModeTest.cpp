/*
 * Checks the modes that tell a load which packs it wants and where they come from. A mode gathers
 * names and settings from XML lists when ScanningAssert runs, tests names against an exclusion,
 * and yields server URLs and a zip name. The choice to skip the zip outlives one mode through
 * Preferences, and the server source is a static hook that a test must put back.
 */
#include "engine/platform/Preferences.h"
#include "tests/resources/packs/PackFixture.h"

namespace billiards {
namespace {

using testing::ElementsAre;

class AssetModes : public PackFixture {};

TEST_F(AssetModes, LaterListsReplaceSettingsAndAddPacks) {
    BuiltIn::OverrideText("more",
                          R"(<AssetBundle path="p"><M assetDecrypt=" TRUE "><A tag="x" name="c"/></M></AssetBundle>)");
    AssetLoadXmlMode mode;
    // The tag x is asked for twice, so its one pack c is listed twice. It still comes after a and
    // b, although x stands before game here.
    mode.Init(AssetLoadXmlMode::Names{"list", "more"}, {"x", "game", "x", "Other"});
    mode.ScanningAssert();
    EXPECT_THAT(mode.GetAssetName(), ElementsAre("a", "b", "c", "c"));
    EXPECT_EQ(mode.GetAssetBundleName() + mode.GetAssetBundlePath(), "AssetBundlesp");
    EXPECT_EQ(mode.GetAssetBundleManifestName(), "");
    // The attribute was written as " TRUE ", so neither the blanks nor the case matter.
    EXPECT_TRUE(mode.IsAssetDecrypt());

    const long long version = std::stoll(mode.GetAssetBundleVer());
    // Each scan takes the version from the clock, so two seconds later it is two higher. The
    // second scan also starts the tag lists afresh: game still holds a and b once.
    world.Step(2);
    mode.ScanningAssert();
    EXPECT_EQ(std::stoll(mode.GetAssetBundleVer()), version + 2);
    EXPECT_THAT(mode.GetAssetBundleWithTag()["game"], ElementsAre("a", "b"));
}

TEST_F(AssetModes, ABrokenListIsNamed) {
    for (const char* list :
         {"", "<AssetBundle><M>", "<Other><M/></Other>", "<AssetBundle/>", "<AssetBundle><M>text</M></AssetBundle>",
          R"(<AssetBundle><M assetDecrypt="1"/></AssetBundle>)"}) {
        BuiltIn::OverrideText("list", list);
        const auto mode = LocalMode();
        EXPECT_THAT([&] { mode->ScanningAssert(); }, testing::ThrowsMessage<DataError>(testing::StartsWith("list: ")))
            << list;
        // A failed scan must not leave the mode looking finished.
        EXPECT_FALSE(mode->IsDone());
    }
}

TEST_F(AssetModes, ExclusionsMatchByPart) {
    // The exclusion may be shorter or longer than the name, but a shared first part is not enough:
    // ui leaves ui_common in.
    for (const auto& [exclusion, name, excluded] : {std::tuple{"common", "billiards_common", true},
                                                    {"billiards_common_hd", "common", true},
                                                    {"ui", "ui_common", false}}) {
        AssetLoadXmlMode mode;
        mode.SetExcludeAssetBundle(exclusion);
        EXPECT_EQ(mode.IsExcludeAssetBundle(name), excluded) << exclusion;
    }
}

TEST_F(AssetModes, DownloadsUseTheConfiguredServersAndRememberToSkipTheZip) {
    // Builds a new mode for each call, so a skip chosen in one call has to reach the next through
    // what was stored.
    const auto zipOf = [](const char* game, bool skips = false) {
        PVN_AssetLoadXmlMode mode;
        mode.Set_GameTag_Of_SkipZip(game);
        mode.SetDownloadMode(true, "z");
        EXPECT_THAT(mode.GetAssetBundleURL(), ElementsAre("one", "three"));
        if (skips)
            mode.SetSkipZip(true);
        Preferences::Reload();
        return mode.GetAssetBundleZipFile();
    };
    // The empty entry in the middle is dropped, which is why zipOf expects only one and three.
    PVN_AssetLoadXmlMode::GetResourceServers = [] { return ResourceServers{{"one", "", "three"}}; };
    EXPECT_EQ(zipOf("pool", true), "");
    EXPECT_EQ(Preferences::GetInt("pool_is_skip_zip"), 1);
    EXPECT_EQ(zipOf("pool"), "");
    // Without a game tag the key is another one, so the skip stored for pool does not count here.
    EXPECT_EQ(zipOf(""), "z");

    // With this preference set the zip name still comes back empty, but SetSkipZip(true) writes no
    // key.
    Preferences::SetInt("down_zip_exception", 1);
    EXPECT_EQ(zipOf("", true), "");
    EXPECT_FALSE(Preferences::HasKey("is_skip_zip"));
    PVN_AssetLoadXmlMode::GetResourceServers = nullptr;
}

} // namespace
} // namespace billiards
