/*
 * Turns a pack's file into the sources that its assets are imported from. The constructor merges
 * the constants of the visible packs; Expand then chooses a path by suffix. A drawing gives up its
 * settings comment, takes in its parts and is filled once per family member, a JSON file goes
 * through the expander, and other files pass as they are. Constants and files are both looked up
 * through m_visible, which points into the tree, so the tree must outlive the scope.
 */
#include "tools/packer/project/PackScope.h"

#include <fmt/core.h>

#include <algorithm>

namespace packer {
namespace {

constexpr std::string_view kConstantsSuffix = ".constants.json";
constexpr std::string_view kJsonPartSuffix = ".part.json";
constexpr std::string_view kSvgPartSuffix = ".part.svg";
// Counts insertions over a whole drawing, not depth: nested and repeated parts draw on the same
// budget.
constexpr int kMaxSvgParts = 200;

/// Takes the comment that holds a JSON object out of a drawing; line numbers stay as they are, in both.
Data TakeSvgSettings(std::string& svg) {
    constexpr std::string_view kOpen = "<!--", kClose = "-->";
    for (std::size_t at = svg.find(kOpen); at != std::string::npos; at = svg.find(kOpen, at + 1)) {
        // If only blanks follow, start is npos, the search from there fails too, and the test
        // below stops before it reads svg[start].
        const std::size_t start = svg.find_first_not_of(" \n", at + kOpen.size());
        const std::size_t end = svg.find(kClose, start);
        if (end == std::string::npos || svg[start] != '{')
            continue;
        const auto lineBreaks = [&](std::size_t from, std::size_t to) {
            return std::string(static_cast<std::size_t>(std::count(&svg[from], &svg[to], '\n')), '\n');
        };
        Data settings = Data::Parse(lineBreaks(0, start) + svg.substr(start, end - start));
        svg.replace(at, end + kClose.size() - at, lineBreaks(at, end));
        return settings;
    }
    return Data::Object();
}

/// What lies between <svg ...> and </svg>.
std::string_view InsideOfSvg(std::string_view svg) {
    // Without "<svg" both searches give npos, which the test below catches as start >= end.
    const std::size_t start = svg.find('>', svg.find("<svg"));
    const std::size_t end = svg.rfind("</svg>");
    if (end == std::string_view::npos || start >= end)
        throw DataError("expected an <svg> element");
    return svg.substr(start + 1, end - start - 1);
}

} // namespace

PackScope::PackScope(const SourceTree& tree, const SourcePack& pack) : m_visible(tree.VisibleFrom(pack)) {
    // Farthest first, so that a nearer pack's constant replaces one of the same name. A text is
    // filled before it is stored, so it can build on the farther value that it replaces.
    for (auto farthest = m_visible.rbegin(); farthest != m_visible.rend(); ++farthest) {
        for (const SourceFile& file : (*farthest)->files) {
            if (file.suffix != kConstantsSuffix)
                continue;
            const auto define = [&] {
                for (const auto& [name, value] : file.json.Members())
                    m_constants.insert_or_assign(name, value.IsText() ? FillValue(value.AsText(), m_constants) : value);
            };
            engine::Within(file.place, define);
        }
    }
}

// Compares the whole suffix, which starts at the first dot: "A.part.json" is a part,
// "A.b.part.json" is not.
bool PackScope::IsIngredient(const SourceFile& file) {
    return file.suffix == kConstantsSuffix || file.suffix == kJsonPartSuffix || file.suffix == kSvgPartSuffix;
}

std::vector<Source> PackScope::Expand(const SourceFile& file) const {
    if (file.suffix.ends_with(".svg"))
        return ExpandSvg(file);
    if (!file.suffix.ends_with(".json"))
        return {{file.name, {}, file.bytes}};
    std::vector<Source> sources;
    for (FamilyMember& member : MakeExpander().ExpandFile(file.name, file.json))
        sources.push_back({std::move(member.name), std::move(member.content)});
    return sources;
}

const SourceFile* PackScope::FindFile(std::string_view name, std::initializer_list<std::string_view> suffixes) const {
    // Packs come before suffixes: a nearer pack's ".json" wins over a farther pack's ".part.json",
    // and the order of suffixes only decides within one pack.
    for (const SourcePack* pack : m_visible)
        for (const std::string_view suffix : suffixes)
            for (const SourceFile& file : pack->files)
                if (file.name == name && file.suffix == suffix)
                    return &file;
    return nullptr;
}

Expander PackScope::MakeExpander() const {
    return {m_constants, [this](std::string_view name) {
                const SourceFile* file = FindFile(name, {kJsonPartSuffix, ".json"});
                return file ? &file->json : nullptr;
            }};
}

std::vector<Source> PackScope::ExpandSvg(const SourceFile& file) const {
    std::string svg(engine::AsText(file.bytes));
    const Data settings = TakeSvgSettings(svg);
    // Parts go in after the settings are out and before the variables are filled, so a part can
    // use the variables of each family member, and a JSON comment inside a part is not taken for
    // settings.
    svg = WithSvgParts(std::move(svg));

    std::vector<Source> sources;
    for (FamilyMember& member : MakeExpander().ExpandFile(file.name, settings)) {
        const std::string filled = FillText(svg, member.variables);
        sources.push_back({std::move(member.name), std::move(member.content), Bytes(filled.begin(), filled.end())});
    }
    return sources;
}

std::string PackScope::WithSvgParts(std::string svg) const {
    constexpr std::string_view kOpen = "<include part=\"", kClose = "/>";
    for (int count = 0; count < kMaxSvgParts; ++count) {
        // Searches from the beginning each time, which also finds the includes that the last part
        // brought in.
        const std::size_t at = svg.find(kOpen);
        const std::size_t end = svg.find(kClose, at);
        if (end == std::string::npos)
            return svg;
        const std::size_t nameStart = at + kOpen.size();
        const std::string name = svg.substr(nameStart, svg.find('"', nameStart) - nameStart);
        const SourceFile* part = FindFile(name, {kSvgPartSuffix});
        if (!part)
            throw DataError(fmt::format("there is no {}{}", name, kSvgPartSuffix));
        svg.replace(at, end + kClose.size() - at,
                    engine::Within(part->place, [&] { return InsideOfSvg(engine::AsText(part->bytes)); }));
    }
    throw DataError("a part includes itself");
}

} // namespace packer
