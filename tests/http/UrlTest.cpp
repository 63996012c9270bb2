#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/http/Url.h"

namespace mz {
namespace {

struct EncodeCase {
    std::string text;
    std::string encoded;
};

std::ostream& operator<<(std::ostream& out, const EncodeCase& c) {
    return out << '"' << c.encoded << '"';
}

class UrlEncode : public testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncode, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(Url::Encode(GetParam().text), GetParam().encoded);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, UrlEncode, testing::Values(
    EncodeCase{"AZaz09-._~", "AZaz09-._~"},
    EncodeCase{"", ""},
    EncodeCase{"a b", "a%20b"},
    EncodeCase{"k=v&x=y", "k%3Dv%26x%3Dy"},
    EncodeCase{"/?#[]@", "%2F%3F%23%5B%5D%40"},
    EncodeCase{"%41", "%2541"},
    EncodeCase{"+", "%2B"},
    EncodeCase{"\r\n", "%0D%0A"},
    EncodeCase{std::string("a\0b", 3), "a%00b"},
    EncodeCase{"\xc3\xa9", "%C3%A9"},
    EncodeCase{"\xff", "%FF"}));
// clang-format on

TEST(Url, FormKeepsFieldOrderAndEncodesBothSides) {
    EXPECT_EQ(Url::EncodeForm({{"z", "1"}, {"a b", "x&y=z"}, {"empty", ""}}), "z=1&a%20b=x%26y%3Dz&empty=");
    EXPECT_EQ(Url::EncodeForm({}), "");
}

struct SplitCase {
    std::string url;
    bool ok;
    std::string scheme = {}, userInfo = {}, host = {}, port = {}, rest = {};
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c) {
    return out << '"' << c.url << '"';
}

class UrlSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(UrlSplit, FindsSchemeCredentialsHostPortAndRest) {
    const SplitCase& c = GetParam();
    Url::Parts parts;
    ASSERT_EQ(Url::Split(c.url, parts), c.ok);
    if (!c.ok) return;
    EXPECT_EQ(parts.scheme, c.scheme);
    EXPECT_EQ(parts.userInfo, c.userInfo);
    EXPECT_EQ(parts.host, c.host);
    EXPECT_EQ(parts.port, c.port);
    EXPECT_EQ(parts.rest, c.rest);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Addresses, UrlSplit, testing::Values(
    SplitCase{"https://a.example/x?y=1#z", true, "https", "", "a.example", "", "/x?y=1#z"},
    SplitCase{"HTTP://A.Example:8080", true, "http", "", "a.example", "8080", ""},
    SplitCase{"https://u:p@a.example/", true, "https", "u:p", "a.example", "", "/"},
    SplitCase{"https://a@b@c.example/", true, "https", "a@b", "c.example", "", "/"},
    SplitCase{"http://[::1]:99/p", true, "http", "", "::1", "99", "/p"},
    SplitCase{"https://a.example?q", true, "https", "", "a.example", "", "?q"},
    SplitCase{"a.example/x", false},
    SplitCase{"://a.example/", false},
    SplitCase{"https://", false},
    SplitCase{"https:///x", false},
    SplitCase{"https://a.example:80x/", false},
    SplitCase{"https://[::1/", false},
    SplitCase{"1http://a/", false}));
// clang-format on

struct LoopbackCase {
    std::string host;
    bool loopback;
};

std::ostream& operator<<(std::ostream& out, const LoopbackCase& c) {
    return out << '"' << c.host << '"';
}

class UrlLoopback : public testing::TestWithParam<LoopbackCase> {};

TEST_P(UrlLoopback, OnlyThisMachineCounts) {
    EXPECT_EQ(Url::IsLoopbackHost(GetParam().host), GetParam().loopback) << GetParam().host;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Hosts, UrlLoopback, testing::Values(
    LoopbackCase{"localhost", true},
    LoopbackCase{"LOCALHOST", true},
    LoopbackCase{"127.0.0.1", true},
    LoopbackCase{"127.255.1.2", true},
    LoopbackCase{"::1", true},
    LoopbackCase{"127.0.0.1.example.com", false},
    LoopbackCase{"127.0.0", false},
    LoopbackCase{"127.0.0.256", false},
    LoopbackCase{"127.0.0.-1", false},
    LoopbackCase{"128.0.0.1", false},
    LoopbackCase{"10.0.0.1", false},
    LoopbackCase{"localhost.example", false},
    LoopbackCase{"0.0.0.0", false},
    LoopbackCase{"", false}));
// clang-format on

TEST(Url, LogFormDropsCredentialsQueryAndFragment) {
    EXPECT_EQ(Url::ForLog("https://u:secret@a.example:8443/api/actions.php?sid=S&gd_sid=1#f"),
              "https://a.example:8443/api/actions.php");
    EXPECT_EQ(Url::ForLog("http://[::1]:8765/x?y"), "http://[::1]:8765/x");
    EXPECT_EQ(Url::ForLog("not an address ?sid=S"), "(malformed address)");
}

}  // namespace
}  // namespace mz
