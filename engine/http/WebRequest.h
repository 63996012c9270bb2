#pragma once
// One transfer as the game sees it: started by a transport, read by polling. The
// transport fills it in during its Poll (main thread); the holder reads it afterwards.
//
// Dropping the last reference abandons the transfer: the transport cancels it at its
// next poll and nothing of it is reported later.

#include <cstdint>
#include <string>
#include <vector>

namespace mz {

class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty when the transfer succeeded with a 2xx reply; else why it failed ("HTTP 500",
    // the transport's text for a network error). Never carries the reply body.
    const std::string& error() const { return error_; }
    // The HTTP status of the reply, 0 when none arrived.
    int statusCode() const { return status_; }
    // The reply body (empty after a failure).
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    // Fractions in [0, 1]; 0 while the size is unknown.
    float uploadProgress() const { return upload_; }
    float downloadProgress() const { return download_; }

    // --- for transports ---
    void SetProgress(float upload, float download);
    void Succeed(int status, std::vector<std::uint8_t> body);
    // An empty reason becomes "request failed".
    void Fail(std::string reason, int status = 0);

private:
    std::string url_;
    bool done_ = false;
    std::string error_;
    int status_ = 0;
    std::vector<std::uint8_t> bytes_;
    float upload_ = 0.0f;
    float download_ = 0.0f;
};

}  // namespace mz
