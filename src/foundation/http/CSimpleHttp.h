#pragma once

#include "foundation/wire/Bytes.h"

#include <memory>

namespace billiards {

class HttpVisit;

enum class ConnectionType { GET = 0, POST = 1 };

/// One visit of one URL on a worker thread: set the fields, call AsyncVisit, poll IsDone. Main thread only.
/// A visit goes on when this object is dropped; one whose server sends nothing is never done.
class CSimpleHttp {
public:
    ConnectionType Connection = ConnectionType::GET;
    /// The Host header; when empty, the host connected to.
    std::string Host;
    /// The form body of a POST.
    std::string PostData;
    /// When set, plain HTTP connects to this address in place of the URL's host.
    std::string DplusIP;
    /// In seconds.
    int ConnectTimeOut = 3;

    void AsyncVisit(const std::string& url);
    void CancelRequest();

    bool IsDone() const;
    /// The results are empty, or 0, until the visit is done.
    int StatusCode() const;
    std::string Error() const;
    ByteView Body() const;
    std::string Text() const;

    /// A blocking GET over HTTP or HTTPS; throws std::runtime_error for any failure, a bad status among them.
    static Bytes HttpGet(const std::string& url, const std::string& contentType = {});

private:
    std::shared_ptr<HttpVisit> m_visit;
};

} // namespace billiards
