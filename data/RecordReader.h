#pragma once
// The records' guarded JSON read. A reader runs its field reads inside one guarded
// block (ReadObject / ReadObjectOrNull); the Require checks throw RecordReader::Error to
// end the block early. A failure is a warning in every build (and a note in a listening
// ReadCheck) and the caller gets the record as read so far: records never fail to read.

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "foundation/Json.h"
#include "foundation/JsonValue.h"
#include "foundation/ReadCheck.h"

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
    // Appends `read(element)` for each element of the array `key`; an absent member
    // adds nothing, a member that is not an array ends the read.
    template <class T, class Read>
    static void AppendListIfPresent(const JsonValue& map, std::string_view key, std::vector<T>& out, Read read) {
        if (!map.Contains(key)) return;
        for (const JsonValue& element : RequireList(map, key)) out.push_back(read(element));
    }

    // A count member (coins, gems, lives, XP, a level, a reward) read into [min, max] (by
    // default the range of int),
    // whatever the sender put there: a whole number outside the range, a number too large
    // for any integer or a fraction is clamped (and truncated), a text of digits reads as
    // its number, anything else (a text like "12abc", a flag, a list) gives the default;
    // each correction is a warning in every build naming the record and the field. An
    // absent or null member gives the default without one.
    static int ReadCount(const JsonValue& map, std::string_view record, std::string_view key, int defaultValue,
                         int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) {
        // The field reader's own checks, so that a listening ReadCheck hears of the same
        // problems as with every other member.
        (void)Json::Deserializer::SafeInt(map, key, defaultValue);
        const JsonValue* member = map.Find(key);
        if (!member || member->IsNull()) return defaultValue;
        const auto warn = [&](std::string_view what, long double taken) {
            Log::Warning("record read: " + std::string(record) + "." + std::string(key) + " " + std::string(what) +
                         "; read as " + std::to_string(static_cast<long long>(taken)));
        };
        const auto clamp = [&](long double value) {
            if (value < min) {
                warn("is below its range", min);
                return min;
            }
            if (value > max) {
                warn("is above its range", max);
                return max;
            }
            return static_cast<int>(value);
        };
        if (member->IsInt()) return clamp(static_cast<long double>(member->AsLong()));
        if (member->IsFloat()) {
            const float value = member->AsFloat();
            if (std::isnan(value)) {
                warn("is not a number", defaultValue);
                return defaultValue;
            }
            const long double whole = std::trunc(static_cast<long double>(value));
            if (whole != static_cast<long double>(value) && whole >= min && whole <= max)
                warn("is not a whole number", whole);
            return clamp(whole);
        }
        if (member->IsString()) {
            const std::string_view text = member->AsString();
            const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
            if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
                long double value = 0;
                for (const char c : digits)
                    if (value < 1e30L) value = value * 10 + (c - '0');  // far past any range already
                return clamp(text.starts_with('-') ? -value : value);
            }
        }
        warn("is not a whole number", defaultValue);
        return defaultValue;
    }

    // A default R, then `read(record)` inside the guarded block: the value must be an
    // object. Null (nothing stored, a member sent as null) is no failure: the default
    // record, without a read.
    template <class R, class Read>
    static R ReadObject(const JsonValue& value, std::string_view record, Read read) {
        if (value.IsNull()) return R{};
        return Guarded<R>(record, [&](R& r) {
            RequireObject(value, record);
            read(r);
        });
    }
    // As ReadObject, but a null value reads as all defaults.
    template <class R, class Read>
    static R ReadObjectOrNull(const JsonValue& value, std::string_view record, Read read) {
        return Guarded<R>(record, [&](R& r) {
            RequireObjectOrNull(value, record);
            read(r);
        });
    }
    // A list of records from an array, each through `read`; null reads as an empty list,
    // anything else but an array too, with a warning.
    template <class R, class Read>
    static std::vector<R> ReadList(const JsonValue& value, std::string_view record, Read read) {
        if (value.IsNull()) return {};
        return Guarded<std::vector<R>>(record, [&](std::vector<R>& list) {
            if (!value.IsList()) throw Error(std::string(record) + " list: not an array");
            list.reserve(value.AsList().size());
            for (const JsonValue& element : value.AsList()) list.push_back(read(element));
        });
    }

private:
    template <class R, class Body>
    static R Guarded(std::string_view record, Body body) {
        R result{};
        try {
            body(result);
        } catch (const std::exception& e) {
            const std::string failure = ReadFailure(record, e);
            ReadCheck::Note(failure);
            Log::Warning(failure);
        }
        return result;
    }
    static std::string ReadFailure(std::string_view record, const std::exception& e) {
        const std::string what = e.what();
        // Require errors already start with the record's name.
        if (what.starts_with(record)) return "record read: " + what;
        return "record read: " + std::string(record) + ": " + what;
    }
};

}  // namespace mz
