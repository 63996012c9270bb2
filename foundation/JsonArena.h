#pragma once
// Where a JSON tree keeps its element and member arrays and its longer texts.
//
// While a parse runs, its blocks come from one arena: a few chunks sized from the text,
// handed out by bumping a cursor, all freed at once when the last block of the arena is
// freed. Every block counts as a reference, so a value moved or copied out of a parsed
// tree stays valid after the tree itself has gone (it keeps the arena's chunks alive).
// Outside a parse the same blocks come from the heap.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace mz {

class JsonArena {
public:
    // A block of `bytes`, aligned for any member of a tree. Never null (throws
    // std::bad_alloc as new does).
    static void* Allocate(std::size_t bytes);
    // `bytes` as given to Allocate. Safe on any thread.
    static void Free(void* block, std::size_t bytes) noexcept;

    // While a Scope lives (one parse), the thread's blocks come from one new arena of
    // chunks of at least `firstChunk` bytes, made on the first request. Scopes do not nest.
    class Scope {
    public:
        explicit Scope(std::size_t firstChunk) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

private:
    struct Chunk;
    JsonArena(Chunk* first, char* cursor, char* limit) noexcept;
    static JsonArena* Create(std::size_t firstChunk);
    void* Bump(std::size_t bytes);
    // The scope ends: from now on blocks are released from any thread.
    void Close() noexcept;
    void Release() noexcept;
    void Destroy() noexcept;

    Chunk* chunks_;
    char* cursor_;
    char* limit_;
    std::size_t nextChunk_;
    // Blocks alive while the scope's thread is still allocating (no other thread can
    // hold one yet), then moved into refs_ when the scope closes.
    std::size_t openBlocks_ = 0;
    std::atomic<std::size_t> refs_{0};
};

// The allocator of a tree's arrays.
template <class T>
struct JsonAllocator {
    using value_type = T;
    JsonAllocator() noexcept = default;
    template <class U>
    JsonAllocator(const JsonAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(JsonArena::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { JsonArena::Free(p, n * sizeof(T)); }
    friend bool operator==(const JsonAllocator&, const JsonAllocator&) noexcept { return true; }
};

}  // namespace mz
