#pragma once
// The social network's SDK as the social login uses it (by role): start, log out, the
// session and its access token, a login with read permissions reported once through its
// listener, graph requests, and the app-invite and game-request dialogs. All answers
// arrive on the main thread. The desktop has no social network (DesktopSocialNetwork in
// ServicesComponents.cpp): never a session, a login fails at once, a graph request
// answers an error.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/JsonValue.h"

namespace mz {

class ISocialNetwork {
public:
    // A login's outcome: exactly one of the two, once.
    class LoginListener {
    public:
        virtual ~LoginListener() = default;
        virtual void OnSessionOpened() = 0;
        virtual void OnLoginFailed(std::string_view error) = 0;
    };
    // An error text, or none and the parsed result.
    using GraphCallback = std::function<void(const std::optional<std::string>& error, const JsonValue& result)>;

    virtual ~ISocialNetwork() = default;
    // Whether this machine has the social network at all.
    virtual bool IsAvailable() = 0;
    virtual void Initialise() = 0;
    virtual void LogOut() = 0;
    virtual bool IsSessionValid() = 0;
    virtual std::string AccessToken() = 0;
    // `listener` must outlive the login's outcome (the flow stays subscribed until then).
    virtual void LogIn(std::span<const std::string_view> permissions, LoginListener* listener) = 0;
    virtual void GraphRequest(const std::string& path, GraphCallback callback) = 0;
    virtual void AppInvite(const std::string& link, const std::string& previewImage) = 0;
    virtual void GameRequest(const std::string& message, const std::string& to, const std::string& objectId,
                             const std::string& actionType) = 0;
};

}  // namespace mz
