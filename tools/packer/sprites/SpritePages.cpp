#include "tools/packer/sprites/SpritePages.h"

#include "engine/render/Bitmap.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>

namespace packer {
namespace {

using engine::Bitmap;
using engine::PixelSize;

constexpr int kPageSide = 2048;
/// A larger picture would crowd a page for the sake of one draw call.
constexpr int kMaxSharedArea = kPageSide * kPageSide / 8;
/// Edge pixels are repeated this far out, so that filtering never reads a neighbour.
constexpr int kBleed = 2;

/// Even, so that a sprite drawn at half its pixel size samples whole blocks of two by two.
int CellSide(int pictureSide) {
    return (pictureSide + 1) / 2 * 2 + 2 * kBleed;
}

struct Cell {
    AssetRecord* sprite = nullptr;
    PixelSize picture;
    /// Of the picture, from the page's top-left corner.
    int x = 0, y = 0;
};

std::vector<Cell> SpritesToShare(engine::PackFile& pack) {
    std::vector<Cell> cells;
    for (engine::PackEntry& entry : pack.entries) {
        AssetRecord& record = entry.record;
        if (record.type != "sprite" || record.blob.empty() || record.data.Find("mipmaps") || record.data.Find("repeat"))
            continue;
        const PixelSize size = engine::Within(entry.source, [&] { return Bitmap::Inspect(record.blob); });
        if (size.width * size.height <= kMaxSharedArea && CellSide(std::max(size.width, size.height)) <= kPageSide)
            cells.push_back({&record, size});
    }
    return cells;
}

/// Takes as many cells as fit one page out of `waiting`.
std::vector<Cell> FillPage(std::vector<Cell>& waiting) {
    std::ranges::stable_sort(waiting, std::greater(), [](const Cell& cell) { return cell.picture.height; });
    std::vector<stbrp_node> skyline(kPageSide);
    stbrp_context page;
    stbrp_init_target(&page, kPageSide, kPageSide, skyline.data(), kPageSide);

    std::vector<Cell> placed, left;
    for (Cell cell : waiting) {
        // One at a time: the library's own sort is not stable, and builds must be reproducible.
        stbrp_rect rect{0, CellSide(cell.picture.width), CellSide(cell.picture.height)};
        const bool fits = stbrp_pack_rects(&page, &rect, 1) != 0;
        cell.x = fits ? rect.x + kBleed : 0;
        cell.y = fits ? rect.y + kBleed : 0;
        (fits ? placed : left).push_back(cell);
    }
    waiting = std::move(left);
    return placed;
}

PixelSize UsedSize(const std::vector<Cell>& cells) {
    PixelSize size;
    for (const Cell& cell : cells) {
        size.width = std::max(size.width, cell.x - kBleed + CellSide(cell.picture.width));
        size.height = std::max(size.height, cell.y - kBleed + CellSide(cell.picture.height));
    }
    return size;
}

Bytes DrawPage(const std::vector<Cell>& cells, PixelSize size) {
    Bitmap page(size.width, size.height);
    for (const Cell& cell : cells) {
        const Bitmap picture = Bitmap::Decode(cell.sprite->blob);
        for (int y = -kBleed; y < picture.Height() + kBleed; ++y)
            for (int x = -kBleed; x < picture.Width() + kBleed; ++x)
                page.At(cell.x + x, cell.y + y) =
                    picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
    }
    return page.EncodePng();
}

} // namespace

void PlaceSpritesOnPages(engine::PackFile& pack, Cache& cache) {
    std::vector<engine::PackEntry> pages;
    for (std::vector<Cell> waiting = SpritesToShare(pack); !waiting.empty();) {
        const std::vector<Cell> cells = FillPage(waiting);
        const PixelSize size = UsedSize(cells);
        const std::string name = fmt::format("{} page {}", pack.name, pages.size() + 1);

        Digest key = cache.KeyForCode({"tools/packer/sprites"});
        for (const Cell& cell : cells)
            key.Add(cell.sprite->blob);
        const auto draw = [&] { return std::vector<AssetRecord>{{"", "", {}, DrawPage(cells, size)}}; };
        pages.push_back({{name, "texture", Data::Object(), std::move(cache.Get(key, draw).at(0).blob)}, name, false});

        for (const auto& [sprite, picture, x, y] : cells) {
            sprite->blob.clear();
            sprite->data.Set("texture", name);
            sprite->data.Set("rect", Data::Array({x, size.height - y - picture.height, picture.width, picture.height}));
        }
    }
    std::ranges::move(pages, std::back_inserter(pack.entries));
}

} // namespace packer
