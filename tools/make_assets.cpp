// Draws VELDRAKE's built-in pictures and its icon and writes them into the
// assets folder given on the command line:
//   sample.png     the picture the window shows before the first paste
//   legend.png     the "High"/"Deep" key beside it
//   veldrake.ico   the window and program icon: 16- and 2-colour pixel
//                  images, and smooth 32-bit ones up to 256 pixels
//   icon-N.png     the same icon for the desktop at each theme size N
//
// Every shape, the letters included, is drawn from geometry in this file, so
// the output depends on no font installed on the machine. QPainter only
// measures how much of each pixel a shape covers; every colour is then mixed
// from those coverages in integers, so the output comes out the same byte for
// byte on every run and on every processor, whichever of Qt's vectorised
// blending and conversion routines it picks.

#include "files/little_endian.h"
#include "tools/asset_catalogue.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using veldrake::AppendLe16;
using veldrake::AppendLe32;
using veldrake::assets::IconStorage;
using veldrake::assets::kBlackIndex;
using veldrake::assets::kCyanIndex;
using veldrake::assets::kGreyIndex;
using veldrake::assets::kLegendHeight;
using veldrake::assets::kLegendWidth;
using veldrake::assets::kSampleHeight;
using veldrake::assets::kSampleWidth;
using veldrake::assets::kSixteenColours;
using veldrake::assets::kTwoColours;
using veldrake::assets::kWhiteIndex;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "veldrake-make-assets: %s\n", what);
    std::exit(1);
}

void Require(bool condition, const char *what)
{
    if (!condition) {
        Fail(what);
    }
}

// ---------------------------------------------------------------------------
// Gradients

struct Knot {
    double x = 0;
    double y = 0;
};

// A cubic through the knots with tangents limited after Fritsch and Carlson,
// so that between two knots it never overshoots: a gradient drawn with it
// keeps falling from one knot to the next and never shows a band that turns
// back. Knots are given with x increasing.
class MonotoneCubic {
public:
    explicit MonotoneCubic(std::vector<Knot> knots) : knots_(std::move(knots)), tangents_(knots_.size())
    {
        const std::size_t n = knots_.size();
        Require(n >= 2, "a curve needs two knots");
        std::vector<double> secants(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            secants[i] = (knots_[i + 1].y - knots_[i].y) / (knots_[i + 1].x - knots_[i].x);
        }
        tangents_[0] = secants[0];
        tangents_[n - 1] = secants[n - 2];
        for (std::size_t i = 1; i + 1 < n; ++i) {
            // A knot between a rise and a fall is an extremum: flat there.
            tangents_[i] = secants[i - 1] * secants[i] <= 0 ? 0.0 : (secants[i - 1] + secants[i]) / 2;
        }
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (secants[i] == 0) {
                tangents_[i] = tangents_[i + 1] = 0;
                continue;
            }
            const double a = tangents_[i] / secants[i];
            const double b = tangents_[i + 1] / secants[i];
            const double sum = a * a + b * b;
            if (sum > 9) {
                const double scale = 3 / std::sqrt(sum);
                tangents_[i] = scale * a * secants[i];
                tangents_[i + 1] = scale * b * secants[i];
            }
        }
    }

    [[nodiscard]] double operator()(double x) const
    {
        std::size_t i = 0;
        while (i + 2 < knots_.size() && x > knots_[i + 1].x) {
            ++i;
        }
        const Knot &k0 = knots_[i];
        const Knot &k1 = knots_[i + 1];
        const double h = k1.x - k0.x;
        const double t = (x - k0.x) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * k0.y + (t3 - 2 * t2 + t) * h * tangents_[i] + (-2 * t3 + 3 * t2) * k1.y
            + (t3 - t2) * h * tangents_[i + 1];
    }

private:
    std::vector<Knot> knots_;
    std::vector<double> tangents_;
};

// Rows of the sample picture whose background grey is fixed; the rows between
// follow a smooth curve through them.
constexpr std::array<std::pair<int, int>, 13> kSampleRowGreys{{{0, 255},
                                                               {25, 242},
                                                               {50, 224},
                                                               {75, 203},
                                                               {100, 179},
                                                               {125, 154},
                                                               {150, 127},
                                                               {175, 100},
                                                               {200, 75},
                                                               {225, 51},
                                                               {250, 30},
                                                               {275, 13},
                                                               {299, 0}}};

