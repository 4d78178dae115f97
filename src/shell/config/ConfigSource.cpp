#include "shell/config/ConfigSource.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "foundation/Engine.h"
#include "foundation/util/FileTools.h"
#include "foundation/util/Tools.h"

#include <filesystem>

namespace billiards {
namespace {

void ParseOrComplain(const std::optional<Bytes>& content, const std::string& name, ConfigSource::Parser parse) {
    if (content)
        parse(*content);
    else
        Log::Error("read {} error", name);
}

} // namespace

void ConfigSource::ReadResource(const std::string& name, Parser parse) {
    ParseOrComplain(FileTools::GetFileContent(name), name, parse);
}

void ConfigSource::ReadFile(const std::string& path, Parser parse) {
    std::optional<Bytes> content;
    try {
        content = FileTools::GetFileContentNoResource(path);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    ParseOrComplain(content, path, parse);
}

std::string ConfigSource::ShippedPath(const std::string& root, const std::string& fileName) {
    return std::filesystem::path(root.empty() ? Paths::StreamingAssets() : root) / fileName;
}

std::string ConfigSource::CachedOrShippedPath(const std::string& root, const std::string& fileName) {
    const std::string cached = std::filesystem::path(Tools::GetCacheResPath()) / fileName;
    return FileTools::Exists(cached) ? cached : ShippedPath(root, fileName);
}

} // namespace billiards
