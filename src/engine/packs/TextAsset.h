#pragma once

#include "engine/scene/Asset.h"

namespace engine {

/// Record "text": the blob is the file, byte for byte.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    static std::shared_ptr<TextAsset> Decode(const AssetRecord& record, AssetResolver&) {
        return std::make_shared<TextAsset>(std::string(AsText(record.blob)));
    }

    const std::string& Text() const { return m_text; }
    ByteView GetBytes() const { return AsBytes(m_text); }

private:
    std::string m_text;
};

} // namespace engine
