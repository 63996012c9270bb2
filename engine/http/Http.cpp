/*
 * Keeps the process's one transport in a function-local static, which Transport fills on demand,
 * Use swaps and Poll reads without filling.
 */
#include "engine/http/Http.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include "engine/http/FetchHttpTransport.h"
#else
#include "engine/http/CurlHttpTransport.h"
#endif

namespace mz {
namespace {

std::unique_ptr<HttpTransport>& current() {
    static std::unique_ptr<HttpTransport> transport;
    return transport;
}

}  // namespace

HttpTransport& Http::Transport() {
    std::unique_ptr<HttpTransport>& transport = current();
#ifdef __EMSCRIPTEN__
    if (!transport) transport = std::make_unique<FetchHttpTransport>();
#else
    if (!transport) transport = std::make_unique<CurlHttpTransport>();
#endif
    return *transport;
}

std::unique_ptr<HttpTransport> Http::Use(std::unique_ptr<HttpTransport> transport) {
    std::unique_ptr<HttpTransport> previous = std::move(current());
    // A null argument leaves the slot empty, which is what makes the next Transport call build the
    // default again.
    current() = std::move(transport);
    return previous;
}

void Http::Poll() {
    if (HttpTransport* transport = current().get()) transport->Poll();
}

}  // namespace mz
