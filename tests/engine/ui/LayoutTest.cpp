/*
 * Checks the layout side of the UI by building nodes from JSON, running a frame and comparing
 * positions, sizes and meshes with values worked out by hand. Node positions are read after Step,
 * while an image's mesh is asked for straight after its fill is set. Positions are in the canvas's
 * design units from its middle, with y growing upwards.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using LayoutTest = UIFixture;

// Half the cross product of the diagonals is the area of a flat convex quad, also when two corners
// coincide: a 100 by 100 square gives 20000 / 2 = 10000. Overlapping quads would count twice.
float CoveredArea(const UIMesh& mesh) {
    float area = 0;
    for (const UIQuad& quad : mesh.Quads())
        area += std::abs(Cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position)) / 2;
    return area;
}

TEST_F(LayoutTest, TheCanvasFollowsTheScreenAndAgreesWithItsCamera) {
    const Handle<Node> corner = Show(R"({"anchor": "top-right"})");
    const Handle<Camera> camera = root->Find<Camera>("Camera");
    struct Case {
        PixelSize screen;
        Rect viewport;
        Vector2 units;
        Vector2 pixel;
    };
    // 2340 x 1080 pixels at 1.5 pixels a unit are 1560 x 720 units, half of which is 780 x 360;
    // 1024 x 768 at 0.8 gives 640 x 480. The last viewport covers the pixel rows from 96 to 672,
    // again 720 units.
    const Case cases[] = {{{2340, 1080}, {0, 0, 1, 1}, {780, 360}, {2340, 1080}},
                          {{1024, 768}, {0, 0, 1, 1}, {640, 480}, {1024, 768}},
                          {{1024, 768}, {0, 0.125f, 1, 0.75f}, {640, 360}, {1024, 672}}};
    for (const Case& c : cases) {
        Screen::SetSize(c.screen);
        camera->SetViewport(c.viewport);
        Step();
        EXPECT_THAT(corner->Position(), IsAt(c.units.x, c.units.y));
        EXPECT_THAT(Vector3(ScreenCenterOf(*corner)), IsAt(c.pixel.x, c.pixel.y));
        // The depth of 500 is the distance from the camera at z = -500 to the canvas at 0.
        EXPECT_THAT(camera->WorldToScreenPoint(corner->Position()), IsAt(c.pixel.x, c.pixel.y, 500));
    }
}

TEST_F(LayoutTest, GroupsLineUpTheirActiveChildren) {
    const Handle<Node> column = Show(R"({"size": [200, 0], "pivot": "top",
        "LayoutGroup": {"direction": "column", "spacing": 10, "padding": 5, "align": "top-left", "fit": true},
        "children": [
            {"name": "A", "size": [100, 20]},
            {"name": "Grid", "size": [100, 0], "LayoutGroup": {"direction": "grid", "fit": true},
             "children": [{"size": 50}, {"size": 50}, {"name": "Third", "size": 30}]}]})");
    Step();
    // 5 + 20 + 10 + 100 + 5: two cells of 50 fill the grid's width, so the third child opens a
    // second row.
    EXPECT_EQ(column->Size().y, 140);
    EXPECT_THAT(column->Find("A")->Position(), IsAt(-45, -15));
    // The grid begins at -35 and the middle of its second row is 75 lower. The child of 30 sits in
    // the centre of its cell of 50.
    EXPECT_THAT(column->Find("Grid/Third")->Position(), IsAt(-70, -110));

    column->Find("A")->SetActive(false);
    Step();
    // Without A and the spacing after it, the grid moves up by 30.
    EXPECT_THAT(column->Find("Grid/Third")->Position(), IsAt(-70, -80));
}

TEST_F(LayoutTest, AFillShowsItsShareOfTheImage) {
    const Handle<Image> image = Show(R"({"size": 100, "Image": {}})")->GetComponent<Image>();
    using enum FillMethod;
    for (const FillMethod method : {Left, Right, Bottom, Top, Clockwise, Counterclockwise}) {
        for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f}) {
            image->SetFillMethod(method);
            image->SetFillAmount(amount);
            EXPECT_NEAR(CoveredArea(image->GetMesh()), amount * 10000, 1) << int(method);
        }
    }
}

TEST_F(LayoutTest, AScreenFullOfWidgetsIsAHandfulOfDrawCalls) {
    ShowGallery();
    Frame frame;
    RenderScene::Get().BuildFrame(frame);
    // The lower bound keeps a gallery that draws nothing from passing.
    EXPECT_THAT(frame.passes.front().list.Commands().size(), testing::AllOf(testing::Ge(2u), testing::Le(8u)));
}

} // namespace
} // namespace engine
