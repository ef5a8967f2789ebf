#include "picture_checks.h"

#include "files/file_text.h"
#include "files/little_endian.h"
#include "files/picture_reasons.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace veldrake {

namespace {

ErrorText CutShort()
{
    return ErrorText{CutShortReason()};
}

// Puts the device back where the check found it, whatever way the check
// ends.
class PositionKeeper {
public:
    explicit PositionKeeper(QIODevice &device) : device_(device), position_(device.pos()) { device_.seek(0); }
    ~PositionKeeper() { device_.seek(position_); }
    PositionKeeper(const PositionKeeper &) = delete;
    PositionKeeper &operator=(const PositionKeeper &) = delete;

private:
    QIODevice &device_;
    qint64 position_;
};

// Reads a device byte by byte through a buffer of its own; each call says
// whether the file still had the bytes asked for.
class ByteStream {
public:
    explicit ByteStream(QIODevice &device) : device_(device) { }

    [[nodiscard]] bool Byte(std::uint8_t &out)
    {
        if (at_ == buffer_.size() && !Fill())
            return false;
        out = static_cast<std::uint8_t>(buffer_[at_++]);
        return true;
    }

    [[nodiscard]] bool Skip(qint64 count)
    {
        while (count > 0) {
            if (at_ == buffer_.size() && !Fill())
                return false;
            const qint64 step = qMin<qint64>(count, buffer_.size() - at_);
            at_ += step;
            count -= step;
        }
        return true;
    }

private:
    bool Fill()
    {
        buffer_ = device_.read(64 * 1024);
        at_ = 0;
        return !buffer_.isEmpty();
    }

    QIODevice &device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
};

constexpr std::uint32_t kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitFields = 3, kBmpAlphaBitFields = 6;

ErrorText PixelsUnset()
{
    return ErrorText{FileText::tr("the bitmap's run-length codes leave some pixels unset")};
}

// Walks the run-length codes of an RLE8 or RLE4 bitmap from the start of its
// pixel data, counting the pixels they set row by row. The format lets a file
// skip pixels (a move, or a line or the bitmap ended early) and leaves them
// to the reader; Qt leaves them as whatever its memory held, so such a file
// would give a texture of noise, different at every reading.
Result<void> CheckRunLengths(ByteStream &data, std::int64_t width, std::int64_t height, int bitsPerPixel)
{
    std::int64_t x = 0;
    std::int64_t y = 0;
    // Every row full: what follows, an end-of-bitmap mark included, does not
    // matter.
    const auto filled = [&] { return y >= height || (y == height - 1 && x >= width); };
    for (;;) {
        if (filled())
            return {};
        std::uint8_t count = 0;
        std::uint8_t code = 0;
        if (!data.Byte(count) || !data.Byte(code))
            return CutShort();
        if (count > 0) { // a run of `count` pixels
            x += count;
            continue;
        }
        switch (code) {
        case 0: // end of line
            if (x < width)
                return PixelsUnset();
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap, before the last row is full
            return PixelsUnset();
        case 2: { // move right and up, passing pixels over
            std::uint8_t dx = 0;
            std::uint8_t dy = 0;
            if (!data.Byte(dx) || !data.Byte(dy))
                return CutShort();
            if (dy > 0 || (dx > 0 && x < width))
                return PixelsUnset();
            break;
        }
        default: { // `code` pixels stored as they are, filled to 16 bits
            const qint64 bytes = bitsPerPixel == 8 ? code : (code + 1) / 2;
            if (!data.Skip(bytes + bytes % 2))
                return CutShort();
            x += code;
            break;
        }
        }
    }
}

// Steps over a chain of GIF data sub-blocks up to its zero-length end.
bool SkipSubBlocks(ByteStream &gif)
{
    for (;;) {
        std::uint8_t size = 0;
        if (!gif.Byte(size))
            return false;
        if (size == 0)
            return true;
        if (!gif.Skip(size))
            return false;
    }
}

// The size in bytes of a colour table flagged in `packed`, 0 without one.
qint64 ColourTableBytes(std::uint8_t packed)
{
    return (packed & 0x80) != 0 ? 3 * (qint64{2} << (packed & 0x07)) : 0;
}

} // namespace

