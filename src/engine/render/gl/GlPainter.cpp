/*
 * Paints a frame's passes in order onto a target and counts draw calls and triangles. Each pass
 * clears what it needs, uploads its batched quads once, then draws its commands in list order as a
 * batch, sphere, mesh or fringe; edge smoothing may follow. OpenGL keeps its state between draws,
 * so each kind of draw sets the blending, depth and program it relies on. The context must be
 * current throughout.
 */
#include "engine/render/gl/GlPainter.h"

#include "engine/render/MeshOutline.h"
#include "engine/render/gl/Shaders.h"

#include <algorithm>

namespace engine {
namespace {

/// From here on, a sphere's paint and highlight are smooth with one sample a pixel.
constexpr float kLargeSphereRadiusPixels = 20;

enum class Depth { Ignore, Test, TestAndWrite };

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlendAndDepth(Blend blend, Depth depth) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Source colours are premultiplied, hence GL_ONE. Half-transparent red arrives as (0.5, 0, 0,
    // 0.5) and is added to half of what lies behind.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthMask(depth == Depth::TestAndWrite);
}

/// Calls glViewport or glScissor.
void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect box) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    // Rounds the edges, not the size, so that neighbouring boxes meet. A box at 0.4 with width
    // 10.2 covers 0 to 11, and one that starts at 10.6 begins at 11. The size is kept from going
    // below 0, which OpenGL rejects.
    const int x = whole(box.x), y = whole(box.y);
    set(x, y, std::max(whole(box.Max().x) - x, 0), std::max(whole(box.Max().y) - y, 0));
}

void SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip)
        SetBox(glScissor, *clip);
}