// Background grey of each row of the sample picture.
//
// The gradient is point-symmetric: rows y and 299 - y add up to 255. So every
// fixed row brings its mirror along, and the two land side by side: row 25's
// 242 makes row 274 13, next to row 275's 13; row 125's 154 makes row 174 101,
// next to row 175's 100; and so on down to rows 149 and 150 (128, 127). The
// curve runs through the middle of each such pair (174.5 at 100.5, 274.5 at
// 13), where rounding takes it to the two rows' values on either side as long
// as it falls by less than two a row there, and by less than one where the
// pair is equal. Rows 150..299 are rounded from the curve and rows 0..149
// mirrored from them, which keeps the symmetry exact after rounding.
[[nodiscard]] std::array<int, kSampleHeight> SampleBackgroundRows()
{
    const std::vector<Knot> lowerHalf{{149.5, 127.5}, {174.5, 100.5}, {199.5, 75.5}, {224.5, 51.5},
                                      {249.5, 30.5},  {274.5, 13.0},  {299.0, 0.0}};
    std::vector<Knot> knots;
    for (auto it = lowerHalf.rbegin(); it + 1 != lowerHalf.rend(); ++it) {
        knots.push_back({299.0 - it->x, 255.0 - it->y});
    }
    knots.insert(knots.end(), lowerHalf.begin(), lowerHalf.end());
    const MonotoneCubic curve(knots);

    std::array<int, kSampleHeight> rows{};
    for (int y = kSampleHeight / 2; y < kSampleHeight; ++y) {
        rows[y] = static_cast<int>(std::lround(curve(y)));
        rows[kSampleHeight - 1 - y] = 255 - rows[y];
    }
    return rows;
}

// The legend's gradient: almost white at the top, mid-grey at row 34, black
// at the bottom, nearly even in between.
[[nodiscard]] std::array<int, kLegendHeight> LegendBackgroundRows()
{
    const MonotoneCubic curve({{0, 253}, {34, 127}, {69, 0}});
    std::array<int, kLegendHeight> rows{};
    for (int y = 0; y < kLegendHeight; ++y) {
        rows[y] = static_cast<int>(std::lround(curve(y)));
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Coverage

// How much of each pixel of a width x height grid the shape covers, 0..255,
// row by row, as QPainter's antialiasing measures it. Opaque white filled onto
// a clear image leaves exactly the coverage in the alpha channel: every blend
// routine Qt may choose reduces to it there, on any processor.
[[nodiscard]] std::vector<int> CoverageOf(const QPainterPath &shape, int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, Qt::white);
    }
    std::vector<int> coverage;
    coverage.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            coverage.push_back(qAlpha(row[x]));
        }
    }
    return coverage;
}

// a / b rounded to the nearest integer, halves up; a >= 0, b > 0.
[[nodiscard]] constexpr std::int64_t DivideRounded(std::int64_t a, std::int64_t b)
{
    return (2 * a + b) / (2 * b);
}

// ---------------------------------------------------------------------------
// Greyscale composition

// A greyscale picture composed by hand: a background set pixel by pixel, then
// shapes laid over it in one grey each, blended by how much of each pixel the
// shape covers. Only the coverage comes from QPainter; the blend is done here
// in integers, so a fully covered pixel takes the shape's grey exactly and the
// result never holds anything but pure greys.
class GreyCanvas {
public:
    GreyCanvas(int width, int height) : image_(width, height, QImage::Format_Grayscale8) { image_.fill(0); }

    void Set(int x, int y, int grey) { image_.scanLine(y)[x] = static_cast<uchar>(std::clamp(grey, 0, 255)); }

    void Lay(const QPainterPath &shape, int grey)
    {
        const std::vector<int> coverage = CoverageOf(shape, image_.width(), image_.height());
        for (int y = 0; y < image_.height(); ++y) {
            uchar *row = image_.scanLine(y);
            for (int x = 0; x < image_.width(); ++x) {
                const int alpha = coverage[static_cast<std::size_t>(y * image_.width() + x)];
                if (alpha == 0) {
                    continue;
                }
                // under + (grey - under) * alpha / 255, which is never a half.
                const int mixed = row[x] * (255 - alpha) + grey * alpha;
                row[x] = static_cast<uchar>(DivideRounded(mixed, 255));
            }
        }
    }

    [[nodiscard]] const QImage &Image() const { return image_; }

private:
    QImage image_;
};

// ---------------------------------------------------------------------------
// Letter shapes

// One letter: its outline in its own box, left edge at x = 0, top of the
// capitals at y = 0, and the width the next letter is set after.
struct Glyph {
    QPainterPath shape;
    double width = 0;
};

