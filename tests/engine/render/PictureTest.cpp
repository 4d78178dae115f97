/*
 * Draws small scenes and compares single pixels or counts of pixels with what geometry predicts.
 * The fixture provides a square screen and a camera, helpers add sprites and meshes in plain
 * colours, and Seen and CountPixels each draw a new picture, so a change to the scene shows at the
 * next call. Most shapes are green on red, which makes blended edge pixels easy to count. Tests
 * without the fixture cover texture levels and the decoding of damaged pictures and meshes.
 */
#include "engine/app/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/DevicePixels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/AppFixture.h"

namespace engine {
namespace {

constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

/// The camera looks along +z, at a unit to the pixel, with the origin in the middle.
class PictureTest : public AppFixture {
public:
    static constexpr int kSide = 128;

    PictureTest() : AppFixture({kSide, kSide}) {}

    static Handle<SpriteRenderer> AddSprite(Color32 color, float side, int order = 0, Handle<Node> parent = nullptr) {
        const Handle<Node> node = Node::Create("Sprite", parent);
        node->SetSize({side, side});
        const Handle<SpriteRenderer> renderer = node->AddComponent<SpriteRenderer>();
        // Two by two pixels are enough, as the node's size stretches them.
        renderer->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(2, 2, color))));
        renderer->SetSortingOrder(order);
        return renderer;
    }
    /// A square that faces -z; as a sphere, its radius is half the diagonal.
    static Node& AddMesh(Color32 color, float side, Shader shader = Shader::Unlit) {
        MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
        // Each corner also serves as the texture coordinate; taking off a half centres the square
        // on its node.
        for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
            square.vertices.push_back({Vector3((corner - Vector2(0.5f, 0.5f)) * side), {0, 0, -1}, corner});
        const Handle<MeshRenderer> renderer = Node::Create("Mesh")->AddComponent<MeshRenderer>();
        renderer->SetMesh(std::make_shared<Mesh>(square));
        renderer->OwnMaterial().color = color.ToColor();
        renderer->OwnMaterial().shader = shader;
        return renderer->GetNode();
    }
    // Counts from the middle with y upwards, while rows of a bitmap run down: y = 63 is row 0 and
    // y = -64 is row 127.
    Color32 Seen(int x, int y) { return Screenshot().At(kSide / 2 + x, kSide / 2 - 1 - y); }
    int CountPixels(const std::function<bool(Color32)>& matches) {
        const Bitmap picture = Screenshot();
        return static_cast<int>(std::ranges::count_if(picture.Pixels(), matches));
    }
    /// Of a green shape on red.
    int CountMixedPixels() {
        // Pure red has 255 and pure green 0, so what lies well between the two is a blend.
        return CountPixels([](Color32 c) { return c.r > 20 && c.r < 235; });
    }

    // The orthographic size is half the height, so 64 fits 128 pixels.
    Handle<Camera> camera =
        Build(R"({"position": [0, 0, -200], "Camera": {"orthographic": true, "orthographicSize": 64}})")
            ->GetComponent<Camera>();
};

TEST_F(PictureTest, ThingsAreSeenWhereTheCameraProjectsThem) {
    Node& marker = AddMesh(kGreen, 12);
    marker.SetPosition({30, -20, 15});
    camera->GetNode().SetEulerAngles({4, -3, 20});
    // The viewport covers the rows from 32 to 95, counted from the bottom. From the middle that
    // ends at 31, so 32 is the first row outside.
    camera->SetViewport({0, 0.25f, 1, 0.5f});
    camera->SetBackground(kBlue.ToColor());
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        const Vector3 point = camera->WorldToScreenPoint(marker.Position());
        // Screen points count from the lower left corner and Seen from the middle, hence the 64.
        EXPECT_EQ(Seen(static_cast<int>(point.x) - 64, static_cast<int>(point.y) - 64), kGreen);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(point), marker.Position()), 0.01f);
        const Ray ray = camera->ScreenPointToRay(point.XY());
        // For a direction of length 1, the length of the cross product is the marker's distance
        // from the ray.
        EXPECT_LT(Cross(ray.direction, marker.Position() - ray.origin).Length(), 0.01f);
        EXPECT_EQ(Seen(-60, 31), kBlue);
        EXPECT_EQ(Seen(-60, 32), kBlack) << "outside the viewport";
    }
}

TEST_F(PictureTest, TexturesStandUprightAndFollowWrites) {
    const Handle<SpriteRenderer> sprite = AddSprite(kRed, 100);
    EXPECT_EQ(Seen(-45, 45), kRed);
    // Pixel (0, 0) is the upper left one. The points looked at are 45 from the middle, beyond the
    // pixel centres at 25, so blending between neighbours does not reach them.
    sprite->GetSprite()->GetTexture()->Write(Bitmap(1, 1, kGreen), 0, 0);
    EXPECT_EQ(Seen(-45, 45), kGreen);
    EXPECT_EQ(Seen(-45, -45), kRed);
    EXPECT_EQ(Seen(45, 45), kRed);
}

