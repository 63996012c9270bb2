/*
 * Keeps a short text inside the object and a longer one in a JsonArena block whose address and
 * size take the text's place.
 */
#include "foundation/JsonText.h"

#include <ostream>

#include "foundation/JsonArena.h"

namespace mz {

void JsonText::Assign(std::string_view text) {
    if (text.size() <= kInline) {
        // The zeros after the text matter: operator== and JsonTextHash read whole words, padding
        // included.
        std::memset(bytes_, 0, sizeof bytes_);
        std::memcpy(bytes_, text.data(), text.size());
        bytes_[kTag] = static_cast<char>(text.size());
        return;
    }
    char* data = static_cast<char*>(JsonArena::Allocate(text.size()));
    std::memcpy(data, text.data(), text.size());
    const uint64_t size = text.size();
    std::memcpy(bytes_, &data, sizeof data);
    std::memcpy(bytes_ + 8, &size, sizeof size);
    bytes_[kTag] = kHeapTag;
}

void JsonText::FreeHeap() noexcept {
    JsonArena::Free(const_cast<char*>(HeapData()), HeapSize());
}

std::ostream& operator<<(std::ostream& os, const JsonText& text) {
    return os << text.View();
}

}  // namespace mz
