/*
 * Checks the registry that finds assets and nodes by group number and name, and the helpers that
 * save, hash and delete pack files. The registry is static, so what one statement registers is
 * there for the next until a destroy call removes it. Lookups that fail are told apart by the
 * warning they log.
 */
#include "resources/packs/AssetUtil.h"

#include "engine/packs/Pack.h"
#include "engine/packs/PackFile.h"
#include "engine/packs/TextAsset.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"

namespace billiards {
namespace {

class AssetRegistry : public SceneFixture {
protected:
    // Passes the message on only if the lookup found nothing and logged exactly one warning; the
    // text returned otherwise matches no expectation.
    std::string WarningFor(int group, const std::string& name) {
        const LogCapture lookup;
        const AssetLookup::Found found = AssetUtil::GetAsset(group, name);
        EXPECT_FALSE(found.asset || found.node);
        return lookup.Count(LogType::Warning) == 1 ? lookup.Entries().front().message : "not one warning";
    }
};

TEST_F(AssetRegistry, SaysWhyALookupFails) {
    EXPECT_EQ(WarningFor(5, "a"), "AssetUtil GetAsset() iType=5 not exists");
    // Group 5 exists from here on, so the complaint moves from the type to the key, and an empty
    // name is still not found.
    AssetUtil::SetAsset(5, "", Node::Create("nameless"));
    EXPECT_EQ(WarningFor(5, ""), "AssetUtil GetAsset() strKey= not exists");
    AssetUtil::SetAsset(5, "a", Node::Create("a"));
    // The entry outlives its node, which gives the third message: the key is known but its asset
    // is gone.
    AssetUtil::GetNode(5, "a")->DestroyNow();
    EXPECT_EQ(WarningFor(5, "a"), "AssetUtil GetAsset() asset not exists");
}

TEST_F(AssetRegistry, DestroysOneGroupLateAndAllAtOnce) {
    const auto panel = Node::Create("panel");
    const auto layer = Node::Create("layer");
    const auto text = std::make_shared<TextAsset>("kept");
    AssetUtil::SetAsset(2, "panel", panel);
    AssetUtil::SetAsset(2, "text", text);
    AssetUtil::SetAsset(99, "layer", layer);
    AssetUtil::SetDefaultAssetType(2);
    Pack::OpenFromMemory(PackFile{"open"}.Write());
    EXPECT_EQ(AssetUtil::GetAsset<TextAsset>(2, "text"), text);
    EXPECT_EQ(AssetUtil::GetAsset<Sprite>(2, "text"), nullptr);

    // Group 7 holds nothing, and destroying it must not close the open packs.
    AssetUtil::DestroyAsset(7);
    EXPECT_TRUE(Pack::IsOpen("open"));

    AssetUtil::DestroyAsset(2);
    // The node lives until the next step of the world, while the entries, the default type and the
    // open packs are gone at once.
    EXPECT_TRUE(panel);
    EXPECT_FALSE(Pack::IsOpen("open"));
    EXPECT_EQ(AssetUtil::GetDefaultAssetType(), -1);
    // The emptied group remains, so the key is what is missing; after DestoryAsset below, the type
    // is.
    EXPECT_EQ(WarningFor(2, "text"), "AssetUtil GetAsset() strKey=text not exists");
    world.Step(0.01);
    EXPECT_FALSE(panel);
    EXPECT_EQ(AssetUtil::GetNode(99, "layer"), layer);

    // No step follows: here the nodes die within the call.
    AssetUtil::DestoryAsset();
    EXPECT_FALSE(layer);
    EXPECT_EQ(WarningFor(2, "text"), "AssetUtil GetAsset() iType=2 not exists");
}

TEST(PackFiles, AreSavedHashedAndDeleted) {
    const TempFolder folder;
    AssetUtil::SaveAssetBundle(AsBytes("abc"), folder.Path(), "deep/pack");
    // This is the MD5 of the bytes abc. Saving also had to create the folder deep.
    EXPECT_EQ(AssetUtil::GetAssetHash(folder.Path(), "deep/pack"), "900150983cd24fb0d6963f7d28e17f72");

    const LogCapture log;
    // A folder that is not empty cannot be deleted as a file; the failure is logged, not thrown,
    // and the pack stays for the next call.
    AssetUtil::Delete(folder.Path(), "deep");
    EXPECT_TRUE(log.Contains("AssetUtil Delete Exception :"));
    AssetUtil::Delete(folder.Path(), "deep/pack");
    // For a file that does not exist the hash is the fixed text 1111.
    EXPECT_EQ(AssetUtil::GetAssetHash(folder.Path(), "deep/pack"), "1111");
}

} // namespace
} // namespace billiards
