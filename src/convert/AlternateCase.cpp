#include "convert/AlternateCase.h"
#include "convert/CaseTables.h"

#include <algorithm>

namespace {

// Unicode's simple case mappings rather than QChar's, which leave unmapped the
// characters whose full mapping is longer (U+0130, the Greek letters with
// ypogegrammeni), although each has a one-to-one mapping too.
char16_t caseOf(char16_t c, bool toUpper)
{
    return toUpper ? caseTables::bmpUpper[c] : caseTables::bmpLower[c];
}

char32_t caseOf(char32_t c, bool toUpper)
{
    return toUpper ? caseTables::upper(c) : caseTables::lower(c);
}

constexpr char16_t DottedCapitalI = 0x130;
constexpr char16_t DotlessSmallI = 0x131;

bool usesDottedI(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    return language == QLocale::Turkish || language == QLocale::Azerbaijani;
}

// In a run of ASCII each unit is one position, so the case of every unit is
// known in advance and the loop has no branches: the compiler vectorises it.
constexpr int AsciiBlock = 64; // runs are whole blocks: even, so in step

bool isAsciiBlock(const char16_t *in)
{
    char16_t bits = 0;
    for (int i = 0; i < AsciiBlock; ++i)
        bits |= in[i];
    return bits < 0x80;
}

// Converts the blocks of ASCII from in on, up to end; returns how many units.
template<bool UpperFirst, bool DottedI>
qsizetype convertAsciiRun(const char16_t *in, const char16_t *end, char16_t *out)
{
    const char16_t *const start = in;
    for (; end - in >= AsciiBlock && isAsciiBlock(in); in += AsciiBlock, out += AsciiBlock) {
        for (int i = 0; i < AsciiBlock; ++i) {
            const char16_t c = in[i];
            const bool upper = (i % 2 == 0) == UpperFirst;
            // All in 16 bits, so that a vector holds as many units as it can.
            const char16_t letter = upper ? char16_t(c - u'a') : char16_t(c - u'A');
            const char16_t shift = letter < 26 ? 0x20 : 0;
            char16_t mapped = upper ? char16_t(c - shift) : char16_t(c + shift);
            if constexpr (DottedI) {
                mapped = upper && c == u'i' ? DottedCapitalI : mapped;
                mapped = !upper && c == u'I' ? DotlessSmallI : mapped;
            }
            out[i] = mapped;
        }
    }
    return in - start;
}

using AsciiRunConverter = qsizetype (*)(const char16_t *, const char16_t *, char16_t *);
constexpr AsciiRunConverter AsciiRunConverters[2][2] = {
    {convertAsciiRun<false, false>, convertAsciiRun<false, true>},
    {convertAsciiRun<true, false>, convertAsciiRun<true, true>},
};

bool isSurrogate(char16_t c)
{
    return (c & 0xF800) == 0xD800;
}

// Characters whose mapping the table does not give.
bool needsCare(char16_t c, bool dottedI)
{
    return isSurrogate(c) || (dottedI && (c | 0x20) == u'i');
}

} // namespace

QString AlternateCase(const QString &text, const QLocale &locale)
{
    const bool dottedI = usesDottedI(locale);

    QString result(text.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(result.data());
    const auto *in = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *const end = in + text.size();

    bool upperNext = true;
    while (in != end) {
        const qsizetype ascii = AsciiRunConverters[upperNext][dottedI](in, end, out);
        in += ascii;
        out += ascii;

        // At least a block's worth outside the ASCII path before trying it again.
        for (const char16_t *const stop = in + std::min<qsizetype>(AsciiBlock, end - in); in < stop;) {
            // Two characters at a time keeps the alternation out of the loop.
            if (stop - in >= 2 && !needsCare(in[0], dottedI) && !needsCare(in[1], dottedI)) {
                out[0] = caseOf(in[0], upperNext);
                out[1] = caseOf(in[1], !upperNext);
                in += 2;
                out += 2;
                continue;
            }

            const char16_t c = *in++;
            if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in)) {
                const char32_t kept = caseOf(QChar::surrogateToUcs4(c, *in++), upperNext);
                *out++ = QChar::highSurrogate(kept);
                *out++ = QChar::lowSurrogate(kept);
            } else if (dottedI && upperNext && c == u'i') {
                *out++ = DottedCapitalI;
            } else if (dottedI && !upperNext && c == u'I') {
                *out++ = DotlessSmallI;
            } else {
                // Unpaired surrogates have no case and stay as they are.
                *out++ = caseOf(c, upperNext);
            }
            upperNext = !upperNext;
        }
    }
    return result;
}
