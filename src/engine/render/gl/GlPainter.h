/*
 * Declares the painter that draws a frame's passes into a target and returns statistics about
 * them. Paint is the way in, and the private steps below it share the assets, programs and
 * statistics held as members, so one painter serves one Paint call at a time.
 */
#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlAssets.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"

namespace engine {

/// Turns the passes of a frame into OpenGL calls.
class GlPainter {
public:
    explicit GlPainter(const std::shared_ptr<GlTrash>& trash);

    FrameStatistics Paint(const Frame& frame, const GlTarget& target, bool anisotropic);

private:
    using Command = DrawList::Command;

    void PaintPass(const Pass& pass, const Lighting& lighting, bool fringes);
    void PaintBatch(const Command& command, const Pass& pass);
    void PaintMesh(const Command& command, const Pass& pass, const Lighting& lighting);
    void PaintFringe(const Command& command, const Pass& pass, const Lighting& lighting);
    void UseMaterial(const Command& command, const Pass& pass, const Lighting& lighting);
    void PaintSphere(const Command& command, const Pass& pass, const Lighting& lighting);
    void SmoothEdges(const Pass& pass, const GlTarget& target);
    void DrawIndices(std::size_t first, std::size_t count);
    void DrawSquare();

    GlAssets m_assets;
    // GlProgram has no default constructor, so these compile and link while the painter is
    // constructed. An OpenGL context must be current by then.
    GlProgram m_unlit, m_masked, m_lit, m_sphere, m_edgeSmoothing;
    MeshData m_fringe;
    FrameStatistics m_statistics;
};

} // namespace engine
