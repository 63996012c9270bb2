/*
 * Holds planned notifications until they are due, sends them over D-Bus and records which ones the
 * service accepted. Poll drives everything: it connects when something is planned, iterates the
 * context so that reply callbacks run, copies the connection state out of Shared, and then sends
 * what is due. Callbacks touch Shared and not the notifier. Each call that has a callback carries
 * its own heap-allocated shared_ptr to that state, which the callback frees, so a reply that comes
 * after the notifier's end still finds valid memory.
 */
#include "services/DesktopNotifications.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/GioLibrary.h"
#include "engine/Log.h"
#include "foundation/Utils.h"

namespace mz {

// The state the asynchronous replies write into. Replies run only inside Poll (our
// context), so one owner is enough; `alive` turns false when the notifier goes.
struct DesktopNotifications::Shared {
    // Cleared first in the destructor; callbacks test it before they store a result.
    bool alive = true;
    GDBusConnection* connection = nullptr;  // set by the connect reply
    bool failed = false;
    // Keyed by our id, so a second notification with the same id replaces the first one's entry.
    // ClearAllNotifications needs the service's id to close it.
    std::map<int, guint32> delivered;     // our id -> the service's id
    std::set<int> lost;                   // our ids whose Notify failed
    GCancellable* cancellable = nullptr;  // made with the context, at the first notification
};

namespace {

const GioLibrary& Gio() {
    return GioLibrary::Get();
}

// The callback data of one Notify call. It owns the shared_ptr behind `shared`, and the reply
// callback deletes both.
struct Call {
    std::shared_ptr<DesktopNotifications::Shared>* shared;
    int id;
};

void LogNoBus(const char* why) {
    Log::Info(std::string("notifications: no desktop notification service (") + why + "); none will be shown");
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::optional<std::string> busAddress) : busAddress_(std::move(busAddress)) {
    // The shared_ptr itself lives on the heap behind the untyped owner_, and shared_ is a plain
    // pointer to the same state. shared_ is valid as long as owner_ has not been deleted.
    auto* holder = new std::shared_ptr<Shared>(std::make_shared<Shared>());
    shared_ = holder->get();
    owner_ = holder;
}

// Connects at the first poll with a notification planned, so a game that never goes to the
// background never looks for the bus (nor opens GIO), and the notifications a quit plans,
// which no poll follows, cost nothing.
void DesktopNotifications::connect() {
    if (started_) return;
    // Set before anything can fail, so there is one attempt per notifier and one log line, however
    // often Poll runs.
    started_ = true;
    if (const GioLibrary& gio = Gio(); !gio.ok) {
        shared_->failed = true;
        LogNoBus(gio.why.c_str());
        return;
    }
    auto* holder = static_cast<std::shared_ptr<Shared>*>(owner_);
    context_ = Gio().mainContextNew();
    shared_->cancellable = Gio().cancellableNew();
    // Our own context: the replies arrive when Poll iterates it, never on another thread.
    Gio().mainContextPushThreadDefault(context_);
    // Ownership passes through GIO's untyped data pointer to the callback, whose unique_ptr
    // deletes it on every return path.
    auto* keep = new std::shared_ptr<Shared>(*holder);
    const auto connected = [](GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::shared_ptr<Shared>> s(static_cast<std::shared_ptr<Shared>*>(data));
        GError* error = nullptr;
        GDBusConnection* c = Gio().connectionNewForAddressFinish(result, &error);
        if (!c) {
            (*s)->failed = true;
            if ((*s)->alive) LogNoBus(error ? error->message : "unknown error");
            if (error) Gio().errorFree(error);
            return;
        }
        // The connection arrived after the notifier's end. Nobody else will release it, so it is
        // released here.
        if (!(*s)->alive) {
            Gio().objectUnref(c);
            return;
        }
        (*s)->connection = c;
    };
    // The order is the constructor's address, then the session variable, then the runtime
    // directory: "/run/user/1000" gives "unix:path=/run/user/1000/bus".
    std::string address;
    if (busAddress_) {
        address = *busAddress_;
    } else if (const char* env = Gio().getenv("DBUS_SESSION_BUS_ADDRESS"); env && *env) {
        address = env;
    } else if (const char* runtime = Gio().getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        // The usual place of the session bus; never a bus started on our behalf.
        address = std::string("unix:path=") + runtime + "/bus";
    }
    if (address.empty()) {
        shared_->failed = true;
        LogNoBus("no session bus");
        // No call was started, so no callback will free this copy.
        delete keep;
    } else {
        Gio().connectionNewForAddress(address.c_str(),
                                      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                      nullptr, shared_->cancellable, connected, keep);
    }
    // Must match the push above; otherwise later GIO calls on this thread would also bind to our
    // context.
    Gio().mainContextPopThreadDefault(context_);
}

// The order matters: alive goes false first so that late replies store nothing, then the calls are
// cancelled, then the context runs their callbacks. The connection, the state and the context are
// released after that, because the callbacks use them.
DesktopNotifications::~DesktopNotifications() {
    shared_->alive = false;
    // This also covers a missing GIO library, where connect returns before it makes the context;
    // no GIO function may be called then.
    if (context_ == nullptr) {  // never connected: GIO holds nothing of ours
        delete static_cast<std::shared_ptr<Shared>*>(owner_);
        return;
    }
    Gio().cancellableCancel(shared_->cancellable);
    // Let the cancelled calls finish so their holders are released.
    for (int i = 0; i < 100 && Gio().mainContextIteration(context_, FALSE); ++i) {
    }
    if (shared_->connection) Gio().objectUnref(shared_->connection);
    Gio().objectUnref(shared_->cancellable);
    delete static_cast<std::shared_ptr<Shared>*>(owner_);
    Gio().mainContextUnref(context_);
}

void DesktopNotifications::ScheduleLocalNotification(int seconds, const std::string& title, const std::string& body,
                                                     int id) {
    // Stores an absolute time: 60 seconds planned at 1000 is due at 1060, and the first Poll at or
    // after that moment sends it.
    pending_.push_back({Utils::GetUnixTimestamp() + static_cast<std::int64_t>(seconds), title, body, id, false});
}

void DesktopNotifications::Poll() {
    if (!pending_.empty()) connect();
    // At most 64 steps per poll, so a burst of bus traffic cannot hold up a frame; the rest waits
    // for the next poll.
    for (int i = 0; context_ != nullptr && i < 64 && Gio().mainContextIteration(context_, FALSE); ++i) {
    }
    // Copied after the iteration, so a connection made in this poll can already be used by
    // sendDue.
    connection_ = shared_->connection;
    failed_ = shared_->failed;
    sendDue();
}

void DesktopNotifications::sendDue() {
    // Until the connection exists the entries just wait; those that came due meanwhile go out
    // together at the first poll that has it.
    if (!connection_) return;
    const std::int64_t now = Utils::GetUnixTimestamp();
    auto* holder = static_cast<std::shared_ptr<Shared>*>(owner_);
    // GIO delivers a reply to the context that was the thread's default when the call began.
    // Without this push the replies would go to the global context, which Poll does not iterate.
    Gio().mainContextPushThreadDefault(context_);
    for (Pending& p : pending_) {
        if (p.sent || p.due > now) continue;
        // Marked before the reply is known, so later polls do not send it again, even if the
        // service refuses it.
        p.sent = true;
        // Turns "a < b" into "a &lt; b". The result is a new string that we must free; variantNew
        // copies it, so it can go right after.
        gchar* escaped = Gio().markupEscapeText(p.body.c_str(), -1);
        GVariantBuilder actions;
        Gio().variantBuilderInit(&actions, VariantType("as"));
        GVariantBuilder hints;
        Gio().variantBuilderInit(&hints, VariantType("a{sv}"));
        // The arguments must match the format string in number and type, as the compiler does not
        // check them. The 0 asks for a new notification instead of replacing one, and the -1
        // leaves the display time to the service. The builders are used up here, and the floating
        // result is taken over by connectionCall.
        GVariant* args = Gio().variantNew("(susssasa{sv}i)", "Marlop Zennik", 0u, "", p.title.c_str(), escaped,
                                          &actions, &hints, -1);
        Gio().free(escaped);
        auto* call = new Call{new std::shared_ptr<Shared>(*holder), p.id};
        Gio().connectionCall(
            connection_, kService, kPath, kService, "Notify", args, VariantType("(u)"), G_DBUS_CALL_FLAGS_NONE, -1,
            shared_->cancellable,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                // These two take ownership at once, so the early return for a failed call frees
                // them as well.
                std::unique_ptr<Call> c(static_cast<Call*>(data));
                std::unique_ptr<std::shared_ptr<Shared>> s(c->shared);
                GError* error = nullptr;
                GVariant* reply =
                    Gio().connectionCallFinish(reinterpret_cast<GDBusConnection*>(source), result, &error);
                if (!reply) {
                    if ((*s)->alive) {
                        (*s)->lost.insert(c->id);
                        Log::WarningOnce("notifications: Notify",
                                         std::string("notifications: the service refused a notification: ") +
                                             (error ? error->message : "unknown error"));
                    }
                    if (error) Gio().errorFree(error);
                    return;
                }
                guint32 serverId = 0;
                Gio().variantGet(reply, "(u)", &serverId);
                Gio().variantUnref(reply);
                if ((*s)->alive) (*s)->delivered[c->id] = serverId;
            },
            call);
    }
    Gio().mainContextPopThreadDefault(context_);
}

// Has a value even before any delivery, in which case the set is empty.
std::optional<std::set<int>> DesktopNotifications::DeliveredIds() {
    std::set<int> ids;
    for (const auto& [id, serverId] : shared_->delivered) ids.insert(id);
    return ids;
}

void DesktopNotifications::ClearAllNotifications() {
    if (connection_) {
        for (const auto& [id, serverId] : shared_->delivered) {
            // Sent without a callback or the cancellable: nothing waits for the reply, and the
            // destructor's cancel does not reach it.
            Gio().connectionCall(connection_, kService, kPath, kService, "CloseNotification",
                                 Gio().variantNew("(u)", serverId), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                                 nullptr, nullptr);
        }
    }
    shared_->delivered.clear();
    shared_->lost.clear();
    pending_.clear();
}

}  // namespace mz
