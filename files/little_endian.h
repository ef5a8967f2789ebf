#pragma once
// Integers laid out least significant byte first, as the headers of bitmap,
// TGA and icon files store them, whatever the byte order of the machine that
// reads or writes them.

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

namespace veldrake {

// ---- writing ---------------------------------------------------------------

// Byte `index` (0 = least significant) of `value`.
[[nodiscard]] constexpr char LeByte(std::uint32_t value, int index)
{
    return static_cast<char>((value >> (8 * index)) & 0xffu);
}

inline void AppendLe16(QByteArray &out, std::uint16_t value)
{
    out.append(LeByte(value, 0));
    out.append(LeByte(value, 1));
}

inline void AppendLe32(QByteArray &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(LeByte(value, i));
}

// Overwrites the two or four bytes at `offset`; they must already lie inside
// `out`, as in a header laid out in a buffer of its final size.
inline void StoreLe16(QByteArray &out, qsizetype offset, std::uint16_t value)
{
    out[offset] = LeByte(value, 0);
    out[offset + 1] = LeByte(value, 1);
}

inline void StoreLe32(QByteArray &out, qsizetype offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = LeByte(value, i);
}

// ---- reading ---------------------------------------------------------------

// The field of two or four bytes at `offset` of a header read into memory.
// A field that does not lie wholly inside `bytes` reads as 0: a header that
// a file cut short is never read past its end, and never gives half a value.
// Each byte is taken unsigned, so that a byte of 0x80 or more does not spread
// its top bit over the bytes above it.
[[nodiscard]] inline std::uint16_t ReadLe16(const QByteArray &bytes, qsizetype offset)
{
    if (offset < 0 || offset > bytes.size() - 2)
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset])
                                      | static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

[[nodiscard]] inline std::uint32_t ReadLe32(const QByteArray &bytes, qsizetype offset)
{
    if (offset < 0 || offset > bytes.size() - 4)
        return 0;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

} // namespace veldrake
