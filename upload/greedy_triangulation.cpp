#include "greedy_triangulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numeric>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define VELDRAKE_UPLOAD_SSE2 1
#endif

namespace veldrake {

namespace {

// Vertices and field points sit on the integer lattice of columns and rows,
// so the Delaunay tests are exact in 64-bit integers: with at most 4097
// points a side, no term of the circle test exceeds 2^55.
static_assert(kMaxFieldPoints <= 8193);

constexpr int Next(int k)
{
    return k == 2 ? 0 : k + 1;
}

constexpr int Prev(int k)
{
    return k == 0 ? 2 : k - 1;
}

// Along an edge from (x0, y0) up to (x1, y1), row by row from y0: the
// edge's x exactly, as Whole + Rem / Dy with 0 <= Rem < Dy, so that the
// lattice points on an edge are always inside and no row needs a division.
class EdgeWalk {
public:
    EdgeWalk(int x0, int y0, int x1, int y1) : whole_(x0), rem_(0), dy_(y1 - y0), row_(y0)
    {
        // Most edges of a fine triangulation are steeper than 45 degrees,
        // with a step of less than one column: no division for them.
        const int dx = x1 - x0;
        if (dx >= 0 && dx < dy_)
            stepWhole_ = 0;
        else if (dx < 0 && -dx <= dy_)
            stepWhole_ = -1;
        else
            stepWhole_ = dx >= 0 ? dx / dy_ : -((-dx + dy_ - 1) / dy_);
        stepRem_ = dx - stepWhole_ * dy_;
    }
    // A horizontal edge's end: x on row y.
    EdgeWalk(int x, int y) : whole_(x), rem_(0), stepWhole_(0), stepRem_(0), dy_(1), row_(y) { }

    void Step()
    {
        whole_ += stepWhole_;
        rem_ += stepRem_;
        if (rem_ >= dy_) {
            rem_ -= dy_;
            ++whole_;
        }
        ++row_;
    }
    [[nodiscard]] int Floor() const { return whole_; }
    [[nodiscard]] int Ceil() const { return whole_ + (rem_ > 0 ? 1 : 0); }
    [[nodiscard]] int Row() const { return row_; }

private:
    int whole_, rem_, stepWhole_, stepRem_, dy_, row_;
};

// The point of largest error in a triangle is found in single precision,
// four points at a time, and only its own error is then measured in double
// precision. The plane's height inside a triangle lies between its corners'
// heights, 0..1, so the few roundings of one point's error come to less
// than 4e-7, and the heap, which orders the triangles by their errors in
// single precision, may take one whose error is short of the largest by
// 6e-8: no point's error can exceed the error of the triangle taken by more
// than kScanSlack. The run stops that far short of the error asked for, so
// that the bound holds for every point.
constexpr double kScanSlack = 1e-6;

// The field's heights are read four points at a time, up to three past the
// end of a row: the last row's are padded.
constexpr int kPadding = 3;

// The largest single-precision error over the rows of one triangle and the
// field index where it lies: each row's largest error first, eight points a
// step where the row is long, and only at the end the point itself, in the
// row that holds the largest, found the same way. Of equal errors the one of
// the smallest field index wins: the rows come bottom up, so a later row of
// the same error is lower in index, and within a row the first is.
class LargestGap {
public:
#ifdef VELDRAKE_UPLOAD_SSE2
    LargestGap(const float *heights, float slope) : rise_(_mm_set1_ps(slope)), heights_(heights) { }
#else
    LargestGap(const float *heights, float slope) : slope_(slope), heights_(heights) { }
#endif

    // A row of `count` points from field index `first`, the plane's height
    // `base` at the first.
    void Row(int first, int count, float base)
    {
        const float most = RowMost(heights_ + first, count, base);
        if (most > 0 && most >= most_) {
            most_ = most;
            first_ = first;
            count_ = count;
            base_ = base;
        }
    }

