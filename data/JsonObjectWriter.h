#pragma once
// Builds the compact JSON object text of a record: members in the order they are
// added, each value written by the game's codec (Json::Serializer), no spaces.
// Records use it in their Serialize() so the key order is the order of the calls.

#include <string>
#include <string_view>
#include <utility>

#include "foundation/Json.h"

namespace mz {

class JsonObjectWriter {
public:
    JsonObjectWriter() : text_("{") {}

    // "key":value; the value is anything Json::Serialize accepts (records write
    // themselves, an absent optional or pointer is null, int64 as all its digits).
    template <class T>
    JsonObjectWriter& Member(std::string_view key, const T& value) {
        if (text_.size() > 1) text_ += ',';
        Json::Serializer serializer(text_);
        serializer.SerializeString(key);
        text_ += ':';
        serializer.SerializeValue(value);
        return *this;
    }

    // The finished object; the writer is spent afterwards.
    std::string Finish() {
        text_ += '}';
        return std::move(text_);
    }

private:
    std::string text_;
};

}  // namespace mz
