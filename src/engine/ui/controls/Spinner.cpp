/*
 * Sets the angle afresh from the clock: at 400 degrees per second, one second gives -40 degrees.
 */
#include "engine/ui/controls/Spinner.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace engine {

void Spinner::Describe(Fields& fields) {
    fields.Add("speed", m_degreesPerSecond);
}

void Spinner::OnFrame() {
    GetNode().SetLocalEulerAngles({0, 0, -float(std::fmod(Clock::RealTime() * m_degreesPerSecond, 360))});
}

} // namespace engine
