/*
 * Carries calls from the game to the hosting page and messages from the page to the game. The
 * first successful Instance() asks the page for its parameters; the reply passes the origin check
 * in Deliver(), is sent to the scene object and is parsed in ExternalCallCallback(). That stores
 * the record and raises paramsInitialized a moment later, while store messages go on to the
 * installed flow. Page and flow sit in process-wide slots, independent of the component.
 */
#include "services/BrowserManager.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "foundation/Json.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

std::shared_ptr<IHostPage>& page() {
    static std::shared_ptr<IHostPage> installed;
    return installed;
}

std::shared_ptr<BrowserManager::StoreFlow>& storeFlow() {
    static std::shared_ptr<BrowserManager::StoreFlow> installed;
    return installed;
}

// A member that must be a string when present: false when it is there and is not.
bool OptionalString(const JsonValue& message, std::string_view key, std::optional<std::string>& out) {
    const JsonValue* value = message.Find(key);
    // An absent member is fine and leaves the output empty; a number, as in {"param": 5}, makes
    // the caller drop the whole message.
    if (value == nullptr) return true;
    if (!value->IsString()) return false;
    out = value->AsString();
    return true;
}

}  // namespace

Ref<BrowserManager> BrowserManager::_instance;

std::shared_ptr<IHostPage> BrowserManager::SetPage(std::shared_ptr<IHostPage> installed) {
    return std::exchange(page(), std::move(installed));
}

std::shared_ptr<BrowserManager::StoreFlow> BrowserManager::SetStoreFlow(std::shared_ptr<StoreFlow> flow) {
    return std::exchange(storeFlow(), std::move(flow));
}

BrowserManager* BrowserManager::Instance() {
    if (_instance) return _instance.Get();
    GameObject* object = World::Current().Find(kObjectPath);
    // Nothing is remembered on failure, so a later call searches again once the object exists.
    if (!object) return nullptr;
    auto* manager = object->GetComponent<BrowserManager>();
    if (!manager) {
        Log::WarningOnce("BrowserManager.missing", "BrowserManager: the object has no BrowserManager component");
        return nullptr;
    }
    World::Current().DontDestroyOnLoad(object);
    // Recorded before init(), whose call to the page may be answered at once: Deliver() then finds
    // this manager already in place.
    _instance = manager;
    manager->init();
    return manager;
}

void BrowserManager::init() {
    if (initialised_) return;
    // Set before the request, so a nested call cannot ask the page twice.
    initialised_ = true;
    ExternalCall("GetHostParams");
}

void BrowserManager::ExternalCall(std::string_view functionName, const std::optional<std::string>& param) {
    if (const std::shared_ptr<IHostPage>& host = page()) {
        host->Call(functionName, param);
    } else {
        Utils::DebugLog("BrowserManager: no hosting page for " + std::string(functionName));
    }
}

bool BrowserManager::Deliver(std::string_view senderOrigin, const std::string& data) {
    const std::shared_ptr<IHostPage>& host = page();
    // The origin must match exactly, and without a page there is nothing to compare with, so the
    // message is refused.
    if (!host || senderOrigin != host->Origin()) {
        Log::WarningOnce("BrowserManager.origin", "BrowserManager: a page message from another origin was dropped");
        return false;
    }
    // A message may itself be the first use, in which case this also sends the parameter request.
    BrowserManager* manager = Instance();
    if (!manager) return false;
    manager->gameObject().SendMessage("ExternalCallCallback", data);
    return true;
}

void BrowserManager::LoadingDone() {
    // The flow goes first, so it has been told before the page hears that loading is over.
    if (const std::shared_ptr<StoreFlow>& flow = storeFlow()) flow->OnLoadingDone();
    ExternalCall("LoadingDone");
}

void BrowserManager::ExternalCallCallback(const std::string& data) {
    const JsonValue message = Json::Deserialize(data);
    const JsonValue* name = message.IsMap() ? message.Find("name") : nullptr;
    std::optional<std::string> param, param2;
    // All members are checked before any is used, so a malformed message leaves the stored
    // parameters as they were.
    if (name == nullptr || !name->IsString() || !OptionalString(message, "param", param) ||
        !OptionalString(message, "param2", param2)) {
        Log::WarningOnce("BrowserManager.message", "BrowserManager: an unreadable page message was dropped");
        return;
    }
    const std::string verb(name->AsString());
    if (verb == "SetParams") {
        // Both texts are in place before the timer raises paramsInitialized, so code waiting for
        // the flag finds them filled; absent ones are stored as empty.
        GAME_DATA = param.value_or("");
        LANGUAGE = param2.value_or("");
        ThreadsafeTimer::Instance()->Later(kParamsDelay,
                                           ThreadsafeTimer::Callback::Of(this, &BrowserManager::onParamsDelay));
    } else if (verb == kStorePurchaseDone || verb == kStoreClosed) {
        // Other names fall through without effect, as do store messages when no flow is installed.
        if (const std::shared_ptr<StoreFlow>& flow = storeFlow()) flow->OnStoreMessage(verb, param, param2);
    }
}

void BrowserManager::onParamsDelay() {
    paramsInitialized = true;
}

const MessageTable* BrowserManager::GetMessageTable() const {
    // Deliver() sends by this name, so the entry and the text there must change together.
    static const MessageTable table = MessageTable::Of<BrowserManager>({
        MessageTable::Entry<BrowserManager>("ExternalCallCallback", &BrowserManager::ExternalCallCallback),
    });
    return &table;
}

}  // namespace mz
