// Writes the seed files of the fuzzers into the folder given on the command
// line (fuzz/corpus), one folder for each fuzzer:
//   picture/  one small whole file of every format the loader reads, and
//             broken ones next to them, cut short, without their end,
//             claiming a huge size, or skipping pixels;
//   tga/      TGA files of every kind the reader takes (true colour and
//             grey, plain and run-length, every row and column order, with
//             an identification field and an unused colour map) and of the
//             kinds it refuses;
//   mesh/     sculpt maps in the mesh fuzzer's form (fuzz/mesh_input.h) at
//             every level and stitching, lossless and lossy, with the views
//             to draw them in and either axis up in the OBJ text;
//   collada/  small pictures in the COLLADA fuzzer's form (fuzz/collada_input.h):
//             flat, one peak, wide and narrow, inverted, on a base, within
//             the error at the corners alone, at the fewest triangles, and
//             one cut short.
// Every seed is drawn from geometry here, so the output is the same byte for
// byte on every run. A further fuzzer's seeds are one more set in main().
//   veldrake-make-fuzz-corpus <source dir>/fuzz/corpus

#include "files/little_endian.h"
#include "files/tga_file.h"
#include "fixtures/picture_fixtures.h"
#include "fixtures/sculpt_map_fixtures.h"
#include "fuzz/collada_input.h"
#include "fuzz/mesh_input.h"
#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using veldrake::AppendLe16;
using veldrake::StoreLe16;
using veldrake::fixtures::EncodeGif;
using veldrake::fixtures::EncodeRleBmp;
using veldrake::fixtures::IndexedPicture;
using veldrake::fixtures::RleBmpWithData;
using veldrake::fixtures::RleDepth;

[[noreturn]] void Fail(const QString &what)
{
    std::fprintf(stderr, "veldrake-make-fuzz-corpus: %s\n", qPrintable(what));
    std::exit(1);
}

QImage Colours(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, 255 - x * 9));
    return picture;
}

QByteArray Saved(const QImage &picture, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, quality))
        Fail(QStringLiteral("Qt cannot write %1 here").arg(QLatin1String(format)));
    return bytes;
}

QByteArray Cut(const QByteArray &bytes, double fraction)
{
    return bytes.left(qsizetype(bytes.size() * fraction));
}

// The logical screen and the first frame of a GIF made to claim
// `width` x `height`.
QByteArray GifClaiming(QByteArray gif, int width, int height)
{
    StoreLe16(gif, 6, static_cast<std::uint16_t>(width));
    StoreLe16(gif, 8, static_cast<std::uint16_t>(height));
    const qsizetype frame = gif.indexOf(char(0x2c), 13);
    StoreLe16(gif, frame + 5, static_cast<std::uint16_t>(width));
    StoreLe16(gif, frame + 7, static_cast<std::uint16_t>(height));
    return gif;
}

// An icon of 16 x 16 pixels as Qt writes it, with the filling of its mask
// rows (the last 16 rows of 4 bytes, 2 of them pixels) set to zero: Qt
// leaves those bytes as its memory held them.
QByteArray Icon16(const QImage &picture)
{
    QByteArray ico = Saved(picture, "ICO");
    const qsizetype mask = ico.size() - 16 * 4;
    for (qsizetype at = mask; at < ico.size(); at += 4) {
        ico[at + 2] = 0;
        ico[at + 3] = 0;
    }
    return ico;
}

using Seeds = QList<std::pair<const char *, QByteArray>>;

