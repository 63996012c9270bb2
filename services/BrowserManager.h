#pragma once
// The bridge between the browser build and the web page that hosts it. The page, not
// the stored preferences, supplies the player's record: on first use the bridge asks
// the page for its start parameters ("GetHostParams"), and the page answers with the
// message "SetParams" carrying a synchronisation reply as JSON text and a language.
// The start-up (InitBrowserScript) installs that record and ends with LoadingDone,
// which tells the page ("LoadingDone").
//
// Page messages are one JSON text each, {"name": ..., "param": ..., "param2": ...},
// delivered to the object "BrowserManager" as ExternalCallCallback. They reach it only
// through Deliver, which drops every message whose sender is not the hosting page's
// origin: another window or frame can post to the page, and must neither replace the
// player's record nor speak for the store.
//
// The page's two store messages, "StorePurchaseDone" and "StoreClosed", go to the
// browser's store flow (SetStoreFlow); the desktop has none and drops them.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/HostPage.h"

namespace mz {

class BrowserManager : public ComponentOf<BrowserManager> {
public:
    // The browser's store purchase flow, as far as the page drives it.
    class StoreFlow {
    public:
        virtual ~StoreFlow() = default;
        // The start-up is done: the flow may take over the page's store.
        virtual void OnLoadingDone() = 0;
        // One of the page's store messages, its parameters as sent (empty when absent).
        virtual void OnStoreMessage(const std::string& name, const std::optional<std::string>& param,
                                    const std::optional<std::string>& param2) = 0;
    };

    static constexpr std::string_view kObjectPath = "/BrowserManager";
    static constexpr std::string_view kStorePurchaseDone = "StorePurchaseDone";
    static constexpr std::string_view kStoreClosed = "StoreClosed";
    // Seconds from "SetParams" to paramsInitialized.
    static constexpr float kParamsDelay = 0.01f;

    // The start parameters: a synchronisation reply as JSON text, and the page's language
    // (kept, not read by the game).
    std::string GAME_DATA;
    std::string LANGUAGE;
    bool paramsInitialized = false;

    // The bridge on "/BrowserManager", found on first use, which asks the page for its
    // start parameters and keeps the object across scene loads; null when absent.
    static BrowserManager* Instance();

    // The hosting page (null: none, calls go nowhere and no message is taken), and the
    // store flow (null: store messages are dropped). Each returns the one it replaces.
    static std::shared_ptr<IHostPage> SetPage(std::shared_ptr<IHostPage> page);
    static std::shared_ptr<StoreFlow> SetStoreFlow(std::shared_ptr<StoreFlow> flow);

    // Calls the page's script function `functionName` (see IHostPage::Call).
    static void ExternalCall(std::string_view functionName, const std::optional<std::string>& param = {});
    // A message the page's window received, with its sender's origin. Messages from any
    // other origin than the hosting page's are dropped; the rest go to the bridge's
    // object as ExternalCallCallback. Returns true when the message was handed on.
    static bool Deliver(std::string_view senderOrigin, const std::string& data);

    // Hands over to the store flow, then tells the page that loading is done.
    void LoadingDone();
    // One page message (the header's format); anything else changes nothing.
    void ExternalCallCallback(const std::string& data);

    const MessageTable* GetMessageTable() const override;

private:
    void init();
    void onParamsDelay();

    static Ref<BrowserManager> _instance;
    bool initialised_ = false;
};

}  // namespace mz
