#pragma once

#include "engine/core/Math.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Application;

/// A script waited in vain for a node.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a text of commands, one to a line, against the running game:
///
///     wait SECONDS
///     wait-for NODE [SECONDS]       until the node is active; fails after 120 seconds unless told otherwise
///     wait-while NODE [SECONDS]     until the node is not active, such as a dialog or a blocker; fails likewise
///     tap NODE                      waits for the node as wait-for does
///     tap X Y
///     drag NODE DX DY [SECONDS]
///     drag X Y TO-X TO-Y [SECONDS]
///     screenshot FILE
///     quit
///
/// NODE is a name or a path, in double quotes if it has blanks or is a number. Coordinates are those of a screenshot:
/// pixels from the top-left corner. Seconds follow the clock's real time. A line that begins with # is a comment.
class Script {
public:
    /// Throws DataError, with the line's number, for a line that is no command.
    explicit Script(std::string_view text);

    /// Call it between frames: it runs commands until one has to wait. Throws ScriptFailure.
    void Advance(Application& application);
    bool IsDone() const { return m_next == m_commands.size(); }

private:
    enum class Verb { Wait, WaitFor, WaitWhile, Tap, Drag, Screenshot, Quit };
    struct Command {
        Verb verb = Verb::Quit;
        int line = 0;
        /// The node or the file, if there is one.
        std::string name;
        std::vector<float> numbers;
    };

    static Command ParseLine(const std::string& line);
    bool Perform(const Command& command, Application& application);
    /// Until the node is active, or with `shown` false, until it is not.
    bool AwaitNode(const Command& command, float seconds, bool shown = true) const;
    static void StartGesture(const Command& command);

    std::vector<Command> m_commands;
    std::size_t m_next = 0;
    double m_commandStart = 0;
    bool m_commandStarted = false;
};

} // namespace engine