Seeds PictureSeeds()
{
    const QImage colours = Colours(12, 9);
    const QImage sixteen = IndexedPicture(11, 7, 16);
    const QImage four = IndexedPicture(9, 6, 4);

    const QByteArray png = Saved(colours, "PNG");
    const QByteArray jpeg = Saved(colours.convertToFormat(QImage::Format_RGB32), "JPEG", 60);
    const QByteArray bmp = Saved(colours.convertToFormat(QImage::Format_RGB32), "BMP");
    const QByteArray gif = EncodeGif(sixteen);
    const QByteArray rle8 = EncodeRleBmp(sixteen, RleDepth::Eight);
    const QByteArray rle4 = EncodeRleBmp(four, RleDepth::Four);

    return {
        // whole
        {"whole.png", png},
        {"whole-palette.png", Saved(sixteen, "PNG")},
        {"whole.jpg", jpeg},
        {"whole.bmp", bmp},
        {"whole-palette.bmp", Saved(sixteen, "BMP")},
        {"whole-rle8.bmp", rle8},
        {"whole-rle4.bmp", rle4},
        {"whole.gif", gif},
        {"whole-animated.gif", EncodeGif({four, four.mirrored()})},
        {"whole.ppm", Saved(colours.convertToFormat(QImage::Format_RGB32), "PPM")},
        {"whole.pgm", Saved(colours.convertToFormat(QImage::Format_Grayscale8), "PGM")},
        {"whole.xpm", Saved(four, "XPM")},
        {"whole.ico", Icon16(IndexedPicture(16, 16, 4))},
        // cut short
        {"cut.png", Cut(png, 0.6)},
        {"cut.jpg", Cut(jpeg, 0.6)},
        {"cut.bmp", Cut(bmp, 0.6)},
        {"cut-head.bmp", bmp.left(30)},
        {"cut-rle8.bmp", Cut(rle8, 0.7)},
        {"cut-rle4.bmp", Cut(rle4, 0.7)},
        {"cut.gif", Cut(gif, 0.7)},
        {"cut-trailer.gif", gif.chopped(1)},
        // damaged or odd
        {"unknown-block.gif", gif.chopped(1) + QByteArray("x")},
        {"claims-huge.gif", GifClaiming(gif, 30000, 30000)},
        {"skips-rows-rle8.bmp",
         RleBmpWithData(4, 4, RleDepth::Eight, four,
                        QByteArray("\x04\x01\x00\x00\x00\x02\x00\x02\x04\x01\x00\x01", 12))},
        {"ends-early-rle8.bmp", RleBmpWithData(4, 4, RleDepth::Eight, four, QByteArray("\x04\x01\x00\x00\x00\x01", 6))},
    };
}

// ---------------------------------------------------------------------------
// TGA files, byte by byte.

struct TgaForm {
    int Type = 2; // 2 true colour, 3 grey, 10 and 11 the same run-length coded
    int Depth = 24;
    bool TopDown = false;
    bool RightToLeft = false;
    QByteArray Id;
    int MapEntries = 0; // a colour map of 24-bit entries that the pixels do not use
};

// The picture's pixels in the order the form stores them, each as its bytes.
QList<QByteArray> TgaPixels(const QImage &picture, const TgaForm &form)
{
    const bool grey = form.Type == 3 || form.Type == 11;
    QList<QByteArray> pixels;
    for (int stored = 0; stored < picture.height(); ++stored)
        for (int column = 0; column < picture.width(); ++column) {
            const int y = form.TopDown ? stored : picture.height() - 1 - stored;
            const int x = form.RightToLeft ? picture.width() - 1 - column : column;
            const QRgb p = picture.pixel(x, y);
            QByteArray bytes;
            if (grey) {
                bytes.append(static_cast<char>(qGray(p)));
            } else {
                bytes.append(static_cast<char>(qBlue(p)));
                bytes.append(static_cast<char>(qGreen(p)));
                bytes.append(static_cast<char>(qRed(p)));
                if (form.Depth == 32)
                    bytes.append(static_cast<char>(qAlpha(p)));
            }
            pixels.append(bytes);
        }
    return pixels;
}

// Run-length packets as the format has them: a run of equal pixels as a
// count and one pixel, the rest as a count and the pixels, at most 128 a
// packet.
QByteArray RunLength(const QList<QByteArray> &pixels)
{
    QByteArray out;
    qsizetype at = 0;
    while (at < pixels.size()) {
        qsizetype run = 1;
        while (at + run < pixels.size() && run < 128 && pixels[at + run] == pixels[at])
            ++run;
        if (run > 1) {
            out.append(static_cast<char>(0x80 | (run - 1)));
            out.append(pixels[at]);
            at += run;
            continue;
        }
        qsizetype raw = 1;
        while (at + raw < pixels.size() && raw < 128 && pixels[at + raw] != pixels[at + raw - 1])
            ++raw;
        if (at + raw < pixels.size() && raw > 1)
            --raw; // the last one starts the next run
        out.append(static_cast<char>(raw - 1));
        for (qsizetype i = 0; i < raw; ++i)
            out.append(pixels[at + i]);
        at += raw;
    }
    return out;
}

