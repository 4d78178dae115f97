/*
 * The constructor turns the whole text into commands, so a bad line is refused before any command
 * runs. Advance then performs them in order, with m_next at the current one, and returns when a
 * command must wait or a gesture is still playing. The next call takes up from there. Waits
 * compare the clock with m_commandStart, and gestures go through Finger, whose points count y from
 * the bottom.
 */
#include "engine/app/Script.h"

#include "engine/app/Application.h"
#include "engine/app/Finger.h"
#include "engine/core/Data.h"
#include "engine/scene/Scheduler.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace engine {
namespace {

constexpr float kNodeTimeoutSeconds = 120;
constexpr float kLargestScriptNumber = 100000;

std::optional<float> ParseScriptNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a number, so "5s" is a text. So are "inf" and "nan", which from_chars
    // reads but the comparison refuses.
    const bool valid = error == std::errc() && end == word.end() && std::abs(number) <= kLargestScriptNumber;
    return valid ? std::optional(number) : std::nullopt;
}

// On a screen 720 high, 100 pixels down from the top becomes a y of 620.
Vector2 FromPicture(float x, float y) {
    return {x, Screen::Size().y - y};
}

} // namespace

Script::Script(std::string_view text) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so that the numbers in messages match the text.
        ++number;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        m_commands.push_back(Within(fmt::format("line {}", number), [&] { return ParseLine(line); }));
        m_commands.back().line = number;
    }
}

Script::Command Script::ParseLine(const std::string& line) {
    struct Form {
        std::string_view word;
        Verb verb;
        /// The arguments that it may have: "t" for a text, "n" for a number.
        std::vector<std::string_view> shapes;
        std::string_view usage;
    };
    static const std::vector<Form> kForms = {
        {"wait", Verb::Wait, {"n"}, "SECONDS"},
        {"wait-for", Verb::WaitFor, {"t", "tn"}, "NODE [SECONDS]"},
        {"wait-while", Verb::WaitWhile, {"t", "tn"}, "NODE [SECONDS]"},
        {"tap", Verb::Tap, {"t", "nn"}, "NODE, or X Y"},
        {"drag", Verb::Drag, {"tnn", "tnnn", "nnnn", "nnnnn"}, "NODE DX DY [SECONDS], or X Y TO-X TO-Y [SECONDS]"},
        {"screenshot", Verb::Screenshot, {"t"}, "FILE"},
        {"quit", Verb::Quit, {""}, "nothing"},
    };

    std::istringstream words(line);
    std::string word;
    words >> word;
    const auto form = std::ranges::find(kForms, word, &Form::word);
    if (form == kForms.end())
        throw DataError(fmt::format("\"{}\" is not a command", word));

    Command command{form->verb};
    std::string shape;
    while (!(words >> std::ws).eof()) {
        const bool quoted = words.peek() == '"';
        words >> std::quoted(word);
        const std::optional<float> number = quoted ? std::nullopt : ParseScriptNumber(word);
        // The arguments Ball 10 -5 give the shape "tnn". A quoted "8" counts as a text, and an
        // empty name gives "?", which fits no form.
        shape += number ? 'n' : word.empty() ? '?' : 't';
        if (number)
            command.numbers.push_back(*number);
        else
            command.name = word;
    }
    if (std::ranges::find(form->shapes, shape) == form->shapes.end())
        throw DataError(fmt::format("{} takes {}", form->word, form->usage));
    return command;
}

void Script::Advance(Application& application) {
    // A gesture only queues events, so the next command waits until Finger has delivered them.
    // Nothing after a quit is performed.
    while (!IsDone() && !Finger::Get().IsBusy() && !application.IsQuitting()) {
        // Taken once per command and kept over repeated calls, so that a wait is measured from the
        // first attempt.
        if (!std::exchange(m_commandStarted, true))
            m_commandStart = Clock::RealTime();
        if (!Perform(m_commands[m_next], application))
            return;
        ++m_next;
        m_commandStarted = false;
    }
}

bool Script::Perform(const Command& command, Application& application) {
    switch (command.verb) {
    case Verb::Wait: return HasReached(Clock::RealTime(), m_commandStart + command.numbers[0]);
    case Verb::WaitFor: return AwaitNode(command, command.numbers.empty() ? kNodeTimeoutSeconds : command.numbers[0]);
    case Verb::WaitWhile:
        return AwaitNode(command, command.numbers.empty() ? kNodeTimeoutSeconds : command.numbers[0], false);
    case Verb::Tap:
    case Verb::Drag:
        // Coordinates leave the name empty and need no wait.
        if (!command.name.empty() && !AwaitNode(command, kNodeTimeoutSeconds))
            return false;
        StartGesture(command);
        break;
    case Verb::Screenshot: application.SaveScreenshot(command.name); break;
    case Verb::Quit: application.Quit(); break;
    }
    return true;
}

bool Script::AwaitNode(const Command& command, float seconds, bool shown) const {
    // Looked at before the time, so a node that turns up just at the limit still counts.
    if (static_cast<bool>(Finger::FindShown(command.name)) == shown)
        return true;
    if (HasReached(Clock::RealTime(), m_commandStart + seconds))
        throw ScriptFailure(fmt::format("Line {} of the script waited {} s in vain for \"{}\"{}.", command.line,
                                        seconds, command.name, shown ? "" : " to go"));
    return false;
}

void Script::StartGesture(const Command& command) {
    const bool onNode = !command.name.empty();
    // Perform found this node active within the same call, so the handle is not empty.
    const Vector2 from = onNode ? Finger::PointOf(*Finger::FindShown(command.name))
                                : FromPicture(command.numbers[0], command.numbers[1]);
    if (command.verb == Verb::Tap) {
        Finger::Get().Tap(from);
        return;
    }
    // The numbers 10 20 300 20 0.5 leave 300 20 0.5 here: the target, then the seconds.
    const auto rest = std::span(command.numbers).subspan(onNode ? 0 : 2);
    // DY counts downwards as in a picture, but screen y counts upwards, hence the minus.
    const Vector2 to = onNode ? from + Vector2(rest[0], -rest[1]) : FromPicture(rest[0], rest[1]);
    Finger::Get().Drag(from, to, rest.size() > 2 ? rest[2] : Finger::kDragSeconds);
}

} // namespace engine
