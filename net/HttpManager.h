#pragma once
// Runs every HTTP request of the game without threads: a request starts on the engine's
// transport (Http::Transport) and is polled once per frame in this component's Update
// until it is done, fails or runs out of time; its callback then runs inside that step.
// Form posts carry the game-server traffic; image downloads wait in a small queue so
// that at most two of them run at once. A reply with an empty body is taken for a failed
// transfer and started again, up to MAX_TRIES attempts within the one time-out.
//
// A finished request leaves the running list before its callback runs, and a callback
// that throws is logged and contained, so no reply is ever handled twice and the other
// requests of the pass still run.
//
// Addresses are logged without their query (an actions address carries the session
// id); field values and replies are never logged. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/http/WebRequest.h"
#include "foundation/SafeDestroyScript.h"

namespace mz {

class Texture;

class HttpManager : public SafeDestroyScript {
public:
    struct HttpRequestParam {
        std::string key;
        std::string val;
    };

    enum class HttpRequestResultType { Ok = 0, Error = 1, Timeout = 2 };

    struct HttpRequestResult {
        HttpRequestResultType resultType = HttpRequestResultType::Ok;
        std::string text;                                          // empty unless set
        std::shared_ptr<const std::vector<std::uint8_t>> rawData;  // the body, or null
        std::shared_ptr<Texture> texture;                          // the downloaded image, or null
        float roundtripTime = -1.0f;                               // s; -1 unless measured
    };

    using HttpRequestCallback = std::function<void(const HttpRequestResult&)>;
    using Params = std::optional<std::vector<HttpRequestParam>>;

    // A queued image request waiting for its turn.
    struct HttpQueueItem {
        std::int64_t id = 0;
        std::string url;
        HttpRequestCallback callback;
        float timeout = 0.0f;  // s
        Params requestParams;
        bool isTexture = false;
    };

    // A running request.
    struct HttpRequestInfo {
        static constexpr int MAX_TRIES = 5;
        bool isTexture = false;
        HttpRequestCallback callback;
        std::shared_ptr<WebRequest> www;  // the transfer of the current attempt
        std::string url;
        Params requestParams;
        float timeLeft = 0.0f;   // s of game-clock frame time, shared by all attempts
        float startTime = 0.0f;  // real time since start-up when the current attempt began
        int triesLeft = MAX_TRIES;
        std::int64_t queueId = 0;  // 0 for a request started directly

        // Starts the next attempt.
        void Init();
    };

    // How many requests from the waiting queue may run at once.
    static constexpr int MAX_QUEUE_REQUESTS = 2;

    // The manager on its own object "HttpManager" in the current scene, made on first use.
    static HttpManager* Instance();
    static bool Exists();

    // A form post of the fields in list order, or a GET when there is no list; at once.
    void SendRequest(const std::string& url, HttpRequestCallback callback, float timeout, Params requestParams);
    void SendRequest(const std::string& url, HttpRequestCallback callback, float timeout);
    void SendRequestTexture(const std::string& url, HttpRequestCallback callback, float timeout);
    void SendRequest(const std::string& url, HttpRequestCallback callback, float timeout, Params requestParams,
                     bool isTexture);
    // An image GET that waits its turn; returns its queue id (the first is 1).
    std::int64_t QueueRequestTexture(const std::string& url, HttpRequestCallback callback, float timeout);
    // Forgets the waiting and the running request of that id; its callback never runs.
    void RemoveQueueItem(std::int64_t queueId);
    // Forgets every running request without running a callback.
    void CleanUp();

    // Running requests, in start order; waiting queued ones.
    std::size_t RunningCount() const { return requests.size(); }
    std::size_t QueuedCount() const { return queue.size(); }

protected:
    void Update() override;

private:
    void RemoveRunningAt(std::size_t index);
    static void RunCallback(const HttpRequestCallback& callback, const HttpRequestResult& result,
                            const std::string& url);

    std::int64_t highestQueueId = 1;
    std::vector<HttpQueueItem> queue;
    std::vector<HttpRequestInfo> requests;
    // Index of the request the step is visiting, so removals made by callbacks keep the
    // pass on the right entry; npos outside the step.
    std::size_t passIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace mz
