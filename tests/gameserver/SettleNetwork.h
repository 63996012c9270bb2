#pragma once
// Frames of a test against the test game server advance only once the network has
// settled: every request still open is one the server holds on purpose, none is on its
// way. Time-outs then happen where a test means them and nowhere else.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/http/CurlHttpTransport.h"
#include "tests/gameserver/TestGameServer.h"

namespace mz::test {

// Polls `http` until every open request is held by `server` (at most 10 s, then one
// failure naming the counts and the last fault). `afterPoll` runs after each poll, the
// only time requests finish.
inline void SettleNetwork(CurlHttpTransport& http, TestGameServer& server,
                          const std::function<void()>& afterPoll = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        http.Poll();
        if (afterPoll) afterPoll();
        if (http.ActiveCount() <= server.HeldCount()) return;
        if (std::chrono::steady_clock::now() > deadline) {
            const auto requests = server.Requests();
            ADD_FAILURE() << "the network did not settle in 10 s: " << http.ActiveCount() << " open, "
                          << server.HeldCount() << " held; last fault "
                          << (requests.empty() ? "-" : FaultName(requests.back().fault));
            return;
        }
        http.Wait(std::chrono::milliseconds(2));
    }
}

}  // namespace mz::test
