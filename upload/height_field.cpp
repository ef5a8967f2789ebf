#include "height_field.h"

#include "upload/upload_text.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>

namespace veldrake {

namespace {

// For each of `pixels` pixels along one side, the point whose cell holds it:
// the point nearest the pixel's centre when `points` points are spread from
// the first pixel's outer edge to the last one's, (p + 1/2) / pixels x
// (points - 1) rounded, in integers so that no pixel is ever counted twice.
std::vector<int> CellsAlong(int pixels, int points)
{
    std::vector<int> cells(static_cast<std::size_t>(pixels));
    const std::int64_t gaps = points - 1;
    for (int p = 0; p < pixels; ++p)
        cells[static_cast<std::size_t>(p)] = static_cast<int>(((2 * static_cast<std::int64_t>(p) + 1) * gaps + pixels)
                                                              / (2 * std::int64_t{pixels}));
    return cells;
}

// The pixel a point lies on, along one side: for a point whose cell holds no
// pixel centre, when the field is finer than the picture.
int PixelUnder(int point, int pixels, int points)
{
    const std::int64_t p = static_cast<std::int64_t>(point) * pixels / (points - 1);
    return static_cast<int>(std::min<std::int64_t>(p, pixels - 1));
}

// Sampling a large photograph is shared among up to this many threads, one
// for each processor the process may use, each given at least this many
// pixels: fewer would cost more to start than they save.
constexpr int kMaxSamplingThreads = 8;
constexpr std::int64_t kPixelsPerThread = 1 << 18;

int GreyAt(const PictureReader &picture, int x, int y)
{
    return GreyLevel(SplitColor(picture.ReadPixel(static_cast<float>(x), static_cast<float>(y))));
}

// The texture's grey level of (r, g, b) without its floating point: the
// weighted sum is 59 g + 30 r + 11 b hundredths, and floating point can only
// round it the other way where it lies exactly on a half, which the
// texture's own arithmetic then decides. Elsewhere the half is at least a
// hundredth away, far beyond any rounding of three products.
int FastGrey(int r, int g, int b)
{
    const int hundredths = 59 * g + 30 * r + 11 * b;
    const int whole = hundredths / 100;
    const int rest = hundredths - 100 * whole;
    if (rest != 50)
        return whole + (rest > 50 ? 1 : 0);
    return GreyLevel({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
}

// Adds the grey levels of scan line `y` to the sums of the inner cells of
// its field row, cell i taking the pixels firstPixel[i] to
// firstPixel[i + 1] - 1: an opaque 32-bit pixel is read where it lies, any
// other through the picture reader, which lays it over the background as the
// texture does.
void AddRow(const QImage &picture, const PictureReader &reader, int y, const std::vector<int> &firstPixel,
            std::uint64_t *sums)
{
    const int innerEnd = static_cast<int>(firstPixel.size()) - 2; // the last column is the ring's
    const QImage::Format format = picture.format();
    const bool rgb32 = format == QImage::Format_RGB32;
    if (rgb32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int i = 1; i < innerEnd; ++i) {
            std::uint32_t sum = 0;
            const int end = firstPixel[static_cast<std::size_t>(i) + 1];
            for (int x = firstPixel[static_cast<std::size_t>(i)]; x < end; ++x) {
                const QRgb p = line[x];
                if (rgb32 || qAlpha(p) == 255) [[likely]]
                    sum += static_cast<std::uint32_t>(FastGrey(qRed(p), qGreen(p), qBlue(p)));
                else
                    sum += static_cast<std::uint32_t>(GreyAt(reader, x, y));
            }
            sums[i] += sum;
        }
        return;
    }
    for (int i = 1; i < innerEnd; ++i) {
        std::uint32_t sum = 0;
        const int end = firstPixel[static_cast<std::size_t>(i) + 1];
        for (int x = firstPixel[static_cast<std::size_t>(i)]; x < end; ++x) {
            const RgbTriple rgb = SplitColor(reader.ReadPixel(static_cast<float>(x), static_cast<float>(y)));
            sum += static_cast<std::uint32_t>(FastGrey(rgb.R, rgb.G, rgb.B));
        }
        sums[i] += sum;
    }
}

} // namespace

Result<FieldSize> FieldSizeFor(QSize picture, std::optional<int> grid)
{
    if (picture.isEmpty())
        return ErrorText{UploadText::tr("the picture has no pixels")};
    const int longSide = std::max(picture.width(), picture.height());
    const int shortSide = std::min(picture.width(), picture.height());
    if (grid && (*grid < kMinFieldPoints || *grid > kMaxFieldPoints))
        return ErrorText{UploadText::tr("the grid must have %1 to %2 points on the long side, not %3")
                             .arg(kMinFieldPoints)
                             .arg(kMaxFieldPoints)
                             .arg(*grid)};
    const int along = grid ? *grid : std::clamp(longSide, kMinFieldPoints, kDefaultMaxFieldPoints);
    const int across = std::max(kMinFieldPoints,
                                static_cast<int>(std::lround(static_cast<double>(along) * static_cast<double>(shortSide)
                                                             / longSide)));
    if (picture.width() >= picture.height())
        return FieldSize{along, across};
    return FieldSize{across, along};
}

HeightField SampleHeightField(const QImage &picture, QColor background, FieldSize size, bool invert)
{
    const PictureReader reader(picture, background);
    const int width = picture.width();
    const int height = picture.height();
    const std::vector<int> columnCell = CellsAlong(width, size.Columns);
    const std::vector<int> rowCell = CellsAlong(height, size.Rows);
    const auto cells = static_cast<std::size_t>(size.Columns) * static_cast<std::size_t>(size.Rows);

    // Each column's pixels are a run: the first pixel of column i's cell is
    // firstPixel[i], the last before firstPixel[i + 1].
    std::vector<int> firstPixel(static_cast<std::size_t>(size.Columns) + 1, width);
    for (int x = width - 1; x >= 0; --x)
        firstPixel[static_cast<std::size_t>(columnCell[static_cast<std::size_t>(x)])] = x;
    for (int i = size.Columns - 1; i >= 0; --i)
        firstPixel[static_cast<std::size_t>(i)] = std::min(firstPixel[static_cast<std::size_t>(i)],
                                                           firstPixel[static_cast<std::size_t>(i) + 1]);
    std::vector<std::uint32_t> rowPixels(static_cast<std::size_t>(size.Rows), 0);
    for (int y = 0; y < height; ++y)
        ++rowPixels[static_cast<std::size_t>(rowCell[static_cast<std::size_t>(y)])];

    // Sums of grey levels per cell. The ring stays zero whatever its pixels
    // show, so they are never read. The picture is read row by row, so that
    // each scan line is read once, in order; a photograph has millions of
    // pixels, so bands of field rows go to several threads, each band's
    // pixels rows of their own.
    std::vector<std::uint64_t> sum(cells, 0);
    const auto sampleRows = [&](int fromRow, int toRow) {
        for (int y = 0; y < height; ++y) {
            const int row = rowCell[static_cast<std::size_t>(y)];
            if (row < fromRow || row >= toRow)
                continue;
            AddRow(picture, reader, y, firstPixel,
                   sum.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(size.Columns));
        }
    };
    const int innerRows = size.Rows - 2;
    const auto pixels = static_cast<std::int64_t>(width) * height;
    const int threads = static_cast<int>(
        std::clamp<std::int64_t>(std::min<std::int64_t>(QThread::idealThreadCount(), kMaxSamplingThreads), 1,
                                 std::min<std::int64_t>(innerRows, pixels / kPixelsPerThread + 1)));
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(sampleRows, 1 + innerRows * i / threads, 1 + innerRows * (i + 1) / threads);
    sampleRows(1, 1 + innerRows / threads);
    for (std::thread &worker : workers)
        worker.join();

    HeightField field{size.Columns, size.Rows, std::vector<float>(cells, 0.0f)};
    for (int j = 1; j < size.Rows - 1; ++j) {
        for (int i = 1; i < size.Columns - 1; ++i) {
            const std::size_t cell = static_cast<std::size_t>(j) * static_cast<std::size_t>(size.Columns)
                + static_cast<std::size_t>(i);
            const std::uint64_t pixels = static_cast<std::uint64_t>(firstPixel[static_cast<std::size_t>(i) + 1]
                                                                    - firstPixel[static_cast<std::size_t>(i)])
                * rowPixels[static_cast<std::size_t>(j)];
            const double mean = pixels > 0
                ? static_cast<double>(sum[cell]) / static_cast<double>(pixels)
                : GreyAt(reader, PixelUnder(i, width, size.Columns), PixelUnder(j, height, size.Rows));
            const double level = mean / 255.0;
            field.Heights[cell] = static_cast<float>(invert ? 1.0 - level : level);
        }
    }
    return field;
}

QByteArray EncodeHeightFieldPgm(const HeightField &field)
{
    QByteArray pgm = QByteArrayLiteral("P5\n") + QByteArray::number(field.Columns) + ' '
        + QByteArray::number(field.Rows) + QByteArrayLiteral("\n65535\n");
    const qsizetype header = pgm.size();
    pgm.resize(header + static_cast<qsizetype>(2 * field.Heights.size()));
    char *out = pgm.data() + header;
    for (const float h : field.Heights) {
        const auto level = static_cast<std::uint16_t>(
            std::lround(std::clamp(static_cast<double>(h), 0.0, 1.0) * 65535.0));
        *out++ = static_cast<char>(level >> 8);
        *out++ = static_cast<char>(level & 0xff);
    }
    return pgm;
}

ReliefSize ReliefSizeFor(QSize picture, double longSide, double depth)
{
    const double w = picture.width();
    const double h = picture.height();
    if (w >= h)
        return {longSide, longSide * h / w, depth};
    return {longSide * w / h, longSide, depth};
}

double PointX(const ReliefSize &relief, FieldSize field, int column)
{
    // The last point lands exactly on the edge: W x 1 - W/2.
    return -relief.Width / 2 + relief.Width * (static_cast<double>(column) / (field.Columns - 1));
}

double PointY(const ReliefSize &relief, FieldSize field, int row)
{
    return relief.Height / 2 - relief.Height * (static_cast<double>(row) / (field.Rows - 1));
}

} // namespace veldrake