Result<void> CheckBitmapComplete(QIODevice &file)
{
    const PositionKeeper keep(file);
    const qint64 fileSize = file.size();
    const QByteArray head = file.read(54);
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M')
        return {};
    const std::int64_t dataOffset = ReadLe32(head, 10);
    const std::uint32_t infoSize = ReadLe32(head, 14);
    std::int64_t width = 0, height = 0, bitsPerPixel = 0;
    std::uint32_t compression = kBmpRgb;
    if (infoSize == 12) { // the old OS/2 header
        width = ReadLe16(head, 18);
        height = ReadLe16(head, 20);
        bitsPerPixel = ReadLe16(head, 24);
    } else if (head.size() >= 34) {
        width = std::int32_t(ReadLe32(head, 18));
        height = std::int32_t(ReadLe32(head, 22));
        bitsPerPixel = ReadLe16(head, 28);
        compression = ReadLe32(head, 30);
    } else {
        return {};
    }
    if (height < 0)
        height = -height; // rows stored top down

    if (compression == kBmpRgb || compression == kBmpBitFields || compression == kBmpAlphaBitFields) {
        if (width <= 0 || bitsPerPixel <= 0)
            return {}; // not a layout Qt decodes: its own error follows
        // Below 2^48 for any header; the rows are counted by division, since
        // a header may claim two billion rows of as many pixels.
        const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        const std::int64_t pixelBytes = fileSize - dataOffset;
        if (pixelBytes < 0 || height > pixelBytes / rowBytes)
            return CutShort();
        return {};
    }
    const bool runLengths = (compression == kBmpRle8 && bitsPerPixel == 8)
        || (compression == kBmpRle4 && bitsPerPixel == 4);
    if (!runLengths || width <= 0 || height == 0)
        return {}; // not a layout Qt decodes: its own error follows
    if (dataOffset >= fileSize || !file.seek(dataOffset))
        return CutShort();
    ByteStream data(file);
    return CheckRunLengths(data, width, height, int(bitsPerPixel));
}

Result<void> CheckGifComplete(QIODevice &file)
{
    const PositionKeeper keep(file);
    if (!file.peek(4).startsWith("GIF8"))
        return {};
    ByteStream gif(file);
    std::uint8_t screen[13] = {};
    for (std::uint8_t &b : screen) {
        if (!gif.Byte(b))
            return CutShort();
    }
    if (!gif.Skip(ColourTableBytes(screen[10])))
        return CutShort();
    for (;;) {
        std::uint8_t introducer = 0;
        if (!gif.Byte(introducer))
            return CutShort();
        switch (introducer) {
        case 0x3b: // trailer
            return {};
        case 0x21: { // extension: its label, then sub-blocks
            std::uint8_t label = 0;
            if (!gif.Byte(label) || !SkipSubBlocks(gif))
                return CutShort();
            break;
        }
        case 0x2c: { // frame: descriptor, its own colours, code size, data
            std::uint8_t descriptor[9] = {};
            for (std::uint8_t &b : descriptor) {
                if (!gif.Byte(b))
                    return CutShort();
            }
            std::uint8_t codeSize = 0;
            if (!gif.Skip(ColourTableBytes(descriptor[8])) || !gif.Byte(codeSize) || !SkipSubBlocks(gif))
                return CutShort();
            break;
        }
        default:
            return ErrorText{FileText::tr("the file is damaged (a block of unknown kind, 0x%1, where the next "
                                          "block or the end of the picture belongs)")
                                 .arg(introducer, 2, 16, QLatin1Char('0'))};
        }
    }
}

Result<void> CheckPictureEntry(const Entry &entry)
{
    switch (entry.Kind) {
    case EntryKind::Missing:
    case EntryKind::Special:
    case EntryKind::Unreachable:
        return ErrorText{entry.Reason};
    case EntryKind::Folder:
        return ErrorText{FileText::tr("it is a folder, not a picture file")};
    case EntryKind::Regular:
        break;
    }
    return {};
}

Result<void> CheckPictureComplete(QIODevice &file)
{
    QByteArray signature;
    {
        const PositionKeeper keep(file);
        signature = file.peek(4);
    }
    if (signature.startsWith("BM"))
        return CheckBitmapComplete(file);
    if (signature.startsWith("GIF8"))
        return CheckGifComplete(file);
    return {};
}

} // namespace veldrake
