#pragma once
// Requests through the browser's fetch (emscripten's fetch API), for the browser build:
// started at once, answered by the browser between frames, and reported to the game
// only in Poll, once per frame, as the desktop's libcurl transport does.
//
// Only http and https are spoken, a reply body is bounded, and a status outside 2xx is a
// failure ("HTTP 500"). The browser follows redirects itself; its same-origin rules keep
// a redirected request from carrying the page's credentials elsewhere. Abandoned
// requests are cancelled at the next poll.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/http/HttpTransport.h"

namespace mz {

class FetchHttpTransport : public HttpTransport {
public:
    // Reply bodies above this fail with "reply too large"; bytes.
    static constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;

    FetchHttpTransport();
    ~FetchHttpTransport() override;
    FetchHttpTransport(const FetchHttpTransport&) = delete;
    FetchHttpTransport& operator=(const FetchHttpTransport&) = delete;

    std::shared_ptr<WebRequest> Start(const HttpRequest& outgoing) override;
    void Poll() override;
    std::size_t ActiveCount() const override;

    struct Transfer;

private:
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace mz