    // The field index of the largest error, or -1 where every error is zero.
    [[nodiscard]] int Where() const
    {
        if (first_ < 0)
            return -1;
        const float *line = heights_ + first_;
#ifdef VELDRAKE_UPLOAD_SSE2
        const __m128 start = _mm_set1_ps(base_);
        const __m128 target = _mm_set1_ps(most_);
        __m128 at = _mm_setr_ps(0, 1, 2, 3);
        for (int k = 0; k < count_; k += 4) {
            const int hits = _mm_movemask_ps(_mm_cmpeq_ps(GapAt(line + k, start, at), target))
                & (count_ - k >= 4 ? 0xf : (1 << (count_ - k)) - 1);
            if (hits != 0)
                return first_ + k + __builtin_ctz(static_cast<unsigned>(hits));
            at = _mm_add_ps(at, _mm_set1_ps(4));
        }
#else
        for (int k = 0; k < count_; ++k)
            if (ScalarGap(line, k, base_) == most_)
                return first_ + k;
#endif
        return first_; // not reached: the same arithmetic finds the same error
    }

private:
#ifdef VELDRAKE_UPLOAD_SSE2
    // The errors of four points from `line`, the first `at` points along the
    // row; a NaN where a vertex stands.
    [[nodiscard]] __m128 GapAt(const float *line, __m128 start, __m128 at) const
    {
        const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        return _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(line), _mm_add_ps(start, _mm_mul_ps(rise_, at))), signless);
    }

    // The lanes below n of four, n = 1..4.
    static __m128 LanesBelow(int n)
    {
        return _mm_castsi128_ps(_mm_cmplt_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(n)));
    }

    // maxps gives its second operand where either is a NaN, so a vertex's
    // NaN never counts.
    [[nodiscard]] float RowMost(const float *line, int count, float base) const
    {
        const __m128 start = _mm_set1_ps(base);
        // Most rows of a fine triangulation are short: one or two steps.
        if (count <= 8) {
            const __m128 none = _mm_setzero_ps();
            const __m128 most = _mm_max_ps(GapAt(line, start, _mm_setr_ps(0, 1, 2, 3)), none);
            if (count <= 4)
                return Largest(_mm_and_ps(most, LanesBelow(count)));
            const __m128 more = _mm_max_ps(GapAt(line + 4, start, _mm_setr_ps(4, 5, 6, 7)), none);
            return Largest(_mm_max_ps(_mm_and_ps(more, LanesBelow(count - 4)), most));
        }
        const __m128 four = _mm_set1_ps(4);
        __m128 at = _mm_setr_ps(0, 1, 2, 3);
        __m128 most0 = _mm_setzero_ps(), most1 = _mm_setzero_ps();
        int k = 0;
        for (; k + 8 <= count; k += 8) {
            most0 = _mm_max_ps(GapAt(line + k, start, at), most0);
            most1 = _mm_max_ps(GapAt(line + k + 4, start, _mm_add_ps(at, four)), most1);
            at = _mm_add_ps(at, _mm_set1_ps(8));
        }
        if (k + 4 <= count) {
            most0 = _mm_max_ps(GapAt(line + k, start, at), most0);
            at = _mm_add_ps(at, four);
            k += 4;
        }
        if (k < count)
            most1 = _mm_max_ps(_mm_and_ps(GapAt(line + k, start, at), LanesBelow(count - k)), most1);
        return Largest(_mm_max_ps(most0, most1));
    }

    // The largest of four errors, none of them a NaN.
    [[nodiscard]] static float Largest(__m128 most)
    {
        most = _mm_max_ps(most, _mm_movehl_ps(most, most));
        most = _mm_max_ss(most, _mm_shuffle_ps(most, most, 1));
        return _mm_cvtss_f32(most);
    }

    __m128 rise_;
#else
    float slope_;

    [[nodiscard]] float ScalarGap(const float *line, int k, float base) const
    {
        return std::fabs(line[k] - (base + slope_ * static_cast<float>(k)));
    }

    [[nodiscard]] float RowMost(const float *line, int count, float base) const
    {
        float most = 0;
        for (int k = 0; k < count; ++k) {
            const float gap = ScalarGap(line, k, base);
            if (gap > most)
                most = gap;
        }
        return most;
    }
#endif
    const float *heights_;
    float most_ = 0;
    int first_ = -1;
    int count_ = 0;
    float base_ = 0;
};

} // namespace

