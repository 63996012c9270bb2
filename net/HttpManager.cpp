/*
 * Keeps a list of running transfers that Update polls, turning each ended one into a result for
 * its callback. Direct requests join that list at once, while queued images wait in a second list
 * and move over at the end of a pass. Both routes fill an HttpRequestInfo and call Init, which
 * also starts the retries. Callbacks may start, remove or clear requests in the middle of a pass,
 * so the pass index is a member that the removing methods adjust.
 */
#include "net/HttpManager.h"

#include <exception>
#include <span>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/http/Http.h"
#include "engine/http/ImageDecoder.h"
#include "engine/http/Url.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

Ref<HttpManager> instance;

// Must equal the initial value of passIndex_ in the header, since both mean that no pass is
// running.
constexpr std::size_t kNoPass = static_cast<std::size_t>(-1);

}  // namespace

HttpManager* HttpManager::Instance() {
    if (!instance) {
        GameObject* go = GameObject::Create("HttpManager");
        instance = go->AddComponent<HttpManager>();
    }
    return instance.Get();
}

bool HttpManager::Exists() {
    return static_cast<bool>(instance);
}

// Needs url and requestParams filled in beforehand. It leaves timeLeft alone, so a retry inherits
// whatever time the earlier attempts left over.
void HttpManager::HttpRequestInfo::Init() {
    HttpRequest outgoing;
    outgoing.url = url;
    // A list that is present but empty still sets the form; only nullopt leaves it unset.
    if (requestParams) {
        std::vector<HttpField> form;
        form.reserve(requestParams->size());
        for (const HttpRequestParam& p : *requestParams) form.push_back({p.key, p.val});
        outgoing.form = std::move(form);
    }
    www = Http::Transport().Start(outgoing);
    // Field values carry the auth token and the device id: only the address is logged.
    Utils::DebugLog("Request started: " + Url::ForLog(url));
    --triesLeft;
    startTime = Time::realtimeSinceStartup();
}

void HttpManager::SendRequest(const std::string& url, HttpRequestCallback callback, float timeout,
                              Params requestParams) {
    SendRequest(url, std::move(callback), timeout, std::move(requestParams), false);
}

void HttpManager::SendRequest(const std::string& url, HttpRequestCallback callback, float timeout) {
    SendRequest(url, std::move(callback), timeout, std::nullopt, false);
}

void HttpManager::SendRequestTexture(const std::string& url, HttpRequestCallback callback, float timeout) {
    SendRequest(url, std::move(callback), timeout, std::nullopt, true);
}

void HttpManager::SendRequest(const std::string& url, HttpRequestCallback callback, float timeout, Params requestParams,
                              bool isTexture) {
    HttpRequestInfo info;
    info.isTexture = isTexture;
    info.callback = std::move(callback);
    info.url = url;
    info.requestParams = std::move(requestParams);
    info.timeLeft = timeout;
    info.queueId = 0;
    info.Init();
    // Appending may reallocate the vector, so a reference into requests does not survive a
    // callback that starts a request.
    requests.push_back(std::move(info));
}

std::int64_t HttpManager::QueueRequestTexture(const std::string& url, HttpRequestCallback callback, float timeout) {
    HttpQueueItem item;
    // Ids count up from 1 and are not reused, which leaves 0 free to mark direct requests.
    item.id = highestQueueId++;
    item.url = url;
    item.callback = std::move(callback);
    item.timeout = timeout;
    item.isTexture = true;
    queue.push_back(std::move(item));
    return queue.back().id;
}

// Expects an id from QueueRequestTexture. The request is either still waiting or already running,
// so both lists are searched.
void HttpManager::RemoveQueueItem(std::int64_t queueId) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->id == queueId) {
            queue.erase(it);
            break;
        }
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].queueId == queueId) {
            // Dropping the transfer lets the transport cancel it; nothing of it comes back.
            RemoveRunningAt(i);
            break;
        }
    }
}

void HttpManager::CleanUp() {
    requests.clear();
    // During a pass the list is now empty, so the pass resumes at 0 and still visits requests the
    // callback adds afterwards.
    if (passIndex_ != kNoPass) passIndex_ = 0;
}

void HttpManager::RemoveRunningAt(std::size_t index) {
    requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(index));
    // Keeps the pass on the entry it was about to visit.
    if (passIndex_ != kNoPass && index < passIndex_) --passIndex_;
}