QByteArray TgaHeader(int width, int height, const TgaForm &form)
{
    QByteArray out;
    out.append(static_cast<char>(form.Id.size()));
    out.append(static_cast<char>(form.MapEntries > 0 ? 1 : 0));
    out.append(static_cast<char>(form.Type));
    AppendLe16(out, 0); // first colour map entry
    AppendLe16(out, static_cast<std::uint16_t>(form.MapEntries));
    out.append(static_cast<char>(form.MapEntries > 0 ? 24 : 0));
    AppendLe16(out, 0); // x origin
    AppendLe16(out, 0); // y origin
    AppendLe16(out, static_cast<std::uint16_t>(width));
    AppendLe16(out, static_cast<std::uint16_t>(height));
    out.append(static_cast<char>(form.Depth));
    out.append(
        static_cast<char>((form.Depth == 32 ? 8 : 0) | (form.RightToLeft ? 0x10 : 0) | (form.TopDown ? 0x20 : 0)));
    out.append(form.Id);
    for (int i = 0; i < form.MapEntries * 3; ++i)
        out.append(static_cast<char>(i * 29));
    return out;
}

QByteArray Tga(const QImage &picture, const TgaForm &form)
{
    QByteArray out = TgaHeader(picture.width(), picture.height(), form);
    const QList<QByteArray> pixels = TgaPixels(picture, form);
    if (form.Type == 10 || form.Type == 11)
        out.append(RunLength(pixels));
    else
        for (const QByteArray &pixel : pixels)
            out.append(pixel);
    return out;
}

// Bands of one colour with a lone odd pixel here and there, so that a
// run-length file holds runs and raw packets both, some runs crossing
// from one row to the next.
QImage Bands(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int band = (y * width + x) / 7;
            const bool odd = (x * 5 + y * 3) % 11 == 0;
            picture.setPixel(x, y,
                             odd ? qRgba(x * 20, y * 25, 200, 128) : qRgba(band * 40 % 256, 90, band * 70 % 256, 255));
        }
    return picture;
}

Seeds TgaSeeds()
{
    const QImage colours = Colours(12, 9);
    const QImage bands = Bands(13, 6);
    const auto form = [](int type, int depth, bool topDown = false, bool rightToLeft = false) {
        TgaForm f;
        f.Type = type;
        f.Depth = depth;
        f.TopDown = topDown;
        f.RightToLeft = rightToLeft;
        return f;
    };
    TgaForm withExtras = form(2, 24);
    withExtras.Id = QByteArray("sculpt");
    withExtras.MapEntries = 4;
    const QByteArray whole24 = veldrake::EncodeTga24(colours);
    const QByteArray rle24 = Tga(bands, form(10, 24));

    // A colour-mapped file: 8-bit indices into a map of 24-bit entries.
    QByteArray mapped = TgaHeader(4, 4, form(1, 8));
    mapped[1] = 1;
    mapped[5] = 2; // two entries
    mapped[7] = 24;
    mapped.append(QByteArray("\x00\x00\xff\xff\x00\x00", 6));
    for (int i = 0; i < 16; ++i)
        mapped.append(static_cast<char>(i % 2));

    QByteArray sixteen = TgaHeader(4, 4, form(2, 16));
    sixteen.append(QByteArray(32, '\x3c'));
    QByteArray unknownType = TgaHeader(4, 4, form(7, 24));
    unknownType.append(QByteArray(48, '\x11'));
    QByteArray noPixels = TgaHeader(0, 5, form(2, 24));
    QByteArray huge = TgaHeader(65535, 65535, form(2, 32));
    huge.append(QByteArray(64, '\x7f'));
    // A run of 20 pixels where 16 are left.
    QByteArray pastEnd = TgaHeader(4, 4, form(10, 24));
    pastEnd.append(QByteArray("\x83\x10\x20\x30\x93\x40\x50\x60", 8));

    return {
        // read
        {"whole-24.tga", whole24},
        {"whole-32-top-down.tga", Tga(colours, form(2, 32, true))},
        {"whole-32-right-to-left.tga", Tga(colours, form(2, 32, false, true))},
        {"whole-grey.tga", Tga(colours, form(3, 8))},
        {"whole-rle-24.tga", rle24},
        {"whole-rle-32-top-down.tga", Tga(bands, form(10, 32, true))},
        {"whole-rle-grey.tga", Tga(bands, form(11, 8, false, true))},
        {"whole-id-and-unused-map.tga", Tga(colours, withExtras)},
        // refused
        {"colour-mapped.tga", mapped},
        {"16-bit.tga", sixteen},
        {"unknown-type.tga", unknownType},
        {"no-pixels.tga", noPixels},
        {"claims-huge.tga", huge},
        {"cut-head.tga", whole24.left(10)},
        {"cut.tga", Cut(whole24, 0.6)},
        {"cut-rle.tga", Cut(rle24, 0.6)},
        {"run-past-end.tga", pastEnd},
    };
}

