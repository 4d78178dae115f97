#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

#include <unordered_map>

namespace engine {

/// What a field needs, beside its data, to be read.
struct ReadContext {
    /// The component's node; paths to other nodes start here.
    Node& node;
    AssetResolver& assets;

    /// The node at a path such as "Bg/Fill" or "../Label"; throws DataError when there is none.
    Node& NodeAt(const Data& path) const;
};

/// From each node and component of a copied tree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

// How each type of field is read. For a type of your own, declare ReadValue in that type's namespace.
inline void ReadValue(const Data& data, bool& value, const ReadContext&) {
    value = data.AsBool();
}
inline void ReadValue(const Data& data, int& value, const ReadContext&) {
    value = data.AsInt();
}
inline void ReadValue(const Data& data, float& value, const ReadContext&) {
    value = data.AsFloat();
}
inline void ReadValue(const Data& data, std::string& value, const ReadContext&) {
    value = data.AsText();
}
inline void ReadValue(const Data& data, Vector2& value, const ReadContext&) {
    value = data.AsVector2();
}
inline void ReadValue(const Data& data, Vector3& value, const ReadContext&) {
    value = data.AsVector3();
}
inline void ReadValue(const Data& data, Color& value, const ReadContext&) {
    value = data.AsColor();
}
inline void ReadValue(const Data& data, Rect& value, const ReadContext&) {
    value = data.AsRect();
}

template <std::derived_from<Asset> T>
void ReadValue(const Data& data, std::shared_ptr<T>& value, const ReadContext& context) {
    value = data.IsNull() ? nullptr : context.assets.Require<T>(data.AsText());
}

template <class T>
void ReadValue(const Data& data, Handle<T>& value, const ReadContext& context) {
    if (data.IsNull())
        value = nullptr;
    else if constexpr (std::same_as<T, Node>)
        value = &context.NodeAt(data);
    else if (!(value = context.NodeAt(data).GetComponent<T>()))
        throw DataError("the node \"" + data.AsText() + "\" lacks the component for this field");
}

template <class T>
void ReadValue(const Data& data, std::optional<T>& value, const ReadContext& context) {
    value.reset();
    if (!data.IsNull())
        ReadValue(data, value.emplace(), context);
}

template <class T>
void ReadValue(const Data& data, std::vector<T>& values, const ReadContext& context) {
    values.clear();
    for (const Data& item : data.Items())
        ReadValue(item, values.emplace_back(), context);
}

template <class T>
void RemapValue(T&, const CopyMap&) {}

template <class T>
void RemapValue(Handle<T>& value, const CopyMap& copies) {
    if (const auto copy = copies.find(dynamic_cast<const Object*>(value.Get())); copy != copies.end())
        value = Handle<T>(dynamic_cast<T*>(copy->second), copy->second->GetLifetime());
}

template <class T>
void RemapValue(std::vector<T>& values, const CopyMap& copies) {
    for (T& value : values)
        RemapValue(value, copies);
}

/// The fields and methods of one component, as its Describe lists them. It points into that component.
class Fields {
public:
    using Call = std::function<void(const std::string& argument)>;

    struct Field {
        std::string_view name;
        void* value;
        const std::type_info* type;
        void (*read)(const Field&, const Data&, const ReadContext&);
        void (*copy)(const void* from, void* to, const CopyMap&);
        std::vector<std::string_view> choices;
    };

    explicit Fields(Component& component) { component.Describe(*this); }

    template <class T>
    void Add(std::string_view name, T& value) {
        const auto read = [](const Field& field, const Data& data, const ReadContext& context) {
            ReadValue(data, *static_cast<T*>(field.value), context);
        };
        m_fields.push_back({name, &value, &typeid(T), read, Copy<T>, {}});
    }
    /// An enumeration, with the names of its values 0, 1, 2 and so on.
    template <class T>
    void Add(std::string_view name, T& value, std::vector<std::string_view> choices) {
        const auto read = [](const Field& field, const Data& data, const ReadContext&) {
            *static_cast<T*>(field.value) = static_cast<T>(data.AsChoice(field.choices));
        };
        m_fields.push_back({name, &value, &typeid(T), read, Copy<T>, std::move(choices)});
    }
    void AddMethod(std::string_view name, Call call) { m_methods.emplace_back(name, std::move(call)); }

    const std::vector<Field>& All() const { return m_fields; }
    /// These are null when there is none.
    const Field* FindField(std::string_view name) const;
    const Call* FindMethod(std::string_view name) const;
    /// The field's storage, when it is a T. After writing to it, call the component's OnFieldsChanged.
    template <class T>
    T* FindValue(std::string_view name) const {
        const Field* field = FindField(name);
        return field && *field->type == typeid(T) ? static_cast<T*>(field->value) : nullptr;
    }

    /// Reads one field; throws DataError for an unknown name or a wrong value.
    void Read(std::string_view name, const Data& data, const ReadContext& context) const;

private:
    template <class T>
    static void Copy(const void* from, void* to, const CopyMap& copies) {
        RemapValue(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }

    std::vector<Field> m_fields;
    std::vector<std::pair<std::string_view, Call>> m_methods;
};

} // namespace engine
