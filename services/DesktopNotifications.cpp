#include "services/DesktopNotifications.h"

#include <gio/gio.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "foundation/Utils.h"

namespace mz {

// The state the asynchronous replies write into. Replies run only inside Poll (our
// context), so one owner is enough; `alive` turns false when the notifier goes.
struct DesktopNotifications::Shared {
    bool alive = true;
    GDBusConnection* connection = nullptr;  // set by the connect reply
    bool failed = false;
    std::map<int, guint32> delivered;  // our id -> the service's id
    std::set<int> lost;                // our ids whose Notify failed
    GCancellable* cancellable = g_cancellable_new();
};

namespace {

struct Call {
    std::shared_ptr<DesktopNotifications::Shared>* shared;
    int id;
};

void LogNoBus(const char* why) {
    Log::Info(std::string("notifications: no desktop notification service (") + why + "); none will be shown");
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::optional<std::string> busAddress) : busAddress_(std::move(busAddress)) {
    context_ = g_main_context_new();
    auto* holder = new std::shared_ptr<Shared>(std::make_shared<Shared>());
    shared_ = holder->get();
    owner_ = holder;
}

// Connects on the first notification, so a game that never goes to the background
// never looks for the bus.
void DesktopNotifications::connect() {
    if (started_) return;
    started_ = true;
    auto* holder = static_cast<std::shared_ptr<Shared>*>(owner_);
    // Our own context: the replies arrive when Poll iterates it, never on another thread.
    g_main_context_push_thread_default(context_);
    auto* keep = new std::shared_ptr<Shared>(*holder);
    const auto connected = [](GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::shared_ptr<Shared>> s(static_cast<std::shared_ptr<Shared>*>(data));
        GError* error = nullptr;
        GDBusConnection* c = g_dbus_connection_new_for_address_finish(result, &error);
        if (!c) {
            (*s)->failed = true;
            if ((*s)->alive) LogNoBus(error ? error->message : "unknown error");
            if (error) g_error_free(error);
            return;
        }
        if (!(*s)->alive) {
            g_object_unref(c);
            return;
        }
        (*s)->connection = c;
    };
    std::string address;
    if (busAddress_) {
        address = *busAddress_;
    } else if (const char* env = g_getenv("DBUS_SESSION_BUS_ADDRESS"); env && *env) {
        address = env;
    } else if (const char* runtime = g_getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        // The usual place of the session bus; never a bus started on our behalf.
        address = std::string("unix:path=") + runtime + "/bus";
    }
    if (address.empty()) {
        shared_->failed = true;
        LogNoBus("no session bus");
        delete keep;
    } else {
        g_dbus_connection_new_for_address(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, shared_->cancellable, connected, keep);
    }
    g_main_context_pop_thread_default(context_);
}

DesktopNotifications::~DesktopNotifications() {
    shared_->alive = false;
    g_cancellable_cancel(shared_->cancellable);
    // Let the cancelled calls finish so their holders are released.
    for (int i = 0; i < 100 && g_main_context_iteration(context_, FALSE); ++i) {
    }
    if (shared_->connection) g_object_unref(shared_->connection);
    g_object_unref(shared_->cancellable);
    delete static_cast<std::shared_ptr<Shared>*>(owner_);
    g_main_context_unref(context_);
}

void DesktopNotifications::ScheduleLocalNotification(int seconds, const std::string& title, const std::string& body,
                                                     int id) {
    connect();
    pending_.push_back({Utils::GetUnixTimestamp() + static_cast<std::int64_t>(seconds), title, body, id, false});
}

void DesktopNotifications::Poll() {
    for (int i = 0; i < 64 && g_main_context_iteration(context_, FALSE); ++i) {
    }
    connection_ = shared_->connection;
    failed_ = shared_->failed;
    sendDue();
}

void DesktopNotifications::sendDue() {
    if (!connection_) return;
    const std::int64_t now = Utils::GetUnixTimestamp();
    auto* holder = static_cast<std::shared_ptr<Shared>*>(owner_);
    g_main_context_push_thread_default(context_);
    for (Pending& p : pending_) {
        if (p.sent || p.due > now) continue;
        p.sent = true;
        gchar* escaped = g_markup_escape_text(p.body.c_str(), -1);
        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        GVariant* args =
            g_variant_new("(susssasa{sv}i)", "Marlop Zennik", 0u, "", p.title.c_str(), escaped, &actions, &hints, -1);
        g_free(escaped);
        auto* call = new Call{new std::shared_ptr<Shared>(*holder), p.id};
        g_dbus_connection_call(
            connection_, kService, kPath, kService, "Notify", args, G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1,
            shared_->cancellable,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                std::unique_ptr<Call> c(static_cast<Call*>(data));
                std::unique_ptr<std::shared_ptr<Shared>> s(c->shared);
                GError* error = nullptr;
                GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
                if (!reply) {
                    if ((*s)->alive) {
                        (*s)->lost.insert(c->id);
                        Log::WarningOnce("notifications: Notify",
                                         std::string("notifications: the service refused a notification: ") +
                                             (error ? error->message : "unknown error"));
                    }
                    if (error) g_error_free(error);
                    return;
                }
                guint32 serverId = 0;
                g_variant_get(reply, "(u)", &serverId);
                g_variant_unref(reply);
                if ((*s)->alive) (*s)->delivered[c->id] = serverId;
            },
            call);
    }
    g_main_context_pop_thread_default(context_);
}

std::optional<std::set<int>> DesktopNotifications::DeliveredIds() {
    std::set<int> ids;
    for (const auto& [id, serverId] : shared_->delivered) ids.insert(id);
    return ids;
}

void DesktopNotifications::ClearAllNotifications() {
    if (connection_) {
        for (const auto& [id, serverId] : shared_->delivered) {
            g_dbus_connection_call(connection_, kService, kPath, kService, "CloseNotification",
                                   g_variant_new("(u)", serverId), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                                   nullptr, nullptr);
        }
    }
    shared_->delivered.clear();
    shared_->lost.clear();
    pending_.clear();
}

}  // namespace mz
