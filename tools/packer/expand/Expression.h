#pragma once

#include "engine/core/Data.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace packer {

using engine::Data;
using engine::DataError;

using Variables = std::map<std::string, Data, std::less<>>;

/// The value of arithmetic (+ - * / % and brackets) on numbers, variables and their items (`list[2]`).
Data Evaluate(std::string_view expression, const Variables& variables);

/// The text with each "${expression}" filled in; "${n:2}" pads with zeros to two digits.
std::string FillText(std::string_view text, const Variables& variables);

/// Like FillText, but a text that is nothing but "$name" or "${expression}" becomes that value, whatever its kind.
Data FillValue(std::string_view text, const Variables& variables);

} // namespace packer