TEST_F(PictureTest, PackedTexturesGetTheirPixelsBackAfterTheDeviceTookThem) {
    Bitmap picture(2, 2, kRed);
    picture.At(1, 0) = kBlue;
    const auto texture = std::make_shared<Texture>(picture.EncodePng(), TextureOptions{});
    const Handle<SpriteRenderer> sprite = AddSprite(kBlack, 100);
    sprite->SetSprite(std::make_shared<Sprite>(texture));
    EXPECT_EQ(Seen(45, 45), kBlue);
    // The texture was made from PNG bytes and has already been drawn, so its pixels must be
    // obtained again.
    EXPECT_EQ(texture->Pixels(), picture);
    // Writing one pixel must keep the other three, which are checked after it.
    texture->Write(Bitmap(1, 1, kGreen), 0, 0);
    EXPECT_EQ(Seen(-45, 45), kGreen);
    EXPECT_EQ(Seen(45, 45), kBlue);
    EXPECT_EQ(Seen(45, -45), kRed);
}

TEST_F(PictureTest, MipmapsShowTheMeanOfWhatTheyShrink) {
    Bitmap stripes(64, 64, kRed);
    for (int y = 0; y < stripes.Height(); ++y)
        for (int x = 1; x < stripes.Width(); x += 2)
            stripes.At(x, y) = kGreen;
    // Both ways of making a texture are tried: from encoded bytes and from a bitmap.
    for (const bool packed : {false, true}) {
        const auto texture = packed ? std::make_shared<Texture>(stripes.EncodePng(), TextureOptions{.mipmaps = true})
                                    : std::make_shared<Texture>(stripes, TextureOptions{.mipmaps = true});
        // 64 stripes on 4 pixels put 16 on each. Their mean is half red and half green, about 128,
        // where sampling single stripes would give one pure colour.
        const Handle<SpriteRenderer> sprite = AddSprite(kBlack, 4);
        sprite->SetSprite(std::make_shared<Sprite>(texture));
        sprite->GetNode().SetPosition({packed ? 20.0f : -20.0f, 0, 0});
        const Color32 seen = Seen(packed ? 20 : -20, 0);
        EXPECT_NEAR(seen.r, 128, 2) << packed;
        EXPECT_NEAR(seen.g, 128, 2) << packed;
    }
}

