/*
 * Reads whole files from built-in resources, the file system or a URL. GetFileContent and
 * GetFileContentNoResource pass their bytes through CheckHexBytes, while GetFileContentStreaming
 * returns them untouched. A failed read is logged and gives none, except in
 * GetFileContentNoResource, which throws.
 */
#include "foundation/util/FileTools.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/packs/BuiltIn.h"
#include "engine/platform/WebRequest.h"
#include "foundation/Engine.h"
#include "foundation/http/Url.h"
#include "foundation/util/HexUtil.h"

#include <filesystem>

namespace billiards {

bool FileTools::Exists(const std::string& path) {
    // The error_code overload turns a failed query into false instead of an exception.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<Bytes> FileTools::GetFileContent(const std::string& strFilePath) {
    const auto text = BuiltIn::LoadText(strFilePath);
    if (text && !text->empty())
        return CheckHexBytes(AsBytes(*text));
    Log::Error("{}---read fail", strFilePath);
    return std::nullopt;
}

std::optional<Bytes> FileTools::GetFileContentNoResource(const std::string& strFilePath) {
    constexpr std::uintmax_t kTooLargeBytes = std::uintmax_t{2} << 30;
    // The size is checked first so that a huge file is not loaded; 2,147,483,648 bytes is already
    // too large. For a missing file file_size itself throws filesystem_error, which is a
    // runtime_error.
    const auto content =
        std::filesystem::file_size(strFilePath) < kTooLargeBytes ? ReadFile(strFilePath) : std::nullopt;
    if (!content)
        throw std::runtime_error("Cannot read " + strFilePath);
    return content->empty() ? std::nullopt : std::optional(CheckHexBytes(*content));
}

std::optional<Bytes> FileTools::GetFileContentStreaming(const std::string& strFilePath) {
    // The files that ship with the program are ordinary files here.
    if (!Url::Parse(strFilePath)) {
        auto content = ReadFile(strFilePath);
        if (!content)
            Log::Error("Cannot read {}", strFilePath);
        return content;
    }
    WebRequest request(strFilePath);
    request.WaitUntilDone();
    if (request.Succeeded())
        return request.Body();
    Log::Error("{}", request.Error());
    return std::nullopt;
}

Bytes FileTools::CheckHexBytes(ByteView pGetByte) {
    constexpr std::string_view kMarker = "HEXMODE|";
    if (!AsText(pGetByte).starts_with(kMarker))
        return CopyBytes(pGetByte);
    const ByteView digits = pGetByte.subspan(kMarker.size());
    // "HEXMODE|4142" gives the two bytes 0x41 0x42. An odd count, such as one caused by a single
    // trailing line feed, is logged and the input comes back whole, marker included.
    if (digits.size() % 2 == 0)
        return HexUtil::ConvertHexToString(digits);
    Log::Error("FileTools UnPackHexBytes Error iHexLen:{}", digits.size());
    return CopyBytes(pGetByte);
}

} // namespace billiards
