#include "net/RefreshMessagesResult.h"

namespace mz {

RefreshMessagesResult RefreshMessagesResult::Deserialize(const JsonValue& value) {
    RefreshMessagesResult messages;
    if (!value.IsMap()) return messages;
    const JsonValue* challenges = value.Find("challenges");
    if (challenges == nullptr || !challenges->IsList()) return messages;
    for (const JsonValue& element : challenges->AsList())
        messages.challenges.push_back(std::make_shared<ChallengeData>(ChallengeData::Deserialize(element)));
    const JsonValue* friends = value.Find("friends");
    if (friends == nullptr || !friends->IsList()) return messages;
    for (const JsonValue& element : friends->AsList()) messages.friends.push_back(FriendData::Deserialize(element));
    return messages;
}

}  // namespace mz
