/*
 * Turns an action into JSON text and back, and tells which actions belong in the history.
 * Serialize leaves out most fields that hold their default, and Deserialize starts from a default
 * record and falls back to its values, so an omitted field comes back unchanged. The two must
 * therefore agree on keys and defaults. A bad list ends the reading early, which makes the order
 * of the reads matter.
 */
#include "data/ActionData.h"

#include "data/Constants.h"
#include "foundation/Json.h"
#include "foundation/ReadCheck.h"

namespace mz {

bool ActionData::IsHistoryAction() const {
    switch (action) {
        case Constants::ACTION_REFRESH_MESSAGES:
        case Constants::ACTION_REFRESH_TOURNAMENTS:
        case Constants::ACTION_FACEBOOK_UPDATE:
        case Constants::ACTION_FACEBOOK_LOG_OUT:
        case Constants::ACTION_FRIENDS_UPDATE:
        case Constants::ACTION_GET_WHEEL:
            return false;
        // Any code not listed above counts as history, so a new action that should stay out has to
        // be added to the list.
        default:
            return true;
    }
}

ActionData ActionData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    ActionData data;
    // Stored history is read back silently: a damaged record keeps what was read (and
    // says so to a listening ReadCheck).
    if (!value.IsMap()) {
        ReadCheck::Note("ActionData: not an object");
        return data;
    }
    data.id = D::SafeLong(value, "id", data.id);
    data.action = D::SafeInt(value, "action", data.action);
    data.intParam1 = D::SafeInt(value, "intParam1", data.intParam1);
    data.intParam2 = D::SafeInt(value, "intParam2", data.intParam2);
    data.intParam3 = D::SafeInt(value, "intParam3", data.intParam3);
    data.intParam4 = D::SafeInt(value, "intParam4", data.intParam4);
    // A missing list is fine and stays empty. A bad one returns at once, so a faulty strList also
    // leaves intList, the string parameters, longParam1 and timeParam1 at their defaults.
    if (const JsonValue* list = value.Find("strList")) {
        if (!list->IsList()) {
            ReadCheck::NoteKind("ActionData.strList", *list, "an array");
            return data;
        }
        for (const JsonValue& element : list->AsList()) {
            if (!element.IsString()) {
                ReadCheck::NoteKind("ActionData.strList", element, "a text");
                return data;
            }
            data.strList.emplace_back(element.AsString());
        }
    }
    if (const JsonValue* list = value.Find("intList")) {
        if (!list->IsList()) {
            ReadCheck::NoteKind("ActionData.intList", *list, "an array");
            return data;
        }
        for (const JsonValue& element : list->AsList()) {
            if (!element.IsInt()) {
                ReadCheck::NoteKind("ActionData.intList", element, "a whole number");
                // Elements before the bad one are kept: [1, 2, "x"] leaves 1 and 2 in the list.
                return data;
            }
            data.intList.push_back(element.AsInt());
        }
    }
    data.stringParam1 = D::SafeString(value, "stringParam1", data.stringParam1);
    data.stringParam2 = D::SafeString(value, "stringParam2", data.stringParam2);
    data.stringParam3 = D::SafeString(value, "stringParam3", data.stringParam3);
    data.stringParam4 = D::SafeString(value, "stringParam4", data.stringParam4);
    data.longParam1 = D::SafeLong(value, "longParam1", data.longParam1);
    data.timeParam1 = D::SafeInt(value, "timeParam1", data.timeParam1);
    return data;
}

std::string ActionData::Serialize() const {
    std::string text = "{";
    Json::Serializer out(text);
    const auto member = [&](std::string_view key, const auto& v) {
        // The text holds just the opening brace until the first member is written, so a longer
        // text means a comma is due.
        if (text.size() > 1) text += ',';
        out.SerializeString(key);
        text += ':';
        out.SerializeValue(v);
    };
    // These three are written even when 0. Id 7, action 3, time 100 and intParam2 5 give
    // {"id":7,"action":3,"timeParam1":100,"intParam2":5}.
    member("id", id);
    member("action", action);
    member("timeParam1", timeParam1);
    // Values and keys are paired by index, so both arrays must keep the same order; the same goes
    // for the strings below.
    const int ints[] = {intParam1, intParam2, intParam3, intParam4};
    static constexpr std::string_view kIntKeys[] = {"intParam1", "intParam2", "intParam3", "intParam4"};
    for (int i = 0; i < 4; ++i)
        if (ints[i] != 0) member(kIntKeys[i], ints[i]);
    const std::string* strings[] = {&stringParam1, &stringParam2, &stringParam3, &stringParam4};
    static constexpr std::string_view kStringKeys[] = {"stringParam1", "stringParam2", "stringParam3", "stringParam4"};
    for (int i = 0; i < 4; ++i)
        if (!strings[i]->empty()) member(kStringKeys[i], *strings[i]);
    if (longParam1 != 0) member("longParam1", longParam1);
    if (!intList.empty()) member("intList", intList);
    if (!strList.empty()) member("strList", strList);
    text += '}';
    return text;
}

}  // namespace mz
