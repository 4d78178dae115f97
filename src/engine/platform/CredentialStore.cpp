/*
 * Keeps named secrets in one encrypted file, with its key in a second file beside it. Nothing is
 * cached: each operation reads and opens the whole store, and a change edits the JSON object in
 * memory, seals it under a new nonce and replaces the file. Sealing and opening share ApplyGcm,
 * which works directly in a buffer laid out like the file, with the text starting at byte 12 + 16
 * = 28.
 */
#include "engine/platform/CredentialStore.h"

#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

// The file is the nonce, the tag, then the sealed JSON object.
constexpr int kSealKeySize = 32;
// This is the default nonce length of GCM in OpenSSL, so ApplyGcm sets none; another size here
// would need that extra call.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kSealHeadSize = kNonceSize + kTagSize;

std::string SealKeyPath() {
    return Paths::PersistentData() + "/credentials.key";
}
std::string SecretsPath() {
    return Paths::PersistentData() + "/credentials.bin";
}

Bytes SecureRandomBytes(int count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), count) != 1)
        throw std::runtime_error("The system has no random numbers to give");
    return bytes;
}

/// Seals or opens, in place, what follows the head. Sealing writes the tag; opening fails when it does not match.
bool ApplyGcm(const Bytes& key, Bytes& file, bool seal) {
    // Also catches a missing key, which arrives as empty bytes, and a file shorter than its head,
    // for which the body length below would be negative.
    if (key.size() != kSealKeySize || file.size() < kSealHeadSize)
        return false;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::uint8_t* tag = file.data() + kNonceSize;
    std::uint8_t* body = file.data() + kSealHeadSize;
    int written = 0;
    // The order matters. Opening needs the expected tag before the final step, which compares it;
    // sealing has a tag to fetch only after that step. GCM output is as long as its input, so the
    // body can be overwritten in place. After a failed opening the body may hold unverified text
    // and must not be used.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), file.data(), seal) == 1 &&
           (seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherUpdate(cipher, body, &written, body, static_cast<int>(file.size()) - kSealHeadSize) == 1 &&
           EVP_CipherFinal_ex(cipher, body + written, &written) == 1 &&
           (!seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

// Without a file the result is an empty object and no error is logged. A file that does not open
// gives an empty object too, but with a log entry.
Data ReadSecrets() {
    std::optional<Bytes> file = ReadFile(SecretsPath());
    if (file && ApplyGcm(ReadFile(SealKeyPath()).value_or(Bytes()), *file, false))
        return Data::Parse(AsText(*file).substr(kSealHeadSize));
    if (file)
        Log::Error("The credential store {} is damaged", SecretsPath());
    return Data::Object();
}

bool WriteSecrets(const Data& secrets) {
    try {
        Bytes key = ReadFile(SealKeyPath()).value_or(Bytes());
        if (key.size() != kSealKeySize) {
            key = SecureRandomBytes(kSealKeySize);
            // The key is saved before the store, so a failure in between cannot leave a store on
            // disk whose key was never kept.
            ReplaceFile(SealKeyPath(), key, FileAccess::OwnerOnly);
        }
        // Random bytes fill the whole head. The first 12 are the nonce, which must not repeat
        // under the same key; the other 16 are overwritten by the tag.
        Bytes file = SecureRandomBytes(kSealHeadSize);
        const std::string json = secrets.ToJson();
        file.insert(file.end(), json.begin(), json.end());
        if (!ApplyGcm(key, file, true))
            throw std::runtime_error("Cannot seal the credential store");
        ReplaceFile(SecretsPath(), file, FileAccess::OwnerOnly);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

} // namespace

std::optional<std::string> CredentialStore::Get(std::string_view name) {
    const Data secrets = ReadSecrets();
    const Data* secret = secrets.Find(name);
    return secret ? std::optional(secret->AsText()) : std::nullopt;
}

bool CredentialStore::Set(std::string_view name, std::string secret) {
    return WriteSecrets(ReadSecrets().Set(name, std::move(secret)));
}

bool CredentialStore::Remove(std::string_view name) {
    Data secrets = ReadSecrets();
    const auto removed =
        std::erase_if(secrets.Members(), [&](const Data::Member& member) { return member.key == name; });
    // Removing an unknown name counts as success and leaves the file untouched.
    return removed == 0 || WriteSecrets(secrets);
}

} // namespace engine
