#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/http/CurlHttpTransport.h"
#include "tests/support/LoopbackServer.h"

namespace mz {
namespace {

using namespace std::chrono_literals;

// Polls until the request is done or five seconds have passed.
bool WaitDone(CurlHttpTransport& http, const WebRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        http.Poll();
        http.Wait(20ms);
    }
    return request.isDone();
}

class CurlHttpTransportTest : public testing::Test {
protected:
    test::LoopbackServer server;
    CurlHttpTransport http;
    std::atomic<int> handled{0};

    void SetUp() override {
        auto& s = server.server();
        s.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            ++handled;
            std::string echo;
            for (const auto& [key, value] : req.params) echo += key + "=" + value + "\n";
            res.set_content(req.body + "\n" + echo, "text/plain");
        });
        s.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
            ++handled;
            res.set_content("plain text", "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server broke", "text/plain");
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://127.0.0.1:1/elsewhere");
        });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(CurlHttpTransport::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(300ms);
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }

    std::shared_ptr<WebRequest> Get(const std::string& path) {
        return http.Start({server.BaseUrl() + path, std::nullopt});
    }
};

TEST_F(CurlHttpTransportTest, FormPostArrivesUrlEncodedInFieldOrder) {
    const auto request = http.Start({server.BaseUrl() + "form", std::vector<HttpField>{
                                                                    {"history", R"([{"id":2}])"},
                                                                    {"hash", "a+b c&d=e"},
                                                                    {"empty", ""},
                                                                }});
    ASSERT_TRUE(WaitDone(http, *request));
    ASSERT_EQ(request->error(), "");
    EXPECT_EQ(request->statusCode(), 200);
    const std::string text = request->text();
    EXPECT_EQ(text.substr(0, text.find('\n')), "history=%5B%7B%22id%22%3A2%7D%5D&hash=a%2Bb%20c%26d%3De&empty=");
    EXPECT_NE(text.find("hash=a+b c&d=e\n"), std::string::npos) << "the server decodes the same values";
}

TEST_F(CurlHttpTransportTest, GetReturnsTheBody) {
    const auto request = Get("text");
    EXPECT_FALSE(request->isDone()) << "nothing happens before a poll";
    ASSERT_TRUE(WaitDone(http, *request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "plain text");
    EXPECT_EQ(request->downloadProgress(), 1.0f);
}

struct FailureCase {
    const char* name;
    std::string path;
    std::string reason;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class CurlHttpTransportFailure : public CurlHttpTransportTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CurlHttpTransportFailure, IsReportedAsAnErrorWithoutTheBody) {
    const auto request = Get(GetParam().path);
    ASSERT_TRUE(WaitDone(http, *request));
    EXPECT_NE(request->error().find(GetParam().reason), std::string::npos) << request->error();
    EXPECT_TRUE(request->bytes().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Replies, CurlHttpTransportFailure, testing::Values(
    FailureCase{"ServerError", "fail", "HTTP 500"},
    FailureCase{"RedirectNotFollowed", "moved", "HTTP 302"},
    FailureCase{"NotFound", "nothing-here", "HTTP 404"},
    FailureCase{"BodyTooLarge", "huge", "reply too large"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CurlHttpTransportTest, RefusedConnectionIsAnError) {
    test::LoopbackServer closed;
    ASSERT_TRUE(closed.Start());
    const std::string url = closed.BaseUrl() + "x";
    closed.Stop();
    const auto request = http.Start({url, std::nullopt});
    ASSERT_TRUE(WaitDone(http, *request));
    EXPECT_FALSE(request->error().empty());
}

struct AddressCase {
    const char* url;
};

void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << '"' << c.url << '"';
}

class CurlHttpTransportAddress : public CurlHttpTransportTest, public testing::WithParamInterface<AddressCase> {};

TEST_P(CurlHttpTransportAddress, OtherSchemesFailAtOnce) {
    const auto request = http.Start({GetParam().url, std::nullopt});
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "not an http or https address");
    EXPECT_EQ(http.ActiveCount(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Urls, CurlHttpTransportAddress, testing::Values(
    AddressCase{"file:///etc/passwd"},
    AddressCase{"ftp://127.0.0.1/x"},
    AddressCase{"synchronize.php"},
    AddressCase{""}));
// clang-format on

TEST_F(CurlHttpTransportTest, AbandonedRequestIsCancelledAndNeverReported) {
    auto request = Get("slow");
    http.Poll();
    EXPECT_EQ(http.ActiveCount(), 1u);
    std::weak_ptr<WebRequest> watch = request;
    request.reset();
    EXPECT_EQ(http.ActiveCount(), 0u);
    http.Poll();
    EXPECT_TRUE(watch.expired());
    // A later request still works on the same transport.
    const auto next = Get("text");
    ASSERT_TRUE(WaitDone(http, *next));
    EXPECT_EQ(next->text(), "plain text");
}

TEST_F(CurlHttpTransportTest, ManyRequestsRunTogetherWithoutBlocking) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 8; ++i) requests.push_back(Get("slow"));
    const auto start = std::chrono::steady_clock::now();
    http.Poll();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms) << "a poll never waits for the network";
    for (const auto& r : requests) ASSERT_TRUE(WaitDone(http, *r));
    for (const auto& r : requests) EXPECT_EQ(r->text(), "late");
}

// A certificate for 127.0.0.1 that nobody trusts.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TEST(CurlHttpTransportTls, UntrustedCertificateIsRefused) {
    SelfSigned identity;
    ASSERT_NE(identity.key, nullptr);
    auto tls = std::make_unique<httplib::SSLServer>(identity.cert, identity.key);
    std::atomic<int> handled{0};
    tls->Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
        ++handled;
        res.set_content("token", "text/plain");
    });
    test::LoopbackServer server(std::move(tls));
    ASSERT_TRUE(server.Start());
    CurlHttpTransport http;
    const auto request = http.Start({server.BaseUrl("https") + "secret", std::nullopt});
    ASSERT_TRUE(WaitDone(http, *request));
    EXPECT_FALSE(request->error().empty());
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(handled.load(), 0) << "no request may reach a server that did not prove who it is";
}

}  // namespace
}  // namespace mz
