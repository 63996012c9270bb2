#pragma once
// The maker's four small Java plug-ins of the Android builds, reached through the
// engine's Java bridge, and the wrappers the game calls them through. The bridge is
// installed only where the game runs on Android; without one (the desktop, the browser)
// every wrapper does nothing or answers its fixed value, and nothing of it runs.
//
// Each call passes strings and 32-bit ints in the order listed; an instance method is
// called on a new plug-in object made without arguments for that one call. A failure
// inside a plug-in call is not caught here: it ends the calling operation.
//
//   com.velmora.NotificationsPlugin.NotificationsAndroid
//       ScheduleLocalNotification(int seconds, title, Base64 of the body's UTF-8, int id),
//       ClearAllNotifications()                                              instance
//   com.velmora.AndroidUtils.AndroidUtils
//       GetLanguage() -> code, GetReferrer() -> text, OpenGooglePlayUrl(package id),
//       OpenAmazonUrl(package id), YesNoDialog(message, yes, no),
//       OkDialog(message, ok)                                                instance
//   com.velmora.amazon.AmazonMessaging
//       Register(), getRegistrationId() -> id (null or empty while none)       static
//   com.velmora.FacebookDialogs.FacebookDialogs
//       showGameRequestDialog(message, recipients, object id, action type)      static
//
// The yes/no dialog answers later: the plug-in sends "YesNoDialogResult" with "yes" or
// another text to the object "AndroidNativeManager" (AndroidPlugins::Deliver).

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/ServiceHooks.h"
#include "services/LocalNotifications.h"
#include "services/PushRegistration.h"

namespace mz {

class IJavaBridge {
public:
    using Argument = std::variant<std::string, std::int32_t>;
    enum class Kind { Instance, Static };

    virtual ~IJavaBridge() = default;
    // Calls `method` of `javaClass`; the string it returns, or nullopt for none (a void
    // method, or null).
    virtual std::optional<std::string> Call(Kind kind, std::string_view javaClass, std::string_view method,
                                            const std::vector<Argument>& arguments) = 0;
};

class AndroidPlugins {
public:
    AndroidPlugins() = delete;

    static constexpr std::string_view kNotifications = "com.velmora.NotificationsPlugin.NotificationsAndroid";
    static constexpr std::string_view kUtils = "com.velmora.AndroidUtils.AndroidUtils";
    static constexpr std::string_view kAmazonMessaging = "com.velmora.amazon.AmazonMessaging";
    static constexpr std::string_view kFacebookDialogs = "com.velmora.FacebookDialogs.FacebookDialogs";

    // The bridge of an Android build (null: not on Android). Returns the previous one.
    static std::shared_ptr<IJavaBridge> SetBridge(std::shared_ptr<IJavaBridge> bridge);
    static bool OnAndroid();

    // A message a plug-in sends to a scene object by name (the dialog's answer), delivered
    // on the main thread; dropped when no such object is in the current world.
    static void Deliver(const std::string& objectName, const std::string& method, const std::string& value);

    // Standard Base64 (with padding) of the bytes.
    static std::string Base64(std::string_view bytes);
};

// NotificationsAndroid: the device side of the local notifications.
class NotificationsAndroid : public ILocalNotifications {
public:
    void ScheduleLocalNotification(int seconds, const std::string& title, const std::string& body, int id) override;
    void ClearAllNotifications() override;
    // The plug-in cannot tell: a notification counts as shown once its time has passed.
    std::optional<std::set<int>> DeliveredIds() override { return std::nullopt; }
};

// AndroidUtils: the device language, the install referrer, the store apps and the native
// dialogs.
class AndroidUtils : public INativeUtils {
public:
    // "unknown" off Android.
    std::string GetLanguage() override;
    // "{}" off Android.
    std::string GetReferrer() override;
    // Shown on Android (the answer comes later); false elsewhere.
    bool YesNoDialog(const std::string& message, const std::string& yes, const std::string& no) override;
    bool OkDialog(const std::string& message, const std::string& ok) override;
    // The store app's page of the package id; false off Android.
    static bool OpenGooglePlayUrl(const std::string& packageId);
    static bool OpenAmazonUrl(const std::string& packageId);
};

// AmazonMessaging: the Amazon build's push registration.
class AmazonMessaging : public IPushPlatform {
public:
    void SetListener(Listener*) override {}
    // The Google build's push service is no plug-in of these.
    void Register(const std::string&) override {}
    void CheckPendingNotifications() override {}
    void RegisterAmazon() override;
    // Empty while there is none, and off Android.
    std::string GetRegistrationId() override;
};

// FacebookDialogs: the social network's game-request dialog.
class FacebookDialogs {
public:
    FacebookDialogs() = delete;
    static void showGameRequestDialog(const std::string& message, const std::string& to, const std::string& objectId,
                                      const std::string& actionType);
};

}  // namespace mz
