#pragma once
// The device side of the local notifications: shows a title and a text some seconds from
// now under an id, and cancels everything it holds. On the desktop the implementation is
// the session bus's notification service (DesktopNotifications); off the desktop the
// maker's plug-in. `DeliveredIds` names what the device really showed since the last
// clear when it can tell (the desktop can); otherwise a notification counts as shown once
// its time has passed.

#include <optional>
#include <set>
#include <string>

namespace mz {

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // `body` is the plain text (UTF-8).
    virtual void ScheduleLocalNotification(int seconds, const std::string& title, const std::string& body, int id) = 0;
    virtual void ClearAllNotifications() = 0;
    virtual std::optional<std::set<int>> DeliveredIds() = 0;
};

}  // namespace mz
