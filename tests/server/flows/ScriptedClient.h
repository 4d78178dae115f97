#pragma once

#include "foundation/wire/DataPackDefault.h"
#include "standins/server/net/Peer.h"

namespace billiards::server {

/// A blocking connection to a local port. Whatever is not as the script expects throws, which fails the test.
class ScriptedClient {
public:
    explicit ScriptedClient(int port);
    ScriptedClient(ScriptedClient&& other) noexcept;
    ScriptedClient& operator=(ScriptedClient&& other) noexcept;
    ~ScriptedClient() { HangUp(); }

    void HangUp();
    void SendRaw(ByteView bytes);
    /// Everything up to the server's closing of the connection.
    std::string ReadToEnd();

    template <class Record>
    void Send(int type, const Record& record) {
        SendMessage(type, XConvert::ToByte(record));
    }
    void SendMessage(int type, Bytes message);

    /// The next message, which must be of this type.
    Bytes Expect(int type);
    template <class Record>
    Record Expect(int type) {
        return XConvert::ToObject<Record>(Expect(type));
    }
    void Skip(std::initializer_list<int> types);
    /// Makes a round trip: the server has handled all that was sent, and has sent nothing meanwhile.
    void ExpectNothing();
    void ExpectClosed();

private:
    /// Empty once the server has closed the connection.
    Bytes Receive();

    int m_socket = -1;
    DataPackDefault m_frames;
};

} // namespace billiards::server
