#pragma once
// The preview's redraw at full speed: the mesh is projected column by column
// on a few threads, several points at a time, and then each thread draws
// every segment clipped to its own band of the surface's columns. The
// pixels are those of the plain redraw, segment by segment in drawing
// order (ForEachPlacedSegment and LineRaster), failures included: a point
// that cannot be projected stops the redraw there, with every segment
// before it drawn and none after it.

#include "model/arith16.h"
#include "model/model_state.h"
#include "preview/band_pool.h"
#include "preview/column_projection.h"
#include "preview/line_raster.h"
#include "preview/projection.h"

#include <QRgb>

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace veldrake {

class MeshDrawer {
public:
    // Draws with `shares` threads and the projection `project` (one of
    // ColumnProjectionPaths()).
    explicit MeshDrawer(int shares = BandPool::DefaultShares(), ColumnProjection project = FastestColumnProjection());

    [[nodiscard]] int Shares() const { return pool_.Shares(); }

    // Draws the mesh of `state`, placed around `center`, onto `surface`
    // (already cleared) in `ink`. Fails where the plain redraw fails.
    void Draw(const ModelState &state, ScreenPoint center, const LineRaster &surface, QRgb ink);

    // False for a state whose grid reaches beyond the height grid's cells,
    // which only the plain redraw takes on (it fails there).
    [[nodiscard]] static bool Handles(const ModelState &state) { return state.Model.LastIndex - 1 <= kSide - 1; }

    // The points of a column are bounded in chunks of this many rows, so a
    // thread passes over the parts of the mesh that miss its band.
    static constexpr int kChunkRows = 16;

private:
    static constexpr int kSide = HeightArray::kSide; // the most rows or columns a grid holds
    static constexpr int kChunks = (kSide + kChunkRows - 1) / kChunkRows;

    struct Span {
        std::int16_t Lo, Hi; // the least and greatest X of some points; Lo > Hi for none
    };

    struct Failure {
        int Column = 0;    // 0: none
        int Projected = 0; // the points of that column projected before it failed
        std::exception_ptr Error;
    };

    void ProjectColumns(int share);
    void DrawBand(int share) const;
    void PlaceBands();
    bool ProjectColumn(int x, int share);

    // Meshes of fewer rows than this are drawn on the calling thread alone.
    static constexpr int kThreadedRows = 96;
    template <typename Job>
    void Run(Job &job)
    {
        if (activeShares_ == 1)
            job(0);
        else
            pool_.Run(job);
    }

    BandPool pool_;
    ColumnProjection project_;
    int activeShares_ = 1;

    // The redraw under way, for the shares to read.
    const ModelState *state_ = nullptr;
    LineRaster surface_;
    QRgb ink_ = 0;
    int last_ = 0; // columns and rows 1 .. last_
    ScreenPoint center_{};
    int drawnColumns_ = 0, lastColumnRows_ = 0;

    // The view's terms, per row and per height 0..255, one array per term.
    std::array<double, kSide + 4> rowDepth_{}, rowAcross_{}, rowUp_{};
    std::array<double, 256> heightDepth_{}, heightUp_{};
    double distance_ = 0, half_ = 0, spacing_ = 0, heightScale_ = 0;
    std::optional<Projector> projector_;

    // The placed points, column x's row y at [x * kSide + y], and for every
    // column the X spans of its chunks, each chunk taken with the row
    // before it so that its segments along the column lie within.
    std::vector<ScreenPoint> points_;
    std::vector<Span> spans_;
    std::vector<Failure> failures_; // one per share
    // Where each band starts: band b covers columns bandStart_[b] to
    // bandStart_[b + 1] - 1. The bands hold about as many points each, so
    // the threads finish together.
    std::vector<int> bandStart_;
    // Each share's own room for one column, and its count of the points
    // placed in each of kBuckets strips of the surface's columns.
    static constexpr int kBuckets = 64;
    struct Scratch {
        std::array<double, kSide + 4> HeightDepth, HeightUp;
        std::array<std::int32_t, kSide + 4> X, Y;
        std::array<int, kBuckets> Points;
    };
    std::vector<Scratch> scratch_;
};

} // namespace veldrake