// ---------------------------------------------------------------- topology

GreedyTriangulation::Topology::Topology(const HeightField &heights) : field(heights)
{
    const int right = field.Columns - 1;
    const int top = field.Rows - 1;
    AddVertex(0, 0);
    AddVertex(right, 0);
    AddVertex(right, top);
    AddVertex(0, top);
    triangles.push_back({{0, 1, 2}, {-1, -1, 1}});
    triangles.push_back({{0, 2, 3}, {0, -1, -1}});
}

int GreedyTriangulation::Topology::AddVertex(int x, int y)
{
    vertices.push_back({x, y, field.At(x, field.Rows - 1 - y)});
    return static_cast<int>(vertices.size()) - 1;
}

int GreedyTriangulation::Topology::AddVertex(int x, int y, float z)
{
    vertices.push_back({x, y, z});
    return static_cast<int>(vertices.size()) - 1;
}

std::int64_t GreedyTriangulation::Topology::Orient(int a, int b, int c) const
{
    const Vertex &p = vertices[static_cast<std::size_t>(a)];
    const Vertex &q = vertices[static_cast<std::size_t>(b)];
    const Vertex &r = vertices[static_cast<std::size_t>(c)];
    return std::int64_t{q.X - p.X} * (r.Y - p.Y) - std::int64_t{q.Y - p.Y} * (r.X - p.X);
}

bool GreedyTriangulation::Topology::InCircle(int a, int b, int c, int d) const
{
    // d strictly inside the circle through the counter-clockwise a, b, c.
    // Points on the circle, which a lattice has in plenty, leave the edge as
    // it is, so the result never depends on rounding.
    const Vertex &p = vertices[static_cast<std::size_t>(a)];
    const Vertex &q = vertices[static_cast<std::size_t>(b)];
    const Vertex &r = vertices[static_cast<std::size_t>(c)];
    const Vertex &s = vertices[static_cast<std::size_t>(d)];
    const std::int64_t adx = p.X - s.X, ady = p.Y - s.Y;
    const std::int64_t bdx = q.X - s.X, bdy = q.Y - s.Y;
    const std::int64_t cdx = r.X - s.X, cdy = r.Y - s.Y;
    const std::int64_t det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy)
        + (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) + (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    return det > 0;
}

void GreedyTriangulation::Topology::Relink(int t, int from, int to)
{
    if (t < 0)
        return;
    for (int &n : triangles[static_cast<std::size_t>(t)].N)
        if (n == from) {
            n = to;
            return;
        }
}

void GreedyTriangulation::Topology::Insert(int t, int v, std::vector<int> &changed)
{
    const Triangle &tri = triangles[static_cast<std::size_t>(t)];
    int onEdge = -1;
    for (int k = 0; k < 3; ++k) {
        const std::int64_t o = Orient(tri.V[static_cast<std::size_t>(k)], tri.V[static_cast<std::size_t>(Next(k))], v);
        assert(o >= 0);
        if (o == 0)
            onEdge = k;
    }
    if (onEdge >= 0)
        SplitEdge(t, onEdge, v, changed);
    else
        SplitFace(t, v, changed);
    Legalise(changed);
}

void GreedyTriangulation::Topology::SplitFace(int t, int p, std::vector<int> &changed)
{
    const Triangle old = triangles[static_cast<std::size_t>(t)];
    const int a = old.V[0], b = old.V[1], c = old.V[2];
    const int t1 = static_cast<int>(triangles.size());
    const int t2 = t1 + 1;
    // Each new triangle has the new point last, so that its edge 0 is the
    // one that may need flipping.
    triangles[static_cast<std::size_t>(t)] = {{a, b, p}, {old.N[0], t1, t2}};
    triangles.push_back({{b, c, p}, {old.N[1], t2, t}});
    triangles.push_back({{c, a, p}, {old.N[2], t, t1}});
    Relink(old.N[1], t, t1);
    Relink(old.N[2], t, t2);
    for (const int n : {t, t1, t2}) {
        pending_.push_back(n);
        changed.push_back(n);
    }
}

