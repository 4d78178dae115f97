/*
 * Turns a pack into bytes and back. Write builds the body first, because the header in front of it
 * needs the body's size and checksum; Read lets CheckedBody test the magic, size and checksum
 * before a single field is parsed. The body carries no field tags, so Read and Write must visit
 * the fields in exactly the same order. Reading goes through PackReader::Raw, whose length test
 * turns a short input into a DataError.
 */
#include "engine/packs/PackFile.h"

#include <fmt/core.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view kPackMagic = "RESPACK1";

std::uint32_t Checksum(ByteView bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

struct PackWriter {
    Bytes bytes;

    void Raw(ByteView raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }
    void Number(std::size_t number) {
        // Lowest byte first, whatever the machine's own byte order: 258 becomes 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(number >> shift));
    }
    void Blob(ByteView blob) {
        Number(blob.size());
        Raw(blob);
    }
    void Text(std::string_view text) { Blob(AsBytes(text)); }
};

struct PackReader {
    ByteView rest;

    // Returns a view into the input, not a copy, so the result is valid only while the file's
    // bytes are.
    ByteView Raw(std::size_t size) {
        if (size > rest.size())
            throw DataError(fmt::format("the pack is cut short by {} bytes or more", size - rest.size()));
        const ByteView taken = rest.first(size);
        rest = rest.subspan(size);
        return taken;
    }
    std::uint32_t Number() {
        const ByteView b = Raw(4);
        // The top byte is cast before its shift, since as an int it could reach the sign bit. The
        // bytes 02 01 00 00 give 2 + 256 = 258.
        return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    ByteView Blob() { return Raw(Number()); }
    std::string Text() { return std::string(AsText(Blob())); }
};

ByteView CheckedBody(ByteView file) {
    if (!AsText(file).starts_with(kPackMagic))
        throw DataError("not a resource pack");
    PackReader head{file.subspan(kPackMagic.size())};
    const std::uint32_t size = head.Number();
    const std::uint32_t checksum = head.Number();
    const ByteView body = head.Raw(size);
    if (Checksum(body) != checksum)
        throw DataError("the pack is damaged: its checksum does not match");
    return body;
}

} // namespace

PackFile PackFile::Read(ByteView file) {
    PackReader reader{CheckedBody(file)};
    PackFile pack;
    pack.name = reader.Text();
    // The count is read once, before the first round. No memory is reserved from it, so a count
    // that is too large ends in the DataError of a short read.
    for (std::uint32_t left = reader.Number(); left > 0; --left)
        pack.dependencies.push_back(reader.Text());
    for (std::uint32_t left = reader.Number(); left > 0; --left) {
        PackEntry& entry = pack.entries.emplace_back();
        entry.record.name = reader.Text();
        entry.record.type = reader.Text();
        entry.source = reader.Text();
        entry.listed = reader.Number() != 0;
        entry.record.data = Within(entry.record.name, [&] { return Data::Parse(AsText(reader.Blob())); });
        const ByteView blob = reader.Blob();
        entry.record.blob.assign(blob.begin(), blob.end());
    }
    return pack;
}

Bytes PackFile::Write() const {
    PackWriter body;
    body.Text(name);
    body.Number(dependencies.size());
    for (const std::string& dependency : dependencies)
        body.Text(dependency);
    body.Number(entries.size());
    for (const PackEntry& entry : entries) {
        body.Text(entry.record.name);
        body.Text(entry.record.type);
        body.Text(entry.source);
        body.Number(entry.listed);
        body.Text(entry.record.data.ToJson());
        body.Blob(entry.record.blob);
    }

    PackWriter file;
    file.Raw(AsBytes(kPackMagic));
    file.Number(body.bytes.size());
    file.Number(Checksum(body.bytes));
    file.Raw(body.bytes);
    // A member of a local is not moved on return by itself; without the move the whole file would
    // be copied.
    return std::move(file.bytes);
}

} // namespace engine
