#pragma once

#include "engine/scene/Asset.h"

namespace engine {

/// A set of drawing options that overrides the quality settings' own. Record "pipeline": data {"multisamples": 4}.
class RenderPipeline : public Asset {
public:
    static std::shared_ptr<RenderPipeline> Decode(const AssetRecord& record, AssetResolver& resolver);

    int multisamples = 0;
};

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowProjection { CloseFit, StableFit };
enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4 };

/// The process-wide drawing quality.
struct QualitySettings {
    static constexpr int kLevelCount = 6;

    static QualitySettings& Current();
    /// Replaces the current settings by those of a level, which is clamped to 0..5.
    static void SetLevel(int level);

    /// Samples for each pixel that the settings ask for: 0, 2, 4 or 8. A software renderer takes none.
    int Multisamples() const;

    int level = 2;
    std::shared_ptr<RenderPipeline> pipeline;
    int antiAliasing = 0;
    /// Above 0, a window waits for the display between frames.
    int vSyncCount = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;

    // These are kept for whoever reads them back. The renderer has one light and no shadow maps, particles, skinning
    // or streaming, so they do not change the picture.
    int pixelLightCount = 1;
    int masterTextureLimit = 0;
    int maxQueuedFrames = 2;
    bool softVegetation = false;
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = false;
    float resolutionScalingFixedDpiFactor = 1;
    bool streamingMipmapsActive = false;
    bool streamingMipmapsAddAllCameras = true;
    int streamingMipmapsMaxFileIORequests = 1024;
    int streamingMipmapsMaxLevelReduction = 2;
    float streamingMipmapsMemoryBudget = 512;
    ShadowQuality shadows = ShadowQuality::Disable;
    ShadowmaskMode shadowmaskMode = ShadowmaskMode::Shadowmask;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    float shadowDistance = 20;
    float shadowNearPlaneOffset = 3;
    int shadowCascades = 1;
    float shadowCascade2Split = 1.0f / 3;
    Vector3 shadowCascade4Split{0.067f, 0.2f, 0.467f};
    SkinWeights skinWeights = SkinWeights::TwoBones;
    float lodBias = 1;
    int maximumLodLevel = 0;
    int particleRaycastBudget = 64;
    int asyncUploadTimeSlice = 2;
    int asyncUploadBufferSize = 16;
    bool asyncUploadPersistentBuffer = true;
};

} // namespace engine