void GreedyTriangulation::Topology::SplitEdge(int t, int edge, int p, std::vector<int> &changed)
{
    const Triangle old = triangles[static_cast<std::size_t>(t)];
    const int a = old.V[static_cast<std::size_t>(edge)];
    const int b = old.V[static_cast<std::size_t>(Next(edge))];
    const int c = old.V[static_cast<std::size_t>(Prev(edge))];
    const int u = old.N[static_cast<std::size_t>(edge)];
    const int tnb = old.N[static_cast<std::size_t>(Next(edge))];
    const int tnc = old.N[static_cast<std::size_t>(Prev(edge))];

    const int t1 = static_cast<int>(triangles.size());
    const int u1 = u >= 0 ? t1 + 1 : -1;
    triangles[static_cast<std::size_t>(t)] = {{c, a, p}, {tnc, u, t1}};
    triangles.push_back({{b, c, p}, {tnb, t, u1}});
    Relink(tnb, t, t1);
    pending_.push_back(t);
    pending_.push_back(t1);
    changed.push_back(t);
    changed.push_back(t1);
    if (u < 0)
        return;

    // The neighbour across the split edge, which runs from b to a in it.
    const Triangle across = triangles[static_cast<std::size_t>(u)];
    int k = 0;
    while (across.N[static_cast<std::size_t>(k)] != t)
        ++k;
    const int d = across.V[static_cast<std::size_t>(Prev(k))];
    const int una = across.N[static_cast<std::size_t>(Next(k))];
    const int und = across.N[static_cast<std::size_t>(Prev(k))];
    triangles[static_cast<std::size_t>(u)] = {{a, d, p}, {una, u1, t}};
    triangles.push_back({{d, b, p}, {und, t1, u}});
    Relink(und, u, u1);
    pending_.push_back(u);
    pending_.push_back(u1);
    changed.push_back(u);
    changed.push_back(u1);
}

void GreedyTriangulation::Topology::Legalise(std::vector<int> &changed)
{
    while (!pending_.empty()) {
        const int t = pending_.back();
        pending_.pop_back();
        const Triangle tri = triangles[static_cast<std::size_t>(t)];
        const int u = tri.N[0];
        if (u < 0)
            continue;
        const Triangle across = triangles[static_cast<std::size_t>(u)];
        int k = 0;
        while (across.N[static_cast<std::size_t>(k)] != t)
            ++k;
        const int a = tri.V[0], b = tri.V[1], p = tri.V[2];
        const int d = across.V[static_cast<std::size_t>(Prev(k))];
        if (!InCircle(a, b, p, d))
            continue;
        // Flip the edge a-b of the quadrilateral a, d, b, p to d-p.
        const int ta = tri.N[2];
        const int tb = tri.N[1];
        const int ua = across.N[static_cast<std::size_t>(Next(k))];
        const int ub = across.N[static_cast<std::size_t>(Prev(k))];
        triangles[static_cast<std::size_t>(t)] = {{a, d, p}, {ua, u, ta}};
        triangles[static_cast<std::size_t>(u)] = {{d, b, p}, {ub, tb, t}};
        Relink(ua, u, t);
        Relink(tb, t, u);
        pending_.push_back(t);
        pending_.push_back(u);
        changed.push_back(t);
        changed.push_back(u);
    }
}

// ---------------------------------------------------------------- greedy run

GreedyTriangulation::GreedyTriangulation(const HeightField &field)
    : field_(field), topology_(field), open_(field.Heights)
{
    open_.resize(field.Heights.size() + kPadding, std::numeric_limits<float>::quiet_NaN());
    assert(field.Columns >= 2 && field.Rows >= 2);
    for (const Vertex &v : topology_.vertices)
        open_[static_cast<std::size_t>(FieldIndex(v))] = std::numeric_limits<float>::quiet_NaN();
    for (int t = 0; t < 2; ++t) {
        tally_.push_back({});
        Scan(t);
        HeapPush(t);
    }
    triangleCount_.push_back(topology_.triangles.size());
    largestError_.push_back(tally_[static_cast<std::size_t>(heapTriangles_.front())].Error);
}

