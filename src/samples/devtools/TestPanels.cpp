/*
 * Connects developer controls to the running snooker table. Every action looks the table up anew
 * through SnookerPhysics and does nothing if there is none, so no panel holds on to a table that
 * may be gone. ColourPicker turns a button's position into a ball id and hands it to
 * OnColourPicked, where one subclass picks the ball up and the other puts it back on a spot. The
 * lists of buttons, sliders and labels are matched by index, so their order in the scene matters.
 */
#include "samples/devtools/TestPanels.h"

#include "engine/scene/Fields.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "physics/PhysicsManager.h"
#include "shell/config/AgentProfiles.h"
#include "snooker/controller/ColourBallListener.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "snooker/scene/SNK_GameDefine.h"

#include <array>

namespace billiards::samples {
namespace {

// The colours take the buttons from 0 up, so their count is also the index of the button after
// them: six colours give index 6, the seventh button.
constexpr std::size_t kRedsButton = kLastColourId - kFirstColourId + 1;

// The pointer to member lets one piece of slider code read and write whichever tuning value the
// row names.
struct TunedValue {
    const char* prefix;
    float TableTuning::*member;

    std::string Label(float value) const { return fmt::format("{}{}", prefix, value); }
};

// The position here is the row in m_sliders and m_labels. A scene that lists fewer of either makes
// at() throw std::out_of_range.
constexpr std::array<TunedValue, 3> kTunedValues{{{"阻力：", &TableTuning::m_fBallDrag},
                                                  {"角阻力：", &TableTuning::m_fBallAngularDrag},
                                                  {"停止速度：", &TableTuning::m_fBallStopVelocity}}};

/// Empty unless the scene has a snooker table.
Handle<SnookerPhysicsManager> SnookerPhysics() {
    return PhysicsManager::Instance().As<SnookerPhysicsManager>();
}

} // namespace

void TestPhysicsMenchanics::Describe(Fields& fields) {
    fields.Add("m_btnSwitch", m_btnSwitch);
    fields.Add("m_goSlider", m_goSlider);
    fields.Add("m_sliders", m_sliders);
    fields.Add("m_labels", m_labels);
}

void TestPhysicsMenchanics::OnStart() {
    m_btnSwitch->onClick.Add(this, &TestPhysicsMenchanics::OnClickBtnSwitch);
    for (std::size_t row = 0; row < kTunedValues.size(); ++row) {
        // The row is captured by value because the handler outlives the loop. The label changes
        // only when the value was really written to a table.
        m_sliders.at(row)->onValueChanged.Add(this, [this, row](float value) {
            if (const auto physics = SnookerPhysics()) {
                physics->Table().Tuning().*kTunedValues[row].member = value;
                m_labels.at(row)->SetText(kTunedValues[row].Label(value));
            }
        });
    }
    m_goSlider->SetActive(false);
}

void TestPhysicsMenchanics::OnClickBtnSwitch() {
    // Switched first, so that the test below tells whether the panel has just been opened; closing
    // it needs no refresh.
    m_goSlider->SetActive(!m_goSlider->IsActive());
    const auto physics = SnookerPhysics();
    if (!physics || !m_goSlider->IsActive())
        return;
    for (std::size_t row = 0; row < kTunedValues.size(); ++row) {
        const float value = physics->Table().Tuning().*kTunedValues[row].member;
        m_labels.at(row)->SetText(kTunedValues[row].Label(value));
        // Set silently, so that showing the current value does not run the handler that writes the
        // tuning.
        m_sliders.at(row)->SetValueWithoutNotify(value);
    }
}

void ColourPicker::Describe(Fields& fields) {
    fields.Add("m_btnColorLayer", m_btnColorLayer);
    fields.Add("m_goColorLayer", m_goColorLayer);
    fields.Add("m_btnColorBalls", m_btnColorBalls);
}

void ColourPicker::OnStart() {
    m_btnColorLayer->onClick.Add(this, &ColourPicker::OnClick_OpenColorLayer);
    // Ids start at kFirstColourId and buttons at 0, hence the subtraction.
    for (int id = kFirstColourId; id <= kLastColourId; ++id)
        m_btnColorBalls.at(id - kFirstColourId)->onClick.Add(this, [this, id] { OnColourPicked(id); });
}

void TestChangeColorBallPosition::Describe(Fields& fields) {
    ColourPicker::Describe(fields);
    fields.Add("m_btnResetWhiteBall", m_btnResetWhiteBall);
}

void TestChangeColorBallPosition::OnStart() {
    // Leaves before the base class runs, so no handlers are attached on a node that is being
    // destroyed.
    if (!AgentProfiles::IsTest()) {
        GetNode().Destroy();
        return;
    }
    ColourPicker::OnStart();
    m_btnColorBalls.at(kRedsButton)->onClick.Add(this, &TestChangeColorBallPosition::PickRed);
    m_btnResetWhiteBall->onClick.Add(this, &TestChangeColorBallPosition::PickCueBall);
}

void TestChangeColorBallPosition::OnClick_ChangeColorBallPosition(int iBallID) {
    const auto physics = SnookerPhysics();
    if (!physics || !physics->GetBallByID(iBallID))
        return;
    // Set before the message goes out, so that whoever handles the message already finds the new
    // id.
    ColourBallListener::iTestMoveBallID = iBallID;
    InsideMsgUtil::SendInsideMsg(SNK_GameDefine::TEST_MOVE_COLOR_BALL, iBallID);
    m_goColorLayer->SetActive(false);
}

void TestChangeColorBallPosition::PickRed() {
    const auto frame = SNK_TableItem::Instance();
    // The reds lie between the cue ball and the first colour. The search runs down from the
    // highest and takes the first one still on the table; with no frame, or no red left, nothing
    // happens.
    for (int id = kFirstColourId - 1; frame && id > kCueBallId; --id) {
        if (frame->IsBallOnTable(id)) {
            OnClick_ChangeColorBallPosition(id);
            return;
        }
    }
}

void TestChangeColorBallPosition::PickCueBall() {
    if (const auto frame = SNK_TableItem::Instance())
        frame->m_bInHandOrFreedom = false;
    OnClick_ChangeColorBallPosition(kCueBallId);
}

void TestColorBallReset::OnClick_ResetColorBall(int iColorBallID) {
    const auto physics = SnookerPhysics();
    if (!physics || !IsColourId(iColorBallID))
        return;
    // The colour's own spot is tried first, then the higher ones in rising order, up to the first
    // success. The last colour therefore has a single try before the centre line.
    for (int spotId = iColorBallID; spotId <= kLastColourId; ++spotId)
        if (physics->Placement().ResetColorBall(iColorBallID, spotId))
            return;
    physics->Placement().ResetColorBall_MidLine(iColorBallID);
}

void TestBallPosition::OnStart() {
    const Vector3 position = GetNode().Position();
    // Logged once, when the node starts, so later moves are not reported.
    Log::Error("{}: {}, {}, {}", GetNode().Name(), position.x, position.y, position.z);
}

} // namespace billiards::samples
