#pragma once
// Checks shared by the records' JSON readers. A reader runs its reads inside one
// guarded block; these throw RecordReader::Error to end the block, which the reader
// catches, logs (debug builds) and answers with the record read so far.

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/JsonValue.h"

namespace mz {

class RecordReader {
public:
    RecordReader() = delete;

    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The value must be a parsed object.
    static void RequireObject(const JsonValue& value, std::string_view record) {
        if (!value.IsMap()) throw Error(std::string(record) + ": not an object");
    }
    // As RequireObject, but null passes: a record read only member by member reads a
    // null value as all defaults.
    static void RequireObjectOrNull(const JsonValue& value, std::string_view record) {
        if (!value.IsNull()) RequireObject(value, record);
    }
    // The present member `key` of `map` must be an array.
    static const JsonValue::List& RequireList(const JsonValue& map, std::string_view key) {
        const JsonValue* member = map.Find(key);
        if (!member || !member->IsList()) throw Error(std::string(key) + ": not an array");
        return member->AsList();
    }
};

}  // namespace mz
