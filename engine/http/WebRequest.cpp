/*
 * Records what a transport reports: Succeed and Fail both mark the request done, and each clears
 * the field that belongs to the other outcome.
 */
#include "engine/http/WebRequest.h"

#include <algorithm>

namespace mz {
namespace {

float Fraction(float value) {
    // Written so that NaN also ends up at 0.
    if (!(value > 0.0f)) return 0.0f;
    return std::min(value, 1.0f);
}

}  // namespace

void WebRequest::SetProgress(float upload, float download) {
    upload_ = Fraction(upload);
    download_ = Fraction(download);
}

void WebRequest::Succeed(int status, std::vector<std::uint8_t> body) {
    done_ = true;
    status_ = status;
    error_.clear();
    bytes_ = std::move(body);
    upload_ = 1.0f;
    download_ = 1.0f;
}

void WebRequest::Fail(std::string reason, int status) {
    done_ = true;
    status_ = status;
    // Holders recognise success by an empty error, so a failure must carry some text.
    error_ = reason.empty() ? std::string("request failed") : std::move(reason);
    bytes_.clear();
}

}  // namespace mz
