#include "engine/http/CurlHttpTransport.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "engine/http/Url.h"

namespace mz {
namespace {

// localhost, 127.0.0.0/8 and ::1, as the address's host (lower case, no brackets).
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host.ends_with(".localhost") || host == "::1") return true;
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (const char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("http: libcurl did not initialise");
    });
}

CURLM* AsMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

struct CurlHttpTransport::Transfer {
    CURL* easy = nullptr;
    std::weak_ptr<WebRequest> request;
    std::string postBody;  // curl reads the form from here during the transfer
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (self->body.size() + bytes > kMaxBodyBytes) {
            self->tooLarge = true;
            return 0;  // curl stops the transfer with a write error
        }
        self->body.insert(self->body.end(), data, data + bytes);
        return bytes;
    }

    static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
        auto* self = static_cast<Transfer*>(user);
        if (std::shared_ptr<WebRequest> request = self->request.lock()) {
            const float up = ulTotal > 0 ? static_cast<float>(ulNow) / static_cast<float>(ulTotal) : 0.0f;
            const float down = dlTotal > 0 ? static_cast<float>(dlNow) / static_cast<float>(dlTotal) : 0.0f;
            request->SetProgress(up, down);
        }
        return 0;
    }
};

CurlHttpTransport::CurlHttpTransport() {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("http: cannot create a libcurl multi handle; requests will fail");
}

CurlHttpTransport::~CurlHttpTransport() {
    while (!transfers_.empty()) Remove(transfers_.size() - 1);
    if (multi_) curl_multi_cleanup(AsMulti(multi_));
}

std::shared_ptr<WebRequest> CurlHttpTransport::Start(const HttpRequest& outgoing) {
    auto request = std::make_shared<WebRequest>(outgoing.url);
    Url::Parts parts;
    if (!Url::Split(outgoing.url, parts) || (parts.scheme != "http" && parts.scheme != "https")) {
        request->Fail("not an http or https address");
        return request;
    }
    if (!multi_) {
        request->Fail("http is not available");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->Fail("cannot create a transfer");
        return request;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, outgoing.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "MarlopZennik/0.1");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever libcurl can decode
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // This machine's own addresses never go through a proxy (a proxy named in the
    // environment would see the loopback synchronisation and its registration data);
    // other addresses follow the desktop's proxy settings.
    if (IsLoopbackHost(parts.host)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (outgoing.form) {
        transfer->postBody = Url::EncodeForm(*outgoing.form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(AsMulti(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Fail("cannot start the transfer");
        return request;
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

void CurlHttpTransport::Poll() {
    if (!multi_) return;
    // Abandoned requests first: nobody will read them, their connections can go.
    for (std::size_t i = transfers_.size(); i-- > 0;)
        if (transfers_[i]->request.expired()) Remove(i);
    if (transfers_.empty()) return;

    int running = 0;
    curl_multi_perform(AsMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(AsMulti(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (std::size_t i = 0; i < transfers_.size(); ++i) {
            if (transfers_[i]->easy != message->easy_handle) continue;
            Finish(*transfers_[i], static_cast<int>(message->data.result));
            Remove(i);
            break;
        }
    }
}

void CurlHttpTransport::Finish(Transfer& transfer, int curlCode) {
    std::shared_ptr<WebRequest> request = transfer.request.lock();
    if (!request) return;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        request->Fail("reply too large", static_cast<int>(status));
        return;
    }
    if (curlCode != CURLE_OK) {
        // libcurl's own text names the host at most, never the path or the query.
        std::string reason = transfer.errorText[0] != '\0'
                                 ? std::string(transfer.errorText)
                                 : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        request->Fail(std::move(reason), static_cast<int>(status));
        return;
    }
    if (status < 200 || status >= 300) {
        request->Fail("HTTP " + std::to_string(status), static_cast<int>(status));
        return;
    }
    request->Succeed(static_cast<int>(status), std::move(transfer.body));
}

void CurlHttpTransport::Remove(std::size_t index) {
    Transfer& transfer = *transfers_[index];
    if (transfer.easy) {
        if (multi_) curl_multi_remove_handle(AsMulti(multi_), transfer.easy);
        curl_easy_cleanup(transfer.easy);
    }
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t CurlHttpTransport::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& transfer : transfers_)
        if (!transfer->request.expired()) ++count;
    return count;
}

void CurlHttpTransport::Wait(std::chrono::milliseconds maxWait) {
    if (!multi_ || transfers_.empty()) return;
    curl_multi_poll(AsMulti(multi_), nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
}

}  // namespace mz
