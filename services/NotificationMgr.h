#pragma once
// The local notifications that bring the player back while the game is in the
// background: one when the lives are full again, and re-engagement texts two, five,
// ten, thirty and ninety days later (greetings, tips, sea-life facts). Planned when the
// game goes to the background (pause, focus loss) or quits, and only when the player's
// notifications setting is on; everything is cancelled when it starts and when it comes
// back. Nothing is shown between 23:00 and 08:59 local time. The plan is stored with
// absolute times; the next clear records the facts that were shown, so a fact comes
// again only after all the others.

#include <memory>
#include <string>
#include <vector>

#include "data/MobilePrefs.h"
#include "engine/Component.h"
#include "services/LocalNotifications.h"

namespace mz {

class NotificationMgr : public ComponentOf<NotificationMgr> {
public:
    static constexpr int INTERVAL_DAY = 86400;

    // The device side (null: none, the plan is still built and stored).
    static void SetDevice(std::shared_ptr<ILocalNotifications> device);

    void ClearAllNotifications();
    void InitNotificationsFromSettings();

    // The fact texts, in their stored order.
    static const std::vector<std::string>& Facts();
    // The optimal-string-alignment distance over UTF-16 units.
    static int editDistance(const std::string& a, const std::string& b);
    // The index of the fact equal to `text`, else the first within distance 4; -1 for none.
    static int getTrackingId(const std::string& text);
    // Seconds from now to `seconds` from now moved out of 23:00..08:59 local time.
    static int QuietHoursMoved(int seconds);

    const std::vector<MobilePrefs::LocalNotificationInfo>& notificationList() const { return notificationList_; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void addNotificationDayOnly(int seconds, std::string body);
    void commitNotifications();
    void notifNameFired(const std::string& text);
    std::vector<std::string> filterRandomFacts();

    std::vector<MobilePrefs::LocalNotificationInfo> notificationList_;
    int notifId_ = 1;
    bool planned_ = false;  // in the background with a plan made
};

}  // namespace mz