TEST(DevicePixelsTest, LevelsHalveDownToOnePixelWithAlphaMultipliedIn) {
    Bitmap picture(5, 3, {200, 100, 50, 255});
    picture.At(0, 0) = {200, 100, 50, 0};
    EXPECT_EQ(DevicePixels::From(picture, false).levels.size(), 1);
    const DevicePixels pixels = DevicePixels::From(picture, true);
    std::vector<PixelSize> sizes;
    for (const Bitmap& level : pixels.levels)
        sizes.push_back(level.Size());
    // Sides are halved and rounded down, but never below 1: 5 by 3, 2 by 1, 1 by 1.
    EXPECT_THAT(sizes, testing::ElementsAre(PixelSize{5, 3}, PixelSize{2, 1}, PixelSize{1, 1}));
    EXPECT_EQ(pixels.levels[0].At(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(pixels.levels[0].At(4, 2), (Color32{200, 100, 50, 255}));
    // One of the four pixels averaged here is transparent and counts as zero: 200 * 3 / 4 = 150,
    // and the alpha is 255 * 3 / 4 = 191.
    EXPECT_EQ(pixels.levels[1].At(0, 0), (Color32{150, 75, 38, 191}));
}

TEST_F(PictureTest, SpritesSortByGroupThenOrderThenDistance) {
    const Handle<Node> holder = Node::Create("Holder");
    AddSprite(kRed, 20, 9, holder);
    const Handle<SpriteRenderer> green = AddSprite(kGreen, 20, 1);
    EXPECT_EQ(Seen(0, 0), kRed);
    // Inside a group, red's order of 9 counts only among the group's own members. The group as a
    // whole sorts below green's order of 1.
    holder->AddComponent<SortingGroup>();
    EXPECT_EQ(Seen(0, 0), kGreen);
    // Blue has the same order as green, so distance decides: it is hidden at z = 1 and wins once
    // green has moved back to 2.
    AddSprite(kBlue, 20, 1)->GetNode().SetPosition({0, 0, 1});
    EXPECT_EQ(Seen(0, 0), kGreen);
    green->GetNode().SetPosition({0, 0, 2});
    EXPECT_EQ(Seen(0, 0), kBlue);
}

TEST_F(PictureTest, MasksCutTheSpritesInTheirRangeOfOrders) {
    const Handle<SpriteRenderer> sprite = AddSprite(kRed, 100, 5);
    const Handle<SpriteMask> mask =
        Build(R"({"size": 20, "position": [30, 0], "SpriteMask": {}})")->GetComponent<SpriteMask>();
    mask->SetSprite(sprite->GetSprite());
    // The mask reaches from 20 to 40 along x, so the first point lies in it and the second does
    // not.
    const auto insideAndOutside = [this] { return std::pair(Seen(30, 0), Seen(0, 0)); };
    EXPECT_EQ(insideAndOutside(), std::pair(kRed, kRed));
    sprite->SetMaskInteraction(MaskInteraction::Inside);
    EXPECT_EQ(insideAndOutside(), std::pair(kRed, kBlack));
    sprite->SetMaskInteraction(MaskInteraction::Outside);
    EXPECT_EQ(insideAndOutside(), std::pair(kBlack, kRed));
    // The sprite's order of 5 is now above the mask's range, so it is drawn whole again.
    mask->SetFrontSortingOrder(4);
    EXPECT_EQ(insideAndOutside(), std::pair(kRed, kRed));
}

TEST_F(PictureTest, DecalAMillimetreAboveTheClothNeverFightsIt) {
    AddMesh(kRed, 3).SetEulerAngles({90, 0, 0});
    Node& decal = AddSprite(kGreen, 5)->GetNode();
    decal.SetEulerAngles({90, 0, 0});
    camera->SetOrthographic(false);
    camera->GetNode().SetPosition({0.3f, 0.4f, -3});
    camera->GetNode().LookAt({});
    const auto isRed = [](Color32 c) { return c.r > 0; };
    decal.SetPosition({0, 0.001f, 0});
    // The decal is wider than the cloth, so a single red pixel would mean that depth values were
    // too coarse to part the two.
    EXPECT_EQ(CountPixels(isRed), 0);
    // Put below the cloth, the decal must vanish. This shows that depth decides, and not the order
    // of drawing.
    decal.SetPosition({0, -0.001f, 0});
    EXPECT_GT(CountPixels(isRed), 500);
}

TEST_F(PictureTest, MirroredMeshesKeepTheirFrontAndFlatOnesVanish) {
    Node& mesh = AddMesh(kGreen, 40, Shader::Lit);
    Build(R"({"Light": {}})");
    // Mirroring along x reverses the winding, yet the front must stay visible. Along z the flat
    // square keeps its place but turns its front away, and a zero scale leaves nothing to draw.
    for (const auto& [scale, shown] :
         {std::pair(Vector3(1, 1, 1), true), {{-1, 1, 1}, true}, {{1, 1, -1}, false}, {{}, false}}) {
        mesh.SetLocalScale(scale);
        EXPECT_EQ(Seen(0, 0).g == 255, shown) << scale.x << ' ' << scale.z;
    }
}

TEST_F(PictureTest, SphereIsRoundSmoothAndHasDepth) {
    camera->SetBackground(kRed.ToColor());
    // Half the diagonal of a square with side 30 * sqrt(2) is 30, the radius used below. Without
    // specular light, no highlight can raise the red that is counted.
    AddMesh(kGreen, 30 * std::sqrt(2.0f), Shader::Sphere).GetComponent<MeshRenderer>()->OwnMaterial().specular = 0;
    EXPECT_NEAR(CountPixels([](Color32 c) { return c.r < 128; }), kPi * 30 * 30, 20);
    EXPECT_GT(CountMixedPixels(), 100);

    // A plane 20 in front of the centre cuts the sphere in a circle of radius sqrt(900 - 400) =
    // 22.4. At 15 the sphere is nearer than the sprite; at 26 the sprite is nearer, although the
    // sphere's outline reaches 30.
    AddSprite(kBlue, 100, 1)->GetNode().SetPosition({0, 0, -20});
    EXPECT_NE(Seen(15, 0), kBlue) << "the cap pokes through";
    EXPECT_EQ(Seen(26, 0), kBlue);
}

TEST_F(PictureTest, MeshOutlinesAreSmoothButSeamsStaySharp) {
    camera->SetBackground(kRed.ToColor());
    Node& inner = AddMesh(kGreen, 50);
    // A slanted edge crosses pixels partway; an upright one could fall on pixel borders and leave
    // nothing to smooth.
    inner.SetEulerAngles({0, 0, 17});
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        EXPECT_GT(CountMixedPixels(), 70);
    }

    Node& neighbour = AddMesh(kBlue, 50);
    neighbour.SetParent(&inner);
    // The squares share one edge exactly. Smoothing each outline there would mix green with blue
    // or let the background through.
    neighbour.SetLocalPosition({50, 0, 0});
    EXPECT_LT(CountPixels([](Color32 c) { return c.g > 20 && c.b > 20; }), 5);
}

TEST_F(PictureTest, PostPassAndMultisamplingSoftenStairSteps) {
    camera->SetBackground(kRed.ToColor());
    AddSprite(kGreen, 60)->GetNode().SetEulerAngles({0, 0, 10});
    // Sprite edges are hard by themselves, so later blends come from the method under test.
    EXPECT_EQ(CountMixedPixels(), 0);
    camera->SetPostAntiAliasing(PostAntiAliasing::Medium);
    EXPECT_GT(CountMixedPixels(), 100);

    camera->SetPostAntiAliasing(PostAntiAliasing::Off);
    // The number of samples is set on the frame, so the frame is built and drawn here directly,
    // with the post pass off.
    Frame frame;
    RenderScene::Get().BuildFrame(frame);
    frame.multisamples = 4;
    GraphicsDevice& device = app.GetDisplay().GetDevice();
    device.Draw(frame);
    const Bitmap picture = device.ReadPixels();
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Color32 c) { return c.r > 20 && c.r < 235; }), 100);
}