void HttpManager::RunCallback(const HttpRequestCallback& callback, const HttpRequestResult& result,
                              const std::string& url) {
    if (!callback) return;
    try {
        callback(result);
    } catch (const std::exception& e) {
        Log::Warning("http: the reply handler of a request to " + Url::ForLog(url) + " failed: " + e.what());
    } catch (...) {
        Log::Warning("http: the reply handler of a request to " + Url::ForLog(url) + " failed");
    }
}

void HttpManager::Update() {
    const float delta = Time::deltaTime();
    int queuedRunning = 0;
    // By index: requests that callbacks start are appended and visited in this same pass;
    // RemoveRunningAt keeps passIndex_ right when a callback removes others.
    for (passIndex_ = 0; passIndex_ < requests.size();) {
        HttpRequestInfo& request = requests[passIndex_];
        if (request.queueId > 0) ++queuedRunning;
        HttpRequestResult result;
        const WebRequest& www = *request.www;
        // Completion is checked before the clock, so a reply that is ready in the frame where time
        // would run out still counts.
        if (!www.isDone()) {
            request.timeLeft -= delta;
            if (request.timeLeft >= 0.0f) {
                ++passIndex_;
                continue;
            }
            Utils::DebugLog("Request TIMED OUT (ul progress: %.2f, dl progress: %.2f)", www.uploadProgress(),
                            www.downloadProgress());
            result.resultType = HttpRequestResultType::Timeout;
        } else if (!www.error().empty()) {
            // A reported error ends the request at once; only empty bodies are retried.
            result.resultType = HttpRequestResultType::Error;
            result.text = www.error();
            // The cause may carry what the request sent: the caller logs it with the secrets cut out.
            Utils::DebugLog("[%s] Request done; ERROR", Url::ForLog(request.url));
        } else if (www.bytes().empty() && request.triesLeft >= 1) {
            // An empty body counts as a failed transfer: try again within the same time-out.
            request.Init();
            // Init has replaced the transfer, so the www reference must not be used from here on.
            Utils::DebugLog("[%s] Request returned ZERO size; RETRYING", Url::ForLog(request.url));
            ++passIndex_;
            continue;
        } else {
            // An empty body also arrives here once triesLeft is 0, after the fifth attempt; a
            // plain request then reports Ok with no data.
            result.resultType = HttpRequestResultType::Ok;
            if (request.isTexture) {
                std::string why;
                result.texture =
                    ImageDecoder::Decode(std::span<const std::uint8_t>(www.bytes()), Url::ForLog(request.url), why);
                if (!result.texture) {
                    Log::Warning("http: the picture from " + Url::ForLog(request.url) + " is not shown: " + why);
                    result.resultType = HttpRequestResultType::Error;
                    result.text = why;
                }
            } else {
                result.text = www.text();
                result.rawData = std::make_shared<const std::vector<std::uint8_t>>(www.bytes());
            }
            Utils::DebugLog("[%s] Request done; OK", Url::ForLog(request.url));
        }
        // Measured only when the first attempt settled the request: Init takes triesLeft from 5 to
        // 4, and 4 + 1 equals MAX_TRIES. After one retry it is 3 + 1, so the time stays -1.
        if (result.resultType != HttpRequestResultType::Timeout && request.triesLeft + 1 == HttpRequestInfo::MAX_TRIES)
            result.roundtripTime = Time::realtimeSinceStartup() - request.startTime;
        // Out of the list first: whatever the callback does, this reply is handled once.
        HttpRequestCallback callback = std::move(request.callback);
        const std::string url = request.url;
        // The request reference is invalid after this, hence the local callback and url.
        // passIndex_ is not advanced, because the next entry has slid into this place.
        RemoveRunningAt(passIndex_);
        RunCallback(callback, result, url);
    }
    passIndex_ = kNoPass;

    // At most one waiting image request starts per frame.
    if (queuedRunning < MAX_QUEUE_REQUESTS && !queue.empty()) {
        HttpQueueItem item = std::move(queue.front());
        queue.erase(queue.begin());
        HttpRequestInfo info;
        info.isTexture = item.isTexture;
        info.callback = std::move(item.callback);
        info.url = std::move(item.url);
        info.requestParams = std::move(item.requestParams);
        info.timeLeft = item.timeout;
        info.queueId = item.id;
        info.Init();
        requests.push_back(std::move(info));
    }
}

}  // namespace mz