int GreedyTriangulation::FieldIndex(const Vertex &v) const
{
    return (field_.Rows - 1 - v.Y) * field_.Columns + v.X;
}

void GreedyTriangulation::Refine(double maxError, std::size_t maxTriangles)
{
    const int columns = field_.Columns;
    const int rows = field_.Rows;
    // Room for the triangles the budget allows, as far as the field can make
    // them and within reason, so that little is moved as the run grows.
    const std::size_t most = std::min({maxTriangles, 2 * field_.Heights.size(), std::size_t{1} << 20});
    topology_.triangles.reserve(most);
    topology_.vertices.reserve(most / 2 + 4);
    tally_.reserve(most);
    heapTriangles_.reserve(most);
    heapErrors_.reserve(most + kHeapPadding);
    steps_.reserve(most / 2);
    triangleCount_.reserve(most / 2 + 1);
    largestError_.reserve(most / 2 + 1);
    while (!heapTriangles_.empty()) {
        const int topTriangle = heapTriangles_.front();
        const Tally &worst = tally_[static_cast<std::size_t>(topTriangle)];
        const int point = worst.Candidate;
        if (point < 0 || !(worst.Error > maxError - kScanSlack))
            break;
        const int column = point % columns;
        const int row = point / columns;
        // A point on the field's border splits one triangle in two, any
        // other adds two.
        const bool border = column == 0 || row == 0 || column == columns - 1 || row == rows - 1;
        if (topology_.triangles.size() + (border ? 1 : 2) > maxTriangles)
            break;

        steps_.push_back({point, topTriangle});
        open_[static_cast<std::size_t>(point)] = std::numeric_limits<float>::quiet_NaN();
        const int v = topology_.AddVertex(column, rows - 1 - row, tally_[static_cast<std::size_t>(topTriangle)].Height);
        changed_.clear();
        topology_.Insert(topTriangle, v, changed_);
        tally_.resize(topology_.triangles.size());

        // A triangle may change several times in one insertion (split, then
        // flipped): it is scanned once, as it finally stands.
        ++round_;
        for (const int t : changed_) {
            Tally &tally = tally_[static_cast<std::size_t>(t)];
            if (tally.Stamp == round_)
                continue;
            tally.Stamp = round_;
            Scan(t);
            if (tally.HeapIndex < 0)
                HeapPush(t);
            else
                HeapUpdate(t);
        }
        triangleCount_.push_back(topology_.triangles.size());
        largestError_.push_back(tally_[static_cast<std::size_t>(heapTriangles_.front())].Error);
    }
}

