#pragma once
// A record that writes itself as JSON. Json::Serialize inserts the text unchanged,
// so it must be one complete, well-formed value.

#include <string>

namespace mz {

class JSerializable {
public:
    virtual ~JSerializable() = default;

    // Compact JSON text (no spaces), keys equal to the field names.
    virtual std::string Serialize() const = 0;
};

}  // namespace mz
