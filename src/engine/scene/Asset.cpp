/*
 * Reports a missing asset as a DataError that gives the wanted class and name.
 */
#include "engine/scene/Asset.h"

#include "engine/core/StackTrace.h"

#include <fmt/core.h>

namespace engine {

void AssetResolver::ThrowMissing(std::string_view name, const std::type_info& type) {
    throw DataError(fmt::format("there is no {} named \"{}\"", Demangle(type.name()), name));
}

} // namespace engine
