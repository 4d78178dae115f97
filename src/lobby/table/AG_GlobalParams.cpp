/*
 * Takes over the host's language once, when the parameters are constructed.
 */
#include "lobby/table/AG_GlobalParams.h"

#include "shell/data/GlobeData.h"

namespace billiards {

AG_GlobalParams::AG_GlobalParams() {
    m_iLanguageType = GlobeData::GetInstance().m_pKinetUserLoginData.iLaguageType;
}

} // namespace billiards
