#pragma once
// The process's HTTP transport: libcurl by default (the browser's fetch in the browser build), made on first use; tests
// install their own. The frame loop polls it once per frame, before the world steps, so that a reply that arrived is
// seen by the frame's update phase. Main thread only.

#include <memory>

#include "engine/http/HttpTransport.h"

namespace mz {

class Http {
public:
    Http() = delete;

    static HttpTransport& Transport();
    // Installs `transport` (null: the libcurl one again, made on next use) and returns
    // the previous one (null when none had been made).
    static std::unique_ptr<HttpTransport> Use(std::unique_ptr<HttpTransport> transport);
    // One poll of the transport; does nothing while none has been made.
    static void Poll();
};

}  // namespace mz
