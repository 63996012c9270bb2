/*
 * Hands each request to the browser and holds the answer until the game polls. Start passes a
 * Transfer's address through the fetch as userData; the browser's callback finds it there and
 * stores the status, error or body. Poll moves that outcome into the WebRequest and drops the
 * entry, so a started request changes only during Poll.
 */
#include "engine/http/FetchHttpTransport.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>

#include "engine/http/Url.h"

namespace mz {

// One request in the browser. The browser's callbacks fill in the outcome; Poll hands
// it to the game's request object.
struct FetchHttpTransport::Transfer {
    // Weak, so that the game's own references decide how long the request lives; Poll takes a
    // failed lock as the sign of abandonment.
    std::weak_ptr<WebRequest> request;
    emscripten_fetch_t* fetch = nullptr;  // null once closed
    std::string method;
    std::string body;  // the browser reads the form from here
    bool finished = false;
    int status = 0;
    std::string error;
    std::vector<std::uint8_t> bytes;
};

namespace {

constexpr const char* kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};

// Writes only to the Transfer and leaves the WebRequest to Poll. A failure with status 404 becomes
// "HTTP 404"; status 0 means no HTTP reply came and becomes "network error".
void Finished(emscripten_fetch_t* fetch, bool succeeded) {
    auto* transfer = static_cast<FetchHttpTransport::Transfer*>(fetch->userData);
    transfer->finished = true;
    transfer->status = fetch->status;
    if (!succeeded) {
        transfer->error = fetch->status != 0 ? "HTTP " + std::to_string(fetch->status) : "network error";
    } else if (fetch->status < 200 || fetch->status > 299) {
        transfer->error = "HTTP " + std::to_string(fetch->status);
    } else if (fetch->numBytes > FetchHttpTransport::kMaxBodyBytes) {
        transfer->error = "reply too large";
    } else {
        const auto* data = reinterpret_cast<const std::uint8_t*>(fetch->data);
        // Copied, because closing the fetch below frees its buffer.
        transfer->bytes.assign(data, data + fetch->numBytes);
    }
    // Poll and the destructor look at this pointer to see whether a handle is left to close, so it
    // is cleared once this function closes it.
    transfer->fetch = nullptr;
    emscripten_fetch_close(fetch);
}

void OnSuccess(emscripten_fetch_t* fetch) {
    Finished(fetch, true);
}
void OnError(emscripten_fetch_t* fetch) {
    Finished(fetch, false);
}

}  // namespace

FetchHttpTransport::FetchHttpTransport() = default;

FetchHttpTransport::~FetchHttpTransport() {
    for (const std::unique_ptr<Transfer>& transfer : transfers_)
        if (transfer->fetch) emscripten_fetch_close(transfer->fetch);
}

std::shared_ptr<WebRequest> FetchHttpTransport::Start(const HttpRequest& outgoing) {
    auto request = std::make_shared<WebRequest>(outgoing.url);
    Url::Parts parts;
    if (!Url::Split(outgoing.url, parts) || (parts.scheme != "http" && parts.scheme != "https")) {
        request->Fail("not an http or https address");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->method = outgoing.form ? "POST" : "GET";
    if (outgoing.form) transfer->body = Url::EncodeForm(*outgoing.form);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The init call zeroed the struct, so copying at most size - 1 characters keeps the
    // terminator.
    std::strncpy(attr.requestMethod, transfer->method.c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    // The Transfer lives on the heap, so this address stays valid when transfers_ grows and moves
    // its pointers.
    attr.userData = transfer.get();
    if (outgoing.form) {
        attr.requestHeaders = kFormHeaders;
        attr.requestData = transfer->body.data();
        attr.requestDataSize = transfer->body.size();
    }
    transfer->fetch = emscripten_fetch(&attr, outgoing.url.c_str());
    if (!transfer->fetch && !transfer->finished) {
        request->Fail("cannot create a transfer");
        return request;
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

void FetchHttpTransport::Poll() {
    for (std::size_t i = 0; i < transfers_.size();) {
        Transfer& transfer = *transfers_[i];
        const std::shared_ptr<WebRequest> request = transfer.request.lock();
        if (!request || transfer.finished) {
            if (!request && transfer.fetch) emscripten_fetch_close(transfer.fetch);  // abandoned: cancel it
            if (request) {
                if (transfer.error.empty()) {
                    request->SetProgress(1.0f, 1.0f);
                    request->Succeed(transfer.status, std::move(transfer.bytes));
                } else {
                    request->Fail(transfer.error, transfer.status);
                }
            }
            // The next entry slides into slot i, so i is not advanced after an erase.
            transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

std::size_t FetchHttpTransport::ActiveCount() const {
    return transfers_.size();
}

}  // namespace mz
