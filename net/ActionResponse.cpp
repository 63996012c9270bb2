/*
 * Turns one element of a batch reply into a response object, simple fields first and the list
 * last. ConnectionManager hands Deserialize to its list reader for "responses" and then matches
 * each answer to a queued action by id.
 */
#include "net/ActionResponse.h"

#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

ActionResponse ActionResponse::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObjectOrNull<ActionResponse>(value, "ActionResponse", [&](ActionResponse& response) {
        // The fallback is the field's own value, so the defaults live only in the class. An answer
        // left with id 0 is skipped unless the batch carried that id.
        response.id = D::SafeLong(value, "id", response.id);
        response.intParam1 = D::SafeInt(value, "intParam1", response.intParam1);
        response.intParam2 = D::SafeInt(value, "intParam2", response.intParam2);
        response.stringParam1 = D::SafeString(value, "stringParam1", response.stringParam1);
        response.stringParam2 = D::SafeString(value, "stringParam2", response.stringParam2);
        response.stringParam3 = D::SafeString(value, "stringParam3", response.stringParam3);
        response.longParam1 = D::SafeLong(value, "longParam1", response.longParam1);
        response.intList = RecordReader::ReadList<int>(D::SafeObject(value, "intList"), "ActionResponse.intList",
                                                       [](const JsonValue& element) {
                                                           // Throwing ends the list at the first bad element:
                                                           // [4, 7, "x", 9] leaves 4 and 7, and the fields read
                                                           // above stay.
                                                           if (!element.IsInt())
                                                               throw RecordReader::Error("not an integer");
                                                           return element.AsInt();
                                                       });
    });
}

}  // namespace mz
