/*
 * Drives the scene helpers in a simulated world: child lookup, removal, node pool and cache,
 * sorting orders, sprite sources, image files and text cutting. The fixture answers the static
 * AssetLookup hook from its own map, so each test decides which assets exist. Destruction and
 * scene loading take effect in world.Step, hence the steps of zero length between a change and the
 * checks on it.
 */
#include "engine/core/Files.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "foundation/scene/AssetLookup.h"
#include "foundation/scene/CacheManage.h"
#include "foundation/scene/CommonExtensions.h"
#include "foundation/scene/SceneNodePoolContain.h"
#include "foundation/scene/TransformUtil.h"
#include "foundation/util/CommonMethod.h"
#include "foundation/util/ImageTools.h"
#include "foundation/util/TextUtil.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WireTesting.h"

namespace billiards {
namespace {

class SceneHelpers : public SceneFixture {
protected:
    SceneHelpers() {
        // Only group 2 is served. An unknown name gets an empty entry from the map's operator[],
        // which reads as an asset that was not found.
        AssetLookup::FindAsset = [this](int group, const std::string& name) {
            return group == 2 ? gameAssets[name] : AssetLookup::Found{};
        };
    }
    ~SceneHelpers() override {
        // The hooks are static and their lambdas hold this fixture, so they must not outlive it.
        AssetLookup::FindAsset = nullptr;
        AssetLookup::FindAtlasSprite = nullptr;
    }

    void ChangeScene() {
        world.AddScene("Next", [] {});
        world.LoadScene("Next");
        world.Step(0);
    }

    Handle<Node> root = Node::Create("Root");
    std::map<std::string, AssetLookup::Found> gameAssets;
};

TEST_F(SceneHelpers, APathNamesDirectChildrenOnly) {
    const auto first = Node::Create("A", root);
    const auto hidden = Node::Create("B C", first);
    hidden->SetActive(false);
    // A second child named "A" owns "D". The lookup enters the first "A" and does not try the
    // next, so "A/D" fails below.
    Node::Create("D", Node::Create("A", root));
    EXPECT_EQ(TransformUtil::getChildTrans(root, ""), root);
    EXPECT_EQ(TransformUtil::getChildTrans(root, "A/B C"), hidden);
    // The node exists and only the component is absent, which gives null without an error in the
    // log.
    EXPECT_FALSE(TransformUtil::getComponent<Image>(root, "A"));
    EXPECT_EQ(log.Count(LogType::Error), 0);

    for (const std::string path : {"A/D", "B C", "a", "A/.."}) {
        EXPECT_FALSE(TransformUtil::getChildTrans(root, path)) << path;
        EXPECT_TRUE(log.Contains("Root has no child named " + path));
    }
}

TEST_F(SceneHelpers, RemovingChildrenOfAKindSparesAllOthers) {
    const auto plain = Node::Create("Plain", root);
    const auto deep = Node::Create("Deep", plain);
    const auto hidden = Node::Create("Hidden", root);
    for (const auto& node : {root, deep, hidden})
        node->AddComponent<SortingGroup>();
    hidden->SetActive(false);
    // Only direct children that carry the component go. The root has it too and stays, as does
    // "Deep", which is a grandchild; being inactive does not protect "Hidden".
    CommonExtensions::RemoveAllChildren<SortingGroup>(*root);
    world.Step(0);
    EXPECT_TRUE(deep && !hidden);

    CommonExtensions::RemoveAllChildren(*root);
    // Removed children are switched off at once but destroyed only in the next step.
    EXPECT_FALSE(plain->IsActive());
    world.Step(0);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneHelpers, ThePoolOutlivesTheSceneAndTheCacheDoesNot) {
    gameAssets["Chip"].node = Node::Create("Chip");
    auto& pool = SceneNodePoolContain::GetInstance();
    const auto first = pool.GetSceneNode(2, "Chip");
    const auto second = pool.GetSceneNode(2, "Chip");
    const auto third = pool.GetSceneNode("Chip", first);
    for (const auto& node : {first, second, third})
        pool.ReturnSceneNode("Chip", node);
    CacheManage::GetInstance().AddCache("key", std::make_shared<int>(1));
    CacheManage::GetInstance().AddCache("key", std::make_shared<int>(2));
    EXPECT_EQ(*CacheManage::GetInstance().GetCache<int>("key"), 2);
    EXPECT_FALSE(CacheManage::GetInstance().GetCache<float>("key"));

    ChangeScene();
    EXPECT_FALSE(CacheManage::GetInstance().GetCache<int>("key"));
    ASSERT_TRUE(first && second && third);
    // Nodes come back in the order they were returned, first before second, and the third stays in
    // the pool.
    EXPECT_EQ(pool.GetSceneNode(2, "Chip"), first);
    EXPECT_EQ(pool.GetSceneNode(2, "Chip"), second);
    // Destroys only what the pool still holds, the third node; the two handed out live on. The
    // node they were copied from went with the old scene, so a further request finds nothing to
    // copy.
    pool.DestroySceneNode("Chip");
    world.Step(0);
    EXPECT_FALSE(third);
    EXPECT_FALSE(pool.GetSceneNode(2, "Chip"));
    EXPECT_TRUE(log.Contains("obj[Chip] == null"));

    first->SetLocalPosition({1, 2, 3});
    first->SetLocalScale({2, 2, 2});
    // The new parent comes first, then the child, whose position and scale are reset instead of
    // being carried over.
    TransformUtil::setChildParent(Node::Create("Table"), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_THAT(first->LocalPosition(), IsAt(0, 0));
    EXPECT_THAT(first->LocalScale(), IsAt(1, 1, 1));
}

TEST_F(SceneHelpers, APanelIsLiftedByItsParentsCanvas) {
    root->AddComponent<Canvas>()->SetSortingOrder(100);
    const auto panel = Node::Create("Panel", root);
    const auto canvas = panel->AddComponent<Canvas>();
    canvas->SetSortingOrder(1);
    const auto effect = Node::Create("Effect", panel);
    const auto group = effect->AddComponent<SortingGroup>();
    const auto renderer = effect->AddComponent<SpriteRenderer>();
    const auto mask = effect->AddComponent<SpriteMask>();
    mask->SetFrontSortingOrder(5);
    mask->SetBackSortingOrder(-5);

    // The root has no canvas above it, so the first call adds nothing. The second adds the root's
    // 100 to everything under the panel: canvas 1 + 100 = 101, mask 5 + 100 = 105 and -5 + 100 =
    // 95. The group gets 100, not 101, so the panel's own order is not added to it.
    CommonMethod::AjustOrder(root);
    CommonMethod::AjustOrder(panel);
    EXPECT_THAT((std::array{canvas->GetSortingOrder(), group->GetSortingOrder(), renderer->GetSortingOrder(),
                            mask->GetFrontSortingOrder(), mask->GetBackSortingOrder()}),
                testing::ElementsAre(101, 100, 100, 105, 95));
}

TEST_F(SceneHelpers, ASpriteComesFromTheAtlasThenTheCacheThenTheGameAssets) {
    const auto image = root->AddComponent<Image>();
    const auto asset = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(40, 20)), 2.0f);
    gameAssets["coin"].asset = asset;
    CommonMethod::ChangeSpriteFromAssets(image, "coin");
    // An unknown name leaves the present sprite in place.
    CommonMethod::ChangeSpriteFromAssets(image, "unknown");
    EXPECT_EQ(image->GetSprite(), asset);