TEST_F(PictureTest, LinesKeepTheirWidthUnderScaleAndThinOnesFade) {
    // Adds up the brightness of one column. A pixel that is half covered adds a half, so the sum
    // is the line's width even where it is too thin to fill a pixel.
    const auto inkAcross = [this](int x) {
        const Bitmap picture = Screenshot();
        float ink = 0;
        for (int y = 0; y < kSide; ++y)
            ink += picture.At(kSide / 2 + x, y).ToColor().g;
        return ink;
    };
    for (const float width : {5.0f, 0.4f}) {
        const Handle<Node> line = Build(fmt::format(R"({{"scale": 40, "LineRenderer": {{"worldSpace": false,
            "points": [[0, 0, 0], [1, 0.02, 0]], "startWidth": {0}, "endWidth": {0}}}}})",
                                                    width));
        // The scale stretches the line to x = 40 but must not widen it. Column 33 still crosses
        // it, and 45 lies past its end even with half the width added.
        EXPECT_NEAR(inkAcross(33), width, 0.1f);
        EXPECT_EQ(inkAcross(45), 0);
        line->DestroyNow();
    }
}

TEST_F(PictureTest, TestSceneMovesAndStaysWithinItsDrawCalls) {
    // The scene is meant for the default size, not for the small square of the other tests.
    Screen::SetSize(Screen::kDefaultSize);
    OpenScene("TestScene");
    const Quaternion before = Shown("ball_8/Tilt/Ball").Rotation();
    RunSeconds(1);
    EXPECT_NE(Shown("ball_8/Tilt/Ball").Rotation(), before);
    EXPECT_LE(app.GetDisplay().Draw().drawCalls, 40);
    EXPECT_THAT(log.Entries(), testing::IsEmpty());
    KeepPicture("TestScene");
}

TEST(BitmapTest, CutOrDamagedFilesAreErrors) {
    const Bitmap picture(9, 7, {10, 20, 30, 40});
    const Bytes png = picture.EncodePng(), jpeg = picture.EncodeJpeg();
    EXPECT_EQ(Bitmap::Decode(png), picture);
    // Every proper beginning of a file must fail, down to the empty one.
    for (const Bytes& file : {png, jpeg})
        for (std::size_t length = 0; length < file.size(); ++length)
            EXPECT_THROW(Bitmap::Decode(ByteView(file).first(length)), DataError) << length;
    // Only the PNG is tried with changed bits, since its chunks carry checksums; a JPEG has none,
    // and a changed one may still decode.
    for (std::size_t place = 0; place < png.size(); ++place) {
        Bytes damaged = png;
        damaged[place] ^= 0x10;
        EXPECT_THROW(Bitmap::Decode(damaged), DataError) << place;
    }
}

TEST(MeshTest, CutOrDamagedRecordsAreErrors) {
    const auto decode = [](ByteView blob) {
        return Mesh::Decode({"m", "mesh", {}, {blob.begin(), blob.end()}}, BuiltIn::Resolver());
    };
    MeshData triangle{std::vector<MeshVertex>(3), {0, 1, 2}};
    const Bytes blob = triangle.Encode();
    EXPECT_EQ(decode(blob)->Geometry().indices, triangle.indices);
    for (std::size_t length = 0; length < blob.size(); ++length)
        EXPECT_THROW(decode(ByteView(blob).first(length)), DataError) << length;
    // With three vertices the last valid index is 2. The record is otherwise well formed, so only
    // a check of the indices can refuse it.
    triangle.indices[2] = 3;
    EXPECT_THROW(decode(triangle.Encode()), DataError);
}

} // namespace
} // namespace engine
