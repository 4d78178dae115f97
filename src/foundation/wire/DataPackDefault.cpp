/*
 * Builds frames for sending and reassembles received ones from pieces of any size. PushData
 * collects the head, BeginFrame checks it and sets m_missing, and the payload then grows until
 * nothing is missing and moves to m_complete, where GetData takes the oldest. This state lasts
 * between calls, so a frame may be split anywhere. An error is never reset; Fresh supplies a new
 * instance.
 */
#include "foundation/wire/DataPackDefault.h"

#include "foundation/wire/ByteStream.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace billiards {
namespace {

constexpr std::uint8_t kFrameMark = 3;

// Also moves the caller's view past the bytes taken.
ByteView TakeAtMost(ByteView& bytes, std::size_t count) {
    const ByteView taken = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(taken.size());
    return taken;
}

} // namespace

Bytes DataPackDefault::Pack(ByteView data, bool bEncrypt) const {
    if (data.size() > kMaxPayloadSize)
        throw WireError(fmt::format("a message of {} bytes does not fit a frame", data.size()));
    const std::size_t total = kHeadSize + data.size();
    Bytes frame(total);
    frame[0] = kFrameMark;
    frame[1] = bEncrypt ? 0 : 1;
    // A payload of 296 bytes makes a total of 300, sent as 1 and 44.
    frame[2] = static_cast<std::uint8_t>(total >> 8);
    frame[3] = static_cast<std::uint8_t>(total);
    std::ranges::copy(data, frame.begin() + kHeadSize);
    return frame;
}

int DataPackDefault::PushData(ByteView data) {
    while (m_error.empty() && !data.empty()) {
        // The count stays at kHeadSize while a payload is incomplete, so the next call goes
        // straight on with the payload.
        if (m_headLength < kHeadSize) {
            for (const std::uint8_t byte : TakeAtMost(data, kHeadSize - m_headLength))
                m_head[m_headLength++] = byte;
            if (m_headLength < kHeadSize || !BeginFrame())
                break;
        }
        const ByteView piece = TakeAtMost(data, m_missing);
        m_payload.insert(m_payload.end(), piece.begin(), piece.end());
        m_missing -= piece.size();
        // A frame that is only a head gets here with nothing missing and yields an empty payload.
        if (m_missing == 0) {
            m_complete.push_back(std::exchange(m_payload, {}));
            m_headLength = 0;
        }
    }
    // Counts all waiting payloads, those of earlier calls included.
    return m_error.empty() ? static_cast<int>(m_complete.size()) : -1;
}

bool DataPackDefault::BeginFrame() {
    const std::size_t total = m_head[2] << 8 | m_head[3];
    // A total below the head size would make the subtraction for m_missing wrap around.
    if (m_head[0] != kFrameMark || total < kHeadSize || total > kMaxFrameSize) {
        m_error = fmt::format("bad frame: first byte {}, length {}", m_head[0], total);
        return false;
    }
    m_missing = total - kHeadSize;
    m_payload.reserve(m_missing);
    return true;
}

std::optional<Bytes> DataPackDefault::GetData() {
    if (m_complete.empty())
        return std::nullopt;
    Bytes payload = std::move(m_complete.front());
    m_complete.pop_front();
    return payload;
}

std::shared_ptr<IDataPack> DataPackDefault::Fresh() const {
    return std::make_shared<DataPackDefault>();
}

} // namespace billiards