[[nodiscard]] QPainterPath Box(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

[[nodiscard]] QPainterPath Polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

// A box with its two right-hand corners rounded: the bowls of D, R and p.
[[nodiscard]] QPainterPath RightRounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - r, y);
    path.arcTo(QRectF(x + w - 2 * r, y, 2 * r, 2 * r), 90, -90);
    path.lineTo(x + w, y + h - r);
    path.arcTo(QRectF(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(x, y + h);
    path.closeSubpath();
    return path;
}

// A box with its two left-hand corners rounded: the bowl of g.
[[nodiscard]] QPainterPath LeftRounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.moveTo(x + w, y);
    path.lineTo(x + w, y + h);
    path.lineTo(x + r, y + h);
    path.arcTo(QRectF(x, y + h - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(x, y + r);
    path.arcTo(QRectF(x, y, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

[[nodiscard]] QPainterPath Rounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

[[nodiscard]] QPainterPath Unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    for (const QPainterPath &part : parts) {
        all = all.united(part);
    }
    return all;
}

// The sample's name: heavy, narrow capitals in the manner of a poster face.
// Upright stems are 15 pixels, bars 12, on a cap height of 67; every flat edge
// lies on a pixel boundary, so the tops and feet of the letters are crisp and
// only the slants and curves are smoothed.
namespace poster {

constexpr double kCap = 67;
constexpr double kStem = 15;
constexpr double kBar = 12;
constexpr double kSlantStem = 14; // slanted strokes, measured across a row
constexpr double kGap = 5;

[[nodiscard]] Glyph V()
{
    constexpr double w = 40;
    constexpr double foot = 8; // half the width of the flat foot
    constexpr double run = w / 2 - foot;
    // The notch between the arms ends where their inner edges meet.
    constexpr double notchDepth = (w / 2 - kSlantStem) * kCap / run;
    const QPainterPath outer = Polygon({{0, 0}, {w, 0}, {w / 2 + foot, kCap}, {w / 2 - foot, kCap}});
    const double lift = run / kCap; // the arms' lean over one row above the top
    const QPainterPath notch = Polygon({{kSlantStem - lift, -1}, {w - kSlantStem + lift, -1}, {w / 2, notchDepth}});
    return {outer.subtracted(notch), w};
}

[[nodiscard]] Glyph A()
{
    constexpr double w = 44;
    constexpr double apex = 6; // half the width of the flat apex
    constexpr double run = w / 2 - apex;
    constexpr double barTop = 45;
    constexpr double barBottom = 55;
    const auto leftOuter = [](double y) { return run * (1 - y / kCap); };
    const auto leftInner = [&](double y) { return leftOuter(y) + kSlantStem; };
    const auto rightInner = [&](double y) { return w - leftOuter(y) - kSlantStem; };
    constexpr double counterTop = kCap * (1 - (w / 2 - kSlantStem) / run);

    const QPainterPath outer = Polygon({{w / 2 - apex, 0}, {w / 2 + apex, 0}, {w, kCap}, {0, kCap}});
    const QPainterPath counter = Polygon(
        {{w / 2, counterTop}, {rightInner(barTop), barTop}, {leftInner(barTop), barTop}});
    const QPainterPath opening = Polygon({{leftInner(barBottom), barBottom},
                                          {rightInner(barBottom), barBottom},
                                          {rightInner(kCap + 1), kCap + 1},
                                          {leftInner(kCap + 1), kCap + 1}});
    return {outer.subtracted(counter).subtracted(opening), w};
}

[[nodiscard]] Glyph E()
{
    constexpr double w = 31;
    return {Unite({Box(0, 0, kStem, kCap), Box(0, 0, w, kBar), Box(0, 28, w - 3, 11), Box(0, kCap - kBar, w, kBar)}),
            w};
}

[[nodiscard]] Glyph L()
{
    constexpr double w = 29;
    return {Unite({Box(0, 0, kStem, kCap), Box(0, kCap - kBar, w, kBar)}), w};
}

[[nodiscard]] Glyph D()
{
    constexpr double w = 40;
    const QPainterPath outer = RightRounded(0, 0, w, kCap, 16);
    const QPainterPath counter = RightRounded(kStem, kBar, w - 2 * kStem, kCap - 2 * kBar, 5);
    return {outer.subtracted(counter), w};
}

[[nodiscard]] Glyph R()
{
    constexpr double w = 40;
    constexpr double bowl = 40; // height of the bowl, foot of its lower bar
    const QPainterPath outer = RightRounded(0, 0, w, bowl, 15);
    const QPainterPath counter = RightRounded(kStem, kBar, w - 2 * kStem, bowl - 2 * kBar, 4);
    const QPainterPath leg = Polygon({{23, bowl - 4}, {w - 2, bowl - 4}, {w, kCap}, {w - kStem, kCap}});
    return {Unite({Box(0, 0, kStem, kCap), outer.subtracted(counter), leg}), w};
}

[[nodiscard]] Glyph K()
{
    constexpr double w = 41;
    // The arm climbs from the stem to the top right corner and the leg runs
    // from under it to the bottom right corner, each a band with parallel
    // edges; both reach a pixel into the stem so that the joins are solid.
    constexpr double armFoot = 46;                              // lower edge meets the stem
    constexpr double armSlope = (w - kStem) / armFoot;          // x per row along the arm
    constexpr double armHead = armFoot - kSlantStem / armSlope; // upper edge meets the stem
    const QPainterPath arm = Polygon(
        {{kStem - 1, armHead + 1 / armSlope}, {w - kSlantStem, 0}, {w, 0}, {kStem - 1, armFoot + 1 / armSlope}});

    constexpr double legFoot = w - kSlantStem; // left edge at the bottom
    constexpr double legSlope = 13.0 / 31.0;   // x per row along the leg
    const auto legRight = [](double y) { return w - (kCap - y) * legSlope; };
    // The leg's right edge runs into the arm's lower edge here; its top is
    // taken a row further up, inside the arm.
    constexpr double joinY = (kStem + armFoot * armSlope - w + kCap * legSlope) / (armSlope + legSlope);
    constexpr double legStart = kCap - (legFoot - kStem + 1) / legSlope;
    const QPainterPath leg = Polygon(
        {{kStem - 1, legStart}, {legRight(joinY - 1), joinY - 1}, {w, kCap}, {legFoot, kCap}});
    return {Unite({Box(0, 0, kStem, kCap), arm, leg}), w};
}

[[nodiscard]] Glyph Letter(char c)
{
    switch (c) {
    case 'V':
        return V();
    case 'E':
        return E();
    case 'L':
        return L();
    case 'D':
        return D();
    case 'R':
        return R();
    case 'A':
        return A();
    case 'K':
        return K();
    default:
        Fail("no poster capital for this letter");
    }
}

} // namespace poster

// The legend's words: small upright letters with strokes two pixels wide,
// capitals 12 pixels high, x-height 9 and descenders 5, so that a word with
// g or p fills 17 rows.
namespace legend_letters {

constexpr double kStroke = 2;
constexpr double kXTop = 3; // top of the lower-case letters
constexpr double kBaseline = 12;
constexpr double kDescent = 17; // foot of g and p
constexpr double kGap = 2;

[[nodiscard]] Glyph H()
{
    constexpr double w = 8;
    return {Unite({Box(0, 0, kStroke, kBaseline), Box(w - kStroke, 0, kStroke, kBaseline), Box(0, 5, w, kStroke)}), w};
}

[[nodiscard]] Glyph i()
{
    return {Unite({Box(0, 0, kStroke, kStroke), Box(0, kXTop, kStroke, kBaseline - kXTop)}), kStroke};
}

[[nodiscard]] Glyph g()
{
    constexpr double w = 7;
    constexpr double xHeight = kBaseline - kXTop;
    const QPainterPath bowl = LeftRounded(0, kXTop, w, xHeight, 3)
                                  .subtracted(
                                      LeftRounded(kStroke, kXTop + kStroke, w - 2 * kStroke, xHeight - 2 * kStroke, 1));
    const QPainterPath stem = Box(w - kStroke, kXTop, kStroke, kDescent - 3 - kXTop);
    // The tail: the lower right quarter of a rounded box, its left end cut square.
    const QPainterPath tail = Rounded(-4, kDescent - 8, w + 4, 8, 3)
                                  .subtracted(Box(-5, kDescent - 9, w + 5 - kStroke, 9 - kStroke))
                                  .intersected(Box(0.5, 0, w, kDescent));
    return {Unite({bowl, stem, tail}), w};
}

[[nodiscard]] Glyph h()
{
    constexpr double w = 7;
    const QPainterPath arch = RightRounded(0, kXTop, w, 2 * (kBaseline - kXTop), 3)
                                  .subtracted(RightRounded(kStroke, kXTop + kStroke, w - 2 * kStroke,
                                                           2 * (kBaseline - kXTop), 1))
                                  .intersected(Box(0, 0, w, kBaseline));
    return {Unite({Box(0, 0, kStroke, kBaseline), arch}), w};
}

[[nodiscard]] Glyph D()
{
    constexpr double w = 8;
    const QPainterPath outer = RightRounded(0, 0, w, kBaseline, 4);
    const QPainterPath counter = RightRounded(kStroke, kStroke, w - 2 * kStroke, kBaseline - 2 * kStroke, 2);
    return {outer.subtracted(counter), w};
}

[[nodiscard]] Glyph e()
{
    constexpr double w = 7;
    constexpr double xHeight = kBaseline - kXTop;
    const QPainterPath ring = Rounded(0, kXTop, w, xHeight, 3)
                                  .subtracted(Box(kStroke, kXTop + kStroke, w - 2 * kStroke, 2))
                                  // the opening under the bar, out to the right
                                  .subtracted(Box(kStroke, kXTop + 6, w, 1));
    return {ring, w};
}

[[nodiscard]] Glyph p()
{
    constexpr double w = 7;
    constexpr double xHeight = kBaseline - kXTop;
    const QPainterPath bowl = RightRounded(0, kXTop, w, xHeight, 3)
                                  .subtracted(RightRounded(kStroke, kXTop + kStroke, w - 2 * kStroke,
                                                           xHeight - 2 * kStroke, 1));
    return {Unite({bowl, Box(0, kXTop, kStroke, kDescent - kXTop)}), w};
}

[[nodiscard]] Glyph Letter(char c)
{
    switch (c) {
    case 'H':
        return H();
    case 'i':
        return i();
    case 'g':
        return g();
    case 'h':
        return h();
    case 'D':
        return D();
    case 'e':
        return e();
    case 'p':
        return p();
    default:
        Fail("no small letter for this character");
    }
}

} // namespace legend_letters

// Sets a word from left to right and places it with its box's left edge at
// `left` and the top of its capitals at `top`.
template <typename LetterFn>
[[nodiscard]] QPainterPath SetWord(std::string_view word, LetterFn letter, double gap, double left, double top)
{
    QPainterPath all;
    double x = 0;
    for (char c : word) {
        const Glyph glyph = letter(c);
        all = all.united(glyph.shape.translated(x, 0));
        x += glyph.width + gap;
    }
    return all.translated(left, top);
}

template <typename LetterFn>
[[nodiscard]] double WordWidth(std::string_view word, LetterFn letter, double gap)
{
    double width = 0;
    for (char c : word) {
        width += letter(c).width;
    }
    return width + gap * static_cast<double>(word.size() - 1);
}

// A word centred on the column boundary `centre`, its left edge on a whole
// pixel so that upright stems fill whole columns.
template <typename LetterFn>
[[nodiscard]] QPainterPath CentredWord(std::string_view word, LetterFn letter, double gap, double centre, double top)
{
    const double left = std::floor(centre - WordWidth(word, letter, gap) / 2 + 0.5);
    return SetWord(word, letter, gap, left, top);
}

// ---------------------------------------------------------------------------
// The pictures

// The panel of the sample picture: columns 60..335, rows 52..248.
constexpr int kPanelLeft = 60;
constexpr int kPanelRight = 335;
constexpr int kPanelTop = 52;
constexpr int kPanelBottom = 248;
// The two lines of the name, each 67 rows of capitals.
constexpr int kUpperLineTop = 76;
constexpr int kLowerLineTop = 163;

[[nodiscard]] QImage DrawSample()
{
    const std::array<int, kSampleHeight> rows = SampleBackgroundRows();
    for (const auto &[row, grey] : kSampleRowGreys) {
        Require(rows[row] == grey, "the sample's gradient misses one of its fixed rows");
    }
    for (int y = 0; y < kSampleHeight; ++y) {
        Require(rows[y] + rows[kSampleHeight - 1 - y] == 255, "the sample's gradient is not symmetric");
        Require(y == 0 || rows[y] <= rows[y - 1], "the sample's gradient turns back");
    }
    Require(255 - rows[kPanelTop] == 32 && 255 - rows[kPanelBottom] == 223, "the panel's edges are off");

    GreyCanvas canvas(kSampleWidth, kSampleHeight);
    for (int y = 0; y < kSampleHeight; ++y) {
        const bool panelRow = y >= kPanelTop && y <= kPanelBottom;
        for (int x = 0; x < kSampleWidth; ++x) {
            const bool panel = panelRow && x >= kPanelLeft && x <= kPanelRight;
            canvas.Set(x, y, panel ? 255 - rows[y] : rows[y]);
        }
    }
    // The panel's middle is the boundary between its two centre columns.
    constexpr double centre = (kPanelLeft + kPanelRight + 1) / 2.0;
    canvas.Lay(CentredWord("VELD", poster::Letter, poster::kGap, centre, kUpperLineTop), 255);
    canvas.Lay(CentredWord("RAKE", poster::Letter, poster::kGap, centre, kLowerLineTop), 0);
    return canvas.Image();
}

[[nodiscard]] QImage DrawLegend()
{
    const std::array<int, kLegendHeight> rows = LegendBackgroundRows();
    Require(rows[0] == 253 && rows[34] == 127 && rows[kLegendHeight - 1] == 0, "the legend's gradient is off");
    GreyCanvas canvas(kLegendWidth, kLegendHeight);
    for (int y = 0; y < kLegendHeight; ++y) {
        for (int x = 0; x < kLegendWidth; ++x) {
            canvas.Set(x, y, rows[y]);
        }
    }
    // "High" in columns 4..35, rows 3..19; "Deep" in columns 3..37, rows 52..68.
    canvas.Lay(CentredWord("High", legend_letters::Letter, legend_letters::kGap, (4 + 36) / 2.0, 3), 0);
    canvas.Lay(CentredWord("Deep", legend_letters::Letter, legend_letters::kGap, (3 + 38) / 2.0, 52), 255);
    return canvas.Image();
}

// ---------------------------------------------------------------------------
// The icon

constexpr int kTransparent = -1;

// One image of the icon: palette indices, or kTransparent where the AND mask
// lets the desktop show through.
struct IconImage {
    int size = 0;
    int bitsPerPixel = 0;
    std::span<const QRgb> palette;
    std::vector<int> pixels;
};

// The icon's picture: a small window leaning to the right, seen as if tilted
// back, with a cyan title bar and a grey shadow cast to the lower right.
struct LeaningWindow {
    QPolygonF frame;
    QPolygonF titleBar; // the upper part of the frame, down to the bar's lower edge
    QPointF shadowOffset;
};

// The window's measures on one pixel grid. The 16-pixel image has its own
// rather than the 32-pixel one halved: halved, its title bar keeps a single
// row of cyan and its edges step unevenly.
struct WindowMeasures {
    double grid = 0; // side of the square the measures are given on
    double left = 0; // bottom left corner
    double top = 0;
    double bottom = 0;
    double width = 0;
    double lean = 0;    // how far the top edge sits to the right of the bottom edge
    double barFoot = 0; // lower edge of the title bar, its outline row included
    double shadow = 0;  // shadow offset, right and down
};

constexpr WindowMeasures kWindow32{32, 3, 5, 25, 19, 7, 11, 3};
constexpr WindowMeasures kWindow16{16, 1, 2, 13, 10, 3, 6, 2};

[[nodiscard]] LeaningWindow WindowOf(const WindowMeasures &m, double scale)
{
    const auto p = [scale](double x, double y) { return QPointF(x * scale, y * scale); };
    const auto leftAt = [&m](double y) { return m.left + m.lean * (m.bottom - y) / (m.bottom - m.top); };
    LeaningWindow w;
    w.frame = QPolygonF({p(leftAt(m.top), m.top), p(leftAt(m.top) + m.width, m.top), p(m.left + m.width, m.bottom),
                         p(m.left, m.bottom)});
    w.titleBar = QPolygonF({p(leftAt(m.top), m.top), p(leftAt(m.top) + m.width, m.top),
                            p(leftAt(m.barFoot) + m.width, m.barFoot), p(leftAt(m.barFoot), m.barFoot)});
    w.shadowOffset = p(m.shadow, m.shadow);
    return w;
}

[[nodiscard]] const WindowMeasures &MeasuresFor(int size)
{
    return size <= 16 ? kWindow16 : kWindow32;
}

// The measures for a picture `size` pixels square, each rounded to a whole
// pixel, so that the top, the foot and the title bar's edges lie on pixel
// boundaries and stay crisp at sizes that are no multiple of the grid.
[[nodiscard]] WindowMeasures MeasuresAt(int size)
{
    const WindowMeasures &m = MeasuresFor(size);
    const double scale = size / m.grid;
    const auto px = [scale](double v) { return std::round(v * scale); };
    return {static_cast<double>(size),
            px(m.left),
            px(m.top),
            px(m.bottom),
            px(m.width),
            px(m.lean),
            px(m.barFoot),
            px(m.shadow)};
}

enum class IconPart { Empty, Shadow, Edge, Title, Body };

// Which part of the picture a pixel shows, judged at its centre. An edge pixel
// is one inside the frame with a side neighbour outside it or across the title
// bar's lower edge, which gives a one-pixel outline without gaps.
[[nodiscard]] std::vector<IconPart> ClassifyIcon(int size)
{
    const LeaningWindow w = WindowOf(MeasuresFor(size), 1);
    const auto inFrame = [&](int x, int y) {
        return w.frame.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill);
    };
    const auto inTitle = [&](int x, int y) {
        return w.titleBar.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill);
    };
    const QPolygonF shadow = w.frame.translated(w.shadowOffset);
    std::vector<IconPart> parts(static_cast<std::size_t>(size * size), IconPart::Empty);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            IconPart &part = parts[static_cast<std::size_t>(y * size + x)];
            if (inFrame(x, y)) {
                const bool edge = !inFrame(x - 1, y) || !inFrame(x + 1, y) || !inFrame(x, y - 1) || !inFrame(x, y + 1)
                    || (inTitle(x, y) && !inTitle(x, y + 1));
                part = edge ? IconPart::Edge : inTitle(x, y) ? IconPart::Title : IconPart::Body;
            } else if (shadow.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill)) {
                part = IconPart::Shadow;
            }
        }
    }
    return parts;
}

