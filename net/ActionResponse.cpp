#include "net/ActionResponse.h"

#include "foundation/Json.h"

namespace mz {

ActionResponse ActionResponse::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    ActionResponse response;
    if (!value.IsMap()) return response;
    response.id = D::SafeLong(value, "id", response.id);
    response.intParam1 = D::SafeInt(value, "intParam1", response.intParam1);
    response.intParam2 = D::SafeInt(value, "intParam2", response.intParam2);
    response.stringParam1 = D::SafeString(value, "stringParam1", response.stringParam1);
    response.stringParam2 = D::SafeString(value, "stringParam2", response.stringParam2);
    response.stringParam3 = D::SafeString(value, "stringParam3", response.stringParam3);
    response.longParam1 = D::SafeLong(value, "longParam1", response.longParam1);
    const JsonValue* list = value.Find("intList");
    if (list == nullptr || !list->IsList()) return response;
    for (const JsonValue& element : list->AsList()) {
        if (!element.IsInt()) return response;
        response.intList.push_back(element.AsInt());
    }
    return response;
}

}  // namespace mz
