/*
 * Keeps one quality level for the whole program and tells four lists of listeners about it. The
 * level and its preferences key are static, so every caller shares them. A game first calls
 * SetDefaultQualityLevel, which picks the key and the starting level; later changes go through
 * SetQualityLevel, which updates the stored level, the preferences and the engine before the lists
 * are called one after another. Listeners may register before or after that, because registration
 * hands them the level held at that moment. The remaining setters bypass all this and write
 * straight to the engine's current settings.
 */
#pragma once

#include "engine/render/QualitySettings.h"
#include "shell/Listeners.h"

namespace billiards {

/// Also the index of the engine's quality setting.
enum class QualityLevel { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4, Ultra = 5 };

/// The four kinds of listener, in the order in which they hear of a change.
class IQualitySettingInterface {
public:
    virtual ~IQualitySettingInterface() = default;
    // Called on registration and on every broadcast, even when the level has not changed, so an
    // implementation must bear being given the same level twice.
    virtual void SetQualitySetting(QualityLevel level) = 0;
};

// Implemented both by a component that swaps a single material and by one that swaps a renderer's
// slots; they share one list.
class IQualityMaterialInterface {
public:
    virtual ~IQualityMaterialInterface() = default;
    virtual void SetQualityMaterial(QualityLevel level) = 0;
};

// Heard after the material listeners, so a shader is set on the material that belongs to the new
// level.
class IQualityShaderInterface {
public:
    virtual ~IQualityShaderInterface() = default;
    virtual void SetQualityShader(QualityLevel level) = 0;
};

// Heard last, so a node that this level reveals comes up after the material and shader broadcasts
// have gone out.
class IQualityActiveInterface {
public:
    virtual ~IQualityActiveInterface() = default;
    virtual void SetQualityActive(QualityLevel level) = 0;
};

/// Holds the graphics quality level and broadcasts it. A listener hears the current level as it registers.
/// Main thread only.
class QualityFactory {
public:
    // The level held here, which can differ from the engine's when the engine was switched by some
    // other way than SetQualityLevel.
    static QualityLevel GetQualityLevel() { return eQualityLevel; }
    /// For a game's start: applies the level that is stored under the key, or Medium, kept within the range.
    static void SetDefaultQualityLevel(QualityLevel eMinQualityLevel, QualityLevel eMaxQualityLevel, std::string key);
    /// Stores a new level and switches the engine to it; new or not, posts "qualityAnalyze" and broadcasts.
    static void SetQualityLevel(QualityLevel level);
    /// Back to Medium and the default key, without a broadcast.
    static void Reset();

    // All four registrations pass the held level along, so a listener created long after the last
    // broadcast still starts in step with the others. It can be called during registration, so its
    // targets and values should be in place by then; the quality components register in OnStart
    // for that reason.
    static void RegisterQualitySetting(Handle<IQualitySettingInterface> listener) {
        lisQualitySettingInterface.Register(std::move(listener), eQualityLevel);
    }
    static void RegisterQualityMaterial(Handle<IQualityMaterialInterface> listener) {
        lisQualityMaterialInterface.Register(std::move(listener), eQualityLevel);
    }
    static void RegisterQualityShader(Handle<IQualityShaderInterface> listener) {
        lisQualityShaderInterface.Register(std::move(listener), eQualityLevel);
    }
    static void RegisterQualityActive(Handle<IQualityActiveInterface> listener) {
        lisQualityActiveInterface.Register(std::move(listener), eQualityLevel);
    }

    // Each of these four reaches one kind of listener and leaves the held level alone. A listener
    // that registers afterwards therefore hears the held level, not the one broadcast here. Use
    // SetQualityLevel to change the level for good.
    static void SetQualitySetting(QualityLevel level) { lisQualitySettingInterface.Broadcast(level); }
    static void SetQualityMaterial(QualityLevel level) { lisQualityMaterialInterface.Broadcast(level); }
    static void SetQualityShader(QualityLevel level) { lisQualityShaderInterface.Broadcast(level); }
    static void SetQualityActive(QualityLevel level) { lisQualityActiveInterface.Broadcast(level); }