[[nodiscard]] IconImage SixteenColourIcon(int size)
{
    IconImage icon{size, 4, kSixteenColours, {}};
    for (IconPart part : ClassifyIcon(size)) {
        switch (part) {
        case IconPart::Empty:
            icon.pixels.push_back(kTransparent);
            break;
        case IconPart::Shadow:
            icon.pixels.push_back(kGreyIndex);
            break;
        case IconPart::Edge:
            icon.pixels.push_back(kBlackIndex);
            break;
        case IconPart::Title:
            icon.pixels.push_back(kCyanIndex);
            break;
        case IconPart::Body:
            icon.pixels.push_back(kWhiteIndex);
            break;
        }
    }
    return icon;
}

// Black and white only: the title bar turns black and the shadow becomes a
// chequer of black and clear pixels, a half-tone over any desktop.
[[nodiscard]] IconImage TwoColourIcon(int size)
{
    IconImage icon{size, 1, kTwoColours, {}};
    const std::vector<IconPart> parts = ClassifyIcon(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            switch (parts[static_cast<std::size_t>(y * size + x)]) {
            case IconPart::Empty:
                icon.pixels.push_back(kTransparent);
                break;
            case IconPart::Shadow:
                icon.pixels.push_back((x + y) % 2 == 0 ? 0 : kTransparent);
                break;
            case IconPart::Edge:
            case IconPart::Title:
                icon.pixels.push_back(0);
                break;
            case IconPart::Body:
                icon.pixels.push_back(1);
                break;
            }
        }
    }
    return icon;
}

