#include "foundation/JsonArena.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace mz {
namespace {

constexpr std::size_t kAlign = 16;
// Each block starts with its arena (null for a heap block), padded to the alignment.
constexpr std::size_t kHeader = 16;

constexpr std::size_t Round(std::size_t bytes) {
    return (bytes + kAlign - 1) & ~(kAlign - 1);
}

// The open scope of this thread, and its arena once made.
struct ScopeState {
    JsonArena* arena = nullptr;
    std::size_t firstChunk = 0;
    bool open = false;
};
thread_local ScopeState scope;

JsonArena* OwnerOf(const char* base) {
    JsonArena* owner = nullptr;
    std::memcpy(&owner, base, sizeof owner);
    return owner;
}

}  // namespace

struct JsonArena::Chunk {
    Chunk* next;
    std::size_t size;
};

JsonArena::JsonArena(Chunk* first, char* cursor, char* limit) noexcept
    : chunks_(first), cursor_(cursor), limit_(limit), nextChunk_(first->size * 2) {}

// The arena lives at the start of its first chunk.
JsonArena* JsonArena::Create(std::size_t firstChunk) {
    const std::size_t size = std::max<std::size_t>(Round(firstChunk), 1024);
    char* memory = static_cast<char*>(::operator new(size));
    auto* chunk = new (memory) Chunk{nullptr, size};
    char* self = memory + Round(sizeof(Chunk));
    return new (self) JsonArena(chunk, self + Round(sizeof(JsonArena)), memory + size);
}

void* JsonArena::Bump(std::size_t bytes) {
    if (static_cast<std::size_t>(limit_ - cursor_) < bytes) {
        const std::size_t size = std::max(nextChunk_, bytes + Round(sizeof(Chunk)));
        char* memory = static_cast<char*>(::operator new(size));
        chunks_ = new (memory) Chunk{chunks_, size};
        cursor_ = memory + Round(sizeof(Chunk));
        limit_ = memory + size;
        nextChunk_ = size * 2;
    }
    char* block = cursor_;
    cursor_ += bytes;
    return block;
}

void* JsonArena::Allocate(std::size_t bytes) {
    ScopeState& state = scope;
    JsonArena* owner = nullptr;
    char* base = nullptr;
    if (state.open) {
        if (!state.arena) state.arena = Create(state.firstChunk);
        owner = state.arena;
        base = static_cast<char*>(owner->Bump(Round(kHeader + bytes)));
        ++owner->openBlocks_;
    } else {
        base = static_cast<char*>(::operator new(kHeader + bytes));
    }
    std::memcpy(base, &owner, sizeof owner);
    return base + kHeader;
}

void JsonArena::Free(void* block, std::size_t bytes) noexcept {
    char* base = static_cast<char*>(block) - kHeader;
    JsonArena* owner = OwnerOf(base);
    if (!owner) {
        ::operator delete(base);
        return;
    }
    if (scope.arena == owner) {
        // Still being filled on this thread: the latest block's room is used again (an
        // array that grows, a failed part dropped).
        if (base + Round(kHeader + bytes) == owner->cursor_ && base >= reinterpret_cast<char*>(owner->chunks_))
            owner->cursor_ = base;
        --owner->openBlocks_;
        return;
    }
    owner->Release();
}

void JsonArena::Close() noexcept {
    if (openBlocks_ == 0) {
        Destroy();
    } else {
        refs_.store(openBlocks_, std::memory_order_release);
    }
}

void JsonArena::Release() noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
}

void JsonArena::Destroy() noexcept {
    Chunk* chunk = chunks_;
    this->~JsonArena();  // lives in the last chunk of the list, freed last
    while (chunk) {
        Chunk* next = chunk->next;
        ::operator delete(chunk);
        chunk = next;
    }
}

JsonArena::Scope::Scope(std::size_t firstChunk) noexcept {
    scope = ScopeState{nullptr, firstChunk, true};
}

JsonArena::Scope::~Scope() {
    JsonArena* arena = scope.arena;
    scope = ScopeState{};
    if (arena) arena->Close();
}

}  // namespace mz
