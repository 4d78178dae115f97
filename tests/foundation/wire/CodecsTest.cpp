/*
 * Checks the signature, Base64, DES and gzip helpers against fixed answers and by round trips. Bad
 * input has to be refused: Base64Decode returns no value, while the others throw WireError.
 */
#include "foundation/wire/Crypto.h"
#include "foundation/wire/Gzip.h"
#include "foundation/wire/HttpAesDec.h"
#include "tests/support/WireTesting.h"

namespace billiards {
namespace {

TEST(Codecs, TheSignatureCoversWhatFollowsItAndTheSalt) {
    const Bytes request = CopyBytes(AsBytes(std::string(32, '?') + "body"));
    // The first 32 bytes are overwritten with the signature in hex and the body is left as it was.
    // A request of 31 bytes has no room for it.
    EXPECT_EQ(AsText(HttpAesDec("salt").Encrypt(request)), "07256612540c65b3014149a01c7f3f4dbody");
    EXPECT_THROW(HttpAesDec("salt").Encrypt(Bytes(31)), WireError);
}

TEST(Codecs, Base64IsStrictAboutAllButWhiteSpace) {
    for (const auto& [digits, text] : {std::pair{"", ""}, {"FB", "+w=="}, {"FBFF", "+/8="}, {"FBFF00", "+/8A"}}) {
        EXPECT_EQ(Base64Encode(Hex(digits)), text);
        EXPECT_EQ(Base64Decode(text), Hex(digits));
    }
    EXPECT_EQ(Base64Decode(" +/\r\n8=\n"), Hex("FBFF"));
    // "<html>.." has eight characters, so its length passes and only the alphabet rejects it.
    for (const char* bad : {"+/8", "-_8=", "A=AA", "A===", "====", "<html>.."})
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}

TEST(Codecs, DesMatchesAKnownAnswer) {
    EXPECT_EQ(DesEncryptToHex("12345678", "lobby.example"), "6c1acc5df271bd4761d5143ad7107484");
    // The 33rd hex digit has no partner and is ignored.
    EXPECT_EQ(DesDecryptFromHex("12345678", "6cb5cd8f50c32cc806ca167671deebb44"), "lobby.example");
    EXPECT_THROW(DesEncryptToHex("short", "x"), WireError);
    // One whole block, but without the valid padding that only the last block holds.
    EXPECT_THROW(DesDecryptFromHex("12345678", "6c1acc5df271bd47"), WireError);
    EXPECT_THROW(DesDecryptFromHex("12345678", "zz8eef8b6412d1172c59df3ca0d06eb8"), WireError);
}

TEST(Codecs, GzipReadsForeignStreamsAndItsOwn) {
    EXPECT_EQ(GzipDecompress(Hex("1f8b08000000000000034b4c4a0600c241243503000000")), Hex("616263"));
    for (const Bytes& content : {Bytes(), Bytes(100'000, 7)})
        EXPECT_TRUE(GzipDecompress(GzipCompress(content), content.size()) == content);
}

TEST(Codecs, GzipRefusesDamagedAndOversizedStreams) {
    const Bytes good = GzipCompress(Bytes(100'000, 7));
    Bytes lyingTrailer = good;
    // The last four bytes of a gzip stream give the unpacked size, low byte first. This makes
    // 100,000 claim more than two billion.
    lyingTrailer.back() = 0x7F;
    for (const Bytes& bad : {Bytes(), Hex("010203"), Bytes(good.begin(), good.end() - 1), lyingTrailer})
        EXPECT_THROW(GzipDecompress(bad), WireError);
    EXPECT_THROW(GzipDecompress(good, 99'999), WireError);
}

} // namespace
} // namespace billiards
