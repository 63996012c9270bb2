#include "engine/http/Http.h"

#include <utility>

#include "engine/http/CurlHttpTransport.h"

namespace mz {
namespace {

std::unique_ptr<HttpTransport>& current() {
    static std::unique_ptr<HttpTransport> transport;
    return transport;
}

}  // namespace

HttpTransport& Http::Transport() {
    std::unique_ptr<HttpTransport>& transport = current();
    if (!transport) transport = std::make_unique<CurlHttpTransport>();
    return *transport;
}

std::unique_ptr<HttpTransport> Http::Use(std::unique_ptr<HttpTransport> transport) {
    std::unique_ptr<HttpTransport> previous = std::move(current());
    current() = std::move(transport);
    return previous;
}

void Http::Poll() {
    if (HttpTransport* transport = current().get()) transport->Poll();
}

}  // namespace mz
