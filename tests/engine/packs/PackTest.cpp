/*
 * Writes packs in memory or to a temporary folder, opens them again and loads assets from them.
 * PackFile makes the bytes, Pack opens and registers them by name, and Load decodes a single asset
 * and resolves the names it refers to. The tests cover reading in slices, damage, lookup through
 * dependencies, and what outlives a closed pack. A last one checks the names in a manifest.
 */
#include "engine/packs/Pack.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackFile.h"
#include "engine/packs/PackManifest.h"
#include "engine/packs/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Packs : public testing::Test {
protected:
    Packs() { RegisterComponents(Registry::Global()); }
    // Overrides are shared by the whole process and would otherwise change what later tests load.
    ~Packs() override { BuiltIn::ClearOverrides(); }

    static PackEntry Entry(const char* name, const char* type, const char* json = "{}", Bytes blob = {}) {
        // The source differs from the name, so a test can tell which of the two an error message
        // gives.
        return {{name, type, Data::Parse(json), std::move(blob)}, std::string(name) + ".source"};
    }
    static PackEntry Picture(const char* name) { return Entry(name, "sprite", "{}", Bitmap(4, 4).EncodePng()); }

    World m_world;
    TempFolder m_folder;
};

TEST_F(Packs, OpenAtAnOffsetInSlicesAndOnlyOnce) {
    Bytes file = PackFile{"big", {}, {Entry("b", "text", "{}", Bytes(5 << 20, 'x')), Entry("a", "text")}}.Write();
    // Three bytes in front move the pack away from the start of its file, hence the offset 3
    // below.
    file.insert(file.begin(), 3, 0);
    const std::string path = m_folder.Path() + "big";
    ReplaceFile(path, file);

    PackOpening opening(path, 3);
    ASSERT_FALSE(opening.Advance());
    // The file holds a little over 5 MiB. One call has read about 4 of them, or 0.8, and the
    // second reads the rest.
    EXPECT_NEAR(opening.Progress(), 0.8, 0.01);
    ASSERT_TRUE(opening.Advance());
    // The names come in the order of the file, not of the alphabet.
    EXPECT_THAT(opening.GetPack()->AssetNames(), testing::ElementsAre("b", "a"));
    EXPECT_THAT([&] { Pack::Open(path, 3); }, ThrowsMessage<DataError>(HasSubstr("already open")));

    const auto text = opening.GetPack()->Load<TextAsset>("b");
    // What was loaded before the close stays usable, and what was not can no longer be had.
    opening.GetPack()->Close();
    EXPECT_EQ(text->Text().size(), 5u << 20);
    EXPECT_EQ(opening.GetPack()->Load("a"), nullptr);
    // Offset 0 meets the bytes put in front, and 99 MiB lies past the end.
    for (const std::size_t wrongOffset : {0, 99 << 20})
        EXPECT_THAT([&] { Pack::Open(path, wrongOffset); }, ThrowsMessage<DataError>(HasSubstr("big: not a resource")));
    EXPECT_THROW(Pack::Open(m_folder.Path()), DataError);
    // Closing freed the name, and the failed attempts since have not taken it.
    EXPECT_NE(Pack::Open(path, 3), nullptr);
}

TEST_F(Packs, EveryCutAndEveryChangedByteIsAnError) {
    const Bytes file = PackFile{"small", {"other"}, {Picture("p"), Entry("t", "template")}}.Write();
    // Each round reads the whole pack twice, so the pack is kept small.
    for (std::size_t at = 0; at < file.size(); ++at) {
        EXPECT_THROW(Pack::OpenFromMemory(ByteView(file).first(at)), DataError) << at;
        Bytes damaged = file;
        damaged[at] ^= 0x40;
        EXPECT_THROW(Pack::OpenFromMemory(damaged), DataError) << at;
    }
    EXPECT_FALSE(Pack::IsOpen("small"));
}

TEST_F(Packs, ABadAssetNamesItsSourceAndSparesTheOthers) {
    PackEntry cut = Picture("cut");
    // The pack is written with the short picture, so it opens without complaint and the damage
    // shows only when that asset is loaded.
    cut.record.blob.resize(40);
    const auto pack = Pack::OpenFromMemory(
        PackFile{"p", {}, {cut, Entry("self", "sprite", R"({"texture": "self"})"), Picture("good")}}.Write());
    EXPECT_THAT([&] { pack->Load("cut"); }, ThrowsMessage<DataError>(HasSubstr("cut.source")));
    EXPECT_THROW(pack->Load("self"), DataError);
    EXPECT_NE(pack->Load<Sprite>("good"), nullptr);
}

TEST_F(Packs, NamesResolveByClassThroughDependenciesAndBuiltInResources) {
    BuiltIn::Override("kit/dot", std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(2, 2))));
    Pack::OpenFromMemory(PackFile{"base", {}, {Picture("Hand")}}.Write());
    // The template shares its name with the sprite it uses. The lookup must go by class to find
    // the sprite in "base" and not the template itself.
    const PackEntry hand =
        Entry("Hand", "template", R"({"SpriteRenderer": [{"sprite": "Hand"}, {"sprite": "kit/dot"}]})");
    EXPECT_NE(Pack::OpenFromMemory(PackFile{"user", {"base"}, {hand}}.Write())->Load<Template>("Hand"), nullptr);
    // The same template fails in a pack that does not list "base" as a dependency.
    EXPECT_THROW(Pack::OpenFromMemory(PackFile{"stranger", {}, {hand}}.Write())->Load("Hand"), DataError);
}

TEST_F(Packs, AScenePlaysAfterEveryPackHasClosed) {
    const char* scene = R"({"children": [{"name": "Table", "SpriteRenderer": {"sprite": "cloth"}}]})";
    Pack::OpenFromMemory(PackFile{"scenes", {}, {Entry("Match", "scene", scene), Picture("cloth")}}.Write());
    // The scene is asked for only after this, so it and its sprite must be available without the
    // pack.
    Pack::CloseAll();
    ASSERT_FALSE(Pack::IsOpen("scenes"));
    m_world.LoadScene("Match");
    m_world.Step(0.01);
    EXPECT_TRUE(m_world.Find("Table"));
}

TEST_F(Packs, TextsInAFolderTakeThePlaceOfBuiltInOnes) {
    ReplaceFile(m_folder.Path() + "Configs/agent.txt", AsBytes("mine"));
    BuiltIn::OverrideTextsFrom(m_folder.Path());
    // The name is the path below the folder without its ending.
    EXPECT_EQ(BuiltIn::LoadText("Configs/agent"), "mine");
}

TEST(PackManifest, RefusesNamesThatLeaveTheFolder) {
    const std::string hash(32, 'a');
    const auto reread = [](const PackManifest::Item& item) { return PackManifest::Read(PackManifest{{item}}.Write()); };
    // Two dots inside a name are allowed; only a whole path part of ".." leads out of the folder.
    EXPECT_TRUE(reread({"a..b", hash, {"deep/pack"}}).Find("a..b"));
    for (const char* name : {"../x", "/etc/x", "a/../../x", "a/..", "..\\x", ""}) {
        EXPECT_THROW(reread({name, hash}), DataError) << name;
        // Dependencies become paths too and are held to the same rule.
        EXPECT_THROW(reread({"fine", hash, {name}}), DataError) << name;
    }
    // This is a proper pack, but it holds no manifest.
    EXPECT_THROW(PackManifest::Read(PackFile{"AssetBundles"}.Write()), DataError);
}

} // namespace
} // namespace engine
