#pragma once
// The projection of one column of the mesh at a time, several points at once
// where the processor allows: the same sums and quotients as
// Projector::Combine, each rounded alike, in the lanes of SSE2 or AVX2
// registers. The divisions dominate a redraw's projection; the processor
// overlaps those of neighbouring lanes.

#include <cstdint>
#include <span>

namespace veldrake {

// The terms of the points of one column, one array per term, as Projector
// gives them: row y's terms at [y], its height's terms at [y] too.
struct ColumnTerms {
    double ColumnDepth, ColumnAcross, ColumnUp; // the column's X, as Projector::OfX gives it
    const double *RowDepth, *RowAcross, *RowUp; // the rows' Y, Projector::OfY
    const double *HeightDepth, *HeightUp;       // the heights' Z, Projector::OfZ (its across is 0)
    double Distance;                            // D
};

// Projects points 0 .. count - 1 into `x` and `y`, in pixels from the centre,
// and returns how many leading points it has projected: all of them, or
// fewer where a point fails (a depth of 0 or no finite number, an offset
// beyond 16 bits). The point it stops at, and perhaps a few before it, are
// left to Projector::Combine, which names the failure.
using ColumnProjection = int (*)(const ColumnTerms &terms, int count, std::int32_t *x, std::int32_t *y);

struct ColumnProjectionPath {
    const char *Name;
    ColumnProjection Project;
};

// Every way this processor can run, the plain one first.
[[nodiscard]] std::span<const ColumnProjectionPath> ColumnProjectionPaths();

// The quickest of them, chosen once.
[[nodiscard]] ColumnProjection FastestColumnProjection();

} // namespace veldrake