    /// Each of these writes one engine setting, and touches neither the level nor the preferences.
    static void SetRenderPipelineAsset(std::shared_ptr<RenderPipeline> value) { Engine().pipeline = std::move(value); }
    // Values are passed on as given, with no range check in any of these setters.
    static void SetPixelLightCount(int value) { Engine().pixelLightCount = value; }
    static void SetMasterTextureLimit(int value) { Engine().masterTextureLimit = value; }
    static void SetMaxQueuedFrames(int value) { Engine().maxQueuedFrames = value; }
    static void SetAnisotropicFiltering(AnisotropicFiltering value) { Engine().anisotropicFiltering = value; }
    static void SetSoftVegetation(bool value) { Engine().softVegetation = value; }
    static void SetStreamingMipmapsAddAllCameras(bool value) { Engine().streamingMipmapsAddAllCameras = value; }
    static void SetStreamingMipmapsMaxFileIORequests(int value) { Engine().streamingMipmapsMaxFileIORequests = value; }
    static void SetStreamingMipmapsMaxLevelReduction(int value) { Engine().streamingMipmapsMaxLevelReduction = value; }
    static void SetStreamingMipmapsMemoryBudget(float value) { Engine().streamingMipmapsMemoryBudget = value; }
    static void SetAntiAliasing(int value) { Engine().antiAliasing = value; }
    static void SetSoftParticles(bool value) { Engine().softParticles = value; }
    static void SetRealtimeReflectionProbes(bool value) { Engine().realtimeReflectionProbes = value; }
    static void SetBillboardsFaceCameraPosition(bool value) { Engine().billboardsFaceCameraPosition = value; }
    static void SetResolutionScalingFixedDPIFactor(float value) { Engine().resolutionScalingFixedDpiFactor = value; }
    static void SetStreamingMipmapsActive(bool value) { Engine().streamingMipmapsActive = value; }
    static void SetShadowmaskMode(ShadowmaskMode value) { Engine().shadowmaskMode = value; }
    static void SetShadowQuality(ShadowQuality value) { Engine().shadows = value; }
    static void SetShadowResolution(ShadowResolution value) { Engine().shadowResolution = value; }
    static void SetShadowProjection(ShadowProjection value) { Engine().shadowProjection = value; }
    static void SetShadowDistance(float value) { Engine().shadowDistance = value; }
    static void SetShadowNearPlaneOffset(float value) { Engine().shadowNearPlaneOffset = value; }
    static void SetShadowCascades(int value) { Engine().shadowCascades = value; }
    static void SetShadowCascade2Split(float value) { Engine().shadowCascade2Split = value; }
    static void SetShadowCascade4Split(Vector3 value) { Engine().shadowCascade4Split = value; }
    static void SetSkinWeights(SkinWeights value) { Engine().skinWeights = value; }
    static void SetVSyncCount(int value) { Engine().vSyncCount = value; }
    // Takes whole numbers only, although the engine setting is a float: 2 becomes 2.0, while an
    // argument of 0.5 would be cut to 0 on the way in.
    static void SetLODBias(int value) { Engine().lodBias = static_cast<float>(value); }
    static void SetMaximumLODLevel(int value) { Engine().maximumLodLevel = value; }
    static void SetParticleRaycastBudget(int value) { Engine().particleRaycastBudget = value; }
    static void SetAsyncUploadTimeSlice(int value) { Engine().asyncUploadTimeSlice = value; }
    static void SetAsyncUploadBufferSize(int value) { Engine().asyncUploadBufferSize = value; }
    static void SetAsyncUploadPersistentBuffer(bool value) { Engine().asyncUploadPersistentBuffer = value; }

private:
    // The method to call is part of the list's type, so a broadcast needs nothing but the level,
    // and each list is tied to one interface.
    template <class Interface, void (Interface::*Apply)(QualityLevel)>
    using List = Listeners<Interface, QualityLevel, Apply>;

    // Also the key that Reset returns to, so the initial state and the state after a reset agree.
    static constexpr const char* kDefaultKey = "QualityLevel";

    // Asks for the current settings at every call instead of keeping a reference, and returns them
    // by reference so that the setters write to the engine's object and not to a copy.
    static QualitySettings& Engine() { return QualitySettings::Current(); }

    // Every save in SetQualityLevel goes under this key. A level set before SetDefaultQualityLevel
    // has chosen a key is stored under the default one.
    static inline std::string strQualityLevelKey = kDefaultKey;
    // Listeners that register before any level has been set hear Medium.
    static inline QualityLevel eQualityLevel = QualityLevel::Medium;
    // Being inline, these lists exist once in the program, however many sources include the
    // header. Reset leaves them as they are, so registered listeners stay registered.
    static inline List<IQualitySettingInterface, &IQualitySettingInterface::SetQualitySetting>
        lisQualitySettingInterface;
    static inline List<IQualityMaterialInterface, &IQualityMaterialInterface::SetQualityMaterial>
        lisQualityMaterialInterface;
    static inline List<IQualityShaderInterface, &IQualityShaderInterface::SetQualityShader> lisQualityShaderInterface;
    static inline List<IQualityActiveInterface, &IQualityActiveInterface::SetQualityActive> lisQualityActiveInterface;
};

} // namespace billiards
