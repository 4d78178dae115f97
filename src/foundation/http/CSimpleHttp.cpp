#include "foundation/http/CSimpleHttp.h"

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "foundation/http/VisitWorkers.h"

namespace billiards {

void CSimpleHttp::AsyncVisit(const std::string& url) {
    m_visit = std::make_shared<HttpVisit>(HttpVisit::Request{.url = url,
                                                             .post = Connection == ConnectionType::POST,
                                                             .postData = PostData,
                                                             .hostHeader = Host,
                                                             .connectAddress = DplusIP,
                                                             .connectTimeout = std::chrono::seconds(ConnectTimeOut),
                                                             .addressHook = AddressHook::GetIpAddrInfo});
    World::Current().Get<VisitWorkers>().Start(m_visit);
}

void CSimpleHttp::CancelRequest() {
    if (m_visit)
        m_visit->Cancel();
}

bool CSimpleHttp::IsDone() const {
    return m_visit && m_visit->IsDone();
}

int CSimpleHttp::StatusCode() const {
    return IsDone() ? m_visit->Response().status : 0;
}

std::string CSimpleHttp::Error() const {
    return IsDone() ? m_visit->Error() : "";
}

ByteView CSimpleHttp::Body() const {
    return IsDone() ? ByteView(m_visit->Response().body) : ByteView();
}

std::string CSimpleHttp::Text() const {
    Log::Info("CSimpleHttp byte len:{}", Body().size());
    return SanitizeUtf8(Body());
}

Bytes CSimpleHttp::HttpGet(const std::string& url, const std::string& contentType) {
    const auto parsed = Url::Parse(url);
    if (!parsed)
        throw std::runtime_error("invalid url:" + Url::WithoutQuery(url));
    WebRequest request(parsed->ToString(), {.contentType = contentType});
    request.WaitUntilDone();
    if (!request.Succeeded())
        throw std::runtime_error(request.Error());
    return request.Body();
}

} // namespace billiards