void ClearBuffers(const std::optional<Color>& color, bool depth) {
    if (color)
        glClearColor(color->r, color->g, color->b, 1);
    // glClear obeys the depth mask, which an earlier draw may have left off.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

bool UsesDepth(const Pass& pass) {
    // Meshes use the depth buffer in every case, batches only on request. A pass with neither
    // never reads it, so clearing it would be wasted.
    return std::ranges::any_of(pass.list.Commands(), [](const auto& c) { return c.mesh || c.style.depthTest; });
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void SetLighting(GlProgram& program, const Material& material, const Pass& pass, const Lighting& lighting) {
    program.Set("uPerspective", pass.orthographic ? 0.0f : 1.0f);
    program.Set("uAmbient", Rgb(lighting.ambient) * material.ambient);
    program.Set("uLight", Rgb(lighting.light));
    program.Set("uTowardsLight", pass.worldToView.TransformVector(lighting.towardsLight));
    program.Set("uSpecular", material.specular);
    program.Set("uShininess", material.shininess);
}

/// In a perspective view, at a distance of 1.
float PixelWidth(const Pass& pass) {
    // The viewport's height spans 2 units of clip space. With a projection scale of 1 and 1000
    // pixels, a pixel is 0.002 wide.
    return 2 / std::abs(pass.projection.Column(1).y * pass.viewport.height);
}

bool Mirrors(const Matrix4& matrix) {
    // The sign of the determinant: a scale of (-1, 1, 1) gives -1, and scaling two axes by -1
    // gives 1 again.
    return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0;
}

} // namespace

GlPainter::GlPainter(const std::shared_ptr<GlTrash>& trash)
    : m_assets(trash), m_unlit(shaders::kUnlit, trash), m_masked(shaders::kMasked, trash), m_lit(shaders::kLit, trash),
      m_sphere(shaders::kSphere, trash), m_edgeSmoothing(shaders::kEdgeSmoothing, trash) {
    // Set once for the context's life. Equal depth passes, so a surface drawn again at the same
    // place still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

FrameStatistics GlPainter::Paint(const Frame& frame, const GlTarget& target, bool anisotropic) {
    m_statistics = {};
    m_assets.SetAnisotropic(anisotropic);
    target.BindForDrawing();
    // A scissor left on would confine the clear to its box.
    SetClip({});
    ClearBuffers(Color::Black(), true);

    const Rect screen(0, 0, static_cast<float>(frame.size.width), static_cast<float>(frame.size.height));
    // True until the first pass: colour is black and depth is clear, so that pass need not clear
    // either again. Later passes clear as they ask, even where nothing has been drawn.
    bool blank = true;
    for (const Pass& pass : frame.passes) {
        // Clearing is a good part of a software renderer's frame, so what is clear already is left alone.
        const bool clearColor = pass.clearColor && !(blank && pass.clearColor == Color::Black());
        // The viewport does not limit glClear, but the scissor does. It keeps this pass from
        // wiping what others drew beside it.
        SetClip(pass.viewport == screen ? std::nullopt : std::optional(pass.viewport));
        ClearBuffers(clearColor ? pass.clearColor : std::nullopt, pass.clearDepth && !blank && UsesDepth(pass));
        blank = false;

        // Fringes stand in for multisampling, so a target with samples goes without them.
        PaintPass(pass, frame.lighting, target.Samples() == 0);
        if (pass.edgeSearchSteps > 0)
            SmoothEdges(pass, target);
    }
    SetClip({});
    return m_statistics;
}

void GlPainter::PaintPass(const Pass& pass, const Lighting& lighting, bool fringes) {
    SetBox(glViewport, pass.viewport);
    // One upload serves all batch commands of the pass, each of which draws its own range of
    // indices.
    m_assets.UploadBatch(pass.list);
    for (const Command& command : pass.list.Commands()) {
        SetClip(command.style.clip);
        // PaintMesh may turn culling on; the other kinds count on it being off.
        glDisable(GL_CULL_FACE);
        if (!command.mesh)
            PaintBatch(command, pass);
        else if (command.material->shader == Shader::Sphere)
            PaintSphere(command, pass, lighting);
        else if (!command.fringe)
            PaintMesh(command, pass, lighting);
        else if (fringes)
            PaintFringe(command, pass, lighting);
    }
}

void GlPainter::PaintBatch(const Command& command, const Pass& pass) {
    const BatchStyle& style = command.style;
    // Batches never write depth, so blended quads cannot hide one another and their list order
    // decides.
    SetBlendAndDepth(style.additive ? Blend::Additive : Blend::Alpha, style.depthTest ? Depth::Test : Depth::Ignore);
    GlProgram& program = style.mask ? m_masked : m_unlit;
    program.Use();
    // No local matrix is needed, as batch vertices are already in world space.
    program.Set("uLocalToClip", pass.projection * pass.worldToView);
    // Meshes draw with the same unlit program and leave their own values in it, so neutral ones
    // are set here.
    program.Set("uUvRect", Rect(0, 0, 1, 1));
    program.Set("uColor", Color::White());
    if (style.mask) {
        // The mask goes to unit 1, the number given to uMask, and leaves unit 0 to the picture.
        m_assets.BindTexture(style.mask->texture, 1);
        program.Set("uMask", 1);
        program.Set("uMaskRect", style.mask->uv);
        program.Set("uWorldToMask", style.mask->worldToUnit);
        program.Set("uMaskInverted", style.mask->inverted ? 1.0f : 0.0f);
    }
    m_assets.BindTexture(style.texture);
    m_assets.BindBatch();
    DrawIndices(command.firstIndex, command.indexCount);
}

void GlPainter::PaintMesh(const Command& command, const Pass& pass, const Lighting& lighting) {
    const Material& material = *command.material;
    // Blended meshes test depth without writing it, so what is drawn behind them later is not cut
    // away.
    SetBlendAndDepth(material.blend, material.blend == Blend::Opaque ? Depth::TestAndWrite : Depth::Test);
    Switch(GL_CULL_FACE, !material.doubleSided);
    UseMaterial(command, pass, lighting);
    m_assets.BindMesh(*command.mesh);
    const auto indices = command.mesh->SubmeshIndices(command.submesh);
    // The submesh's indices lie inside the mesh's own array, so the pointer difference is the
    // position of its first index in the uploaded buffer.
    DrawIndices(indices.data() - command.mesh->Geometry().indices.data(), indices.size());
}

void GlPainter::PaintFringe(const Command& command, const Pass& pass, const Lighting& lighting) {
    // The outline depends on the view and the pixel size, so it is traced anew for each command
    // into m_fringe, which is refilled each time.
    const MeshOutline::View view{pass.worldToView * command.localToWorld, pass.orthographic, PixelWidth(pass)};
    command.mesh->Outline().Trace(*command.mesh, command.submesh, command.material->doubleSided, view, m_fringe);
    if (m_fringe.indices.empty())
        return;
    // The fringe blends over what lies behind the edge, and writes no depth that would hide later
    // things there.
    SetBlendAndDepth(Blend::Alpha, Depth::Test);
    UseMaterial(command, pass, lighting);
    m_assets.BindPassingMesh(m_fringe);
    DrawIndices(0, m_fringe.indices.size());
}

void GlPainter::UseMaterial(const Command& command, const Pass& pass, const Lighting& lighting) {
    const Material& material = *command.material;
    // Front faces run clockwise. A mirroring matrix reverses them on screen, and without the swap
    // culling would remove the near side.
    glFrontFace(Mirrors(command.localToWorld) ? GL_CCW : GL_CW);
    const Matrix4 localToView = pass.worldToView * command.localToWorld;
    GlProgram& program = material.shader == Shader::Lit ? m_lit : m_unlit;
    program.Use();
    program.Set("uLocalToClip", pass.projection * localToView);
    program.Set("uUvRect", Rect(material.offset, material.tiling));
    // Premultiplies the colour: (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
    program.Set("uColor", material.color.WithAlpha(1) * material.color.a);
    if (material.shader == Shader::Lit) {
        program.Set("uLocalToView", localToView);
        program.Set("uViewToLocal", localToView.AffineInverse());
        SetLighting(program, material, pass, lighting);
    }
    m_assets.BindTexture(material.texture.get());
}

void GlPainter::PaintSphere(const Command& command, const Pass& pass, const Lighting& lighting) {
    const Material& material = *command.material;
    const Matrix4 localToView = pass.worldToView * command.localToWorld;
    const Vector3 center = localToView.Column(3);
    // The scale is read from the x axis alone, so the node is expected to be scaled evenly.
    const float radius = command.mesh->Radius() * localToView.Column(0).Length();
    // In perspective, a sphere that reaches the camera's plane is left out, for example one at z =
    // 1 with radius 1. An orthographic view has no such limit.
    if (radius <= 0 || (!pass.orthographic && center.z <= radius))
        return;
    // A pixel's width at the centre's distance, in radii. A sphere 10 pixels in radius gives 0.1,
    // and 0.1 * 20 is above 1, so it takes 4 samples; one of 40 pixels gives 0.025 and takes 1.
    const float pixel = PixelWidth(pass) * (pass.orthographic ? 1 : center.z) / radius;

    // Unlike a blended mesh, a sphere also writes depth, so that it hides what is drawn behind it
    // later.
    SetBlendAndDepth(Blend::Alpha, Depth::TestAndWrite);
    m_sphere.Use();
    m_sphere.Set("uProjection", pass.projection);
    m_sphere.Set("uViewToLocal", localToView.AffineInverse());
    m_sphere.Set("uCenter", center);
    m_sphere.Set("uRadius", radius);
    m_sphere.Set("uPixel", pixel);
    m_sphere.Set("uSamples", pixel * kLargeSphereRadiusPixels > 1 ? 4 : 1);
    m_sphere.Set("uColor", material.color);
    m_sphere.Set("uGround", Rgb(material.ground));
    m_sphere.Set("uUp", pass.worldToView.TransformVector(Vector3::Up()));
    SetLighting(m_sphere, material, pass, lighting);
    m_assets.BindTexture(material.texture.get());
    DrawSquare();
}

void GlPainter::SmoothEdges(const Pass& pass, const GlTarget& target) {
    // A shader must not read the texture it is drawing to, so it reads a copy of the picture.
    target.BindCopyAsTexture();
    SetBlendAndDepth(Blend::Opaque, Depth::Ignore);
    glDisable(GL_CULL_FACE);
    m_edgeSmoothing.Use();
    m_edgeSmoothing.Set("uTexel", Vector2(1.0f / target.Size().width, 1.0f / target.Size().height));
    m_edgeSmoothing.Set("uSteps", pass.edgeSearchSteps);
    DrawSquare();
}

void GlPainter::DrawIndices(std::size_t first, std::size_t count) {
    // With an index buffer bound, the last argument is an offset in bytes: first = 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    ++m_statistics.drawCalls;
    m_statistics.triangles += static_cast<int>(count / 3);
}

void GlPainter::DrawSquare() {
    // The four corners come from the shader, so no vertex array is needed; as a strip they make
    // two triangles.
    m_assets.BindNoVertices();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++m_statistics.drawCalls;
    m_statistics.triangles += 2;
}

} // namespace engine
