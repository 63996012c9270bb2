/*
 * Records each started request together with the WebRequest handed to the caller, so a test can
 * complete that same object later through Reply or Fail. Nothing is answered by itself. Requests
 * are named by their position in the record, which stays valid because entries are only appended.
 */
#include "tests/support/FakeHttpTransport.h"

#include <gtest/gtest.h>

namespace mz::test {

std::optional<std::string> FakeHttpTransport::Sent::Field(std::string_view key) const {
    if (!outgoing.form) return std::nullopt;
    for (const HttpField& field : *outgoing.form)
        if (field.key == key) return field.value;
    return std::nullopt;
}

std::vector<std::string> FakeHttpTransport::Sent::FieldKeys() const {
    std::vector<std::string> keys;
    if (outgoing.form)
        for (const HttpField& field : *outgoing.form) keys.push_back(field.key);
    return keys;
}

std::shared_ptr<WebRequest> FakeHttpTransport::Start(const HttpRequest& outgoing) {
    auto request = std::make_shared<WebRequest>(outgoing.url);
    sent_.push_back({outgoing, request});
    return request;
}

// Requests whose holder has let go do not count as active, even when they were never answered.
std::size_t FakeHttpTransport::ActiveCount() const {
    return Open().size();
}

// A test that keeps its own copy of a request pointer also counts as a holder, so that request
// stays open until it is answered.
std::vector<std::size_t> FakeHttpTransport::Open() const {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < sent_.size(); ++i)
        // One reference is ours: more means the requester still holds it.
        if (!sent_[i].request->isDone() && sent_[i].request.use_count() > 1) open.push_back(i);
    return open;
}

std::vector<std::size_t> FakeHttpTransport::To(std::string_view part) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < sent_.size(); ++i)
        if (sent_[i].outgoing.url.find(part) != std::string::npos) found.push_back(i);
    return found;
}

void FakeHttpTransport::Reply(std::size_t index, std::string body, int status) {
    // A failed ASSERT only returns from this function; the calling test goes on unless it checks
    // for the failure.
    ASSERT_LT(index, sent_.size());
    sent_[index].request->Succeed(status, std::vector<std::uint8_t>(body.begin(), body.end()));
}

void FakeHttpTransport::Fail(std::size_t index, std::string reason) {
    ASSERT_LT(index, sent_.size());
    sent_[index].request->Fail(std::move(reason));
}

void FakeHttpTransport::ReplyOpen(std::string body) {
    const std::vector<std::size_t> open = Open();
    // Returning here also keeps front() from being called on an empty list.
    ASSERT_EQ(open.size(), 1u) << "expected exactly one open request";
    Reply(open.front(), std::move(body));
}

void FakeHttpTransport::FailOpen(std::string reason) {
    const std::vector<std::size_t> open = Open();
    ASSERT_EQ(open.size(), 1u) << "expected exactly one open request";
    Fail(open.front(), std::move(reason));
}

}  // namespace mz::test
