/*
 * Connects a UI event to a method called by name on a game object. Read fills a binding from
 * component data; Send picks the target, first the direct reference and then the path seen from
 * the sender, and passes the message on.
 */
#include "engine/toolkit/UIBinding.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace mz {

// Walks one part at a time: "../panel/ok" goes to the parent, its child "panel", then that one's
// child "ok". The first child of a name wins, and a part that leads nowhere ends the walk with
// null.
GameObject* UIBinding::ResolvePath(GameObject& from, std::string_view path) {
    if (path.empty()) return &from;
    if (path.front() == '/') return from.world().Find(path);
    GameObject* at = &from;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Doubled slashes and "." stay on the same object.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent();
            continue;
        }
        GameObject* next = nullptr;
        for (const auto& child : at->children())
            if (child->name() == part) {
                next = child.get();
                break;
            }
        at = next;
    }
    return at;
}

bool UIBinding::Send(GameObject& sender) const {
    // An empty method means nothing is bound, so there is no warning.
    if (method.empty()) return false;
    GameObject* to = target.Get();
    // Looked up at each send and not stored, so objects created or renamed since are taken into
    // account.
    if (!to) to = ResolvePath(sender, targetPath);
    if (!to) {
        Log::Warning("UI event of '" + sender.HierarchyPath() + "': no target '" + targetPath + "' for '" + method +
                     "'");
        return false;
    }
    to->SendMessage(method, hasArg ? arg : MessageArg(Ref<GameObject>(&sender)));
    return true;
}

void UIBinding::Read(const ComponentParams& params, std::string_view key, UIBinding& out) {
    const DataValue* v = params.Raw(key);
    if (!v) return;
    // Reset only when the key is present, so no old target or argument survives.
    out = UIBinding();
    // The short form has no path, so the message goes to the sender itself.
    if (v->IsString()) {
        out.method = std::string(v->AsString());
        return;
    }
    if (!v->IsObject())
        params.Fail("'" + std::string(key) + "' must be a method name or {\"target\", \"method\", \"arg\"}");
    auto str = [&](const char* k) -> std::string {
        const DataValue* text = v->Find(k);
        if (!text) return {};
        if (!text->IsString()) params.Fail("'" + std::string(key) + "." + k + "' must be a string");
        return std::string(text->AsString());
    };
    out.targetPath = str("target");
    out.method = str("method");
    if (out.method.empty()) params.Fail("'" + std::string(key) + "' needs a \"method\"");
    if (const DataValue* arg = v->Find("arg")) {
        out.hasArg = true;
        // Integers are tested first, so 3 is sent as an int and 3.5 as a float.
        if (arg->IsInteger())
            out.arg = arg->AsInt();
        else if (arg->IsNumber())
            out.arg = arg->AsFloat();
        else if (arg->IsString())
            out.arg = std::string(arg->AsString());
        else
            params.Fail("'" + std::string(key) + ".arg' must be a number or a string");
    }
}

}  // namespace mz
