/*
 * Builds a small source tree in a temporary folder with the real packer, then opens the published
 * files with the engine to see what a game would get. The fixture writes a good tree; tests add to
 * it or change it, build, and read the packs, the manifest or the count of cache misses. The fault
 * cases each put one bad source into the good tree and expect the build to stop with a message.
 */
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/Pack.h"
#include "engine/packs/PackCheck.h"
#include "engine/packs/PackManifest.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"
#include "tools/packer/project/Jobs.h"
#include "tools/packer/project/PackBuilder.h"
#include "tools/packer/project/Publisher.h"

#include <gmock/gmock.h>

namespace packer {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The settings travel in a leading comment. Only the upper half is filled, so a sprite that is
// upside down or cut at the wrong place shows in its colours.
std::string Swatch(const std::string& settings, const std::string& fill = "#ff0000") {
    return "<!--" + settings + R"(--><svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)" +
           R"(<rect width="20" height="5" fill=")" + fill + R"("/></svg>)";
}

class Packer : public testing::Test {
protected:
    Packer() {
        RegisterComponents(Registry::Global());
        Put("tools/packer/sprites/Code.cpp", "first");
        Put("assets/builtin/kit/theme.constants.json", R"({"blue": "#0000ff"})");
        Put("assets/base/ui.atlas/dot.svg", Swatch(R"({"border": [3, 2], "sizes": {"dot_big": 40}})"));
        // One file yields two drawings, tab_1 in green and tab_2 in the blue taken from the
        // built-in constants.
        Put("assets/base/ui.atlas/tab_{n}.svg",
            Swatch(R"({"each": {"n": "1..2", "c": ["#00ff00", "$blue"]}})", "${c}"));
        Put("assets/game/pack.json", R"({"dependencies": ["base"], "zip": "deep/game.zip", "installed": false})");
        // The sprite lives in the base pack, so this panel needs the dependency declared above.
        Put("assets/game/Panel.json", R"({"children": [{"name": "Dot", "SpriteRenderer": {"sprite": "dot"}}]})");
    }

    // The path is joined on directly and an existing file is replaced, which is how tests edit a
    // source between builds.
    void Put(const std::string& path, std::string_view content) { ReplaceFile(m_root.Path() + path, AsBytes(content)); }
    std::string Output(const std::string& name, const std::string& folder = "out") const {
        return m_root.Path() + folder + "/" + name;
    }

    /// The number of slow steps that had to run.
    int Build(const std::string& output = "out", const std::string& cacheFolder = "cache") {
        // Opened anew for each build, so the misses count this build alone and reuse comes through
        // the folder.
        Cache cache(m_root.Path() + cacheFolder, m_root.Path());
        const SourceTree tree(m_root.Path() + "assets");
        PublishPacks(tree, BuildPacks(tree, cache), m_root.Path() + output);
        return cache.Misses();
    }

private:
    TempFolder m_root;
};

/// The colours at the top and at the bottom of a sprite's middle column.
std::pair<Color32, Color32> TopAndBottom(const Sprite& sprite) {
    const Bitmap& page = sprite.GetTexture()->Pixels();
    const Vector2 low = sprite.PixelRect().Min(), size = sprite.PixelRect().Size();
    // Sprite rectangles count up from the bottom and bitmap rows down from the top. On a page 64
    // high, a sprite at y 0 of height 20 has its bottom in row 63 and its top in row 44.
    const int x = static_cast<int>(low.x + size.x / 2), bottom = page.Height() - 1 - static_cast<int>(low.y);
    return {page.At(x, bottom - static_cast<int>(size.y) + 1), page.At(x, bottom)};
}

TEST_F(Packer, TurnsDrawingsIntoSpritesOnOnePage) {
    Build();
    World world;
    const auto pack = Pack::Open(Output("base"));
    EXPECT_THAT(pack->AssetNames(), ElementsAre("ui"));
    const auto atlas = pack->Load<SpriteAtlas>("ui");
    const auto dot = atlas->GetSprite("dot"), big = atlas->GetSprite("dot_big"), tab = atlas->GetSprite("tab_2");
    ASSERT_TRUE(dot && big && tab);

    EXPECT_EQ(dot->Size(), Vector2(20, 10));
    EXPECT_EQ(dot->PixelsPerUnit(), 2);
    // At 2 pixels per unit the border of 3 and 2 becomes 6 and 4 pixels. The big one is 40 wide
    // instead of 20, so its border doubles again to 12 and 8.
    EXPECT_EQ(dot->Border(), (SpriteBorder{6, 4, 6, 4}));
    EXPECT_EQ(big->Size(), Vector2(40, 20));
    EXPECT_EQ(big->Border(), (SpriteBorder{12, 8, 12, 8}));
    EXPECT_EQ(dot->GetTexture(), tab->GetTexture());
    EXPECT_EQ(TopAndBottom(*tab).first, (Color32{0, 0, 255, 255}));
    // The lower half of the drawing is empty and must stay transparent.
    EXPECT_EQ(TopAndBottom(*tab).second.a, 0);
    EXPECT_EQ(TopAndBottom(*big).first, (Color32{255, 0, 0, 255}));
}

TEST_F(Packer, ListsPacksWithTheirHashesAndIndirectDependencies) {
    Put("assets/a_top/pack.json", R"({"dependencies": ["game"]})");
    Build();
    const PackManifest manifest = PackManifest::ReadFrom(Output("AssetBundles"));
    // Only game is declared; base comes in through game's own dependency.
    EXPECT_THAT(manifest.Find("a_top")->dependencies, ElementsAre("base", "game"));
    // The hash covers the bytes of the published pack, so it can be recomputed from the file.
    EXPECT_EQ(manifest.Find("game")->hash, HashOf(*ReadFile(Output("game"))));
    EXPECT_FALSE(manifest.Find("game")->installed);
    EXPECT_EQ(manifest.Find("builtin"), nullptr);
}

TEST_F(Packer, IsReproducibleAndRedoesOnlyWhatChanged) {
    EXPECT_EQ(Build(), 4) << "three drawings and their page";
    // A separate cache folder forces all the work to be done again, so equal bytes cannot come
    // from reuse.
    Build("again", "other-cache");
    for (const char* file : {"AssetBundles", "base", "base.manifest", "deep/game.zip"})
        EXPECT_EQ(ReadFile(Output(file)).value(), ReadFile(Output(file, "again")).value()) << file;

    EXPECT_EQ(Build(), 0);
    const Bytes oldZip = *ReadFile(Output("deep/game.zip"));
    Put("assets/base/ui.atlas/dot.svg", Swatch("", "#123456"));
    // The changed drawing and the page that holds it; the two tabs come from the cache.
    EXPECT_EQ(Build(), 2);
    // The edit was in base, yet the zip of game differs.
    EXPECT_NE(ReadFile(Output("deep/game.zip")), oldZip) << "it carries the manifest";
    Put("tools/packer/sprites/Code.cpp", "second");
    // The packer's own source counts as an input, so a change there makes all four results stale.
    EXPECT_EQ(Build(), 4);
}

TEST_F(Packer, LeavesTheGamesOwnComponentsToTheLaterCheck) {
    // Naming a class here lets the build accept a component that the registry does not know; the
    // check of the finished folder then reports it with its source.
    Put("assets/base/pack.json", R"({"gameClasses": ["Referee"]})");
    Put("assets/base/Match.scene.json", R"({"children": [{"name": "Root", "Referee": {}}]})");
    Build();
    EXPECT_THAT(CheckPackFolder(Output("")), ElementsAre(HasSubstr("assets/base/Match.scene.json")));
}

// The file is relative to the assets folder, and the complaint is a piece of the expected message.
// An empty complaint matches any message, which leaves the file name as the test.
struct BadSource {
    const char* file;
    std::string content;
    const char* complaint;
};

// A PNG closes with a 12-byte end chunk, so cutting 20 bytes also takes the last 8 bytes before
// it.
std::string CutPng() {
    const Bytes png = Bitmap(16, 16).EncodePng();
    return std::string(AsText(png).substr(0, png.size() - 20));
}

class PackerFault : public Packer, public testing::WithParamInterface<BadSource> {};

TEST_P(PackerFault, FailsTheBuildWithFileAndPlace) {
    Put(std::string("assets/") + GetParam().file, GetParam().content);
    EXPECT_THAT([&] { Build(); }, testing::ThrowsMessage<BuildError>(
                                      testing::AllOf(HasSubstr(GetParam().file), HasSubstr(GetParam().complaint))));
    // A failed build must leave no manifest behind, or a half-made folder could pass for a
    // finished one.
    EXPECT_FALSE(ReadFile(Output("AssetBundles")));
}

const BadSource kBadSources[] = {
    {"game/Bad.json", R"({"children": [{"name": "A", "SpriteRenderer": {"sprit": "dot"}}]})", "Bad/A: SpriteRenderer"},
    {"game/Bad.json", R"({"SpriteRenderer": {"sprite": "nowhere"}})", "nowhere"},
    {"builtin/Bad.json", R"({"SpriteRenderer": {"sprite": "dot"}})", "dot"},
    {"game/Bad.json", R"({"SpriteRendrer": {}})", "SpriteRendrer"},
    {"game/Bad.json", "{\n\n\"size\": [1,}", "line 3"},
    {"game/Bad.nonsense.json", "{}", "nonsense"},
    {"game/Bad.doc", "", "no importer"},
    {"game/more/Panel.txt", "", "is taken by assets/game/Panel.json"},
    {"game/bad.svg", "<svg><g></svg>", "rsvg-convert failed"},
    {"game/bad.svg", Swatch(R"({"boder": 2})"), "boder"},
    {"game/bad.svg", Swatch(R"({"border": 90})"), "border"},
    {"game/cut.png", CutPng(), ""},
    {"base/pack.json", R"({"dependencies": ["base"]})", "leads back"},
    {"base/pack.json", R"({"dependencies": ["bass"]})", "is not a pack"},
};
INSTANTIATE_TEST_SUITE_P(Sources, PackerFault, testing::ValuesIn(kBadSources));

} // namespace
} // namespace packer
