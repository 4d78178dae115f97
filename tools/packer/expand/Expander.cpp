/*
 * Turns a JSON file with directives into plain content. ExpandFile decides which assets the file
 * yields, binds the variables of each and expands the file once for each. Expand then walks down
 * the values, filling in text, repeating list items and resolving includes, where the including
 * object's own fields are patched over the part. A Scope carries the variables and the include
 * depth downwards, and a null result means that something is to be left out.
 */
#include "tools/packer/expand/Expander.h"

#include <fmt/core.h>

#include <algorithm>

namespace packer {
namespace {

using engine::Within;

constexpr int kMaxIncludeDepth = 24;
constexpr int kMaxRounds = 10000;

// These keys steer the expansion and are not copied to the result. "override" is not among them:
// it travels with the fields until Patch carries it out.
bool IsDirective(std::string_view key) {
    constexpr std::string_view kDirectives[] = {"include", "with", "params", "each", "variants", "if", "unless"};
    return std::ranges::count(kDirectives, key) != 0;
}

// Empty text is false, but any other text is true, even "false". Lists and objects are true even
// when empty.
bool IsTrue(const Data& value) {
    switch (value.GetKind()) {
    case Data::Kind::Null: return false;
    case Data::Kind::Bool: return value.AsBool();
    case Data::Kind::Number: return value.AsDouble() != 0;
    case Data::Kind::Text: return !value.AsText().empty();
    default: return true;
    }
}

/// The values of one variable of an "each": a list, or "first..last".
std::vector<Data> Column(const Data& values) {
    if (!values.IsText())
        return values.Items();
    const std::string_view range = values.AsText();
    const std::size_t dots = range.find("..");
    if (dots == std::string_view::npos)
        throw DataError("expected a list or a range such as \"1..7\"");
    // Rounds has already filled in the variables, so the ends need none here. Both ends count:
    // "1..3" gives 1, 2, 3, while "3..1" gives an empty column.
    const long first = Evaluate(range.substr(0, dots), {}).AsInt();
    const long last = Evaluate(range.substr(dots + 2), {}).AsInt();
    if (last - first > kMaxRounds)
        throw DataError("the range is too long");
    std::vector<Data> column;
    for (long number = first; number <= last; ++number)
        column.emplace_back(static_cast<int>(number));
    return column;
}

void Define(Variables& variables, const Data& values) {
    for (const auto& [name, value] : values.Members())
        variables[name] = value;
}

void RemoveMember(Data& object, std::string_view key) {
    std::erase_if(object.Members(), [&](const Data::Member& member) { return member.key == key; });
}

// Declared ahead because it and PatchDescendant call each other.
void Patch(Data& target, const Data& changes);

/// Changes the descendant at `path`, or removes it for null.
void PatchDescendant(Data& node, std::string_view path, const Data& changes) {
    // For "arm/hand" this is "arm"; the rest of the path is then looked up among the children of
    // that child. The first child of that name is taken.
    const std::string_view name = path.substr(0, path.find('/'));
    if (Data* children = node.Find("children")) {
        std::vector<Data>& items = children->Items();
        const auto child =
            std::ranges::find_if(items, [&](const Data& item) { return item.Get("name", "").AsText() == name; });
        if (child != items.end()) {
            if (name.size() < path.size())
                PatchDescendant(*child, path.substr(name.size() + 1), changes);
            else if (changes.IsNull())
                items.erase(child);
            else
                Patch(*child, changes);
            return;
        }
    }
    throw DataError(fmt::format("no child \"{}\"", name));
}

/// Objects merge key by key, children are added, null removes, and anything else replaces.
void Patch(Data& target, const Data& changes) {
    // Changes apply in the order they are listed, so an override that follows "children" can also
    // reach the children just added.
    for (const auto& [key, change] : changes.Members()) {
        Data* old = target.Find(key);
        if (key == "override") {
            for (const Data::Member& item : change.Members())
                Within(fmt::format("override \"{}\"", item.key),
                       [&] { PatchDescendant(target, item.key, item.value); });
        } else if (change.IsNull()) {
            RemoveMember(target, key);
        } else if (old && key == "children") {
            old->Items().insert(old->Items().end(), change.Items().begin(), change.Items().end());
        } else if (old && old->IsObject() && change.IsObject()) {
            Patch(*old, change);
        } else {
            target.Set(key, change);
        }
    }
}

/// What an error calls an item of a list.
std::string PlaceOf(const Data& item, std::size_t index) {
    const Data* name = item.IsObject() ? item.Find("name") : nullptr;
    return name && name->IsText() ? name->AsText() : fmt::format("[{}]", index);
}

} // namespace

std::vector<FamilyMember> Expander::ExpandFile(const std::string& name, const Data& file) const {
    std::vector<FamilyMember> members;
    const auto add = [&](std::string memberName, Variables variables) {
        Data content = ExpandObject(file, {variables});
        // A file whose condition fails yields no asset.
        if (!content.IsNull())
            members.push_back({std::move(memberName), std::move(content), std::move(variables)});
    };
    const Variables defaults = Bind(file, Data::Object());
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the folder is empty.
    const std::string folder = name.substr(0, name.rfind('/') + 1);

    if (const Data* variants = file.Find("variants")) {
        // A variant's values are arguments for the file's parameters, so Bind rejects unknown
        // names and works out the remaining defaults anew from them.
        for (const Data::Member& variant : variants->Members())
            Within(variant.key, [&] { add(folder + variant.key, Bind(file, Expand(variant.value, {defaults}))); });
    } else if (const Data* each = file.Find("each")) {
        // Puts the names into the form FillText reads: "ball_{n}" becomes "ball_${n}". Going on 2
        // characters further steps over the inserted sign and the brace, which would otherwise be
        // found again.
        std::string pattern = name;
        for (std::size_t at = pattern.find('{'); at != std::string::npos; at = pattern.find('{', at + 2))
            pattern.insert(at, "$");
        if (pattern == name)
            throw DataError("a file with \"each\" needs a variable in its name, as in ball_{n}");
        for (const Data& round : Rounds(*each, {defaults})) {
            // Each round starts from a fresh copy of the defaults. These are not worked out again,
            // so a default derived from another parameter keeps its value even if the round
            // changes that parameter.
            Variables variables = defaults;
            Define(variables, round);
            add(FillText(pattern, variables), variables);
        }
    } else {
        add(name, defaults);
    }
    return members;
}

Data Expander::Expand(const Data& value, Scope scope) const {
    switch (value.GetKind()) {
    case Data::Kind::Text: return FillValue(value.AsText(), scope.variables);
    case Data::Kind::Array: return ExpandList(value, scope);
    case Data::Kind::Object:
        // Lists and files deal with "each" before they get here, so one found now stands where
        // nothing can be repeated.
        if (value.Find("each"))
            throw DataError("\"each\" repeats an item of a list or a whole file");
        return ExpandObject(value, scope);
    default: return value;
    }
}

Data Expander::ExpandList(const Data& list, Scope scope) const {
    std::vector<Data> items;
    const auto add = [&](Data expanded, const Data& written) {
        // An item that expands to null, such as one whose condition fails, is dropped, but a null
        // written in the list keeps its place.
        if (!expanded.IsNull() || written.IsNull())
            items.push_back(std::move(expanded));
    };
    for (std::size_t index = 0; index < list.Items().size(); ++index) {
        const Data& item = list.Items()[index];
        Within(PlaceOf(item, index), [&] {
            const Data* each = item.IsObject() ? item.Find("each") : nullptr;
            if (!each)
                return add(Expand(item, scope), item);
            Variables variables = scope.variables;
            // The rounds are worked out in the outer scope; their values then hide outer variables
            // of the same name.
            for (const Data& round : Rounds(*each, scope)) {
                Define(variables, round);
                add(ExpandObject(item, {variables, scope.includeDepth}), item);
            }
        });
    }
    return Data::Array(std::move(items));
}

Data Expander::ExpandObject(const Data& object, Scope scope) const {
    // Tested first, so nothing else in an object that is left out gets expanded or can raise an
    // error.
    if (!IsTrue(Expand(object.Get("if", true), scope)) || IsTrue(Expand(object.Get("unless", false), scope)))
        return {};

    Data own = Data::Object();
    for (const Data::Member& member : object.Members()) {
        if (IsDirective(member.key))
            continue;
        Data value = Within(member.key, [&] { return Expand(member.value, scope); });
        // A parameter left at null leaves its field out; only a null written as such removes something.
        if (!value.IsNull() || member.value.IsNull())
            own.Set(FillText(member.key, scope.variables), std::move(value));
    }
    if (!object.Find("include")) {
        if (object.Find("with"))
            throw DataError("\"with\" needs an \"include\"");
        return own;
    }

    const std::string name = Expand(object["include"], scope).AsText();
    return Within(fmt::format("include \"{}\"", name), [&] {
        // The arguments are expanded in the scope of the includer, the part in a scope of its own.
        Data included = Include(name, Expand(object.Get("with", Data::Object()), scope), scope.includeDepth + 1);
        // The object's own fields win over the part's, and a null written here removes one. If the
        // part itself is left out, these fields go with it.
        if (!included.IsNull())
            Patch(included, own);
        return included;
    });
}

Data Expander::Include(const std::string& name, const Data& arguments, int depth) const {
    const Data* part = m_findPart(name);
    if (!part)
        throw DataError("no such part or template in this pack, its dependencies or the built-in resources");
    // A circle of includes is not traced but caught by its depth, so an honest chain of more than
    // 24 ends here too.
    if (depth > kMaxIncludeDepth)
        throw DataError("includes itself");
    return ExpandObject(*part, {Bind(*part, arguments), depth});
}

// Starts from the constants alone, so a part sees its parameters but not the variables of whoever
// includes it. A parameter hides a constant of the same name.
Variables Expander::Bind(const Data& file, const Data& arguments) const {
    const Data params = file.Get("params", Data::Object());
    for (const Data::Member& argument : arguments.Members())
        if (!params.Find(argument.key))
            throw DataError(fmt::format("\"{}\" is not among its \"params\"", argument.key));

    // In order, so that a default may be worked out from the parameters before it.
    Variables variables = m_constants;
    for (const Data::Member& param : params.Members()) {
        // An argument written as null counts as given and keeps the default out. One that merely
        // expanded to null was already dropped by ExpandObject, so the default applies.
        const Data* given = arguments.Find(param.key);
        Data value = given ? *given : Within(param.key, [&] { return Expand(param.value, {variables}); });
        variables[param.key] = std::move(value);
    }
    return variables;
}

std::vector<Data> Expander::Rounds(const Data& each, Scope scope) const {
    return Within("each", [&] {
        // A list is taken as the rounds themselves. An object holds one column for each variable
        // and is turned into rows: n as "1..2" with c as ["red", "blue"] gives {n: 1, c: "red"}
        // and {n: 2, c: "blue"}. The first column sets the number of rounds, and the others must
        // match it.
        const Data table = Expand(each, scope);
        std::vector<Data> rounds = table.IsArray() ? table.Items() : std::vector<Data>();
        for (std::size_t i = 0; !table.IsArray() && i < table.Members().size(); ++i) {
            const std::vector<Data> column = Column(table.Members()[i].value);
            if (i > 0 && column.size() != rounds.size())
                throw DataError("its lists differ in length");
            rounds.resize(column.size());
            for (std::size_t round = 0; round < column.size(); ++round)
                rounds[round].Set(table.Members()[i].key, column[round]);
        }
        // Counts from 0 and replaces any "index" the round already had.
        for (std::size_t round = 0; round < rounds.size(); ++round)
            rounds[round].Set("index", static_cast<int>(round));
        return rounds;
    });
}

} // namespace packer
