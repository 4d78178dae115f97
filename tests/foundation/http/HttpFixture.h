#pragma once

#include "engine/core/Clock.h"
#include "foundation/http/VisitWorkers.h"
#include "tests/foundation/Loopback.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <list>

namespace billiards {

/// A world and a scripted HTTP service. The clock stands still while a visit is under way, so schedules are exact.
class HttpFixture : public testing::Test {
protected:
    struct Request {
        /// The request line and the headers.
        std::string head;
        double time = 0;

        std::string Target() const { return Between(" ", " "); }
        std::string Path() const { return Between(" ", "?"); }
        std::string Host() const { return Between("Host: ", "\r"); }

    private:
        std::string Between(std::string_view start, std::string_view end) const {
            const std::size_t first = head.find(start) + start.size();
            return head.substr(first, head.find(end, first) - first);
        }
    };

    /// What the service sends before it closes; with none it keeps the connection and says nothing.
    using Answer = std::optional<std::string>;

    static std::string Ok(const std::string& body) {
        return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    }

    std::string UrlOf(std::string_view path) const {
        return fmt::format("http://localhost:{}{}", service.Number(), path);
    }

    /// Serves until every visit has either ended or is left waiting.
    void Serve() {
        unanswered.remove_if([](const Peer& peer) { return peer.ClientHasClosed(); });
        WaitUntil([&] {
            if (auto peer = service.TryAccept()) {
                requests.push_back({peer->ReceiveHttpHead(), Clock::RealTime()});
                if (const Answer text = answer(requests.back()))
                    peer->Send(*text);
                else
                    unanswered.push_back(std::move(*peer));
            }
            return world.Get<VisitWorkers>().JoinFinished() <= unanswered.size();
        });
    }

    void RunFor(double seconds) {
        for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) {
            world.Step(1.0 / 60);
            Serve();
        }
    }

    LogCapture log;
    World world;
    LoopbackPort service;
    std::function<Answer(const Request&)> answer;
    std::vector<Request> requests;
    std::list<Peer> unanswered;
};

} // namespace billiards
