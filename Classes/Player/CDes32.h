// The scrambler that keeps the save record from being read or edited at a glance. It is not encryption.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vask {

class CDes32 {
public:
    explicit CDes32(std::uint32_t key);

    // Each instance is built on first use from the key set by then, or else from the build's own.
    static void setKeyGlobal(std::uint32_t key);
    static void setKeyDevice(std::uint32_t key);
    static const CDes32& getInstanceGlobal();
    static const CDes32& getInstanceDevice();

    /// Its own inverse. Source and destination may be the same.
    void Encrypt(const char* source, char* destination, std::size_t length) const;
    /// Takes one more byte into a CRC-16.
    std::uint16_t UpdateCRC(std::uint16_t crc, std::uint8_t byte) const;

private:
    static std::uint16_t CalcTable(std::uint8_t byte, std::uint16_t polynomial, std::uint16_t crc);
    void InitCRCTable();

    std::array<std::uint16_t, 4> m_subkeys{};
    std::array<std::uint16_t, 256> m_crcTable{};
};

} // namespace vask
