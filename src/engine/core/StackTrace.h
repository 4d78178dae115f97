#pragma once

#include <exception>
#include <string>

namespace engine {

/// The readable form of a symbol or type name.
std::string Demangle(const char* name);

/// The calling functions, a line each, innermost first.
std::string CurrentStack();

/// Where this exception was thrown; for one thrown inside a system library, the current stack.
std::string StackOfThrow(const std::exception& error);

} // namespace engine
