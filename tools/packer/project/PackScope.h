#pragma once

#include "tools/packer/expand/Expander.h"
#include "tools/packer/project/SourceTree.h"

namespace packer {

/// The constants and parts that the files of one pack can use.
class PackScope {
public:
    PackScope(const SourceTree& tree, const SourcePack& pack);

    /// Whether a file only serves others: a part or a list of constants.
    static bool IsIngredient(const SourceFile& file);
    /// The assets' sources that a file stands for. Safe on any thread.
    std::vector<Source> Expand(const SourceFile& file) const;

private:
    const SourceFile* FindFile(std::string_view name, std::initializer_list<std::string_view> suffixes) const;
    Expander MakeExpander() const;
    std::vector<Source> ExpandSvg(const SourceFile& file) const;
    std::string WithSvgParts(std::string svg) const;

    std::vector<const SourcePack*> m_visible;
    Variables m_constants;
};

} // namespace packer
