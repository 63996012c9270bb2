/*
 * Stands in for the social network and the game server, writing down the calls it gets and holding
 * back the outcomes until the test asks for them. Code under test reaches both fakes through
 * InitFacebookScript, where SocialFakes puts them on construction. A login, a graph request or a
 * server action then stays pending. The test ends it with OpenSession, FailLogin, Answer or by
 * calling a stored graph callback, so it controls the order in which replies arrive.
 */
#pragma once
// Recording fakes of the social network and of the game server as the social login
// reaches them. SocialFakes installs both for its lifetime.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/ActionData.h"
#include "net/ActionResponse.h"
#include "services/InitFacebookScript.h"
#include "services/SocialNetwork.h"

namespace mz::test {

class FakeSocialNetwork : public ISocialNetwork {
public:
    bool available = true;
    bool sessionValid = false;
    std::string token = "token-1";
    // Not owned: the listener must live until OpenSession or FailLogin has used it.
    LoginListener* login = nullptr;  // the login waiting for its outcome
    std::vector<std::string> calls;
    std::vector<GraphCallback> graphs;  // pending graph requests, in order

    bool IsAvailable() override { return available; }
    void Initialise() override { calls.emplace_back("initialise"); }
    // Ends the session only; the token and a login still waiting are left as they are.
    void LogOut() override {
        calls.emplace_back("logOut");
        sessionValid = false;
    }
    bool IsSessionValid() override { return sessionValid; }
    std::string AccessToken() override { return token; }
    // Logs the permissions in order, each closed by a semicolon: a and b give "logIn:a;b;". A
    // second call before the outcome replaces the waiting listener, which then hears nothing.
    void LogIn(std::span<const std::string_view> permissions, LoginListener* listener) override {
        std::string line = "logIn:";
        for (std::string_view p : permissions) line += std::string(p) + ";";
        calls.push_back(line);
        login = listener;
    }
    // The callback is stored and not run; the test calls it from graphs when the answer should
    // come.
    void GraphRequest(const std::string& path, GraphCallback callback) override {
        calls.push_back("graph:" + path);
        graphs.push_back(std::move(callback));
    }
    void AppInvite(const std::string& link, const std::string& preview) override {
        calls.push_back("invite:" + link + "|" + preview);
    }
    void GameRequest(const std::string& message, const std::string& to, const std::string& objectId,
                     const std::string& actionType) override {
        calls.push_back("gameRequest:" + message + "|" + to + "|" + objectId + "|" + actionType);
    }
    // The session is marked valid before the listener runs, so the listener already finds it open.
    // With no login waiting, only the flag changes.
    void OpenSession() {
        sessionValid = true;
        // exchange empties the field before the call, so a listener that calls LogIn again from
        // inside the callback keeps its new place.
        if (auto* l = std::exchange(login, nullptr)) l->OnSessionOpened();
    }
    void FailLogin() {
        if (auto* l = std::exchange(login, nullptr)) l->OnLoginFailed("cancelled");
    }
};

class FakeSocialServer : public ISocialServer {
public:
    bool synchronized = true;
    struct Sent {
        ActionData data;
        Reply reply;
    };
    // Only the actions still waiting, oldest first, as Answer takes each one out.
    std::vector<Sent> sent;
    std::vector<std::string> calls;  // clearHistory:<bool>, synchronize, refreshMessages

    bool IsSynchronized() override { return synchronized; }
    void SendAction(ActionData data, Reply reply) override { sent.push_back({std::move(data), std::move(reply)}); }
    void ClearHistory(bool regenerate) override { calls.push_back(regenerate ? "clearHistory:new" : "clearHistory"); }
    void Synchronize() override { calls.emplace_back("synchronize"); }
    void RefreshMessages() override { calls.emplace_back("refreshMessages"); }
    // The action codes of the unanswered actions, in the order they were sent.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const Sent& s : sent) codes.push_back(s.data.action);
        return codes;
    }
    // Answers the oldest unanswered action.
    void Answer(const ActionResponse& response) {
        // Taken out of the list before the reply runs, because the reply may send another action,
        // and growing the vector would move the elements under it. There must be at least one
        // action waiting.
        Sent s = std::move(sent.front());
        sent.erase(sent.begin());
        if (s.reply) s.reply(response);
    }
};

// Holds both fakes by shared pointer and hands the same objects to InitFacebookScript, so a change
// the test makes through network or server is what the game code sees. The fakes are created
// before the constructor body installs them.
class SocialFakes {
public:
    std::shared_ptr<FakeSocialNetwork> network = std::make_shared<FakeSocialNetwork>();
    std::shared_ptr<FakeSocialServer> server = std::make_shared<FakeSocialServer>();
    SocialFakes() {
        InitFacebookScript::SetNetwork(network);
        InitFacebookScript::SetServer(server);
    }
    ~SocialFakes() {
        InitFacebookScript::SetNetwork(nullptr);
        InitFacebookScript::SetServer(nullptr);
    }
    // Not copyable, as the end of a copy would take the fakes away from the object still in use.
    SocialFakes(const SocialFakes&) = delete;
    SocialFakes& operator=(const SocialFakes&) = delete;
};

}  // namespace mz::test