// ---------------------------------------------------------------------------
// Sculpt maps in the mesh fuzzer's form.

// Red across, green up and blue a round hill, as VELDRAKE paints a texture.
QImage HillMap(int width, int height)
{
    QImage map(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const double dx = (x - (width - 1) / 2.0) / width, dy = (row - (height - 1) / 2.0) / height;
            const int hill = static_cast<int>(std::lround(230.0 * std::exp(-8.0 * (dx * dx + dy * dy))));
            map.setPixel(x, row, qRgb(x * 255 / (width - 1), (height - 1 - row) * 255 / (height - 1), hill));
        }
    return map;
}

// Channels that hop about, so that the surface folds over itself.
QImage Crumpled(int width, int height)
{
    QImage map(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            map.setPixel(x, row, qRgb((x * 53 + row * 17) % 256, (x * 29 + row * 71) % 256, (x * x + row * 7) % 256));
    return map;
}

Seeds MeshSeeds()
{
    using veldrake::SculptOptions;
    using veldrake::ShadedView;
    using veldrake::Stitching;
    using veldrake::fuzz::EncodeMeshInput;
    const auto options = [](int level, Stitching stitch, bool mirror = false, bool insideOut = false) {
        SculptOptions o;
        o.Level = level;
        o.Stitch = stitch;
        o.Mirror = mirror;
        o.InsideOut = insideOut;
        return o;
    };
    const auto view = [](double yaw, double pitch, double zoom, bool wire) {
        ShadedView v;
        v.YawDegrees = yaw;
        v.PitchDegrees = pitch;
        v.Zoom = zoom;
        v.Wire = wire;
        return v;
    };
    const ShadedView plain = view(-30 + 360, 50, 1, false);
    const QSize small(64, 48);
    // Four places under triangles that each cover half the square.
    const QImage corners = veldrake::fixtures::CornerSampledMap(64, [](std::int64_t i) {
        return qRgb(i % 2 == 0 ? 64 : 192, i / 2 % 2 == 0 ? 64 : 192, static_cast<int>(i * 7 % 256));
    });
    return {
        // built
        {"hill-64.map", EncodeMeshInput(HillMap(64, 64), options(3, Stitching::Plane), plain, small)},
        {"hill-32x16-cylinder-y-up.map",
         EncodeMeshInput(HillMap(32, 16), options(2, Stitching::Cylinder), view(90, 20, 2, true), small,
                         veldrake::UpAxis::Y)},
        {"hill-sphere-wire.map",
         EncodeMeshInput(HillMap(40, 40), options(3, Stitching::Sphere), view(180, -40, 0.5, true), QSize(80, 80))},
        {"crumpled-torus-mirror-inside-out.map",
         EncodeMeshInput(Crumpled(36, 30), options(1, Stitching::Torus, true, true), plain, QSize(33, 17))},
        {"hill-level-0.map", EncodeMeshInput(HillMap(16, 16), options(0, Stitching::Plane), plain, QSize(1, 1))},
        // 97 pixels given, repeated over a map the world stores lossy
        {"cycled-lossy-160x120.map",
         EncodeMeshInput(Crumpled(160, 120), options(3, Stitching::Plane, true), view(0, 90, 8, true), small)
             .left(veldrake::fuzz::kMeshInputHeader + 3 * 97)},
        {"corners-64.map", EncodeMeshInput(corners, options(3, Stitching::Plane), view(45, 0, 0.25, false), small)},
        {"hill-empty-view.map", EncodeMeshInput(HillMap(20, 20), options(2, Stitching::Plane), plain, QSize(0, 0))},
        // refused
        {"too-small-3x3.map", EncodeMeshInput(HillMap(3, 3), options(3, Stitching::Plane), plain, small)},
    };
}

// ---------------------------------------------------------------------------
// Pictures in the COLLADA fuzzer's form.

// A round grey hill on black, as a builder's logo on a dark ground.
QImage GreyHill(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x - (width - 1) / 2.0) / width, dy = (y - (height - 1) / 2.0) / height;
            const int grey = static_cast<int>(std::lround(255.0 * std::exp(-6.0 * (dx * dx + dy * dy))));
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return picture;
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

Seeds ColladaSeeds()
{
    using veldrake::fuzz::ColladaFlags;
    using veldrake::fuzz::EncodeColladaInput;
    const auto flags = [](int grid, int error, int extra) {
        ColladaFlags f;
        f.Grid = grid;
        f.Error = error;
        f.ExtraTriangles = extra;
        return f;
    };
    QImage peak = Filled(33, 33, qRgb(0, 0, 0));
    peak.setPixel(16, 16, qRgb(255, 255, 255));
    ColladaFlags wide = flags(3, 1, 255);
    wide.Base = true;
    ColladaFlags narrow = flags(2, 2, 100);
    narrow.Invert = true;
    narrow.HeightField = true;
    ColladaFlags tga = flags(1, 1, 40);
    tga.Tga = true;
    ColladaFlags pixel = flags(0, 0, 0);
    pixel.Base = true;
    TgaForm topDown32;
    topDown32.Depth = 32;
    topDown32.TopDown = true;
    const QByteArray hill = Saved(GreyHill(24, 24), "PNG");
    return {
        // made
        {"flat-black.upload", EncodeColladaInput(flags(1, 1, 60), Saved(Filled(12, 9, qRgb(0, 0, 0)), "PNG"))},
        {"one-peak-every-error.upload", EncodeColladaInput(flags(2, 0, 60), Saved(peak, "PNG"))},
        {"wide-hill-base.upload", EncodeColladaInput(wide, Saved(GreyHill(64, 8), "PNG"))},
        {"narrow-hill-inverted-field.upload", EncodeColladaInput(narrow, Saved(GreyHill(6, 40), "PNG"))},
        {"colours-tga.upload", EncodeColladaInput(tga, Tga(Colours(12, 9), topDown32))},
        {"one-pixel-base.upload", EncodeColladaInput(pixel, Saved(Filled(1, 1, qRgb(128, 128, 128)), "PNG"))},
        {"grey-within-error.upload",
         EncodeColladaInput(flags(1, 3, 60), Saved(Filled(10, 10, qRgb(100, 100, 100)), "PNG"))},
        {"hill-budget-fewest.upload", EncodeColladaInput(flags(2, 0, 0), hill)},
        // refused
        {"cut.upload", EncodeColladaInput(flags(1, 1, 60), Cut(hill, 0.6))},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    if (argc != 2)
        Fail(QStringLiteral("usage: veldrake-make-fuzz-corpus FOLDER"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists())
        Fail(QStringLiteral("the folder '%1' does not exist").arg(folder.path()));

    // One folder for each fuzzer, named as the fuzzer is.
    const QList<std::pair<const char *, Seeds>> sets = {
        {"picture", PictureSeeds()},
        {"tga", TgaSeeds()},
        {"mesh", MeshSeeds()},
        {"collada", ColladaSeeds()},
    };
    for (const auto &[set, seeds] : sets) {
        if (!folder.mkpath(QLatin1String(set)))
            Fail(QStringLiteral("cannot make the folder '%1'").arg(folder.filePath(QLatin1String(set))));
        const QDir into(folder.filePath(QLatin1String(set)));
        for (const auto &[name, bytes] : seeds) {
            QFile file(into.filePath(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                Fail(QStringLiteral("cannot write '%1': %2").arg(file.fileName(), file.errorString()));
        }
    }
    return 0;
}
