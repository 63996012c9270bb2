#pragma once
// Local notifications on the Linux desktop: the session bus's notification service
// (org.freedesktop.Notifications) through GLib's GDBus. Every call is asynchronous on a
// GLib context of our own, which Poll() iterates without blocking (from the frame loop,
// and from the shell's paused wait while the window is minimised); Poll() also sends
// what has come due. A notification counts as delivered when the service answered its
// Notify with an id; clearing closes the delivered ones and drops the rest. Bodies are
// escaped for the service's markup. The bus is looked for (and GIO opened, engine/GioLibrary)
// at the first poll with a notification planned; without one: one log line, and nothing is
// shown.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/LocalNotifications.h"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;

namespace mz {

class DesktopNotifications : public ILocalNotifications {
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    // What the asynchronous replies write into (they may outlive a call's caller).
    struct Shared;

    // `busAddress`: the bus to use; none: the session bus.
    explicit DesktopNotifications(std::optional<std::string> busAddress = std::nullopt);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void ScheduleLocalNotification(int seconds, const std::string& title, const std::string& body, int id) override;
    void ClearAllNotifications() override;
    std::optional<std::set<int>> DeliveredIds() override;

    // Iterates our GLib context without blocking and sends what is due.
    void Poll();

    bool connected() const { return connection_ != nullptr; }
    bool failed() const { return failed_; }
    std::size_t waiting() const { return pending_.size(); }

private:
    struct Pending {
        std::int64_t due = 0;  // Unix s
        std::string title, body;
        int id = 0;
        bool sent = false;
    };
    void connect();
    void sendDue();

    std::optional<std::string> busAddress_;
    bool started_ = false;

    GMainContext* context_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    bool failed_ = false;
    std::vector<Pending> pending_;
    Shared* shared_ = nullptr;
    void* owner_ = nullptr;  // our std::shared_ptr<Shared>
};

}  // namespace mz
