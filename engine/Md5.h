#pragma once
// The MD5 message digest (RFC 1321). Not for security: the game uses it only to derive
// stable pictures and colours from player ids.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mz {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    // Feeds more bytes; any number of calls.
    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view text);
    // The digest of everything fed; the object must not be fed afterwards.
    Digest Finish();

    static Digest Of(std::string_view text);
    // 32 lower-case hexadecimal digits.
    static std::string Hex(const Digest& digest);

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 4> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::uint64_t length_ = 0;  // bytes fed
};

}  // namespace mz
