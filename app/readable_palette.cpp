#include "readable_palette.h"

#include <algorithm>
#include <cmath>

namespace veldrake {

namespace {

[[nodiscard]] double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

[[nodiscard]] double Luminance(const QColor &colour)
{
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

// `from` moved a share `t` of the way to `to`, channel by channel.
[[nodiscard]] QColor Towards(const QColor &from, const QColor &to, double t)
{
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

// The first colour on the way from `moving` to `extreme`, in steps of one
// hundredth, that reads at `ratio` : 1 against `fixed`; `extreme` itself
// when none does before it.
[[nodiscard]] QColor MovedUntilReadable(const QColor &moving, const QColor &extreme, const QColor &fixed, double ratio)
{
    for (int step = 1; step <= 100; ++step) {
        const QColor candidate = Towards(moving, extreme, step / 100.0);
        if (ContrastRatio(candidate, fixed) >= ratio)
            return candidate;
    }
    return extreme;
}

// Black reads better than white on a ground whose luminance lies above
// this, where both read alike.
constexpr double kEvenLuminance = 0.179;

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette WithReadableText(QPalette theme, double ratio)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    struct Pair {
        QPalette::ColorRole text;
        QPalette::ColorRole ground;
        bool moveGround;
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const Pair pair :
             {Pair{QPalette::WindowText, QPalette::Window, false}, Pair{QPalette::ButtonText, QPalette::Button, false},
              Pair{QPalette::Text, QPalette::Base, false},
              Pair{QPalette::HighlightedText, QPalette::Highlight, true}}) {
            const QColor text = theme.color(group, pair.text);
            const QColor ground = theme.color(group, pair.ground);
            if (ContrastRatio(text, ground) >= ratio)
                continue;
            if (pair.moveGround) {
                // Away from the text: a darker selection under light text.
                const QColor away = Luminance(text) > kEvenLuminance ? black : white;
                theme.setColor(group, pair.ground, MovedUntilReadable(ground, away, text, ratio));
            } else {
                const QColor away = Luminance(ground) > kEvenLuminance ? black : white;
                theme.setColor(group, pair.text, MovedUntilReadable(text, away, ground, ratio));
            }
        }
    }
    return theme;
}

} // namespace veldrake
