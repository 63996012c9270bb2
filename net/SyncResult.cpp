#include "net/SyncResult.h"

#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

// Ids may travel as numbers or, beyond 32 bits, as digit strings.
std::int64_t LenientLong(const JsonValue& element) {
    if (element.IsInt()) return element.AsLong();
    if (element.IsString()) return Utils::ParseLong(element.AsString());
    return 0;
}

}  // namespace

SyncResult SyncResult::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    SyncResult sync;
    if (!value.IsMap()) return sync;
    sync.result = D::SafeInt(value, "result", sync.result);
    sync.sessionId = D::SafeString(value, "sessionId", sync.sessionId);
    sync.gameSessionId = D::SafeInt(value, "gameSessionId", sync.gameSessionId);
    const JsonValue* data = value.Find("data");
    if (data == nullptr) return sync;
    sync.data = GameData::Deserialize(*data);
    if (const JsonValue* history = value.Find("localHistory")) {
        if (!history->IsList()) return sync;
        for (const JsonValue& element : history->AsList()) sync.localHistory.push_back(LenientLong(element));
    }
    if (const JsonValue* friends = value.Find("friends")) {
        if (!friends->IsList()) return sync;
        for (const JsonValue& element : friends->AsList()) sync.friends.push_back(FriendData::Deserialize(element));
    }
    if (const JsonValue* tournaments = value.Find("tournaments")) {
        sync.tournaments = AllTournamentsData::Deserialize(*tournaments);
        sync.tournaments.ToAbsolute();
    }
    return sync;
}

}  // namespace mz
