#pragma once

#include "foundation/wire/Packers.h"

#include <deque>

namespace billiards {

/// The game server's frames: the byte 3, a plain flag, the big-endian total length, then one message.
/// An instance holds the reassembly state of one connection.
class DataPackDefault final : public IDataPack {
public:
    static constexpr std::size_t kHeadSize = 4;
    static constexpr std::size_t kMaxFrameSize = 32767;
    static constexpr std::size_t kMaxPayloadSize = kMaxFrameSize - kHeadSize;

    /// Throws WireError for more than kMaxPayloadSize bytes.
    Bytes Pack(ByteView data, bool bEncrypt) const override;
    /// Payloads completed before a bad frame can still be taken; nothing after it is accepted.
    int PushData(ByteView data) override;
    std::optional<Bytes> GetData() override;
    std::string GetError() const override { return m_error; }
    std::shared_ptr<IDataPack> Fresh() const override;

private:
    bool BeginFrame();

    std::uint8_t m_head[kHeadSize] = {};
    std::size_t m_headLength = 0;
    Bytes m_payload;
    std::size_t m_missing = 0;
    std::deque<Bytes> m_complete;
    std::string m_error;
};

} // namespace billiards
