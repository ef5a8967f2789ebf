#include "mesh_drawer.h"

#include <algorithm>

namespace veldrake {

MeshDrawer::MeshDrawer(int shares, ColumnProjection project)
    : pool_(shares), project_(project), surface_(nullptr, 0, 0, 0), points_(static_cast<std::size_t>(kSide) * kSide),
      spans_(static_cast<std::size_t>(kSide) * kChunks), failures_(static_cast<std::size_t>(pool_.Shares())),
      bandStart_(static_cast<std::size_t>(pool_.Shares()) + 1), scratch_(static_cast<std::size_t>(pool_.Shares()))
{ }

void MeshDrawer::Draw(const ModelState &state, ScreenPoint center, const LineRaster &surface, QRgb ink)
{
    // The start of ForEachPlacedSegment, step by step: the scale, then the
    // points.
    const Int16 N = state.Model.LastIndex;
    const Int16 s = state.View.MeshSpacing;
    heightScale_ = static_cast<double>(Mul16(N, s)) / 256;
    half_ = (static_cast<double>(N) / 2) * s;
    spacing_ = s;
    last_ = N - 1;
    if (last_ < 1)
        return;

    state_ = &state;
    surface_ = surface;
    ink_ = ink;
    center_ = center;
    projector_.emplace(state.View);
    distance_ = static_cast<double>(state.View.ViewDistance);
    for (int y = 1; y <= last_; ++y) {
        const Projector::Terms row = projector_->OfY(static_cast<double>(y) * s - half_);
        const auto i = static_cast<std::size_t>(y - 1);
        rowDepth_[i] = row.Depth, rowAcross_[i] = row.Across, rowUp_[i] = row.Up;
    }
    for (int h = 0; h < 256; ++h) {
        const Projector::Terms z = projector_->OfZ(-static_cast<double>(h) * heightScale_ + 127 * heightScale_);
        heightDepth_[static_cast<std::size_t>(h)] = z.Depth, heightUp_[static_cast<std::size_t>(h)] = z.Up;
    }

    // A small mesh is drawn sooner on one thread than the others wake.
    activeShares_ = last_ >= kThreadedRows ? pool_.Shares() : 1;
    auto project = [this](int share) { ProjectColumns(share); };
    Run(project);

    // The columns go to the shares in order, so the first share that failed
    // holds the redraw's first failing point.
    drawnColumns_ = last_, lastColumnRows_ = last_;
    std::exception_ptr failure;
    for (int share = 0; share < activeShares_; ++share)
        if (const Failure &f = failures_[static_cast<std::size_t>(share)]; f.Column != 0) {
            drawnColumns_ = f.Column, lastColumnRows_ = f.Projected;
            failure = f.Error;
            break;
        }

    PlaceBands();
    auto draw = [this](int share) { DrawBand(share); };
    Run(draw);
    state_ = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}

void MeshDrawer::ProjectColumns(int share)
{
    const int shares = activeShares_;
    Failure &failure = failures_[static_cast<std::size_t>(share)];
    failure = {};
    scratch_[static_cast<std::size_t>(share)].Points.fill(0);
    const int first = 1 + last_ * share / shares, end = 1 + last_ * (share + 1) / shares;
    for (int x = first; x < end; ++x)
        if (!ProjectColumn(x, share))
            return;
}

bool MeshDrawer::ProjectColumn(int x, int share)
{
    Failure &failure = failures_[static_cast<std::size_t>(share)];
    Scratch &room = scratch_[static_cast<std::size_t>(share)];
    const double X = static_cast<double>(x) * spacing_ - half_;
    const Projector::Terms column = projector_->OfX(X);
    // A height outside 0..255, which sampling never stores, has its terms
    // taken where it is met.
    for (int y = 1; y <= last_; ++y) {
        const Int16 h = state_->Model.HeightGrid(x, y);
        const auto i = static_cast<std::size_t>(y - 1);
        if (h >= 0 && h <= 255) {
            room.HeightDepth[i] = heightDepth_[static_cast<std::size_t>(h)];
            room.HeightUp[i] = heightUp_[static_cast<std::size_t>(h)];
        } else {
            const Projector::Terms z = projector_->OfZ(-static_cast<double>(h) * heightScale_ + 127 * heightScale_);
            room.HeightDepth[i] = z.Depth, room.HeightUp[i] = z.Up;
        }
    }
    const ColumnTerms terms{column.Depth,
                            column.Across,
                            column.Up,
                            rowDepth_.data(),
                            rowAcross_.data(),
                            rowUp_.data(),
                            room.HeightDepth.data(),
                            room.HeightUp.data(),
                            distance_};
    const int fast = project_(terms, last_, room.X.data(), room.Y.data());

    // What the lanes left, from the point they stopped at: the plain
    // projection names the failure, and the points before it stand.
    std::exception_ptr error;
    int projectable = fast;
    try {
        for (; projectable < last_; ++projectable) {
            const auto at = static_cast<std::size_t>(projectable);
            const ScreenPoint p = projector_->Combine(column, {rowDepth_[at], rowAcross_[at], rowUp_[at]},
                                                      {room.HeightDepth[at], 0.0, room.HeightUp[at]});
            room.X[at] = p.X, room.Y[at] = p.Y;
        }
    } catch (...) {
        error = std::current_exception();
    }

    // Each end is the centre plus the projected point, a 16-bit sum; an
    // earlier point whose sum leaves 16 bits fails first.
    ScreenPoint *const points = &points_[static_cast<std::size_t>(x) * kSide];
    int projected = 0;
    // The centre in locals: the points written here are 16-bit, as the
    // centre is, and would have it read again after each of them.
    const int centerX = center_.X, centerY = center_.Y;
    try {
        for (; projected < projectable; ++projected) {
            const auto at = static_cast<std::size_t>(projected);
            const int px = centerX + room.X[at], py = centerY + room.Y[at];
            if (px < INT16_MIN || px > INT16_MAX || py < INT16_MIN || py > INT16_MAX)
                Fail(kOverflow);
            points[at + 1] = {static_cast<Int16>(px), static_cast<Int16>(py)};
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        failure = {x, projected, error};

    // The spans of the chunks, over the points placed; with more than one
    // share, each chunk's points are counted in the strip of its span's
    // middle, by a fixed-point scale instead of a division. The count only
    // steers the bands, never a pixel, and a count per point would wait on
    // the one before it, which mostly falls in the same strip.
    const int width = surface_.Right();
    const std::uint64_t scale = (std::uint64_t{kBuckets} << 32) / static_cast<std::uint64_t>(std::max(width, 1));
    const bool counted = activeShares_ > 1;
    Span *const spans = &spans_[static_cast<std::size_t>(x) * kChunks];
    for (int c = 0; c * kChunkRows < projected; ++c) {
        const int from = std::max(1, c * kChunkRows), to = std::min(projected, (c + 1) * kChunkRows);
        Int16 lo = points[from].X, hi = lo;
        for (int y = from + 1; y <= to; ++y) {
            lo = std::min(lo, points[y].X);
            hi = std::max(hi, points[y].X);
        }
        spans[c] = {lo, hi};
        if (counted) {
            const auto middle = static_cast<std::uint64_t>(std::clamp<int>((lo + hi) / 2, 0, std::max(width - 1, 0)));
            room.Points[std::min<std::size_t>((middle * scale) >> 32, kBuckets - 1)] += to - from + 1;
        }
    }
    return failure.Column == 0;
}

void MeshDrawer::PlaceBands()
{
    const int shares = activeShares_;
    const int width = surface_.Right();
    std::array<int, kBuckets> points{};
    int total = 0;
    for (int share = 0; share < shares; ++share)
        for (int b = 0; b < kBuckets; ++b) {
            const Scratch &room = scratch_[static_cast<std::size_t>(share)];
            points[static_cast<std::size_t>(b)] += room.Points[static_cast<std::size_t>(b)];
            total += room.Points[static_cast<std::size_t>(b)];
        }
    // Band b starts at the first strip past b / shares of the points.
    bandStart_.front() = 0;
    bandStart_[static_cast<std::size_t>(shares)] = width;
    int strip = 0, below = 0;
    for (int b = 1; b < shares; ++b) {
        while (strip < kBuckets && static_cast<std::int64_t>(below) * shares < static_cast<std::int64_t>(total) * b)
            below += points[static_cast<std::size_t>(strip++)];
        bandStart_[static_cast<std::size_t>(b)] = static_cast<int>(static_cast<std::int64_t>(width) * strip / kBuckets);
    }
}

void MeshDrawer::DrawBand(int share) const
{
    const LineRaster band = surface_.Band(bandStart_[static_cast<std::size_t>(share)],
                                          bandStart_[static_cast<std::size_t>(share) + 1]);
    if (band.Left() >= band.Right())
        return;
    const QRgb ink = ink_;
    for (int x = 1; x <= drawnColumns_; ++x) {
        const int rows = x == drawnColumns_ ? lastColumnRows_ : last_;
        const ScreenPoint *const points = &points_[static_cast<std::size_t>(x) * kSide];
        const ScreenPoint *const before = points - kSide;
        const Span *const spans = &spans_[static_cast<std::size_t>(x) * kChunks];
        const Span *const spansBefore = spans - kChunks;
        // Chunk c holds rows c * kChunkRows + 1 .. (c + 1) * kChunkRows, whose
        // segments along start at the row before and whose segments across
        // start in the column before.
        for (int c = 0; c * kChunkRows < rows; ++c) {
            Span span = spans[c];
            if (x > 1)
                span = {std::min(span.Lo, spansBefore[c].Lo), std::max(span.Hi, spansBefore[c].Hi)};
            if (span.Hi < band.Left() || span.Lo >= band.Right())
                continue;
            const int from = c * kChunkRows + 1, to = std::min(rows, (c + 1) * kChunkRows);
            for (int y = from; y <= to; ++y) {
                const ScreenPoint current = points[y];
                const ScreenPoint previous = y == 1 ? current : points[y - 1];
                band.Line(previous.X, previous.Y, current.X, current.Y, ink);
                if (x != 1)
                    band.Line(before[y].X, before[y].Y, current.X, current.Y, ink);
            }
        }
    }
}

} // namespace veldrake
