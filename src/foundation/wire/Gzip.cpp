#include "foundation/wire/Gzip.h"

#include "foundation/wire/ByteStream.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace billiards {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDeflateMemoryLevel = 8;
constexpr std::size_t kInflateStepBytes = 16 * 1024;

using ZStreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream ZStreamOver(ByteView input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

} // namespace

Bytes GzipCompress(ByteView bytes) {
    z_stream stream = ZStreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDeflateMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const ZStreamGuard guard(&stream, deflateEnd);

    Bytes output(deflateBound(&stream, bytes.size()));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw WireError("gzip compression failed");
    output.resize(stream.total_out);
    return output;
}

Bytes GzipDecompress(ByteView bytes, std::size_t maxSize) {
    z_stream stream = ZStreamOver(bytes);
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const ZStreamGuard guard(&stream, inflateEnd);

    // The trailer's length comes from the peer, so it sizes nothing; zlib checks it against what came out.
    Bytes output;
    int status = Z_OK;
    while (status == Z_OK) {
        output.resize(stream.total_out + kInflateStepBytes);
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = kInflateStepBytes;
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > maxSize)
            throw WireError("the gzip stream's content is too large");
    }
    if (status != Z_STREAM_END || stream.avail_in != 0)
        throw WireError(std::string("bad gzip stream: ") + (stream.msg ? stream.msg : "wrong length"));
    output.resize(stream.total_out);
    return output;
}

} // namespace billiards
