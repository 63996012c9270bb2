#pragma once
// A scripted HTTP transport: every started request is recorded with what it sent, and
// the test answers it (Reply, Fail) when it likes. HttpTransportScope installs a
// transport for its lifetime and puts the previous one back.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/http/Http.h"
#include "engine/http/HttpTransport.h"

namespace mz::test {

class FakeHttpTransport : public HttpTransport {
public:
    struct Sent {
        HttpRequest outgoing;
        std::shared_ptr<WebRequest> request;

        // The value of the first form field with that key; nullopt when there is none.
        std::optional<std::string> Field(std::string_view key) const;
        std::vector<std::string> FieldKeys() const;
        bool IsPost() const { return outgoing.form.has_value(); }
    };

    std::shared_ptr<WebRequest> Start(const HttpRequest& outgoing) override;
    void Poll() override {}
    std::size_t ActiveCount() const override;

    // Every request started, in start order.
    const std::vector<Sent>& sent() const { return sent_; }
    std::size_t SentCount() const { return sent_.size(); }
    const Sent& Last() const { return sent_.back(); }
    // Requests not answered yet whose holder still waits for them, in start order.
    std::vector<std::size_t> Open() const;
    // Requests whose address contains `part`, in start order.
    std::vector<std::size_t> To(std::string_view part) const;

    void Reply(std::size_t index, std::string body, int status = 200);
    void Fail(std::size_t index, std::string reason);
    // Answers the only open request; fails the test when there is not exactly one.
    void ReplyOpen(std::string body);
    void FailOpen(std::string reason);

private:
    std::vector<Sent> sent_;
};

template <class T>
class HttpTransportScope {
public:
    HttpTransportScope() : transport_(new T()), previous_(Http::Use(std::unique_ptr<HttpTransport>(transport_))) {}
    ~HttpTransportScope() { Http::Use(std::move(previous_)); }
    HttpTransportScope(const HttpTransportScope&) = delete;
    HttpTransportScope& operator=(const HttpTransportScope&) = delete;

    T& operator*() const { return *transport_; }
    T* operator->() const { return transport_; }

private:
    T* transport_;
    std::unique_ptr<HttpTransport> previous_;
};

}  // namespace mz::test
