#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/XConvert.h"
#include "lobby/wire/TableMessages.h"

#include <benchmark/benchmark.h>

namespace billiards {
namespace {

/// The 332-byte player record, with texts too long to lie inside their strings. Budget: 2 µs.
void PackAndUnpackRecord(benchmark::State& state) {
    ClientPlayerInfoDef player;
    player.szUserName = "a-rather-long-account-name";
    player.szNickName = "台球大师 Billiards master";
    player.szShowUrl = "https://avatars.example/" + std::string(120, 'a') + ".png";
    player.szIP = "192.168.100.200";
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(player);
        auto copy = XConvert::ToObject<ClientPlayerInfoDef>(XConvert::ToByte(player));
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(PackAndUnpackRecord);

/// Frames with payloads of the given size, arriving in receives of 4096 bytes. Budget: 500 MB/s at the size of a
/// record. Bare heads show what the one allocation for each message costs.
void ReassembleFrames(benchmark::State& state) {
    constexpr std::size_t kReceiveSize = 4096;
    constexpr std::size_t kStreamSize = 1 << 20;
    DataPackDefault packer;
    const Bytes frame = packer.Pack(Bytes(state.range()), false);
    Bytes stream;
    while (stream.size() < kStreamSize)
        stream.insert(stream.end(), frame.begin(), frame.end());

    for ([[maybe_unused]] auto round : state) {
        for (std::size_t at = 0; at < stream.size(); at += kReceiveSize) {
            packer.PushData(ByteView(stream).subspan(at, std::min(kReceiveSize, stream.size() - at)));
            while (auto payload = packer.GetData())
                benchmark::DoNotOptimize(payload->data());
        }
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
}
BENCHMARK(ReassembleFrames)->Arg(12)->Arg(332)->Arg(DataPackDefault::kMaxPayloadSize)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace billiards
