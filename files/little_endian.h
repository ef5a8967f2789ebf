#pragma once
// Integers laid out least significant byte first, as the headers of bitmap,
// TGA and icon files store them, whatever the byte order of the machine that
// writes them.

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

namespace veldrake {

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

} // namespace veldrake
