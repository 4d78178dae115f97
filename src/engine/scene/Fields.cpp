/*
 * Finds a component's described fields and methods by name, and reads data into a field through
 * the reader stored with it. An unknown field ends in a DataError that names the known ones.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {

Node& ReadContext::NodeAt(const Data& path) const {
    if (const Handle<Node> found = node.Find(path.AsText()))
        return *found;
    throw DataError("there is no node at \"" + path.AsText() + "\"");
}

const Fields::Field* Fields::FindField(std::string_view name) const {
    const auto found = std::ranges::find(m_fields, name, &Field::name);
    // The pointer leads into m_fields, so a later Add may leave it dangling.
    return found != m_fields.end() ? &*found : nullptr;
}

const Fields::Call* Fields::FindMethod(std::string_view name) const {
    for (const auto& [methodName, call] : m_methods)
        if (methodName == name)
            return &call;
    return nullptr;
}

void Fields::Read(std::string_view name, const Data& data, const ReadContext& context) const {
    if (const Field* field = FindField(name))
        return Within(name, [&] { field->read(*field, data, context); });
    // With fields a and b the message ends in "only enabled, a, b".
    std::string known = "enabled";
    for (const Field& field : m_fields)
        known.append(", ").append(field.name);
    throw DataError("there is no field \"" + std::string(name) + "\", only " + known);
}

} // namespace engine
