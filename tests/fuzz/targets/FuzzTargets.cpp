/*
 * Binds readers of outside bytes to sample inputs, in one table that callers get through
 * FuzzTargets. FuzzTarget::Accepts runs a target's reader and turns a std::runtime_error into a
 * refusal, while other exceptions pass on to the caller. Some readers first wrap the raw input in
 * a pack head, a compressed stream or a file, so that mutated bytes reach the code behind it. The
 * files go to one temporary folder that the targets of a process share.
 */
#include "tests/fuzz/targets/FuzzTargets.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/packs/PackCheck.h"
#include "engine/packs/PackManifest.h"
#include "engine/scene/Registry.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/Gzip.h"
#include "foundation/wire/LobbyReplies.h"
#include "lobby/wire/TableMessages.h"
#include "match/wire/ShotReport.h"
#include "resources/packs/ZipArchive.h"
#include "resources/readers/ConfFileReader.h"
#include "resources/readers/PlistFileReader.h"
#include "shell/host/HostRecords.h"
#include "snooker/protocol/wire/SNK_Messages.h"
#include "tests/support/TempFolder.h"

#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <set>

namespace billiards {
namespace {

using Samples = std::vector<Bytes>;

/// A logic_error is no refusal, so it ends the run.
void Require(bool holds, const char* what) {
    if (!holds)
        throw std::logic_error(what);
}

Samples Texts(std::initializer_list<std::string_view> texts) {
    Samples samples;
    for (const std::string_view text : texts)
        samples.emplace_back(text.begin(), text.end());
    return samples;
}

// Made on first use and kept for the whole process. Callers append names directly, so they rely on
// a slash at the end of the path.
const std::string& Scratch() {
    static const TempFolder folder;
    return folder.Path();
}

// Reuses one file, so a path from an earlier call then shows the new bytes. The temporary stream
// closes at the end of its statement, which puts the bytes in the file before a reader opens it.
std::string InAFile(ByteView bytes) {
    const std::string path = Scratch() + "input";
    std::ofstream(path, std::ios::binary) << AsText(bytes);
    return path;
}

// Pushes the whole stream in before it takes messages out. A pieceSize of zero would loop forever
// on a non-empty stream, which is why ReadFrames adds one to both sizes.
std::vector<Bytes> Reassemble(ByteView stream, std::size_t pieceSize) {
    DataPackDefault frames;
    for (std::size_t at = 0; at < stream.size(); at += pieceSize)
        frames.PushData(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
    std::vector<Bytes> messages;
    while (std::optional<Bytes> message = frames.GetData())
        messages.push_back(std::move(*message));
    return messages;
}

void ReadFrames(ByteView input) {
    // The first pass hands the stream over in one piece, the second in pieces of one to seven
    // bytes: 24 bytes of input give pieces of 4.
    Require(Reassemble(input, 1 + input.size()) == Reassemble(input, 1 + input.size() % 7),
            "The messages depend on how the stream was split");
}

Samples SampleFrames(const std::string&) {
    Bytes stream = DataPackDefault().Pack(Bytes(12, 1), false);
    const Bytes second = DataPackDefault().Pack(Bytes(40, 2), false);
    stream.insert(stream.end(), second.begin(), second.end());
    return {stream};
}

/// The first byte says which record follows.
template <class... Record>
struct Records {
    // The remainder keeps the index inside the table, so a byte beyond the last record still picks
    // one: with the 26 received records, 27 picks the second. An empty input reads nothing and
    // counts as accepted.
    static void Read(ByteView input) {
        constexpr std::array<void (*)(ByteView), sizeof...(Record)> kReaders{ReadOne<Record>...};
        if (!input.empty())
            kReaders[input[0] % kReaders.size()](input.subspan(1));
    }
    static Samples Sample(const std::string&) {
        std::uint8_t kind = 0;
        // Braces evaluate their elements from left to right, so the kinds count up in the order of
        // the table in Read. The arguments of an ordinary call would have no such order.
        return {XConvert::ToByte(kind++, Record{})...};
    }

private:
    // Writes the record back as well, so values that the reader lets through must also pass the
    // writer.
    template <class T>
    static void ReadOne(ByteView bytes) {
        XConvert::ToByte(XConvert::ToObject<T>(bytes));
    }
};

using ReceivedRecords =
    Records<AuthenResDef, CommonClientResDef, CenterServerResDef, ActivityInfoToClientMsgDef, CommBullMsgDef,
            ActGameBaseTaskInfoMsgDef, CommonError, CheckVersionResDef, GameConfResDef, UserLoginResDef, RoomInfoRes,
            HttpRoomTypeInfo, HttpServerInfo, GetReliefRes, OneUserGameInfoDef, GameInfoResDef, ClientPlayerInfoDef,
            FaceChatMsgDef, PlayerUpdateLvdDef, GameResultExTipDef, EB_GameStartServerDef, EB_GameResultServerDef,
            EB_GameAgainLoginExtraDef, SNK_GameStartServerDef, SNK_GameResultServerDef, SNK_GameAgainLoginExtraDef>;

// Gives records to the first two balls and leaves the others empty, with times that rise within a
// ball.
ShotPayload SamplePayload() {
    ShotPayload payload{std::vector<BallTrajectory>(kPoolTable.ballCount)};
    payload.balls[0].records = {{.ui16Time = 0}, {.ui16Time = 90, .ucState = 2, .ucSoundVolume = 9}, {.ui16Time = 400}};
    payload.balls[1].records = {{.ui16Time = 0}, {.ui16Time = 300, .ucState = 51}};
    return payload;
}

void ReadShotReport(ByteView input) {
    ShotReport::Read(input, kPoolTable);
}

/// Compressed here, or no mutation would get past the checksum.
void ReadKeyframes(ByteView input) {
    // Default poses, one for each ball, stand uncompressed before the stream, so the input shapes
    // the stream alone.
    Bytes bytes = XConvert::ToByte(std::array<BallPose, kPoolTable.ballCount>());
    const Bytes stream = GzipCompress(input);
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    ShotPayload::Read(bytes, kPoolTable.ballCount).Write(0);
}

void ReadIni(ByteView input) {
    ConfFileReader reader;
    reader.Load(input);
    // Asks for the key that the sample holds, so a damaged value also meets the conversion to a
    // number.
    reader.GetInt("release", "port");
}

// The first half comes from an empty pack; the second is the body's length and its CRC-32, four
// bytes each.
constexpr std::size_t kPackHeadSize = 16;

/// The input is a pack's body, which gets a true head here.
void ReadPack(ByteView input) {
    // A static is initialised once, so the components are not registered again for the next input.
    [[maybe_unused]] static const bool registered = (engine::RegisterComponents(Registry::Global()), true);
    Bytes file = PackFile().Write();
    file.resize(kPackHeadSize / 2);
    XConvert::Append(file, static_cast<std::uint32_t>(input.size()),
                     static_cast<std::uint32_t>(crc32_z(0, input.data(), input.size())));
    file.insert(file.end(), input.begin(), input.end());
    PackFile pack = PackFile::Read(file);
    // A body that carries the manifest's name goes through the manifest's reader too. The check
    // must come before the pack is moved away.
    if (pack.name == PackManifest::kPackName)
        PackManifest::Read(file);
    CheckPacks({std::move(pack)});
}

/// The manifest, and a pack of one small asset for every type that the game's packs hold.
Samples SamplePacks(const std::string& folder) {
    constexpr std::size_t kLargestSample = 8192;
    // ReadPack puts a head before its input, so a sample that kept its own would have two.
    const auto bodyOf = [](const Bytes& file) { return Bytes(file.begin() + kPackHeadSize, file.end()); };
    const Bytes manifest = ReadFile(folder + "/" + std::string(PackManifest::kPackName)).value();
    Samples samples{bodyOf(manifest)};
    std::set<std::string> types;
    for (const PackManifest::Item& item : PackManifest::Read(manifest).packs) {
        for (const PackEntry& entry : PackFile::Read(ReadFile(folder + "/" + item.name).value()).entries) {
            if (types.contains(entry.record.type))
                continue;
            const Bytes file = PackFile{.name = "sample", .entries = {entry}}.Write();
            // A type is marked as done once an asset of it fits, so after one that is too large a
            // later, smaller one can still serve. A type with no asset that fits gets no sample.
            if (file.size() <= kLargestSample) {
                types.insert(entry.record.type);
                samples.push_back(bodyOf(file));
            }
        }
    }
    return samples;
}

void ReadZip(ByteView input) {
    // Entries go into inner, one level below outer, so one that climbs out with ../ lands beside
    // inner and raises the count at the end from 1 to 2. Clearing outer first keeps leftovers of
    // an earlier input out of that count.
    const std::string outer = Scratch() + "outer/";
    std::filesystem::remove_all(outer);
    std::filesystem::create_directories(outer + "inner");
    ZipArchive archive(InAFile(input));
    for (std::size_t index = 0; index < archive.EntryCount(); ++index)
        archive.Extract(index, outer + "inner/");
    Require(std::distance(std::filesystem::directory_iterator(outer), {}) == 1, "An entry has left its folder");
}

Samples SampleZips(const std::string&) {
    const std::string path = Scratch() + "sample.zip", content(200, 'a');
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The last argument of zip_source_buffer, 0, leaves the buffer with the caller. libzip reads
    // it as late as zip_close, so content has to live until then.
    for (const char* name : {"pack", "folder/pack"})
        zip_file_add(zip, name, zip_source_buffer(zip, content.data(), content.size(), 0), 0);
    zip_close(zip);
    return {ReadFile(path).value()};
}

// Covers a body of stated length, a chunked body with a chunk extension, and a redirect without a
// body.
Samples SampleHttp(const std::string&) {
    return Texts({"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=y\r\nbody\r\n0\r\n\r\n",
                  "HTTP/1.0 302 Found\r\nLocation: /there\r\n\r\n"});
}

Samples SamplePlists(const std::string&) {
    return Texts(
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
         "<string>{{2,4},{10,20}}</string><key>rotated</key><true/></dict></dict><key>metadata</key><dict>"
         "<key>format</key><integer>2</integer><key>size</key><string>{64,64}</string></dict></dict></plist>"});
}

// The names also select FUZZ_TARGET, the findings folder and the name of the gtest case, so they
// must be unique and made of letters, digits or underscores.
const FuzzTarget kTargets[] = {
    {"frames", ReadFrames, SampleFrames},
    {"records", ReceivedRecords::Read, ReceivedRecords::Sample},
    {"report", ReadShotReport,
     [](const std::string&) { return Samples{ShotReport::Write(EB_HitResultInfoDef(), SamplePayload())}; }},
    {"keyframes", ReadKeyframes, [](const std::string&) { return Samples{SamplePayload().WriteStream()}; }},
    {"http", [](ByteView input) { HttpResponse::Parse(AsText(input)); }, SampleHttp},
    {"login", [](ByteView input) { KinetUserLoginDataDef::FromJson(AsText(input)).ToJson(); },
     [](const std::string&) { return Texts({KinetUserLoginDataDef{.roomCode = 7}.ToJson()}); }},
    {"ini", ReadIni,
     [](const std::string&) { return Texts({"\xEF\xBB\xBF# note\n[release]\r\nport = 80\nurl=a=b\n"}); }},
    {"plist", [](ByteView input) { PlistFileReader().Load(InAFile(input)); }, SamplePlists},
    {"pack", ReadPack, SamplePacks},
    {"zip", ReadZip, SampleZips},
};

} // namespace

bool FuzzTarget::Accepts(ByteView input) const {
    Log::SetPrintThreshold(LogType::Exception);
    // std::logic_error, which Require throws, and std::bad_alloc do not derive from
    // std::runtime_error, so both leave this method uncaught.
    try {
        read(input);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The table is static, so a pointer to one of its targets stays valid for the whole run.
std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

} // namespace billiards
