/*
 * Turns one JSON object into the two lists of a message poll. A first pass over both keys only
 * logs what cannot be used; the two blocks after it do the reading and test their key again, so
 * neither list depends on the other.
 */
#include "net/RefreshMessagesResult.h"

#include <memory>
#include <string>

#include "data/RecordReader.h"
#include "engine/Log.h"
#include "foundation/Json.h"

namespace mz {

RefreshMessagesResult RefreshMessagesResult::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObject<RefreshMessagesResult>(
        value, "RefreshMessagesResult", [&](RefreshMessagesResult& m) {
            // Each list on its own: one that is missing or not an array is a warning, and
            // the player keeps what they have of it.
            for (const char* key : {"challenges", "friends"}) {
                const JsonValue& list = D::SafeObject(value, key);
                if (list.IsList()) continue;
                // An explicit null in the reply is logged as missing too.
                Log::Warning(std::string("record read: RefreshMessagesResult.") + key +
                             (list.IsNull() ? ": missing" : ": not an array") + "; kept as it was");
            }
            if (const JsonValue& list = D::SafeObject(value, "challenges"); list.IsList()) {
                // Set for an empty array as well: [] says the player has no challenges now, while
                // a false flag says the reply told nothing about them.
                m.hasChallenges = true;
                m.challenges = RecordReader::ReadList<std::shared_ptr<ChallengeData>>(
                    list, "RefreshMessagesResult.challenges",
                    [](const JsonValue& e) { return std::make_shared<ChallengeData>(ChallengeData::Deserialize(e)); });
            }
            if (const JsonValue& list = D::SafeObject(value, "friends"); list.IsList()) {
                m.hasFriends = true;
                m.friends =
                    RecordReader::ReadList<FriendData>(list, "RefreshMessagesResult.friends", FriendData::Deserialize);
            }
        });
}

}  // namespace mz
