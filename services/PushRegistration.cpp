/*
 * Carries push tokens from the platform to the game server's action queue. Tokens come in through
 * the listener callback or the Amazon poll, and both paths end in Report, which uses the profile's
 * own list to drop repeats. The object must be owned by a shared_ptr, because the poll reaches it
 * through a weak pointer.
 */
#include "services/PushRegistration.h"

#include <algorithm>
#include <utility>

#include "data/ActionData.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/ServiceHooks.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

// Reports a token not yet in the profile's list, once.
void Report(std::vector<std::string>& reported, int action, const std::string& token) {
    // The list is both the check and the record: a token delivered again finds itself here and
    // queues nothing.
    if (std::find(reported.begin(), reported.end(), token) != reported.end()) return;
    ActionData data;
    data.action = action;
    data.stringParam1 = token;
    ServiceHooks::Connection().QueueAction(std::move(data));
    reported.push_back(token);
}

}  // namespace

PushRegistration::PushRegistration(std::shared_ptr<IPushPlatform> platform, bool amazonBuild, std::string senderId)
    : platform_(std::move(platform)), amazon_(amazonBuild), senderId_(std::move(senderId)) {
    if (platform_) platform_->SetListener(this);
}

PushRegistration::~PushRegistration() {
    // The platform is shared and may outlive this object, so its raw listener pointer is cleared
    // here.
    if (platform_) platform_->SetListener(nullptr);
}

void PushRegistration::StartRegistration() {
    if (!platform_) return;
    if (amazon_) {
        platform_->RegisterAmazon();
        checkRemoteNotificationsAmazon();
        return;
    }
    // Without a sender id the push service is off.
    if (senderId_.empty()) return;
    platform_->Register(senderId_);
    platform_->CheckPendingNotifications();
}

void PushRegistration::OnRegistrationSucceeded(const std::string& registrationId) {
    Report(GameManager::Instance().PushTokensAndroid(), Constants::ACTION_ADD_PUSH_TOKEN_ANDROID, registrationId);
}

void PushRegistration::OnRegistrationFailed(std::string_view error) {
    Utils::DebugLog("Push registration failed: %s", error);
}

void PushRegistration::checkRemoteNotificationsAmazon() {
    const std::string id = platform_->GetRegistrationId();
    if (!id.empty()) {
        Report(GameManager::Instance().PushTokensAmazon(), Constants::ACTION_ADD_PUSH_TOKEN_AMAZON, id);
        return;
    }
    // The weak pointer keeps a pending timer from extending this object's life; once the object is
    // gone, the callback does nothing and the polling ends.
    std::weak_ptr<PushRegistration> self = weak_from_this();
    ThreadsafeTimer::Instance()->Later(kAmazonPollSeconds, [self] {
        if (auto push = self.lock()) push->checkRemoteNotificationsAmazon();
    });
}

}  // namespace mz