[[nodiscard]] QImage IconAsPicture(const IconImage &icon)
{
    QImage picture(icon.size, icon.size, QImage::Format_ARGB32);
    for (int y = 0; y < icon.size; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < icon.size; ++x) {
            const int index = icon.pixels[static_cast<std::size_t>(y * icon.size + x)];
            row[x] = index == kTransparent ? qRgba(0, 0, 0, 0) : icon.palette[static_cast<std::size_t>(index)];
        }
    }
    return picture;
}

// One shape of a picture, in one opaque colour of the 16-colour palette.
struct Layer {
    QPainterPath shape;
    int colourIndex = 0;
};

// Lays the shapes one over another, bottom first, each by how much of every
// pixel it covers, and returns the picture with straight alpha. The mix is
// kept whole throughout: after k layers a channel is held premultiplied in
// units of 1 / 255^k, so no step rounds, and only the final alpha and the
// final straight colour are rounded, each once, to the nearest value.
[[nodiscard]] QImage Compose(std::span<const Layer> layers, int size)
{
    std::vector<std::vector<int>> coverages;
    for (const Layer &layer : layers) {
        coverages.push_back(CoverageOf(layer.shape, size, size));
    }
    QImage picture(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const auto at = static_cast<std::size_t>(y * size + x);
            std::int64_t unit = 1;
            std::int64_t alpha = 0;
            std::array<std::int64_t, 3> channels{};
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const std::int64_t cover = coverages[i][at];
                const QRgb colour = kSixteenColours[static_cast<std::size_t>(layers[i].colourIndex)];
                const std::array<int, 3> straight{qRed(colour), qGreen(colour), qBlue(colour)};
                for (std::size_t c = 0; c < 3; ++c) {
                    channels[c] = straight[c] * cover * unit + channels[c] * (255 - cover);
                }
                alpha = 255 * cover * unit + alpha * (255 - cover);
                unit *= 255;
            }
            if (alpha == 0) {
                row[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const auto colourOf = [&](std::size_t c) {
                return static_cast<int>(DivideRounded(255 * channels[c], alpha));
            };
            row[x] = qRgba(colourOf(0), colourOf(1), colourOf(2), static_cast<int>(DivideRounded(alpha, unit)));
        }
    }
    return picture;
}

