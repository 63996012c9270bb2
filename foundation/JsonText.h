#pragma once
// The UTF-8 text of a JSON string or member key. Texts of up to kInline bytes (nearly
// every key and most values) are kept in the object itself; longer ones in a block of
// the tree's arena (JsonArena). Reads as a std::string_view.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace mz {

class JsonParser;
std::size_t JsonKeyHash(std::string_view key) noexcept;

class JsonText {
public:
    static constexpr std::size_t kInline = 22;

    JsonText() noexcept : bytes_{} {}
    JsonText(std::string_view text) { Assign(text); }
    JsonText(const char* text) : JsonText(std::string_view(text ? text : "")) {}
    JsonText(const std::string& text) : JsonText(std::string_view(text)) {}
    JsonText(const JsonText& other) {
        if (other.OnHeap()) {
            Assign(other.View());
        } else {
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        }
    }
    JsonText(JsonText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.SetEmpty();
    }
    JsonText& operator=(const JsonText& other) {
        if (this != &other) *this = JsonText(other);
        return *this;
    }
    JsonText& operator=(JsonText&& other) noexcept {
        if (this != &other) {
            Clear();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.SetEmpty();
        }
        return *this;
    }
    ~JsonText() { Clear(); }

    std::string_view View() const noexcept {
        if (!OnHeap()) return {bytes_, static_cast<std::size_t>(bytes_[kTag])};
        return {HeapData(), HeapSize()};
    }
    operator std::string_view() const noexcept { return View(); }
    std::size_t size() const noexcept { return OnHeap() ? HeapSize() : static_cast<std::size_t>(bytes_[kTag]); }
    // For a text kept in the object: its kReadable bytes, the text first (then padding), which
    // may all be read, a block at a time; nullptr for a text on the heap.
    static constexpr std::size_t kReadable = 24;
    const char* ReadableBlock() const noexcept { return OnHeap() ? nullptr : bytes_; }
    bool empty() const noexcept { return size() == 0; }

    friend bool operator==(const JsonText& a, const JsonText& b) noexcept {
        // Inline texts are zero-padded: equal texts are equal words.
        if (!a.OnHeap() && !b.OnHeap()) {
            return a.Word(0) == b.Word(0) && a.Word(1) == b.Word(1) && a.Word(2) == b.Word(2);
        }
        return a.View() == b.View();
    }
    friend bool operator==(const JsonText& a, std::string_view b) noexcept { return a.View() == b; }
    friend bool operator==(const JsonText& a, const std::string& b) noexcept { return a.View() == b; }
    friend bool operator==(const JsonText& a, const char* b) noexcept { return a.View() == b; }

private:
    friend class JsonParser;  // reads texts in place

    static constexpr std::size_t kTag = 23;   // inline: the size; on the heap: kHeapTag
    static constexpr char kHeapTag = '\x7F';  // above kInline

    bool OnHeap() const noexcept { return bytes_[kTag] == kHeapTag; }
    void SetEmpty() noexcept { std::memset(bytes_, 0, sizeof bytes_); }
    const char* HeapData() const noexcept {
        const char* data = nullptr;
        std::memcpy(&data, bytes_, sizeof data);
        return data;
    }
    std::size_t HeapSize() const noexcept {
        uint64_t size = 0;
        std::memcpy(&size, bytes_ + 8, sizeof size);
        return static_cast<std::size_t>(size);
    }
    void Assign(std::string_view text);
    // An inline text of `size` <= kInline bytes from `p`, where 24 bytes may be read.
    void AssignInline(const char* p, std::size_t size) noexcept {
        std::memcpy(bytes_, p, sizeof bytes_);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t kept = size > 8 * i ? std::min<std::size_t>(size - 8 * i, 8) : 0;
            const uint64_t mask = kept == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * kept)) - 1;
            const uint64_t word = Word(static_cast<int>(i)) & mask;
            std::memcpy(bytes_ + 8 * i, &word, sizeof word);
        }
        bytes_[kTag] = static_cast<char>(size);
    }
    uint64_t Word(int i) const noexcept {
        uint64_t word = 0;
        std::memcpy(&word, bytes_ + 8 * i, sizeof word);
        return word;
    }
    friend std::size_t JsonTextHash(const JsonText& text) noexcept;
    void Clear() noexcept {
        if (OnHeap()) FreeHeap();
    }
    void FreeHeap() noexcept;

    // Inline: the text, zeros after it, and its size in the last byte. On the heap: the
    // block's address, the size, and kHeapTag in the last byte.
    alignas(8) char bytes_[24];
};

static_assert(sizeof(JsonText) == JsonText::kReadable, "the readable block is the whole text object");

std::ostream& operator<<(std::ostream& os, const JsonText& text);

// A hash of the text, the same for equal texts (not JsonKeyHash).
inline std::size_t JsonTextHash(const JsonText& text) noexcept {
    if (text.OnHeap()) return JsonKeyHash(text.View());
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    uint64_t hash = (text.Word(0) ^ (text.Word(1) * kMul)) * kMul;
    hash = (hash ^ (hash >> 29) ^ text.Word(2)) * kMul;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace mz
