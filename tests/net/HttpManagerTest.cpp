/*
 * Drives HttpManager frame by frame against a scripted transport, so that replies, failures and
 * time-outs happen exactly when a test says so. A direct request reaches the transport at once, a
 * queued image request only in a later step; answers given through the transport wait until the
 * next Step, which runs the callbacks. The transport numbers requests in the order they were sent,
 * retries included, and the tests address them by that number. Most outcomes are gathered in one
 * list of short texts, which shows order, result type and text together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "net/HttpManager.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using test::FakeHttpTransport;
using Result = HttpManager::HttpRequestResult;
using Type = HttpManager::HttpRequestResultType;

// A stepped world with a scripted transport and the manager made in it.
class HttpManagerTest : public test::WorldFixture {
protected:
    // Declared before the manager because members are initialised in order of declaration: the
    // scripted transport has to be in place when Instance() is called.
    test::HttpTransportScope<FakeHttpTransport> http;
    HttpManager* manager = HttpManager::Instance();
    std::vector<std::string> delivered;  // "<tag>:<type>:<text>" in delivery order

    // Makes a callback that notes its result under the given tag. The tag is copied into the
    // callback, which outlives this call. In the noted text 0 is a delivered reply, 1 a failed
    // transfer and 2 a time-out, so "a:2:" means that request a timed out without text.
    HttpManager::HttpRequestCallback Record(std::string tag) {
        return [this, tag](const Result& r) {
            delivered.push_back(tag + ":" + std::to_string(static_cast<int>(r.resultType)) + ":" + r.text);
        };
    }
};

// The names z, a, m are in no sorted order, so a container that sorts its keys would be noticed.
// The value "2&3" holds a separator of the form encoding and must arrive as one value, and the
// empty value must not drop its field.
TEST_F(HttpManagerTest, FormPostSendsTheFieldsInListOrderAndNoListIsAGet) {
    manager->SendRequest("https://s.example/a.php", Record("post"), 5.0f,
                         std::vector<HttpManager::HttpRequestParam>{{"z", "1"}, {"a", "2&3"}, {"m", ""}});
    manager->SendRequest("https://s.example/b.php", Record("get"), 5.0f, std::nullopt);
    ASSERT_EQ(http->SentCount(), 2u);
    EXPECT_EQ(http->sent()[0].FieldKeys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(http->sent()[0].Field("a"), "2&3");
    EXPECT_FALSE(http->sent()[1].IsPost());
}

// The second request is answered first and delivered first: callbacks follow the arrival of the
// replies, not the order of sending.
TEST_F(HttpManagerTest, RepliesReachTheirCallbacksInsideTheStepAfterTheyArrive) {
    manager->SendRequest("https://s.example/a", Record("a"), 5.0f);
    manager->SendRequest("https://s.example/b", Record("b"), 5.0f);
    http->Reply(1, "second");
    EXPECT_TRUE(delivered.empty()) << "nothing is delivered outside the step";
    Step();
    EXPECT_EQ(delivered, (std::vector<std::string>{"b:0:second"}));
    http->Fail(0, "Connection refused");
    Step();
    EXPECT_EQ(delivered.back(), "a:1:Connection refused");
    EXPECT_EQ(manager->RunningCount(), 0u);
}

// An empty body counts as a failed attempt and is repeated without telling the caller, who gets a
// single result at the end. The round trip is then -1, as no single attempt stands for the whole.
TEST_F(HttpManagerTest, EmptyBodyFourTimesThenTextGivesOneOkWithoutRoundtrip) {
    std::vector<Result> results;
    manager->SendRequest(
        "https://s.example/a", [&](const Result& r) { results.push_back(r); }, 10.0f);
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Each retry is a new request to the transport, so the newest one is the last in its list.
        http->Reply(http->SentCount() - 1, "");
        Step();
    }
    ASSERT_EQ(http->SentCount(), 5u) << "each empty body starts the next attempt";
    http->Reply(4, "text");
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].resultType, Type::Ok);
    EXPECT_EQ(results[0].text, "text");
    EXPECT_EQ(results[0].roundtripTime, -1.0f);
}

// Five attempts are the limit. The fifth empty body is taken as the answer, so the caller is
// called back even when the server has nothing to say.
TEST_F(HttpManagerTest, FifthEmptyBodyIsDeliveredAsOkWithEmptyText) {
    manager->SendRequest("https://s.example/a", Record("a"), 10.0f);
    for (int attempt = 0; attempt < 5; ++attempt) {
        http->Reply(http->SentCount() - 1, "");
        Step();
    }
    EXPECT_EQ(http->SentCount(), 5u);
    EXPECT_EQ(delivered, (std::vector<std::string>{"a:0:"}));
}

// The retry goes on with the time the first attempt left over: 8 s are used, so about 2 s remain
// of the 10. If each attempt got its own 10 s, nothing would have been delivered at the end.
TEST_F(HttpManagerTest, AttemptsShareOneTimeOut) {
    manager->SendRequest("https://s.example/a", Record("a"), 10.0f);
    Step(8 * 64);  // 8 s
    http->Reply(0, "");
    Step();
    ASSERT_EQ(http->SentCount(), 2u);
    Step(2 * 64);
    EXPECT_TRUE(delivered.empty()) << "exactly 10 s is still within the time-out";
    Step(1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"a:2:"}));
}

// 32 frames are half a second; the bound of 0.4 leaves room for how the first and last frames are
// counted.
TEST_F(HttpManagerTest, FirstAttemptMeasuresTheRoundtrip) {
    std::vector<Result> results;
    manager->SendRequest(
        "https://s.example/a", [&](const Result& r) { results.push_back(r); }, 10.0f);
    Step(32);
    http->Reply(0, "ok");
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_GT(results[0].roundtripTime, 0.4f);
    ASSERT_NE(results[0].rawData, nullptr);
    EXPECT_EQ(std::string(results[0].rawData->begin(), results[0].rawData->end()), "ok");
}

// Two limits hold together: one start per frame and two queued requests running. Requests 1 and 2
// therefore leave in the first and second step, and the third waits until one of them has gone.
TEST_F(HttpManagerTest, QueuedImagesRunTwoAtATimeAndStartOnePerFrame) {
    manager->QueueRequestTexture("https://p.example/1", Record("1"), 10.0f);
    manager->QueueRequestTexture("https://p.example/2", Record("2"), 10.0f);
    const std::int64_t third = manager->QueueRequestTexture("https://p.example/3", Record("3"), 10.0f);
    EXPECT_EQ(third, 3);
    EXPECT_EQ(http->SentCount(), 0u) << "queued requests start in a later step";
    Step();
    EXPECT_EQ(http->SentCount(), 1u);
    Step();
    EXPECT_EQ(http->SentCount(), 2u);
    Step(3);
    EXPECT_EQ(http->SentCount(), 2u) << "never more than two queued requests at once";
    http->Fail(0, "gone");
    // The slot is counted before the finished request is taken out of the list, so the third
    // starts one frame after the failure is handled.
    Step();
    EXPECT_EQ(http->SentCount(), 2u) << "the finished one still counts in the frame it leaves";
    Step();
    EXPECT_EQ(http->SentCount(), 3u);
}

// After removal the owner may be gone, so a late failure must not reach its callback. The third
// request leaving shows that the removed one no longer takes up a slot.
TEST_F(HttpManagerTest, RemovedRunningRequestNeverCallsBackAndFreesItsSlot) {
    const std::int64_t first = manager->QueueRequestTexture("https://p.example/1", Record("1"), 10.0f);
    manager->QueueRequestTexture("https://p.example/2", Record("2"), 10.0f);
    manager->QueueRequestTexture("https://p.example/3", Record("3"), 10.0f);
    Step(2);
    manager->RemoveQueueItem(first);
    EXPECT_EQ(http->Open().size(), 1u) << "the transfer is let go";
    http->Fail(0, "late");
    Step(2);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(http->SentCount(), 3u);
}

// An exception from one callback must neither end the pass nor leave its request in the list,
// where the next step would deliver it again. The error is logged, and the address's query is kept
// out of the log.
TEST_F(HttpManagerTest, ThrowingCallbackIsContainedAndItsReplyHandledOnce) {
    test::LogCapture log;
    int throwingCalls = 0;
    manager->SendRequest(
        "https://s.example/throws?sid=SECRET",
        [&](const Result&) {
            ++throwingCalls;
            throw std::runtime_error("handler broke");
        },
        5.0f);
    manager->SendRequest("https://s.example/next", Record("next"), 5.0f);
    http->Reply(0, "one");
    http->Reply(1, "two");
    // Three steps rather than one, so that a reply handled again in a later frame would show in
    // the count.
    Step(3);
    EXPECT_EQ(throwingCalls, 1) << "a reply must never be handled twice";
    EXPECT_EQ(delivered, (std::vector<std::string>{"next:0:two"})) << "the rest of the pass still runs";
    EXPECT_TRUE(log.Mentions("handler broke"));
    EXPECT_FALSE(log.Mentions("SECRET"));
}

// The list of running requests may grow while it is being walked. The new request is reached in
// the same pass, which its negative time-out makes visible.
TEST_F(HttpManagerTest, RequestStartedByACallbackIsVisitedInTheSamePass) {
    manager->SendRequest(
        "https://s.example/a",
        [&](const Result&) {
            delivered.push_back("a");
            // Below zero at once: it times out in the pass that visits it.
            manager->SendRequest("https://s.example/b", Record("b"), -1.0f);
        },
        5.0f);
    http->Reply(0, "x");
    Step();
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b:2:"}));
}

// The queued request stands before a in the list, so removing it from a's callback moves the later
// entries forward by one. A pass that kept its old position would step over b and leave its reply
// undelivered.
TEST_F(HttpManagerTest, CallbackRemovingAnEarlierRequestSkipsNoOther) {
    const std::int64_t queued = manager->QueueRequestTexture("https://p.example/q", Record("q"), 10.0f);
    Step();  // the queued one runs first in the list
    manager->SendRequest(
        "https://s.example/a",
        [&](const Result&) {
            delivered.push_back("a");
            manager->RemoveQueueItem(queued);
        },
        5.0f);
    manager->SendRequest("https://s.example/b", Record("b"), 5.0f);
    // Number 0 is the queued image request, which started in the step above; a and b are 1 and 2.
    http->Reply(1, "1");
    http->Reply(2, "2");
    Step();
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b:0:2"}));
}

// Both transfers are let go as well as their callbacks, so a late reply finds nobody to call.
TEST_F(HttpManagerTest, CleanUpForgetsEveryRunningRequest) {
    manager->SendRequest("https://s.example/a", Record("a"), 5.0f);
    manager->SendRequest("https://s.example/b", Record("b"), 5.0f);
    manager->CleanUp();
    http->Reply(0, "late");
    Step(2);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(http->Open().empty());
}

TEST_F(HttpManagerTest, ImageRequestDecodesThePictureOrFailsWithAWarning) {
    // A 1 x 1 opaque red PNG.
    static const unsigned char kPng[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
        0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
        0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    test::LogCapture log;
    std::vector<Result> results;
    manager->SendRequestTexture(
        "https://p.example/me.png", [&](const Result& r) { results.push_back(r); }, 5.0f);
    manager->SendRequestTexture(
        "https://p.example/bad.png", [&](const Result& r) { results.push_back(r); }, 5.0f);
    // The length is passed explicitly because the picture contains zero bytes; built from the
    // pointer alone, the string would end at the first of them.
    http->Reply(0, std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
    http->Reply(1, "<html>not a picture</html>");
    Step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].resultType, Type::Ok);
    ASSERT_NE(results[0].texture, nullptr);
    EXPECT_EQ(results[0].texture->width(), 1);
    EXPECT_EQ(results[0].texture->GetPixel(0, 0).r, 255);
    // The transfer itself succeeded, but bytes that do not decode turn the result into an Error
    // without a texture. The warning names the address, so the bad picture can be found.
    EXPECT_EQ(results[1].resultType, Type::Error);
    EXPECT_EQ(results[1].texture, nullptr);
    EXPECT_TRUE(log.Mentions("bad.png"));
}

// The address up to the question mark is enough to follow a request. The session id in the query,
// the posted fields and the reply's text must stay out even with debug lines on.
TEST_F(HttpManagerTest, DebugLogShowsAddressesWithoutTheirQuery) {
    test::LogCapture log(test::LogCapture::DebugLines::On);
    manager->SendRequest("https://s.example/actions.php?sid=S3SS10N&gd_sid=4", Record("a"), 5.0f,
                         std::vector<HttpManager::HttpRequestParam>{{"device_hash", "D3V1CE"}});
    http->Reply(0, "{\"reply\":\"R3PLY\"}");
    Step();
    EXPECT_TRUE(log.Mentions("https://s.example/actions.php"));
    for (const char* secret : {"S3SS10N", "D3V1CE", "R3PLY"}) EXPECT_FALSE(log.Mentions(secret)) << secret;
}

}  // namespace
}  // namespace mz
