// Writes Unicode's simple case mappings, as the host's ICU gives them, as C++
// tables for the program: built in, the conversion needs no ICU where the
// program runs (Windows has none) and builds no table when it starts.
//
// The BMP, where nearly all text is, has a table of each form in full, so
// that a character takes one look-up. Elsewhere each block of 256 code points
// has one row of upper-case and one of lower-case offsets, added to the code
// point modulo 2^16; rows that are the same are stored once (most are all
// zero: no case). A mapping that would change the number of UTF-16 units, or
// leave its plane, is not taken.
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr std::size_t Planes = 0x110000;
constexpr std::size_t BlockSize = 256;

using Row = std::array<std::uint16_t, 2 * BlockSize>; // upper, then lower

std::uint16_t offset(char32_t c, UChar32 mapped)
{
    const auto to = char32_t(mapped);
    if ((c >> 16) != (to >> 16) || (c >= 0x10000) != (to >= 0x10000))
        return 0;
    return std::uint16_t(to - c);
}

void writeRows(std::FILE *out, const char *name, const std::vector<std::uint16_t> &values,
               std::size_t perLine)
{
    std::fprintf(out, "%s = {", name);
    for (std::size_t i = 0; i < values.size(); ++i)
        std::fprintf(out, "%s%u,", i % perLine == 0 ? "\n    " : "", unsigned(values[i]));
    std::fprintf(out, "\n};\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::vector<Row> rows {Row {}};
    std::map<Row, std::uint16_t> rowOf {{Row {}, 0}};
    std::vector<std::uint16_t> rowOfBlock;
    for (std::size_t block = 0; block < Planes / BlockSize; ++block) {
        Row row {};
        for (std::size_t i = 0; i < BlockSize; ++i) {
            const auto c = char32_t(block * BlockSize + i);
            row[i] = offset(c, u_toupper(UChar32(c)));
            row[BlockSize + i] = offset(c, u_tolower(UChar32(c)));
        }
        const auto [at, added] = rowOf.try_emplace(row, std::uint16_t(rows.size()));
        if (added)
            rows.push_back(row);
        rowOfBlock.push_back(at->second);
    }
    if (rows.size() > 256) {
        std::fprintf(stderr, "case-tables: %zu distinct rows do not fit the index\n", rows.size());
        return 1;
    }

    std::FILE *out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Made by tools/case-tables from ICU %s (Unicode %s). Do not edit.\n", U_ICU_VERSION,
                 U_UNICODE_VERSION);
    std::fprintf(out, "#include \"convert/CaseTables.h\"\n\nnamespace caseTables {\n\n");
    std::vector<std::uint16_t> upper, lower;
    for (std::size_t i = 0; i < 0x10000; ++i) {
        const auto c = char32_t(i);
        upper.push_back(std::uint16_t(c + offset(c, u_toupper(UChar32(c)))));
        lower.push_back(std::uint16_t(c + offset(c, u_tolower(UChar32(c)))));
    }
    writeRows(out, "const char16_t bmpUpper[0x10000]", upper, 32);
    writeRows(out, "const char16_t bmpLower[0x10000]", lower, 32);
    writeRows(out, "const std::uint8_t rowOfBlock[Blocks]", rowOfBlock, 32);
    std::fprintf(out, "\nconst std::uint16_t rows[%zu][2 * BlockSize]", rows.size());
    std::vector<std::uint16_t> all;
    for (const Row &row : rows)
        all.insert(all.end(), row.begin(), row.end());
    writeRows(out, "", all, 32);
    std::fprintf(out, "\n} // namespace caseTables\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
