/*
 * Evaluates the arithmetic that stands in the texts of JSON files. FillValue and FillText find the
 * expressions and pass each to Evaluate, which runs an ExpressionReader over it. The reader works
 * by recursive descent: Sum asks Product for its terms, Product asks Operand, and a bracket leads
 * back to Sum. They take characters from the front of the same m_rest and compute while they read,
 * so no tree is built.
 */
#include "tools/packer/expand/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace packer {
namespace {

bool StartsName(char letter) {
    return std::isalpha(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

bool ContinuesName(char letter) {
    return StartsName(letter) || std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

// Holds a view of the text and a reference to the variables, so both must outlive it.
class ExpressionReader {
public:
    ExpressionReader(std::string_view text, const Variables& variables) : m_rest(text), m_variables(variables) {}

    Data ReadAll() {
        Data value = Sum();
        SkipBlanks();
        if (!m_rest.empty())
            throw DataError(fmt::format("unexpected \"{}\"", m_rest));
        return value;
    }

private:
    // Works from left to right: "10 - 4 - 3" is 3. A lone operand passes through unconverted,
    // which lets a list or a text be the result.
    Data Sum() {
        Data value = Product();
        while (const char sign = TakeOneOf("+-"))
            value = value.AsDouble() + (sign == '+' ? 1 : -1) * Product().AsDouble();
        return value;
    }

    Data Product() {
        Data value = Operand();
        while (const char operation = TakeOneOf("*/%")) {
            const double left = value.AsDouble();
            const double right = Operand().AsDouble();
            // Doubles would give infinity or NaN here instead of an error. The remainder takes the
            // sign of its left side: "-7 % 3" is -1.
            if (operation != '*' && right == 0)
                throw DataError("division by zero");
            value = operation == '*' ? left * right : operation == '/' ? left / right : std::fmod(left, right);
        }
        return value;
    }

    Data Operand() {
        if (TakeOneOf("-"))
            return 0 - Operand().AsDouble();
        if (TakeOneOf("("))
            return SumUpTo(")");
        return !m_rest.empty() && StartsName(m_rest.front()) ? Variable() : Number();
    }

    Data SumUpTo(std::string_view closing) {
        Data value = Sum();
        if (!TakeOneOf(closing))
            throw DataError(fmt::format("missing \"{}\"", closing));
        return value;
    }

    // Operand's calls of TakeOneOf have skipped the blanks, which from_chars would not accept. An
    // expression that breaks off, such as "2 +", ends in this error.
    Data Number() {
        double number = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (error != std::errc())
            throw DataError("expected a number or a name");
        m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
        return number;
    }

    Data Variable() {
        const std::string_view name(m_rest.begin(), std::ranges::find_if_not(m_rest, ContinuesName));
        m_rest.remove_prefix(name.size());
        // It is a function only before a bracket, so a variable called "floor" can still be read.
        if (name == "floor" && TakeOneOf("("))
            return std::floor(SumUpTo(")").AsDouble());
        const auto found = m_variables.find(name);
        if (found == m_variables.end())
            throw DataError(fmt::format("no parameter or constant \"{}\"", name));
        const Data* value = &found->second;
        // Each round goes one list deeper, as in "grid[1][2]", and an index may be a whole sum.
        while (TakeOneOf("[")) {
            const int index = SumUpTo("]").AsInt();
            if (index < 0 || index >= std::ssize(value->Items()))
                throw DataError(fmt::format("\"{}\" has no item {}", name, index));
            value = &value->Items()[static_cast<std::size_t>(index)];
        }
        return *value;
    }

    // Gives 0, which callers test as false, when the next letter is none of these. Blanks are
    // skipped even then.
    char TakeOneOf(std::string_view letters) {
        SkipBlanks();
        if (m_rest.empty() || letters.find(m_rest.front()) == std::string_view::npos)
            return 0;
        const char taken = m_rest.front();
        m_rest.remove_prefix(1);
        return taken;
    }

    // When nothing but blanks is left, the search gives npos, which the minimum turns into the
    // whole length.
    void SkipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size())); }

    std::string_view m_rest;
    const Variables& m_variables;
};

// Nine significant digits hide the rounding noise of doubles: 0.1 + 0.2 is spelled "0.3".
std::string Spell(const Data& value) {
    return value.IsNumber() ? fmt::format("{:.9g}", value.AsDouble()) : value.AsText();
}

std::string FillPlaceholder(std::string_view inside, const Variables& variables) {
    const std::size_t colon = inside.find(':');
    const Data value = Evaluate(inside.substr(0, colon), variables);
    return engine::Within(fmt::format("${{{}}}", inside), [&] {
        if (colon == std::string_view::npos)
            return Spell(value);
        return fmt::format("{:0{}}", value.AsInt(), std::abs(Evaluate(inside.substr(colon + 1), variables).AsInt()));
    });
}

} // namespace

Data Evaluate(std::string_view expression, const Variables& variables) {
    return engine::Within(fmt::format("${{{}}}", expression),
                          [&] { return ExpressionReader(expression, variables).ReadAll(); });
}

std::string FillText(std::string_view text, const Variables& variables) {
    std::string filled;
    for (std::size_t start = text.find("${"); start != std::string_view::npos; start = text.find("${")) {
        const std::size_t end = text.find('}', start);
        if (end == std::string_view::npos)
            throw DataError("a \"${\" is never closed");
        // For "ball_${n:2}.png" with n = 3, start is 5 and end is 10: "ball_" and "03" are added
        // and ".png" remains. Filled-in values are not searched again, so a "${" inside one stays
        // as it is.
        filled += text.substr(0, start);
        filled += FillPlaceholder(text.substr(start + 2, end - start - 2), variables);
        text.remove_prefix(end + 1);
    }
    return filled.append(text);
}

Data FillValue(std::string_view text, const Variables& variables) {
    if (text.size() > 1 && text[0] == '$' && StartsName(text[1]) && std::ranges::all_of(text.substr(1), ContinuesName))
        return Evaluate(text.substr(1), variables);
    // The first colon or closing bracket must be the last character: "${a}${b}" has an earlier one
    // and "${n:2}" asks for padding, so both become text.
    if (text.starts_with("${") && text.find_first_of(":}") == text.size() - 1 && text.back() == '}')
        return Evaluate(text.substr(2, text.size() - 3), variables);
    return FillText(text, variables);
}

} // namespace packer
