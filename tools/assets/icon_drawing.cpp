#include "tools/assets/icon_drawing.h"

#include "tools/assets/asset_catalogue.h"
#include "tools/assets/coverage.h"
#include "tools/assets/shapes.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <QPolygonF>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace veldrake::assets {
namespace {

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

} // namespace

IconImage SixteenColourIcon(int size)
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

IconImage TwoColourIcon(int size)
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

QImage IconAsPicture(const IconImage &icon)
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

QImage SmoothIcon(int size)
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

QImage DesktopIcon(int size)
{
    if (size == 16 || size == 32) {
        return IconAsPicture(SixteenColourIcon(size));
    }
    return SmoothIcon(size);
}

} // namespace veldrake::assets
