/*
 * Builds a text from the OS version and a two-letter tag looked up by agent id.
 */
#include "shell/host/AppBehaviorDefine.h"

#include "shell/config/AgentProfiles.h"
#include "shell/host/PlatformAPI.h"

namespace billiards {

std::string AppBehaviorDefine::GetAgentShortTag() {
    constexpr std::pair<int, const char*> kTags[] = {
        {10000102, "go"}, {10010101, "gl"}, {10030102, "gw"}, {10150102, "ap"}, {10000, "tt"}};
    for (const auto& [agentId, tag] : kTags) {
        if (agentId == AgentProfiles::GetAgentID())
            return tag;
    }
    return {};
}

std::string AppBehaviorDefine::GetTmpD() {
    const std::string tag = GetAgentShortTag();
    // With OS version 13 and agent 10010101 this gives "13;gl"; an agent without a tag gives just
    // "13".
    return PlatformAPI::GetOsVersion() + (tag.empty() ? "" : ";" + tag);
}

} // namespace billiards