void GreedyTriangulation::Scan(int t)
{
    const Triangle &tri = topology_.triangles[static_cast<std::size_t>(t)];
    const int columns = field_.Columns;
    const int rows = field_.Rows;
    const float *heights = open_.data();

    struct Corner {
        int X, Y;
        double Z;
    };
    std::array<Corner, 3> c{};
    for (int k = 0; k < 3; ++k) {
        const Vertex &v = topology_.vertices[static_cast<std::size_t>(tri.V[static_cast<std::size_t>(k)])];
        c[static_cast<std::size_t>(k)] = {v.X, v.Y, static_cast<double>(v.Z)};
    }
    // The plane z = z0 + A (x - x0) + B (y - y0) through the corners.
    const double e1x = c[1].X - c[0].X, e1y = c[1].Y - c[0].Y, e1z = c[1].Z - c[0].Z;
    const double e2x = c[2].X - c[0].X, e2y = c[2].Y - c[0].Y, e2z = c[2].Z - c[0].Z;
    const double perArea = 1.0 / (e1x * e2y - e2x * e1y);
    const double A = (e1z * e2y - e2z * e1y) * perArea;
    const double B = (e1x * e2z - e2x * e1z) * perArea;

    // Lowest, middle, highest row.
    if (c[1].Y < c[0].Y)
        std::swap(c[0], c[1]);
    if (c[2].Y < c[1].Y)
        std::swap(c[1], c[2]);
    if (c[1].Y < c[0].Y)
        std::swap(c[0], c[1]);
    const Corner &lo = c[0];
    const Corner &mid = c[1];
    const Corner &hi = c[2];
    const auto planeAt = [&](int x, int y) { return lo.Z + A * (x - lo.X) + B * (y - lo.Y); };

    // The rows of lattice points in the triangle, edges included, found
    // exactly by walking its edges: below the middle corner between the
    // long edge and the lower one, from it up between the long edge and the
    // upper one. The plane's height along each row is worked out in single
    // precision for the search, a row's start a row further each time; the
    // candidate's error is measured as planeAt has it below.
    LargestGap gap(heights, static_cast<float>(A));
    const bool midOnLeft = std::int64_t{hi.X - lo.X} * (mid.Y - lo.Y) - std::int64_t{hi.Y - lo.Y} * (mid.X - lo.X) > 0;
    int rowIndex = (rows - 1 - lo.Y) * columns;
    double rowBase = lo.Z - A * lo.X;
    const auto half = [&](int yEnd, EdgeWalk &left, EdgeWalk &right) {
        for (int y = left.Row(); y < yEnd; ++y) {
            const int first = left.Ceil();
            const int last = right.Floor();
            left.Step();
            right.Step();
            if (first <= last)
                gap.Row(rowIndex + first, last - first + 1, static_cast<float>(rowBase + A * first));
            rowIndex -= columns;
            rowBase += B;
        }
    };
    EdgeWalk along(lo.X, lo.Y, hi.X, hi.Y);
    EdgeWalk lower = lo.Y < mid.Y ? EdgeWalk(lo.X, lo.Y, mid.X, mid.Y) : EdgeWalk(mid.X, mid.Y);
    EdgeWalk upper = mid.Y < hi.Y ? EdgeWalk(mid.X, mid.Y, hi.X, hi.Y) : EdgeWalk(mid.X, mid.Y);
    if (midOnLeft) {
        half(mid.Y, lower, along);
        half(hi.Y + 1, upper, along);
    } else {
        half(mid.Y, along, lower);
        half(hi.Y + 1, along, upper);
    }
    Tally &tally = tally_[static_cast<std::size_t>(t)];
    tally.Candidate = gap.Where();
    tally.Error = 0;

    if (tally.Candidate < 0)
        return;
    const int x = tally.Candidate % columns;
    const int y = rows - 1 - tally.Candidate / columns;
    // No vertex wins, so the point still holds its own height, and the scan
    // has just brought it to hand.
    tally.Height = heights[tally.Candidate];
    tally.Error = std::fabs(static_cast<double>(tally.Height) - planeAt(x, y));
}

// ---------------------------------------------------------------- heap

namespace {

// The first of the eight errors from `errors` that is the largest of them,
// none of them a NaN.
int LargestOfEight(const float *errors)
{
#ifdef VELDRAKE_UPLOAD_SSE2
    const __m128 low = _mm_loadu_ps(errors);
    const __m128 high = _mm_loadu_ps(errors + 4);
    __m128 most = _mm_max_ps(low, high);
    most = _mm_max_ps(most, _mm_shuffle_ps(most, most, _MM_SHUFFLE(1, 0, 3, 2)));
    most = _mm_max_ps(most, _mm_shuffle_ps(most, most, _MM_SHUFFLE(2, 3, 0, 1)));
    const int hits = _mm_movemask_ps(_mm_cmpeq_ps(low, most)) | (_mm_movemask_ps(_mm_cmpeq_ps(high, most)) << 4);
    return __builtin_ctz(static_cast<unsigned>(hits));
#else
    int largest = 0;
    for (int k = 1; k < 8; ++k)
        if (errors[k] > errors[largest])
            largest = k;
    return largest;
#endif
}

} // namespace

void GreedyTriangulation::HeapPush(int t)
{
    const std::size_t at = heapTriangles_.size();
    heapTriangles_.push_back(t);
    if (heapErrors_.size() < at + kHeapPadding)
        heapErrors_.resize(at + kHeapPadding, -std::numeric_limits<float>::infinity());
    HeapError(at) = static_cast<float>(tally_[static_cast<std::size_t>(t)].Error);
    SiftUp(at);
}