// The icon drawn smooth at the size asked for, rather than blown up from a
// smaller image: the same shapes and colours as the pixel images, only the
// slanted edges smoothed, with the outline laid inside the frame as it is
// there, one grid pixel wide rounded to whole pixels, never less than one.
[[nodiscard]] QImage SmoothIcon(int size)
{
    const double outline = std::max(1.0, std::round(size / MeasuresFor(size).grid));
    const LeaningWindow w = WindowOf(MeasuresAt(size), 1);
    QPainterPath frame;
    frame.addPolygon(w.frame);
    frame.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * outline);
    stroker.setJoinStyle(Qt::MiterJoin);
    const QPainterPath inside = frame.subtracted(stroker.createStroke(frame));
    const double barFoot = w.titleBar.boundingRect().bottom();
    const QPainterPath title = inside.intersected(Box(0, 0, size, barFoot - outline));
    const QPainterPath body = inside.intersected(Box(0, barFoot, size, size));

    const std::array<Layer, 4> layers{{
        {frame.translated(w.shadowOffset), kGreyIndex},
        {frame, kBlackIndex},
        {title, kCyanIndex},
        {body, kWhiteIndex},
    }};
    return Compose(layers, size);
}

// The icon as the desktop shows it at one size of its theme: the pixel image
// where there is one of that size, otherwise the smooth drawing.
[[nodiscard]] QImage DesktopIcon(int size)
{
    if (size == 16 || size == 32) {
        return IconAsPicture(SixteenColourIcon(size));
    }
    return SmoothIcon(size);
}

