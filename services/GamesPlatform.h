#pragma once
// The platform's games service as the sign-in managers use it (the Google build's and
// the Amazon build's service, by kind): sign-in, its screens, unlocks, progress in
// percent and scores, and its notifications through the listener, on the main thread.
// No games service serves a Linux desktop: there the managers are not made at all.

#include <cstdint>
#include <string>
#include <string_view>

namespace mz {

class IGamesPlatform {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnSignInSucceeded(std::string_view /*text*/) {}
        virtual void OnSignInFailed(std::string_view /*error*/) {}
        virtual void OnSignedOut() {}
        virtual void OnReady() {}
        virtual void OnNotReady(std::string_view /*error*/) {}
        virtual void OnSignedInStateChanged(bool /*signedIn*/) {}
    };

    virtual ~IGamesPlatform() = default;
    // Null stops the notifications.
    virtual void SetListener(Listener* listener) = 0;
    virtual bool IsSignedIn() = 0;
    // The Google service: a sign-in with (interactive) or without user interface.
    virtual void SignIn(bool silent) = 0;
    virtual void SignOut() = 0;
    // The Amazon service: initialise with leaderboards, achievements and cloud saves as
    // given; when signed out this brings up its sign-in.
    virtual void Initialise(bool leaderboards, bool achievements, bool cloudSaves) = 0;
    virtual void ShowSignInPage() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    // An unlock with the service's own completion notice.
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void ReportProgress(const std::string& id, float percent) = 0;
    virtual void SubmitScore(const std::string& id, std::int64_t score) = 0;
};

}  // namespace mz
