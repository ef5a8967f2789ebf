#include "tools/assets/gradients.h"

#include "tools/assets/failure.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace veldrake::assets {
namespace {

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

} // namespace

std::array<int, kSampleHeight> SampleBackgroundRows()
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

std::array<int, kLegendHeight> LegendBackgroundRows()
{
    const MonotoneCubic curve({{0, 253}, {34, 127}, {69, 0}});
    std::array<int, kLegendHeight> rows{};
    for (int y = 0; y < kLegendHeight; ++y) {
        rows[y] = static_cast<int>(std::lround(curve(y)));
    }
    return rows;
}

} // namespace veldrake::assets
