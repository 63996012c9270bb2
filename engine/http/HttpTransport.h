#pragma once
// Where requests go: libcurl in the game (CurlHttpTransport), a scripted fake in tests.
// Main thread only; nothing happens between polls.

#include <cstddef>
#include <memory>

#include "engine/http/HttpRequest.h"
#include "engine/http/WebRequest.h"

namespace mz {

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // Starts a request; its progress and result appear in the returned object during
    // later polls (never inside this call). A request that cannot start (a malformed
    // address, a scheme other than http or https) is returned already failed.
    virtual std::shared_ptr<WebRequest> Start(const HttpRequest& outgoing) = 0;
    // Moves every transfer along without blocking and fills in what finished.
    virtual void Poll() = 0;
    // Transfers started and neither finished nor abandoned.
    virtual std::size_t ActiveCount() const = 0;
};

}  // namespace mz
