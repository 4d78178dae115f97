#pragma once

#include "engine/scene/Component.h"
#include "match/controller/MatchViews.h"

namespace billiards {

/// Owns the table's two cameras: the top view, and a 3D one that travels between a look down the table and a place
/// behind the cue. The top view goes through the same states without the travel. Both start hidden.
///
/// Fields: "m_goCamera2D" and "m_goCamera3D"; "m_pt3D" and "m_pt3DLookAt", the look view, which must face +x.
class CameraController final : public Component, public ICameraView {
public:
    enum CameraType { CT_3D, CT_2D };
    enum StateOf3D { NONE, LOOK_ONLY, LOOK_TO_STICK, STICK_CONTROL, STICK_TO_LOOK };

    /// Empty outside a match scene.
    static Handle<CameraController> Instance();

    /// Where the width is too small, both pictures keep to this share of the screen's height, between black bars.
    void AdaptScreen(bool bWidthTooSmall, float fScreenUseagePercent);
    /// 1 is the fast anti-aliasing pass, 2 to 4 the finer ones; anything else is none.
    void SetPostProcessingType(int iType);

    /// A change to the top view ends a running move at once, with its callback.
    void SetCameraTypeImmediately(CameraType type);
    void SetCameraType(CameraType type);
    void AutoChangeCameraType() { SetCameraTypeImmediately(IsUse3DCamera() ? CT_2D : CT_3D); }
    /// Shows the camera of the current type.
    void ApplyCamera() { SetCameraTypeImmediately(m_cameraType); }

    Handle<Camera> GetCurrentCamera() const override;
    bool IsUse3DCamera() const override { return m_cameraType == CT_3D; }
    bool IsCanStickMove() const override { return !IsUse3DCamera() || m_stateOf3D == STICK_CONTROL; }
    StateOf3D State() const { return m_stateOf3D; }

    /// Sets off from the look view to the stick view; ViewToWaitPlayerShoot arrives there.
    void PreShowWaitPlayerShoot(Vector3 posWhiteBall, Vector3 posStick) override;
    void ViewToWaitPlayerShoot();
    /// Follows the stick. A drag upwards, in pixels, comes closer and lower.
    void Change3DView(Vector3 posWhiteBall, Vector3 posStick, float fDeltaY);
    /// Sets off from the stick view to the look view; ViewToLookOnly arrives there, from any state when forced.
    void TurnViewToLookOnly(bool bShoot) override;
    void ViewToLookOnly(bool bForce, bool bShoot) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr float kDefaultZoom = 1.0f / 3;

    /// One end of a move.
    struct Camera3DMoveInfo {
        Vector3 ptPos;
        Vector3 ptLookAt;
        /// The heading, from +x.
        float fAngle = 0;
        float fLenOfXZPlane = 0;

        static Camera3DMoveInfo Of(Vector3 position, Vector3 lookAt, Vector3 heading);
    };

    Camera3DMoveInfo LookView() const;
    Camera3DMoveInfo StickView(Vector3 heading) const;
    void BeginMove(const Camera3DMoveInfo& from, const Camera3DMoveInfo& to);
    void FinishMove();
    void Place3DCamera(Vector3 position, Vector3 lookAt);

    Handle<Node> m_goCamera2D;
    Handle<Node> m_goCamera3D;
    CameraType m_cameraType = CT_2D;
    Vector3 m_pt3D{-2.395f, 1.037f, 0};
    Vector3 m_pt3DLookAt{-0.1f, 0, 0};
    Vector3 m_pt3DStickControll;
    Vector3 m_pt3DStickControllLookAt;
    /// The stick view's zoom: 0 is close and low, 1 far and high.
    float m_f3DViewLenPercent = kDefaultZoom;

    StateOf3D m_stateOf3D = LOOK_ONLY;
    Camera3DMoveInfo m_3dMovingBeginInfo;
    Camera3DMoveInfo m_3dMovingEndInfo;
    float m_f3DViewChangeTime = 0;
    float m_f3DTotalViewChangeTime = 0;
    bool m_bShootAfterViewToLook = false;
};

} // namespace billiards
