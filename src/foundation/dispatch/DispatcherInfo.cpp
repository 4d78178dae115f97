#include "foundation/dispatch/DispatcherInfo.h"

#include "foundation/http/HttpLogicDataPack.h"
#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/HttpAesDec.h"

namespace billiards {

DispatcherInfo DispatcherInfo::ForLobbyService(const std::string& url, const std::string& backupUrl) {
    return {.m_type = DispathcerType::HTTP,
            .m_dispatcherKey = url,
            .m_strURL = url,
            .m_strBakURL = backupUrl,
            .m_aesDec = std::make_shared<HttpAesDec>(),
            .m_logicDataBale = std::make_shared<HttpLogicDataPack>()};
}

std::shared_ptr<IDataPack> DispatcherInfo::DefaultFramePacker() {
    return std::make_shared<DataPackDefault>();
}

} // namespace billiards
