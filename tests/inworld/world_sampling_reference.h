#pragma once
// The world viewer's reading of a sculpt map, written out a second time, rule
// by rule and as plainly as possible, so that the library's faster and more
// general code has something independent to be held to. It reads only maps
// whose sides stay even while they are halved (all the sizes a builder
// uploads).

#include "inworld/sculpt_mesh.h"

#include <QImage>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

namespace veldrake::test {

struct ReferenceGrid {
    QSize Read; // size after halving
    bool Lossy = false;
    int S = 0;                                // cells up the map's height
    int T = 0;                                // cells across its width
    std::vector<std::array<float, 3>> Points; // s outer, t inner
};

// Nothing when the map gives no grid at all.
[[nodiscard]] std::optional<ReferenceGrid> ReferenceSample(const QImage &map, int level, Stitching stitching,
                                                           bool mirror, bool insideOut);

} // namespace veldrake::test
