/*
 * Reads an anchor from component parameters, by number or by name, with a fallback for an absent
 * key.
 */
#include "screen/ScreenPosition.h"

#include <string>

#include "engine/ComponentRegistry.h"

namespace mz {

ScreenPosition ReadScreenPosition(const ComponentParams& params, const char* key, ScreenPosition fallback) {
    // Each index is the enum value, so the order must follow ScreenPosition: "Zero" stands at 11.
    static const char* const names[] = {"TopLeft",     "TopHalf", "TopRight",           "BottomLeft", "BottomHalf",
                                        "BottomRight", "Center",  "MobileWindowCont",   "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "Zero",    "MobileWindowContTop"};
    const DataValue* v = params.Raw(key);
    if (!v) return fallback;
    if (v->IsInteger()) return static_cast<ScreenPosition>(v->AsInt());
    if (v->IsString())
        for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
            if (v->AsString() == names[i]) return static_cast<ScreenPosition>(i);
    // Reached for an unknown name or another value type. No return follows, so this relies on Fail
    // not returning.
    params.Fail(std::string("'") + key + "' must be an anchor number 0 to 12 or a name such as \"TopLeft\"");
}

}  // namespace mz
