/*
 * Splits the raw text of one HTTP response into status, headers and body, eating a view from the
 * front as it goes. The header step has to run first: it leaves the view at the first body byte
 * and supplies the fields that decide whether the body is measured by length, by chunks, or as all
 * that is left. A header without its closing empty line gives a response with an empty body.
 */
#include "foundation/http/HttpResponse.h"

#include "foundation/util/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace billiards {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

/// Removes and returns the first line; none when it has no end.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find(kLineEnd);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + kLineEnd.size());
    return line;
}

// No count means that the length text did not parse, which fails just like a count beyond what is
// left.
std::string_view TakeBodyBytes(std::string_view& text, std::optional<std::size_t> count) {
    if (!count || *count > text.size())
        throw std::runtime_error("the response body is cut off or has a bad length");
    const std::string_view taken = text.substr(0, *count);
    text.remove_prefix(*count);
    return taken;
}

// Takes the first run of three digits: "HTTP/1.1 200 OK" gives 200, as the digits of the version
// stand alone.
int FirstThreeDigits(std::string_view line) {
    const auto run = std::ranges::search_n(line, 3, true, {}, [](char c) { return c >= '0' && c <= '9'; });
    return ParseNumber<int>({run.begin(), run.end()}).value_or(0);
}

/// Takes the status line and the headers off the text; false when no empty line ends them.
bool ParseResponseHeader(std::string_view& text, HttpResponse& response) {
    response.status = FirstThreeDigits(TakeLine(text).value_or(text));
    while (const auto line = TakeLine(text)) {
        if (line->empty())
            return true;
        const std::size_t colon = line->find(':');
        // A line with nothing before or after its colon is skipped. Of a repeated name the first
        // value stays, since emplace does not overwrite.
        if (colon != std::string_view::npos && colon > 0 && colon + 1 < line->size())
            response.headers.emplace(ToLowerAscii(Trim(line->substr(0, colon))), Trim(line->substr(colon + 1)));
    }
    return false;
}

std::string ParseChunckData(std::string_view text) {
    std::string body;
    while (true) {
        const std::string_view sizeLine = TakeLine(text).value_or("");
        // The size is hexadecimal and ends at an extension: "1A;x=1" gives 26.
        const auto size = ParseNumber<std::size_t>(Trim(sizeLine.substr(0, sizeLine.find(';'))), 16);
        // An unreadable size is not equal to 0, so it goes on to TakeBodyBytes and throws there
        // instead of passing for the last chunk.
        if (size == 0u)
            return body;
        body += TakeBodyBytes(text, size);
        if (TakeBodyBytes(text, kLineEnd.size()) != kLineEnd)
            throw std::runtime_error("a chunk is longer than its size");
    }
}

} // namespace

HttpResponse HttpResponse::Parse(std::string_view received) {
    HttpResponse response;
    if (!ParseResponseHeader(received, response))
        return response;
    // A length wins over chunked encoding, and bytes beyond it are dropped.
    if (const auto length = response.Header("Content-Length")) {
        response.body = CopyBytes(AsBytes(TakeBodyBytes(received, ParseNumber<std::size_t>(*length))));
    } else if (ToLowerAscii(response.Header("Transfer-Encoding").value_or("")) == "chunked") {
        response.body = CopyBytes(AsBytes(ParseChunckData(received)));
    } else {
        response.body = CopyBytes(AsBytes(received));
        response.headers["content-length"] = std::to_string(received.size());
    }
    return response;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(ToLowerAscii(name));
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

} // namespace billiards
