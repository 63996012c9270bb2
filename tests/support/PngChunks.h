#pragma once
// PNG chunks made by hand, for files libpng's writer would not make (a damaged or an
// unusual one): a chunk's bytes with its length and CRC.

#include <cstdint>
#include <string>

namespace mz::test {

inline std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void AppendBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

inline void AppendChunk(std::string& out, const std::string& type, const std::string& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out += type + data;
    AppendBigEndian(out, Crc32(type + data));
}

inline std::string Chunk(const std::string& type, const std::string& data) {
    std::string out;
    AppendChunk(out, type, data);
    return out;
}

}  // namespace mz::test
