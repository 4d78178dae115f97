/*
 * Packs pictures into the smallest square that holds them. Pack tries growing sides, PlaceInRows
 * answers whether the pictures fit one, and Compose paints the first arrangement that does. Places
 * and regions keep the order of the input, although the rows are filled in order of height.
 */
#include "resources/mesh/TextureAtlas.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace billiards {
namespace {

struct TopLeft {
    int x = 0, y = 0;
};

/// Fills rows, the tallest pictures first; none when they do not fit.
std::optional<std::vector<TopLeft>> PlaceInRows(const std::vector<Bitmap>& pictures, int padding, int side) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return pictures[i].Height(); });

    std::vector<TopLeft> places(pictures.size());
    TopLeft next;
    int nextRow = 0;
    for (const std::size_t i : order) {
        const auto [width, height] = pictures[i].Size();
        // Padding separates neighbours but need not fit at the edge. With side 128 and padding 10,
        // pictures 50 wide start at 0 and 60; a third would end at 170 and opens a new row.
        if (next.x + width > side)
            next = {0, nextRow};
        if (width > side || next.y + height > side)
            return std::nullopt;
        places[i] = next;
        next.x += width + padding;
        nextRow = std::max(nextRow, next.y + height + padding);
    }
    return places;
}

TextureAtlas Compose(const std::vector<Bitmap>& pictures, const std::vector<TopLeft>& places, int side) {
    const auto share = [side](int pixels) { return static_cast<float>(pixels) / static_cast<float>(side); };
    TextureAtlas atlas{Bitmap(side, side), {}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto [x, y] = places[i];
        const auto [width, height] = pictures[i].Size();
        atlas.pixels.Paste(pictures[i], x, y);
        // Places count from the top, regions from the bottom. In a square of 256, a picture 64
        // high at y 0 begins at (256 - 0 - 64) / 256 = 0.75.
        atlas.regions.emplace_back(share(x), share(side - y - height), share(width), share(height));
    }
    return atlas;
}

} // namespace

TextureAtlas TextureAtlas::Pack(std::vector<Bitmap> pictures, int padding, int maxSide) {
    // Doubling up to kMaxSide gives enough rounds to bring even the longest side down to about one
    // pixel.
    for (int shrunk = 1; shrunk <= Bitmap::kMaxSide; shrunk *= 2) {
        for (int side = 1; side <= maxSide; side *= 2) {
            if (const auto places = PlaceInRows(pictures, padding, side))
                return Compose(pictures, *places, side);
        }
        // All pictures shrink together. Rounding up keeps a side from reaching 0: 5 becomes 3, and
        // 1 stays 1.
        for (Bitmap& picture : pictures)
            picture = picture.Resized((picture.Width() + 1) / 2, (picture.Height() + 1) / 2);
    }
    throw std::length_error("Too many pictures for one atlas");
}

} // namespace billiards
