/*
 * Scrambles bytes with a one-byte XOR pad and computes a CRC-16 by table. The constructor cuts the
 * key into subkeys and fills the table. The two shared instances live in one singleton and are
 * built when first asked for, so a key set later leaves an instance already built as it is.
 */
#include "Classes/Player/CDes32.h"

#include "Classes/Player/BuildKeys.h"
#include "engine/core/Services.h"

#include <optional>

namespace vask {
namespace {

constexpr std::uint16_t kCrcPolynomial = 0x1021;
constexpr int kSubkeyShift = 4;

struct LazyScrambler {
    std::uint32_t key;
    std::optional<CDes32> instance{};

    const CDes32& get() { return instance ? *instance : instance.emplace(key); }
};

struct Scramblers : engine::Singleton<Scramblers> {
    LazyScrambler global{BuildKeys::kScramblerGlobal};
    LazyScrambler device{BuildKeys::kScramblerDevice};

    Scramblers() {}
};

} // namespace

CDes32::CDes32(std::uint32_t key) {
    // Each subkey takes the low 16 bits and the key then moves on by four, so neighbours overlap:
    // 0x12345678 gives 0x5678, 0x4567, 0x3456 and 0x2345.
    for (auto& subkey : m_subkeys) {
        subkey = static_cast<std::uint16_t>(key);
        key >>= kSubkeyShift;
    }
    InitCRCTable();
}

void CDes32::setKeyGlobal(std::uint32_t key) {
    Scramblers::getInstance().global.key = key;
}

void CDes32::setKeyDevice(std::uint32_t key) {
    Scramblers::getInstance().device.key = key;
}

const CDes32& CDes32::getInstanceGlobal() {
    return Scramblers::getInstance().global.get();
}

const CDes32& CDes32::getInstanceDevice() {
    return Scramblers::getInstance().device.get();
}

void CDes32::Encrypt(const char* source, char* destination, std::size_t length) const {
    // Only the low byte is kept, and the length is part of it: a subkey of 0x5678 and a length of
    // 16 give 0x78 ^ 0x10 = 0x68. Unscrambling therefore needs the same length.
    const auto pad = static_cast<char>(m_subkeys[0] ^ length);
    for (std::size_t i = 0; i < length; ++i)
        destination[i] = static_cast<char>(source[i] ^ pad);
}

std::uint16_t CDes32::UpdateCRC(std::uint16_t crc, std::uint8_t byte) const {
    // The top byte of the CRC and the new byte together pick the entry that stands for eight
    // single-bit steps.
    return static_cast<std::uint16_t>(m_crcTable[(crc >> 8) ^ byte] ^ (crc << 8));
}

std::uint16_t CDes32::CalcTable(std::uint8_t byte, std::uint16_t polynomial, std::uint16_t crc) {
    crc ^= static_cast<std::uint16_t>(byte << 8);
    // The polynomial is folded in whenever a set top bit is shifted out. Byte 1 starts as 0x0100,
    // reaches 0x8000 after seven shifts, and the eighth leaves 0x1021.
    for (int bit = 0; bit < 8; ++bit)
        crc = static_cast<std::uint16_t>((crc << 1) ^ (crc & 0x8000 ? polynomial : 0));
    return crc;
}

void CDes32::InitCRCTable() {
    for (std::size_t byte = 0; byte < m_crcTable.size(); ++byte)
        m_crcTable[byte] = CalcTable(static_cast<std::uint8_t>(byte), kCrcPolynomial, 0);
}

} // namespace vask