    // With the assets gone, the sprite can only come from the cache filled by the first call.
    // Passing true also resizes the node to the sprite: 40 x 20 pixels at 2 pixels per unit give
    // 20 x 10.
    gameAssets.clear();
    image->SetSprite(nullptr);
    CommonMethod::ChangeSpriteFromAssets(image, "coin", true);
    EXPECT_EQ(image->GetSprite()->GetTexture(), asset->GetTexture());
    EXPECT_EQ(root->Size(), Vector2(20, 10));

    AssetLookup::FindAtlasSprite = [this](const std::string& name) { return AddSprite(name, 7, 9); };
    CommonMethod::ChangeSpriteFromAssets(image, "coin", true);
    EXPECT_EQ(root->Size(), Vector2(7, 9));
}

TEST_F(SceneHelpers, ImagesAreReadPlainOrScrambled) {
    const TempFolder folder;
    const std::string path = folder.Path() + "image";
    EXPECT_FALSE(ImageTools::GetImage(path));

    // The first file loses its 12-byte prefix and its last three bytes come out decoded. With
    // nothing after the prefix, or with D1 in place of D0, the file is returned as stored. None of
    // the results is a complete image, so GetSprite gives null.
    const std::pair<const char*, const char*> cases[] = {
        {"706B6374 D0070000 FFFFFFFF D050E9", "89504E"},
        {"706B6374 D0070000 00000000", "706B6374 D0070000 00000000"},
        {"706B6374 D1070000 00000000 AA", "706B6374 D1070000 00000000 AA"},
    };
    for (const auto& [stored, read] : cases) {
        ReplaceFile(path, Hex(stored));
        EXPECT_EQ(ImageTools::GetImage(path), Hex(read));
        EXPECT_FALSE(ImageTools::GetSprite(path));
    }
    ReplaceFile(path, Bitmap(3, 2).EncodePng());
    EXPECT_EQ(ImageTools::GetSprite(path)->Size(), Vector2(3, 2));
}

TEST_F(SceneHelpers, ATextIsCutToItsWidthBetweenCharacters) {
    const auto label = root->AddComponent<Text>();
    AddSprite("strip", 60, 10);
    label->SetFont(Add<Font>("font", R"({"strip": "strip", "characters": "Tést ."})"));
    label->SetText("Tést é...");
    const float width = label->PreferredWidth();
    // The text is copied from the table because CutStrWidth changes it in place. The width fits
    // nine characters, so "Tést éééééé" keeps six and gains three dots. Each é takes two bytes in
    // UTF-8, so cutting by bytes could split one. A limit too small for any character gives an
    // empty text.
    for (auto [text, limit, expected] : {std::tuple<std::string, float, const char*>{"Tést", width, "Tést"},
                                         {"Tést éééééé", width, "Tést é..."},
                                         {"Tést", 0.5f, ""}}) {
        TextUtil::CutStrWidth(label, text, limit);
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace billiards
