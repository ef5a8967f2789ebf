#include "tools/assets/glyphs.h"

#include "tools/assets/failure.h"
#include "tools/assets/shapes.h"

namespace veldrake::assets {

namespace poster {
namespace {

constexpr double kCap = 67;
constexpr double kStem = 15;
constexpr double kBar = 12;
constexpr double kSlantStem = 14; // slanted strokes, measured across a row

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

} // namespace

Glyph Letter(char c)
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

namespace legend_letters {
namespace {

constexpr double kStroke = 2;
constexpr double kXTop = 3; // top of the lower-case letters
constexpr double kBaseline = 12;
constexpr double kDescent = 17; // foot of g and p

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

} // namespace

Glyph Letter(char c)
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

} // namespace veldrake::assets
