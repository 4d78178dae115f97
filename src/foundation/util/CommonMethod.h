#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "foundation/util/MoneyDigits.h"
#include "foundation/wire/Gzip.h"

namespace engine {
class Image;
class Node;
} // namespace engine

namespace billiards {

/// Helpers that most screens use. Main thread only.
struct CommonMethod {
    /// See MoneyFormat. Digits are dropped, never rounded. `bShowPlusFlag` has no effect.
    static std::string MoneyString(std::int64_t liMoney, int iType, bool bShowPlusFlag = false);
    /// The first word, shortened to five characters and "..." when it has more than eight.
    static std::string GetHideNickName(std::string_view strNickName);
    /// Eight characters, of which at most the last four are the id's.
    static std::string GetHideIDString(int iID);

    /// Lifts the node by the sorting order of its parent's canvas, if there is one.
    static void AjustOrder(Handle<Node> node);
    /// Adds to the sorting orders of canvases, sorting groups, renderers and sprite masks on the node and below it.
    static void AjustOrder(Handle<Node> node, int iBaseOrder);
    /// Shows the atlas sprite, cached texture or game asset of that name; an unknown name changes nothing.
    /// `bNewOne` takes a copy of a game asset.
    static void ChangeSpriteFromAssets(Handle<Image> image, const std::string& strSpriteName,
                                       bool bAutoAjustSize = false, bool bNewOne = false);

    static Bytes CompressBytes(ByteView bytes) { return GzipCompress(bytes); }
    /// Throws WireError for anything but a whole gzip stream of a sane size.
    static Bytes DecompressBytes(ByteView bytes) { return GzipDecompress(bytes); }
};

} // namespace billiards
