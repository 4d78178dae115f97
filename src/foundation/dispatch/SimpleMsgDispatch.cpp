#include "foundation/dispatch/SimpleMsgDispatch.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/dispatch/BaseHandleMsgDispatcher.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/dispatch/SingleDispatcher.h"
#include "foundation/http/HttpDispatcher.h"
#include "foundation/net/SocketDispatcher.h"

namespace billiards {
namespace {

template <class Receiver>
void TickAll(const std::vector<Handle<Receiver>>& receivers) {
    // By index: a receiver may add another.
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        if (Receiver* receiver = receivers[i].Get())
            receiver->UpdateFiftyMs();
    }
}

} // namespace

void SimpleMsgDispatch::AddCommand(Handle<IGameLogicCommand> command) {
    m_lisGameLogicCommand.push_back(std::move(command));
}

void SimpleMsgDispatch::AddCommand(const CommandList& commands) {
    m_lisGameLogicCommand.insert(m_lisGameLogicCommand.end(), commands.begin(), commands.end());
}

void SimpleMsgDispatch::AddMediator(Handle<IGameLogicMediator> mediator) {
    m_lisGameLogicMediator.push_back(std::move(mediator));
}

void SimpleMsgDispatch::AddMediator(const MediatorList& mediators) {
    m_lisGameLogicMediator.insert(m_lisGameLogicMediator.end(), mediators.begin(), mediators.end());
}

void SimpleMsgDispatch::StartAction(bool bIsDefault) {
    if (m_dispatcher)
        throw std::logic_error("the dispatch has already been started");
    switch (m_dispatcherInfo.m_type) {
    case DispathcerType::SOCKET: m_dispatcher = ConnectSocket(); break;
    case DispathcerType::HTTP: m_dispatcher = ConnectHttp(); break;
    case DispathcerType::SINGLE: m_dispatcher = ConnectSingle(); break;
    }
    if (!m_dispatcher)
        return;

    const std::string& key = m_dispatcherInfo.m_dispatcherKey;
    m_handleMsgDispatcher =
        std::make_shared<BaseHandleMsgDispatcher>(m_lisGameLogicMediator, m_lisGameLogicCommand, key);
    if (bIsDefault) {
        InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(m_handleMsgDispatcher);
        DispatcherUtil::RegisterDefaultDispatcher(key, m_dispatcher);
    } else {
        InsideMsgUtil::RegisterHandleMsgDispatcher(m_handleMsgDispatcher);
        DispatcherUtil::RegisterDispatcher(key, m_dispatcher);
    }
    CallEvery(0, kTickSeconds, [this] { UpdateFiftyMS(); });
}

Handle<IDispatcher> SimpleMsgDispatch::ConnectHttp() {
    const DispatcherInfo& info = m_dispatcherInfo;
    const auto http = GetNode().AddComponent<HttpDispatcher>();
    http->m_bUseDPlus = info.m_bUseDPlus;
    http->SetDPlusIP(info.m_dicDPlusIP);
    http->Init(info.m_dispatcherKey, info.m_aesDec, info.m_httpDataPack, info.m_logicDataBale);
    http->Connect(info.m_strURL, info.m_strBakURL);
    return http;
}

Handle<IDispatcher> SimpleMsgDispatch::ConnectSocket() {
    const DispatcherInfo& info = m_dispatcherInfo;
    const auto socket = std::make_shared<SocketDispatcher>(info.m_dispatcherKey, info.m_aesDec->Fresh(),
                                                           info.m_dataBale->Fresh(), info.m_logicDataBale->Fresh());
    socket->SetProxyServerInfo(info.m_vcProxyInfo, info.m_strIntranetIp, static_cast<int>(info.m_iIntranetPort));
    return OwnAndConnect(socket);
}

Handle<IDispatcher> SimpleMsgDispatch::ConnectSingle() {
    if (m_dispatcherInfo.m_virtualServer)
        return OwnAndConnect(std::make_shared<SingleDispatcher>(m_dispatcherInfo.m_virtualServer));
    Log::Error("single mode: virtual server is null");
    return nullptr;
}

Handle<IDispatcher> SimpleMsgDispatch::OwnAndConnect(std::shared_ptr<IDispatcher> dispatcher) {
    m_ownedDispatcher = std::move(dispatcher);
    m_ownedDispatcher->Connect(m_dispatcherInfo.m_strIp, m_dispatcherInfo.m_iPort);
    return {m_ownedDispatcher.get(), GetLifetime()};
}

void SimpleMsgDispatch::UpdateFiftyMS() {
    RefreshNetMsg();
    TickAll(m_lisGameLogicCommand);
    TickAll(m_lisGameLogicMediator);
}

void SimpleMsgDispatch::RefreshNetMsg() {
    // The handle is asked each time round: a receiver may destroy this dispatch.
    while (const auto message = m_dispatcher ? m_dispatcher->GetMsg() : std::nullopt)
        m_handleMsgDispatcher->HandleMsgDispatcher(message->iMsgType, message->pMsg);
    while (const auto event = m_dispatcher ? m_dispatcher->GetSocketStatus() : std::nullopt)
        m_handleMsgDispatcher->HandleInteralMsgDispatcher(event->m_strMsgType, event->m_content);
}

} // namespace billiards
