#pragma once

#include "standins/server/table/Referee.h"

namespace billiards::server {

/// Prints what happens, one JSON object a line; docs/protocol.md lists the keys.
class Journal {
public:
    explicit Journal(std::function<void(const std::string&)> print) : m_print(std::move(print)) {}

    void Turn(int tableId, const Seats& seats, const Standing& standing, const Layout& layout) const;
    void Result(int tableId, const Seats& seats, const Standing& standing, const Layout& layout,
                const Settlement& settlement) const;
    void Dropped(int userId, std::string_view reason) const;
    /// A message that was not acted on; the connection stays.
    void Ignored(int userId, int type, std::string_view reason) const;
    void ErrorReport(std::string_view userId, std::string_view message) const;

private:
    template <class Json>
    void Print(const Json& line) const;

    std::function<void(const std::string&)> m_print;
};

} // namespace billiards::server
