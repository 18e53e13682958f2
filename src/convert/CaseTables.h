#pragma once

#include <cstdint>

// Unicode's simple case mappings, written at build time by tools/case-tables
// from the build machine's ICU. The BMP's forms are held whole. Beyond it, a
// code point's upper-case form is itself plus its row's offset, modulo 2^16
// (every mapping stays within its plane); the lower-case offsets follow the
// upper-case ones in each row.
namespace caseTables {

extern const char16_t bmpUpper[0x10000];
extern const char16_t bmpLower[0x10000];

constexpr char32_t BlockSize = 256;
constexpr char32_t Blocks = 0x110000 / BlockSize;

extern const std::uint8_t rowOfBlock[Blocks];
extern const std::uint16_t rows[][2 * BlockSize];

inline char32_t upper(char32_t c)
{
    const std::uint16_t offset = rows[rowOfBlock[c / BlockSize]][c % BlockSize];
    return (c & ~char32_t(0xFFFF)) | char16_t(c + offset);
}

inline char32_t lower(char32_t c)
{
    const std::uint16_t offset = rows[rowOfBlock[c / BlockSize]][BlockSize + c % BlockSize];
    return (c & ~char32_t(0xFFFF)) | char16_t(c + offset);
}

} // namespace caseTables
