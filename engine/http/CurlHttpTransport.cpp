#include "engine/http/CurlHttpTransport.h"

#include <curl/curl.h>

#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/SharedLibrary.h"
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

// libcurl, opened when the first transport is made: its tree of libraries (TLS, name
// lookup, compression) is a good part of the start-up's dynamic linking, and no first
// frame needs it. Its functions are the library's own, looked up by name.
struct CurlLibrary {
    bool ok = false;
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

const CurlLibrary& Curl() {
    static const CurlLibrary library = [] {
        CurlLibrary l;
        SharedLibrary curl("libcurl.so.4");
        if (!curl.IsOpen()) {
            Log::Error("http: libcurl cannot be loaded (" + curl.Error() + "); requests will fail");
            return l;
        }
        curl.Find(l.globalInit, "curl_global_init");
        curl.Find(l.multiInit, "curl_multi_init");
        curl.Find(l.multiCleanup, "curl_multi_cleanup");
        curl.Find(l.multiAdd, "curl_multi_add_handle");
        curl.Find(l.multiRemove, "curl_multi_remove_handle");
        curl.Find(l.multiPerform, "curl_multi_perform");
        curl.Find(l.multiInfoRead, "curl_multi_info_read");
        curl.Find(l.multiPoll, "curl_multi_poll");
        curl.Find(l.easyInit, "curl_easy_init");
        curl.Find(l.easyCleanup, "curl_easy_cleanup");
        curl.Find(l.easySetopt, "curl_easy_setopt");
        curl.Find(l.easyGetinfo, "curl_easy_getinfo");
        curl.Find(l.easyStrerror, "curl_easy_strerror");
        if (!curl.AllFound()) {
            Log::Error("http: the libcurl found lacks functions the game uses; requests will fail");
            return l;
        }
        // Once per process, before any handle (the library stays open for good).
        if (l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("http: libcurl did not initialise");
        l.ok = true;
        return l;
    }();
    return library;
}

CURLM* AsMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

struct CurlHttpTransport::Transfer {
    CURL* easy = nullptr;  // null until the transfer begins at a poll
    std::weak_ptr<WebRequest> request;
    std::string url;
    bool post = false;
    bool loopback = false;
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

// libcurl is opened at the first poll that has a transfer to run: a request made during
// a frame goes out at the next frame's poll in any case.
CurlHttpTransport::CurlHttpTransport() = default;

CurlHttpTransport::~CurlHttpTransport() {
    while (!transfers_.empty()) Remove(transfers_.size() - 1);
    if (multi_) Curl().multiCleanup(AsMulti(multi_));
}

void CurlHttpTransport::Open() {
    opened_ = true;
    if (!Curl().ok) return;  // said once when loading; every request fails
    multi_ = Curl().multiInit();
    if (!multi_) Log::Error("http: cannot create a libcurl multi handle; requests will fail");
}

std::shared_ptr<WebRequest> CurlHttpTransport::Start(const HttpRequest& outgoing) {
    auto request = std::make_shared<WebRequest>(outgoing.url);
    Url::Parts parts;
    if (!Url::Split(outgoing.url, parts) || (parts.scheme != "http" && parts.scheme != "https")) {
        request->Fail("not an http or https address");
        return request;
    }
    if (opened_ && !multi_) {
        request->Fail("http is not available");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->url = outgoing.url;
    // This machine's own addresses never go through a proxy (a proxy named in the
    // environment would see the loopback synchronisation and its registration data);
    // other addresses follow the desktop's proxy settings.
    transfer->loopback = IsLoopbackHost(parts.host);
    if (outgoing.form) {
        transfer->post = true;
        transfer->postBody = Url::EncodeForm(*outgoing.form);
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

// A transfer's handle, added to the multi handle; a failure fails its request.
bool CurlHttpTransport::Begin(Transfer& transfer) {
    std::shared_ptr<WebRequest> request = transfer.request.lock();
    if (!request) return false;
    if (!multi_) {
        request->Fail("http is not available");
        return false;
    }
    const auto setopt = Curl().easySetopt;
    CURL* easy = Curl().easyInit();
    if (!easy) {
        request->Fail("cannot create a transfer");
        return false;
    }
    setopt(easy, CURLOPT_URL, transfer.url.c_str());
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_USERAGENT, "MarlopZennik/0.1");
    setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever libcurl can decode
    setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    setopt(easy, CURLOPT_WRITEDATA, &transfer);
    setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (transfer.loopback) setopt(easy, CURLOPT_PROXY, "");
    if (transfer.post) {
        setopt(easy, CURLOPT_POST, 1L);
        setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.postBody.size()));
        setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.c_str());
    } else {
        setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (Curl().multiAdd(AsMulti(multi_), easy) != CURLM_OK) {
        Curl().easyCleanup(easy);
        request->Fail("cannot start the transfer");
        return false;
    }
    transfer.easy = easy;
    return true;
}

void CurlHttpTransport::Poll() {
    // Abandoned requests first: nobody will read them, their connections can go.
    for (std::size_t i = transfers_.size(); i-- > 0;)
        if (transfers_[i]->request.expired()) Remove(i);
    if (transfers_.empty()) return;
    if (!opened_) Open();
    for (std::size_t i = 0; i < transfers_.size();) {
        if (!transfers_[i]->easy && !Begin(*transfers_[i])) {
            Remove(i);
        } else {
            ++i;
        }
    }
    if (transfers_.empty()) return;

    int running = 0;
    Curl().multiPerform(AsMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* message = Curl().multiInfoRead(AsMulti(multi_), &left)) {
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
    Curl().easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        request->Fail("reply too large", static_cast<int>(status));
        return;
    }
    if (curlCode != CURLE_OK) {
        // libcurl's own text names the host at most, never the path or the query.
        std::string reason = transfer.errorText[0] != '\0'
                                 ? std::string(transfer.errorText)
                                 : std::string(Curl().easyStrerror(static_cast<CURLcode>(curlCode)));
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
        if (multi_) Curl().multiRemove(AsMulti(multi_), transfer.easy);
        Curl().easyCleanup(transfer.easy);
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
    // Transfers not begun yet begin at the next poll: nothing to wait for before it.
    if (!multi_ || transfers_.empty()) return;
    bool begun = false;
    for (const auto& transfer : transfers_) begun = begun || transfer->easy != nullptr;
    if (!begun) return;
    Curl().multiPoll(AsMulti(multi_), nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
}

}  // namespace mz
