#pragma once

#include "foundation/wire/Bytes.h"

#include <map>
#include <optional>

namespace billiards {

struct HttpResponse {
    /// 0 when the first line names none.
    int status = 0;
    /// Keyed by the name in lower case.
    std::map<std::string, std::string> headers;
    Bytes body;

    /// Parses all that a server sent before it closed. Throws std::runtime_error for a body that is cut off.
    static HttpResponse Parse(std::string_view received);

    std::optional<std::string> Header(std::string_view name) const;
    bool Succeeded() const { return status >= 200 && status <= 299; }
};

} // namespace billiards
