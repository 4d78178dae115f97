#pragma once

#include "tools/packer/expand/Expression.h"

#include <optional>
#include <vector>

namespace packer {

/// One of the assets that a source file stands for.
struct FamilyMember {
    std::string name;
    /// The file's content, expanded for this member.
    Data content;
    Variables variables;
};

/// Turns hand-written JSON into plain JSON: variables, "each", "if" and "include", as docs/assets.md describes them.
class Expander {
public:
    /// The content of the file that an include names, or null.
    using FindPart = std::function<const Data*(std::string_view name)>;

    Expander(Variables constants, FindPart findPart)
        : m_constants(std::move(constants)), m_findPart(std::move(findPart)) {}

    /// Expands a whole file: one member called `name`, or several when it has "variants" or "each".
    std::vector<FamilyMember> ExpandFile(const std::string& name, const Data& file) const;

private:
    struct Scope {
        const Variables& variables;
        int includeDepth = 0;
    };

    Data Expand(const Data& value, Scope scope) const;
    Data ExpandList(const Data& list, Scope scope) const;
    /// Null when its "if" fails.
    Data ExpandObject(const Data& object, Scope scope) const;
    Data Include(const std::string& name, const Data& arguments, int depth) const;
    /// The constants, a file's "params" with their defaults, and the arguments in place of those.
    Variables Bind(const Data& file, const Data& arguments) const;
    /// The variables of each round of an "each".
    std::vector<Data> Rounds(const Data& each, Scope scope) const;

    Variables m_constants;
    FindPart m_findPart;
};

} // namespace packer