void GreedyTriangulation::HeapUpdate(int t)
{
    const Tally &tally = tally_[static_cast<std::size_t>(t)];
    const auto at = static_cast<std::size_t>(tally.HeapIndex);
    const float before = HeapError(at);
    HeapError(at) = static_cast<float>(tally.Error);
    if (tally.Error > before)
        SiftUp(at);
    else
        SiftDown(at);
}

void GreedyTriangulation::SiftUp(std::size_t at)
{
    const float error = HeapError(at);
    const int triangle = heapTriangles_[at];
    while (at > 0) {
        const std::size_t parent = (at - 1) / kHeapArity;
        if (!(error > HeapError(parent)))
            break;
        HeapError(at) = HeapError(parent);
        heapTriangles_[at] = heapTriangles_[parent];
        tally_[static_cast<std::size_t>(heapTriangles_[at])].HeapIndex = static_cast<int>(at);
        at = parent;
    }
    HeapError(at) = error;
    heapTriangles_[at] = triangle;
    tally_[static_cast<std::size_t>(triangle)].HeapIndex = static_cast<int>(at);
}

void GreedyTriangulation::SiftDown(std::size_t at)
{
    const float error = HeapError(at);
    const int triangle = heapTriangles_[at];
    const std::size_t size = heapTriangles_.size();
    for (;;) {
        const std::size_t first = kHeapArity * at + 1;
        if (first >= size)
            break;
        // Children past the end hold minus infinity.
        const std::size_t child = first + static_cast<std::size_t>(LargestOfEight(&HeapError(first)));
        if (!(HeapError(child) > error))
            break;
        HeapError(at) = HeapError(child);
        heapTriangles_[at] = heapTriangles_[child];
        tally_[static_cast<std::size_t>(heapTriangles_[at])].HeapIndex = static_cast<int>(at);
        at = child;
    }
    HeapError(at) = error;
    heapTriangles_[at] = triangle;
    tally_[static_cast<std::size_t>(triangle)].HeapIndex = static_cast<int>(at);
}

// ---------------------------------------------------------------- prefixes

std::size_t GreedyTriangulation::TrianglesAfter(int insertions) const
{
    return triangleCount_[static_cast<std::size_t>(insertions)];
}

double GreedyTriangulation::LargestErrorAfter(int insertions) const
{
    return largestError_[static_cast<std::size_t>(insertions)];
}

FieldMesh GreedyTriangulation::MeshAfter(int insertions) const
{
    assert(insertions >= 0 && insertions <= Insertions());
    const int columns = field_.Columns;
    const int rows = field_.Rows;

    // The run's own triangulation when all of it is asked for; otherwise the
    // same steps again, without the scanning.
    Topology replay(field_);
    const Topology *topology = &topology_;
    if (insertions < Insertions()) {
        std::vector<int> scratch;
        for (int i = 0; i < insertions; ++i) {
            const Step &step = steps_[static_cast<std::size_t>(i)];
            const int v = replay.AddVertex(step.Point % columns, rows - 1 - step.Point / columns);
            scratch.clear();
            replay.Insert(step.Triangle, v, scratch);
        }
        topology = &replay;
    }

    FieldMesh mesh;
    const std::size_t count = topology->vertices.size();
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    const auto pointOf = [&](std::uint32_t v) {
        const Vertex &p = topology->vertices[v];
        return FieldPoint{p.X, rows - 1 - p.Y};
    };
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const FieldPoint p = pointOf(a), q = pointOf(b);
        return p.Row != q.Row ? p.Row < q.Row : p.Column < q.Column;
    });
    std::vector<std::uint32_t> renumber(count);
    mesh.Points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        renumber[order[i]] = i;
        mesh.Points.push_back(pointOf(order[i]));
    }
    mesh.Triangles.reserve(topology->triangles.size());
    for (const Triangle &t : topology->triangles)
        mesh.Triangles.push_back({renumber[static_cast<std::size_t>(t.V[0])],
                                  renumber[static_cast<std::size_t>(t.V[1])],
                                  renumber[static_cast<std::size_t>(t.V[2])]});
    mesh.LargestError = LargestErrorAfter(insertions);
    return mesh;
}

} // namespace veldrake
