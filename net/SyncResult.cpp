#include "net/SyncResult.h"

#include "data/RecordReader.h"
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
    return RecordReader::ReadObject<SyncResult>(value, "SyncResult", [&](SyncResult& sync) {
        sync.result = D::SafeInt(value, "result", sync.result);
        sync.sessionId = D::SafeString(value, "sessionId", sync.sessionId);
        sync.gameSessionId = D::SafeInt(value, "gameSessionId", sync.gameSessionId);
        const JsonValue* data = value.Find("data");
        if (data == nullptr) return;
        sync.data = GameData::Deserialize(*data);
        // Each part on its own: one that does not read is a warning and its safe value
        // (nothing acknowledged, no friends, no tournament part), and the others still read.
        sync.localHistory = RecordReader::ReadList<std::int64_t>(D::SafeObject(value, "localHistory"),
                                                                 "SyncResult.localHistory", LenientLong);
        sync.friends = RecordReader::ReadList<FriendData>(D::SafeObject(value, "friends"), "SyncResult.friends",
                                                          FriendData::Deserialize);
        if (const JsonValue* tournaments = value.Find("tournaments")) {
            sync.tournaments = AllTournamentsData::Deserialize(*tournaments);
            sync.tournaments.ToAbsolute();
        }
    });
}

}  // namespace mz
