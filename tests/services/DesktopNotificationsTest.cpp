/*
 * Runs the desktop notifier against a small notification service on a private message bus, then
 * once against an address where no bus exists. The tests schedule or clear through the notifier,
 * and the fake service records what reached it over D-Bus. Both ends live in one process and make
 * progress only while they are pumped, so a test waits on a condition and then checks the records.
 * A fixed clock decides what is due, which lets a test jump hours or days ahead without waiting.
 */
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "engine/GameObject.h"
#include "services/DesktopNotifications.h"
#include "services/NotificationMgr.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

constexpr int kNow = 1700000000;

// GDBus checks incoming arguments against these signatures before it calls the handler, so the
// handler can unpack them without testing their types. A change here must be matched in its format
// strings.
const char* kIntrospection = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
</interface></node>)";

// A notification service of our own on a private bus: it records what it is asked to show
// and to close, and answers each Notify with the next id from 100.
class NotificationServer {
public:
    struct Shown {
        std::string title, body;
        guint32 id;
    };
    std::vector<Shown> shown;
    std::vector<guint32> closed;
    // Set by a callback from the main context, so it stays false until a test pumps the loop.
    bool owned = false;

    explicit NotificationServer(const std::string& address) {
        GError* error = nullptr;
        // This opens a connection of the server's own, apart from the notifier's. The message bus
        // flag makes it register with the bus, without which it could not own a name.
        connection_ = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        // After a failure here both handles keep their empty values, so the destructor has nothing
        // to release and a wait on the owned flag runs out.
        if (!connection_) {
            ADD_FAILURE() << (error ? error->message : "no connection");
            return;
        }
        GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable = {&NotificationServer::Call, nullptr, nullptr, {}};
        // The object is registered before the name is requested, so a client that sees the name
        // finds something to call. The raw pointer to this server is handed to GDBus, so the
        // server must stay at its address while the connection is served.
        g_dbus_connection_register_object(connection_, DesktopNotifications::kPath, info->interfaces[0], &vtable, this,
                                          nullptr, nullptr);
        // The registration holds its own reference to the interface description, so the parsed
        // tree can be released here.
        g_dbus_node_info_unref(info);
        owner_ = g_bus_own_name_on_connection(
            connection_, DesktopNotifications::kService, G_BUS_NAME_OWNER_FLAGS_NONE,
            [](GDBusConnection*, const gchar*, gpointer self) { static_cast<NotificationServer*>(self)->owned = true; },
            nullptr, this, nullptr);
    }
    ~NotificationServer() {
        // The name is given up while the connection it was requested on is still held. An id of 0
        // means that no name was requested.
        if (owner_) g_bus_unown_name(owner_);
        if (connection_) g_object_unref(connection_);
    }

private:
    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<NotificationServer*>(data);
        if (std::string(method) == "Notify") {
            const gchar *app, *icon, *summary, *body;
            guint32 replaces;
            GVariantIter *actions, *hints;
            gint32 timeout;
            // The strings marked with & point into the message and must not be freed, while the
            // two iterators are allocated and must be. The record below copies title and body
            // before the reply, which gives up the invocation.
            g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                          &timeout);
            g_variant_iter_free(actions);
            g_variant_iter_free(hints);
            // Taken before the push, so the first notification gets 100 and the second 101.
            const guint32 id = 100 + static_cast<guint32>(self->shown.size());
            self->shown.push_back({summary, body, id});
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else {
            // The interface declares just two methods, so what is not Notify is CloseNotification
            // with its single id.
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            self->closed.push_back(id);
            // A null value sends an empty reply, which still completes the caller's request.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }
    GDBusConnection* connection_ = nullptr;
    guint owner_ = 0;
};

// Each test gets a bus of its own. Servers and notifiers made in a test body are gone before
// TearDown stops the daemon.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    GTestDBus* bus = g_test_dbus_new(G_TEST_DBUS_NONE);
    std::string address;

    void SetUp() override {
        g_test_dbus_up(bus);
        address = g_test_dbus_get_bus_address(bus);
    }
    void TearDown() override {
        g_test_dbus_down(bus);
        g_object_unref(bus);
    }
    // Runs both sides until `done` holds, for at most five seconds.
    static bool Pump(DesktopNotifications& notifier, const std::function<bool()>& done, int rounds = 1000) {
        for (int i = 0; i < rounds; ++i) {
            // Dispatches what is ready without blocking, which serves the fake server's side; Poll
            // then advances the notifier. The condition is tested after both, so even one that
            // already holds costs a round.
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            notifier.Poll();
            if (done()) return true;
            g_usleep(5000);
        }
        return false;
    }
};

