#pragma once
// Requests on libcurl's multi interface, moved along by Poll without blocking: the game
// polls once per frame from its main thread, so no thread of ours ever runs a transfer.
//
// TLS peer and host verification are on (the system's certificate store). Only http
// and https are spoken, redirects are not followed (a redirect could carry the auth
// token to another host) and a reply body is bounded. A status outside 2xx is a
// failure ("HTTP 500"). Abandoned requests are cancelled at the next poll.
//
// libcurl itself is opened at the first poll with a request to send (its libraries cost
// start-up time no first frame needs); a request begins at the poll after its Start.

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/http/HttpTransport.h"

namespace mz {

class CurlHttpTransport : public HttpTransport {
public:
    // Reply bodies above this fail with "reply too large"; bytes.
    static constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;

    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    std::shared_ptr<WebRequest> Start(const HttpRequest& outgoing) override;
    void Poll() override;
    std::size_t ActiveCount() const override;

    // Sleeps until a transfer has news or maxWait has passed. For tools and tests that
    // wait on the network; the game never blocks.
    void Wait(std::chrono::milliseconds maxWait);

private:
    struct Transfer;

    void Open();
    bool Begin(Transfer& transfer);
    void Finish(Transfer& transfer, int curlCode);
    void Remove(std::size_t index);

    bool opened_ = false;    // libcurl loaded (or found missing) and multi_ made
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace mz
