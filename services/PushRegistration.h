#pragma once
// Push registration: the device registers with the store build's push service and each
// new token is reported to the game server once per profile (queued actions 109 and
// 118). The Google build reports what the push service hands over; the Amazon build
// polls for its registration id every 60 s until there is one. Incoming messages are
// the platform's to show; they are only logged. The desktop has no push service: the
// hub's start registers nothing and nothing polls.

#include <memory>
#include <string>
#include <string_view>

#include "gui/GuiHooks.h"

namespace mz {

// The store build's push service (by kind).
class IPushPlatform {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnRegistrationSucceeded(const std::string& registrationId) = 0;
        virtual void OnRegistrationFailed(std::string_view error) = 0;
    };
    virtual ~IPushPlatform() = default;
    virtual void SetListener(Listener* listener) = 0;
    // Google: register under the sender id, then deliver what arrived while closed.
    virtual void Register(const std::string& senderId) = 0;
    virtual void CheckPendingNotifications() = 0;
    // Amazon: start the registration; the id, empty while there is none.
    virtual void RegisterAmazon() = 0;
    virtual std::string GetRegistrationId() = 0;
};

class PushRegistration : public IPushService,
                         public IPushPlatform::Listener,
                         public std::enable_shared_from_this<PushRegistration> {
public:
    static constexpr float kAmazonPollSeconds = 60;

    PushRegistration(std::shared_ptr<IPushPlatform> platform, bool amazonBuild, std::string senderId);
    ~PushRegistration() override;
    PushRegistration(const PushRegistration&) = delete;
    PushRegistration& operator=(const PushRegistration&) = delete;

    void StartRegistration() override;

    void OnRegistrationSucceeded(const std::string& registrationId) override;
    void OnRegistrationFailed(std::string_view error) override;

private:
    void checkRemoteNotificationsAmazon();

    std::shared_ptr<IPushPlatform> platform_;
    bool amazon_;
    std::string senderId_;
};

}  // namespace mz