// ---------------------------------------------------------------------------
// The icon file

void PutU8(QByteArray &out, unsigned value)
{
    out.append(static_cast<char>(value & 0xffu));
}

// Bytes per row of a bitmap: rows are padded to whole 32-bit words.
[[nodiscard]] int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The bitmap header of an icon image: its height counts the colour bitmap and
// the AND mask together.
void PutIconBitmapHeader(QByteArray &out, int size, int bitsPerPixel)
{
    const int colourRow = RowBytes(size, bitsPerPixel);
    const int maskRow = RowBytes(size, 1);
    AppendLe32(out, 40);
    AppendLe32(out, static_cast<std::uint32_t>(size));
    AppendLe32(out, static_cast<std::uint32_t>(2 * size));
    AppendLe16(out, 1); // planes
    AppendLe16(out, static_cast<std::uint16_t>(bitsPerPixel));
    AppendLe32(out, 0); // no compression
    AppendLe32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    AppendLe32(out, 0); // no resolution
    AppendLe32(out, 0);
    AppendLe32(out, 0); // the full palette of 2^bits colours, or none
    AppendLe32(out, 0);
}

// The one-bit AND mask, bottom row first: 1 where the desktop shows through.
template <typename ClearFn>
void PutAndMask(QByteArray &out, int size, ClearFn clear)
{
    const int maskRow = RowBytes(size, 1);
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x) {
            if (clear(x, y)) {
                row[x / 8] = static_cast<char>(static_cast<unsigned char>(row[x / 8]) | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
}

// One palette image as an icon file stores it: the bitmap header, the
// palette, the colour bitmap, then the AND mask, both bottom row first.
[[nodiscard]] QByteArray IconBitmap(const IconImage &icon)
{
    const int colourRow = RowBytes(icon.size, icon.bitsPerPixel);
    QByteArray out;
    PutIconBitmapHeader(out, icon.size, icon.bitsPerPixel);
    Require(icon.palette.size() == (1u << icon.bitsPerPixel), "an icon palette has the wrong length");
    for (QRgb colour : icon.palette) {
        PutU8(out, static_cast<unsigned>(qBlue(colour)));
        PutU8(out, static_cast<unsigned>(qGreen(colour)));
        PutU8(out, static_cast<unsigned>(qRed(colour)));
        PutU8(out, 0);
    }
    const auto pixel = [&](int x, int y) { return icon.pixels[static_cast<std::size_t>(y * icon.size + x)]; };
    for (int y = icon.size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < icon.size; ++x) {
            // A clear pixel is black under a set mask bit: the desktop shows unchanged.
            const int index = std::max(pixel(x, y), 0);
            const int bit = x * icon.bitsPerPixel;
            const int shift = 8 - icon.bitsPerPixel - bit % 8;
            row[bit / 8] = static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | (index << shift));
        }
        out.append(row);
    }
    PutAndMask(out, icon.size, [&](int x, int y) { return pixel(x, y) == kTransparent; });
    return out;
}

