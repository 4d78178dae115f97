#pragma once

#include <map>
#include <string>

namespace billiards {

/// What the client needs of an install-attribution SDK; the host plugs one into TrakoraFactory. No call is answered.
/// This base is an SDK that does nothing.
class IAttributionSdk {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~IAttributionSdk() = default;

    virtual void SetDeveloperKey(const std::string& /*key*/) {}
    virtual void SetCustomerUserId(const std::string& /*id*/) {}
    virtual void SetDebug(bool /*debug*/) {}
    virtual void Start(const std::string& /*key*/, const std::string& /*callbackObjectName*/) {}
    virtual void SendRichEvent(const std::string& /*name*/, const Values& /*values*/) {}
    /// The key under which the SDK itself expects an event's revenue.
    virtual std::string RevenueKey() const { return "revenue"; }
};

} // namespace billiards
