/*
 * Computes MD5, Base64 and DES through OpenSSL and turns the results into text. Both DES functions
 * share RunDes: encryption ends in LowerHex, while decryption first reads the hexadecimal pairs
 * and ends in SanitizeUtf8. RunDes and Md5Hex report a failed library call as WireError, whereas
 * Base64Decode answers malformed text with an empty optional.
 */
#include "foundation/wire/Crypto.h"

#include "foundation/wire/ByteStream.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>

namespace billiards {
namespace {

constexpr std::size_t kDesBlockSize = 8;

// The numbers are passed to EVP_CipherInit_ex as its direction argument, so they must not change.
enum class DesDirection { Decrypt = 0, Encrypt = 1 };

Bytes RunDes(std::string_view key, ByteView input, DesDirection direction) {
    // The cipher gets only a pointer and reads 24 bytes from it, so three copies of the key must
    // make exactly that many.
    if (key.size() != kDesBlockSize)
        throw WireError("a DES key has 8 bytes");
    // Triple DES under one key is single DES, and needs no legacy provider.
    const std::string tripleKey = std::string(key).append(key).append(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so 16 bytes of input need 24.
    Bytes output(input.size() + kDesBlockSize);
    int body = 0;
    int tail = 0;
    // The calls must run in this order, since the last one writes behind the `body` bytes that the
    // update reported.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_ecb(), nullptr, AsBytes(tripleKey).data(), nullptr,
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail))
        throw WireError("bad DES length or padding");
    output.resize(body + tail);
    return output;
}

} // namespace

std::string LowerHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text.append({kDigits[byte >> 4], kDigits[byte & 15]});
    return text;
}

std::string Md5Hex(ByteView bytes) {
    std::uint8_t digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr))
        throw WireError("MD5 is not available");
    return LowerHex(digest);
}

std::string Base64Encode(ByteView bytes) {
    // Four characters for each group of three bytes begun, and one for the terminating zero: 4
    // bytes need 9. The returned length leaves that zero out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder takes "=" anywhere and counts it as data, so the padding is checked and removed here.
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    // "TQ==" passes, as its first "=" is where the padding starts; "T=Q=" is refused, having one
    // at index 1 before the padding at 3.
    if (compact.size() % 4 != 0 || compact.find_first_not_of(kAlphabet) < compact.size() - padding)
        return std::nullopt;
    Bytes bytes(compact.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size())) < 0)
        return std::nullopt;
    // The decoder wrote a zero byte for each "=", which is dropped here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string DesEncryptToHex(std::string_view key, std::string_view text) {
    return LowerHex(RunDes(key, AsBytes(text), DesDirection::Encrypt));
}

std::string DesDecryptFromHex(std::string_view key, std::string_view hex) {
    Bytes cipherText(hex.size() / 2);
    for (std::size_t i = 0; i < cipherText.size(); ++i) {
        const char* pair = hex.data() + 2 * i;
        // Both digits must be used up: "4g" stops after one and throws. Upper-case digits are
        // accepted too.
        if (std::from_chars(pair, pair + 2, cipherText[i], 16).ptr != pair + 2)
            throw WireError("the cipher text is not hexadecimal");
    }
    return SanitizeUtf8(RunDes(key, cipherText, DesDirection::Decrypt));
}

} // namespace billiards
