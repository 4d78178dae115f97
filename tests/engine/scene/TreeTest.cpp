/*
 * Checks the node tree: finding by path, copying, reparenting, anchored layout and the errors for
 * bad data. Most trees are written as JSON, which Build decodes into a template and instantiates
 * in the fixture's World. The fixture is its own asset resolver and finds no asset, and it
 * registers Probe by name so that the JSON can use it as a component.
 */
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Tree : testing::Test, AssetResolver {
    World world;

    Tree() { Registry::Global().Add<Probe>("Probe"); }
    std::shared_ptr<Asset> Resolve(std::string_view, Filter) override { return nullptr; }
    Handle<Node> Build(std::string_view json) {
        return Template::Decode({"Root", "template", Data::Parse(json), {}}, *this)->Instantiate();
    }
};

TEST_F(Tree, PathsTakeTheFirstOfEqualNamesAndFindHiddenNodes) {
    const auto root = Build(R"({"children": [{"name": "A", "active": false, "children": [{"name": "B"}]},
                                             {"name": "A", "children": [{"name": "C"}]}]})");
    // The first A is hidden and holds only B. "A/B/" is found there in spite of the hidden parent
    // and the trailing slash, but "A/C" fails, because the search does not go on to the second A.
    EXPECT_FALSE(root->Find("A/B/")->IsActiveInHierarchy());
    EXPECT_FALSE(root->Find("A/C"));
    EXPECT_EQ(root->Find(""), root);
    // Unlike a path from a node, the search through the world skips the hidden A.
    EXPECT_EQ(world.Find("A"), root->Child(1));
    EXPECT_THROW(root->SetParent(root->Child(0)), std::invalid_argument);
}

TEST_F(Tree, ACopyPointsIntoItselfAndStillOutOfIt) {
    const auto root = Build(R"({"Probe": {"number": 7, "target": "A"}, "children": [{"name": "A", "Probe": {}}]})");
    // A's target now lies outside the copied tree, while the root's target is A itself. The copy
    // must redirect the second to its own A and leave the first alone.
    const auto outside = root->Find<Probe>("A")->target = Node::Create("Outside");
    const auto copy = root->Clone();
    EXPECT_EQ(copy->Name(), "Root(Clone)");
    EXPECT_EQ(copy->GetComponent<Probe>()->number, 7);
    EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->Find("A"));
    EXPECT_EQ(copy->Find<Probe>("A")->target, outside);
}

TEST_F(Tree, ReparentingKeepsTheChosenPose) {
    const auto parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const auto node = Build(R"({"position": [0, 0, 1]})");
    node->SetParent(parent, Keep::World);
    // The world pose is unchanged, so the point is still (0, 0, 1) + (1, 0, 0) despite the
    // parent's turn and scale.
    EXPECT_TRUE(NearlyEqual(node->TransformPoint({1, 0, 0}), {1, 0, 1}));
    node->SetParent(nullptr, Keep::World);
    node->SetParent(parent, Keep::Local);
    // Without a parent the local pose is (0, 0, 1) again. Keeping it under the parent doubles it
    // to (0, 0, 2), turns it to (2, 0, 0) and shifts it by 1 to (3, 0, 0).
    EXPECT_TRUE(NearlyEqual(node->Position(), {3, 0, 0}));
}

TEST_F(Tree, AnchoredNodesFollowTheirParentsRectangle) {
    const auto root = Build(R"({"size": [200, 100], "children": [{"name": "Fill", "anchor": "fill", "size": -20,
                                "children": [{"name": "Corner", "anchor": "top-right", "position": [-5, -5]}]}]})");
    // Fill is 20 smaller than its parent each way, 180 by 80, so its top right corner lies at (90,
    // 40) from the centre, and the offset of -5 gives (85, 35). Widening the root to 400 moves the
    // corner to 190 and the node to 185.
    EXPECT_EQ(root->Find("Fill/Corner")->Position(), Vector3(85, 35, 0));
    root->SetSize({400, 100});
    EXPECT_EQ(root->Find("Fill")->Size(), Vector2(380, 80));
    EXPECT_EQ(root->Find("Fill/Corner")->Position(), Vector3(185, 35, 0));
}

TEST_F(Tree, BadDataNamesThePlaceAndLeavesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("Probe": {"numbr": 1})", "Root/A: Probe: there is no field \"numbr\""},
        {R"("Probe": {"number": 1.5})", "Root/A: Probe: number: expected a whole number"},
        {R"("Probe": {"target": "B"})", "Root/A: Probe: target: there is no node at \"B\""},
        {R"("Prob": {})", "Root/A: Prob: this is neither"},
        {R"("size": [1])", "Root/A: size: expected 2 numbers"},
        {"\n,", "line 2"},
    };
    for (const auto& [member, text] : cases) {
        // The broken member is spliced into node A, so errors from decoding name "Root/A". The
        // last case breaks the JSON itself, and its error gives the line instead.
        const std::string json = R"({"children": [{"name": "A", )" + member + "}]}";
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(text)));
    }
    // The template fails as a whole: no half-built root may stay in the world.
    EXPECT_TRUE(world.Roots().empty());
}

} // namespace
} // namespace engine