// A 32-bit image as an icon file stores it: blue, green, red and straight
// alpha per pixel, bottom row first, then an AND mask for readers that know
// no alpha, set where the picture is fully clear.
[[nodiscard]] QByteArray TrueColourBitmap(const QImage &picture)
{
    Require(picture.width() == picture.height() && picture.format() == QImage::Format_ARGB32,
            "a 32-bit icon image must be square with straight alpha");
    const int size = picture.width();
    QByteArray out;
    PutIconBitmapHeader(out, size, 32);
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            PutU8(out, static_cast<unsigned>(qBlue(row[x])));
            PutU8(out, static_cast<unsigned>(qGreen(row[x])));
            PutU8(out, static_cast<unsigned>(qRed(row[x])));
            PutU8(out, static_cast<unsigned>(qAlpha(row[x])));
        }
    }
    PutAndMask(out, size, [&](int x, int y) { return qAlpha(picture.pixel(x, y)) == 0; });
    return out;
}

[[nodiscard]] QByteArray PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    Require(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"), "a picture could not be encoded");
    return bytes;
}

// One image of the icon file: what its directory entry says and its bytes.
struct IconEntry {
    int size = 0;
    int bitsPerPixel = 0;
    unsigned colourCount = 0; // palette length; 0 for 32-bit images
    QByteArray data;
};

[[nodiscard]] IconEntry IconEntryFor(const veldrake::assets::IconFileImage &image)
{
    switch (image.storage) {
    case IconStorage::Palette: {
        const IconImage icon = image.bitsPerPixel == 1 ? TwoColourIcon(image.size) : SixteenColourIcon(image.size);
        Require(icon.bitsPerPixel == image.bitsPerPixel, "no pixel image of this depth");
        return {icon.size, icon.bitsPerPixel, 1u << icon.bitsPerPixel, IconBitmap(icon)};
    }
    case IconStorage::TrueColour:
        return {image.size, 32, 0, TrueColourBitmap(SmoothIcon(image.size))};
    case IconStorage::Png:
        return {image.size, 32, 0, PngBytes(SmoothIcon(image.size))};
    }
    Fail("unknown icon storage");
}

// The icon file: a directory of the images, then the images in that order.
[[nodiscard]] QByteArray IconFile(std::span<const IconEntry> icons)
{
    constexpr int directoryHeader = 6;
    constexpr int directoryEntry = 16;
    QByteArray out;
    AppendLe16(out, 0);
    AppendLe16(out, 1); // an icon, not a cursor
    AppendLe16(out, static_cast<std::uint16_t>(icons.size()));
    std::uint32_t offset = directoryHeader + directoryEntry * static_cast<std::uint32_t>(icons.size());
    for (const IconEntry &icon : icons) {
        Require(icon.size >= 1 && icon.size <= 256, "an icon image must be 1 to 256 pixels square");
        // A side of 256 does not fit the byte and is written as 0.
        PutU8(out, static_cast<unsigned>(icon.size % 256));
        PutU8(out, static_cast<unsigned>(icon.size % 256));
        PutU8(out, icon.colourCount);
        PutU8(out, 0);
        AppendLe16(out, 1); // planes
        AppendLe16(out, static_cast<std::uint16_t>(icon.bitsPerPixel));
        AppendLe32(out, static_cast<std::uint32_t>(icon.data.size()));
        AppendLe32(out, offset);
        offset += static_cast<std::uint32_t>(icon.data.size());
    }
    for (const IconEntry &icon : icons) {
        out.append(icon.data);
    }
    return out;
}

// ---------------------------------------------------------------------------

void WriteBytes(const QByteArray &bytes, const QDir &folder, const std::string &name)
{
    const QString path = folder.filePath(QString::fromStdString(name));
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "a file could not be written");
    std::printf("wrote %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: veldrake-make-assets <assets folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Require(folder.exists(), "the assets folder does not exist");

    WriteBytes(PngBytes(DrawSample()), folder, "sample.png");
    WriteBytes(PngBytes(DrawLegend()), folder, "legend.png");

    std::vector<IconEntry> icons;
    for (const veldrake::assets::IconFileImage &image : veldrake::assets::kIconFileImages) {
        icons.push_back(IconEntryFor(image));
    }
    WriteBytes(IconFile(icons), folder, "veldrake.ico");
    for (const int size : veldrake::assets::kDesktopIconSizes) {
        WriteBytes(PngBytes(DesktopIcon(size)), folder, veldrake::assets::DesktopIconName(size));
    }
    return 0;
}