// A due notification arrives with its body escaped for the service's markup; a restore
// closes what was shown and drops the rest.
TEST_F(DesktopNotificationsTest, ADueNotificationArrivesEscapedAndARestoreClearsIt) {
    test::FixedClock clock{kNow};
    NotificationServer server(address);
    DesktopNotifications notifier(address);
    notifier.ScheduleLocalNotification(0, "Marlop Zennik", "🐠 Hey <b>Ann</b> & co, the marlops are ready!", 1);
    notifier.ScheduleLocalNotification(3600, "Marlop Zennik", "later", 2);
    ASSERT_TRUE(Pump(notifier, [&] { return server.owned && notifier.connected(); }));
    ASSERT_TRUE(Pump(notifier, [&] { return !server.shown.empty(); }));
    EXPECT_EQ(server.shown[0].title, "Marlop Zennik");
    EXPECT_EQ(server.shown[0].body, "🐠 Hey &lt;b&gt;Ann&lt;/b&gt; &amp; co, the marlops are ready!");
    // The server records a notification before its reply has travelled back, so being shown there
    // does not yet mean that the notifier knows it was delivered.
    ASSERT_TRUE(Pump(notifier, [&] { return notifier.DeliveredIds()->count(1) == 1; }));
    EXPECT_EQ(*notifier.DeliveredIds(), std::set<int>{1}) << "the later one is not due";
    notifier.ClearAllNotifications();
    ASSERT_TRUE(Pump(notifier, [&] { return !server.closed.empty(); }));
    // The service's id 100 is closed, not the id 1 used for scheduling.
    EXPECT_EQ(server.closed, std::vector<guint32>{100});
    clock.Set(kNow + 7200);
    // The condition never holds, so this runs 40 rounds of 5 ms, about 0.2 s, to give a wrongly
    // kept notification time to arrive. The result is of no interest.
    Pump(
        notifier, [] { return false; }, 40);
    EXPECT_EQ(server.shown.size(), 1u) << "the rest was dropped";
}

// Minimising plans through the manager; the due notification is shown; coming back
// closes it and records the fact as shown.
TEST_F(DesktopNotificationsTest, AMinimisePlansAndARestoreClears) {
    World world{WorldOptions{.steppedClock = true}};
    test::FixedClock clock{kNow};
    test::StoreSandbox store;
    test::FakeServices services;
    GameManager::ResetForTesting();
    GameData profile;
    profile.isValid = true;
    profile.level = 1;
    profile.settings.notifications = true;
    GameManager::Instance().Init(profile, {});
    NotificationServer server(address);
    auto notifier = std::make_shared<DesktopNotifications>(address);
    NotificationMgr::SetDevice(notifier);
    world.CreateObject("NotificationMgr")->AddComponent<NotificationMgr>();
    world.ApplicationPause(true);
    // All five are still waiting because nothing has polled the notifier since the pause.
    EXPECT_EQ(notifier->waiting(), 5u);
    ASSERT_TRUE(Pump(*notifier, [&] { return server.owned && notifier->connected(); }));
    // Two and a half days, 216000 s, after the pause; of the five planned, one is due by then.
    clock.Set(kNow + 2 * 86400 + 12 * 3600);  // past the day-2 notification
    ASSERT_TRUE(Pump(*notifier, [&] { return notifier->DeliveredIds()->size() == 1; }));
    ASSERT_EQ(server.shown.size(), 1u);
    world.ApplicationPause(false);
    ASSERT_TRUE(Pump(*notifier, [&] { return server.closed.size() == 1; }));
    EXPECT_EQ(notifier->waiting(), 0u);
    // The device and the game manager are reached through static calls, so both are reset here to
    // keep this test's state out of the next one.
    NotificationMgr::SetDevice(nullptr);
    GameManager::ResetForTesting();
}

TEST(DesktopNotificationsNoBus, WithoutABusOneLineAndPlayGoesOn) {
    test::LogCapture log;
    DesktopNotifications notifier(std::string("unix:path=/nonexistent/bus"));
    notifier.ScheduleLocalNotification(0, "t", "b", 1);
    // The failure is reported some time after construction, so poll for up to 200 rounds of 2 ms.
    for (int i = 0; i < 200 && !notifier.failed(); ++i) {
        notifier.Poll();
        g_usleep(2000);
    }
    EXPECT_TRUE(notifier.failed());
    // Using the notifier after it has failed must stay quiet: these calls deliver nothing and add
    // no second log line.
    notifier.ScheduleLocalNotification(0, "t", "b", 1);
    notifier.Poll();
    notifier.ClearAllNotifications();
    EXPECT_EQ(notifier.DeliveredIds()->size(), 0u);
    int lines = 0;
    for (const auto& line : log.Texts(LogLevel::Info))
        if (line.find("no desktop notification service") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace mz
