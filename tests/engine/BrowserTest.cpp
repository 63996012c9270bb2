// Web addresses reach the browser only when they are plain https addresses, and always
// as one argument of their own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Browser.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

// Swaps the process-wide launcher for one that records its arguments, so no test starts a program.
// SetLauncher hands back the launcher it replaces, which TearDown puts in place again for later
// tests.
class BrowserTest : public ::testing::Test {
protected:
    struct Call {
        std::string program, argument;
    };
    std::vector<Call> calls;
    Browser::Launcher previous;

    void SetUp() override {
        previous = Browser::SetLauncher([this](const std::string& p, const std::string& a) {
            calls.push_back({p, a});
            // Reporting success means a false result from OpenUrl can only come from its own check
            // of the address.
            return true;
        });
    }
    void TearDown() override { Browser::SetLauncher(previous); }
};

TEST_F(BrowserTest, OpensOnlyPlainHttpsAddresses) {
    // clang-format off
    struct Case { const char* url; bool opens; };
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=com.x", true},
        {"https://host", true},
        {"http://host/page", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://host/a b", false},
        {"https://host/\nrm -rf", false},
        {"--help", false},
        {"HTTPS://host", false},
        {"", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The rows share one recorder, so each must start empty for the count below to be its own.
        calls.clear();
        EXPECT_EQ(Browser::OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(calls.size(), c.opens ? 1u : 0u) << c.url;
    }
}

TEST_F(BrowserTest, AddressWithShellCharactersIsOneArgument) {
    const std::string url = "https://host/p?a=1&b=$(reboot);x='y'|z";
    ASSERT_TRUE(Browser::OpenUrl(url));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, "xdg-open");
    // Compared whole: the address arrives without quoting, escaping or splitting.
    EXPECT_EQ(calls[0].argument, url);
}

TEST_F(BrowserTest, RefusalAndFailureAreWarnings) {
    test::LogCapture log;
    EXPECT_FALSE(Browser::OpenUrl("http://host"));
    // TearDown still restores the right launcher, because it was saved in SetUp. One refused
    // address and one failed launch make the two warnings.
    Browser::SetLauncher([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(Browser::OpenUrl("https://host"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace mz
