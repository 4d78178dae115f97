/*
 * Checks how packs on disk turn into registered assets. LoadOrder puts the wanted packs behind
 * their dependencies; the loader then opens them one by one, registers what they hold and reports
 * each. A damaged pack is passed over with a log entry, while a missing list or a missing manifest
 * that is needed ends the load.
 */
#include "engine/packs/Pack.h"
#include "resources/packs/LoadOrder.h"
#include "tests/resources/packs/PackFixture.h"

namespace billiards {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Loading : public PackFixture {
protected:
    // The wanted packs a and b come from the scanned list; the manifest adds only their
    // dependencies.
    static std::vector<std::string> OrderOf(const PackManifest& manifest, const char* exclusion = "none") {
        const auto mode = LocalMode();
        mode->SetExcludeAssetBundle(exclusion);
        mode->ScanningAssert();
        return LoadOrder(manifest, *mode);
    }
    static PackEntry Entry(const char* name, const char* type, const char* json = "{}") {
        return {{name, type, Data::Parse(json), {}}, std::string(name) + ".source"};
    }
};

TEST_F(Loading, DependenciesComeFirstAndOnceWhateverTheManifestSays) {
    EXPECT_THAT(OrderOf({{{"a", "", {"c"}}, {"b", "", {"c"}}}}), ElementsAre("c", "a", "b"));
    // The manifest does not describe b, yet b is still loaded, and before a, which needs it.
    EXPECT_THAT(OrderOf({{{"a", "", {"b"}}}}), ElementsAre("b", "a"));
    // The excluded c is left out, but its own dependency d still loads.
    EXPECT_THAT(OrderOf({{{"a", "", {"c"}}, {"c", "", {"d"}}}}, "c"), ElementsAre("d", "a", "b"));
    // Here a needs itself and c, and c needs a again. The circle is cut and each pack appears
    // once.
    EXPECT_THAT(OrderOf({{{"a", "", {"a", "c"}}, {"c", "", {"a"}}}}), ElementsAre("c", "a", "b"));

    // The chain runs from a over 0, 1 and so on to 50000, which has no entry of its own and must
    // come first. A walk that recursed once per link could run out of stack.
    PackManifest chain{{{"a", "", {"0"}}}};
    for (int link = 0; link < 50'000; ++link)
        chain.packs.push_back({std::to_string(link), "", {std::to_string(link + 1)}});
    EXPECT_EQ(OrderOf(chain).front(), "50000");
}

TEST_F(Loading, TemplatesBecomeHiddenNodesAndOnlyPacksWithOtherAssetsStayOpen) {
    // The manifest describes no packs, so a and b are loaded from the list alone.
    WriteFiles(local, Publish({}));
    ReplaceFile(local + "a", PackFile{"a", {}, {Entry("Box(Clone)", "template", R"({"position": [5, 0]})")}}.Write());
    ReplaceFile(local + "b", PackFile{"b", {}, {Entry("Panel", "template"), Entry("words", "text")}}.Write());
    // The holder stands at x = 100, yet Box must report x = 5: hanging it there does not move it.
    // Its name also loses the ending (Clone).
    holder->SetLocalPosition({100, 0, 0});
    ASSERT_EQ(Load(LocalMode()), "loaded");

    const Handle<Node> box = AssetUtil::GetNode(kGroup, "Box");
    EXPECT_EQ(box->Path(), "holder/Box");
    EXPECT_FALSE(box->IsActive());
    EXPECT_THAT(box->Position(), IsAt(5, 0));
    // Empty text means registered without content; a missing asset would read absent.
    EXPECT_EQ(Registered("words"), "");
    EXPECT_FALSE(Pack::IsOpen("a"));
    EXPECT_TRUE(Pack::IsOpen("b"));
    EXPECT_FALSE(loader);
}

TEST_F(Loading, DamagedPacksAndImagesAreNamedAndPassedOver) {
    FileSet files = Publish({{"a", "a1", {"gone"}}, {"b", "b1"}});
    // One missing byte is enough to make the whole pack unusable.
    files["a"].pop_back();
    PackEntry picture = Entry("picture", "sprite");
    picture.record.blob = Bitmap(8, 8).EncodePng();
    // Only the picture is broken, so the text in the same pack must still be registered.
    picture.record.blob.resize(50);
    files["b"] = AsText(PackFile{"b", {}, {picture, Entry("words", "text")}}.Write());
    WriteFiles(local, files);

    ASSERT_EQ(Load(LocalMode()), "loaded");
    // The missing dependency gone counts as the first of three packs, and those that fail are
    // reported as done like the others.
    EXPECT_THAT(listener.reports, ElementsAre("5 0/3 1.0", "5 1/3 1.0", "5 2/3 1.0"));
    EXPECT_EQ(Registered("a"), "absent");
    EXPECT_EQ(Registered("words"), "");
    for (const std::string& name : {local + "gone: ", local + "a: ", picture.source})
        EXPECT_TRUE(log.Contains(name)) << name;
}

TEST_F(Loading, AMissingListOrManifestIsAnErrorUnlessNoManifestIsNeeded) {
    const auto listless = LocalMode();
    listless->Init("nowhere", {"game"});
    EXPECT_THAT(Load(listless), HasSubstr("nowhere"));
    EXPECT_THAT(Load(LocalMode()), HasSubstr(local + "AssetBundles"));

    // One extra byte stands before the pack, and there is no manifest in this folder. The load
    // works because decryption is on, which passes over that byte, and dependencies are off.
    WriteFiles(data.Path() + "host/", {{"a", "?" + Publish({{"a", "shifted"}})["a"]}});
    const auto mode = LocalMode();
    mode->SetLocalFreeMode(data.Path() + "host");
    mode->SetUseAssetBundleManifestDependencies(false);
    mode->SetAssetDecrypt(true);
    ASSERT_EQ(Load(mode), "loaded");
    EXPECT_EQ(Registered("a"), "shifted");
}

TEST_F(Loading, AZipInsideTheApplicationIsUnpackedOnce) {
    const TempFolder application;
    const std::string formerAssets = Paths::StreamingAssets();
    Paths::SetStreamingAssets(application.Path());
    const auto zipped = [](const char* path) {
        const auto mode = std::make_shared<AssetLoadXmlMode>();
        mode->Init("list", {"game"});
        mode->SetAssetBundlePath(path);
        mode->SetAssetBundleZipFile("zips/all.zip");
        return mode;
    };
    // Nothing has been unpacked yet, so this path has no packs to offer. The same mode succeeds at
    // the end, after the zip was unpacked from the application.
    EXPECT_EQ(Load(zipped("persistentDataPath")), "zips/all.zip,Load Error");
    EXPECT_THAT(Load(zipped("streamingAssetsPath")), HasSubstr("zips/all.zip,"));
    // The zip is now found but is no archive, which gives a different message from a zip that
    // cannot be read.
    WriteFiles(application.Path(), {{"zips/all.zip", "no zip"}});
    EXPECT_EQ(Load(zipped("streamingAssetsPath")), "zips/all.zip,Extract Error");

    WriteFiles(application.Path(), {{"zips/all.zip", ZipOf(Publish({{"a", "a1"}, {"b", "b1"}}))}});
    EXPECT_EQ(Load(zipped("streamingAssetsPath")), "loaded");
    EXPECT_THAT(listener.reports, testing::Contains("1 0/1 1.0"));
    EXPECT_EQ(Load(zipped("persistentDataPath")), "loaded");
    EXPECT_EQ(Registered("b"), "b1");
    // The path is global; later tests would otherwise look in a folder that is gone.
    Paths::SetStreamingAssets(formerAssets);
}

} // namespace
} // namespace billiards
