#pragma once
// Triangles that follow the relief where it needs them: greedy insertion
// (Garland and Heckbert, "Fast Polygonal Approximation of Terrains and Height
// Fields", 1995). The triangulation starts from the field's four corners and
// inserts, one at a time, the point of the field farthest above or below the
// triangles, keeping the triangulation Delaunay, until no point is farther
// than the error asked for or the triangles run out. Each triangle keeps the
// point of largest error within it, and only the triangles an insertion
// changes are scanned again, so the work follows the triangles made, not the
// size of the field.
//
// Every prefix of the insertions is itself a triangulation of the field, the
// best this method gives with that many points, and its points are a subset
// of every longer prefix's: the levels of detail are prefixes of one run.

#include "upload/height_field.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace veldrake {

// A point of the field, by its column and row (from the top).
struct FieldPoint {
    int Column = 0;
    int Row = 0;
    friend bool operator==(const FieldPoint &, const FieldPoint &) = default;
};

// A triangulation of some of a field's points. Triangles index Points and are
// counter-clockwise seen from above, with columns to the right and rows
// going down the picture (so up the relief's y).
struct FieldMesh {
    std::vector<FieldPoint> Points;
    std::vector<std::array<std::uint32_t, 3>> Triangles;
    // The largest vertical distance between a point of the field and the
    // triangles over it, in the field's height units.
    double LargestError = 0;
};

class GreedyTriangulation {
public:
    // The two triangles of the field's corners. The field must have at least
    // two columns and two rows and stay unchanged while this lives.
    explicit GreedyTriangulation(const HeightField &field);

    // Inserts points, largest error first, while the largest error exceeds
    // `maxError` and one more insertion leaves at most `maxTriangles`
    // triangles. May be called again to go on with other limits.
    void Refine(double maxError, std::size_t maxTriangles);

    // Points inserted after the corners.
    [[nodiscard]] int Insertions() const { return static_cast<int>(steps_.size()); }
    [[nodiscard]] std::size_t Triangles() const { return triangleCount_.back(); }
    [[nodiscard]] double LargestError() const { return largestError_.back(); }

    // The triangles and largest error of the triangulation after the first
    // `insertions` insertions, 0 to Insertions().
    [[nodiscard]] std::size_t TrianglesAfter(int insertions) const;
    [[nodiscard]] double LargestErrorAfter(int insertions) const;

    // The triangulation after the first `insertions` insertions, exactly as
    // it stood then; points ordered by row, then column.
    [[nodiscard]] FieldMesh MeshAfter(int insertions) const;
    [[nodiscard]] FieldMesh Mesh() const { return MeshAfter(Insertions()); }

private:
    struct Vertex {
        int X;   // column
        int Y;   // rows up from the bottom, so that counter-clockwise is the usual sense
        float Z; // the field's height there, kept at hand for the scans
    };
    struct Triangle {
        std::array<int, 3> V;
        // N[k]: the triangle across the edge from V[k] to V[k + 1], or -1.
        std::array<int, 3> N;
    };
    struct Step {
        int Point;    // index into the field
        int Triangle; // the triangle that held it
    };

    // The topology alone: a replay of the same steps makes the same triangles
    // under the same numbers, which is how MeshAfter restores a prefix.
    class Topology {
    public:
        explicit Topology(const HeightField &field);
        // Inserts `v` (inside `t` or on one of its edges, never on a corner)
        // and restores the Delaunay property; `changed` receives every
        // triangle made or altered.
        void Insert(int t, int v, std::vector<int> &changed);
        int AddVertex(int x, int y);
        int AddVertex(int x, int y, float z);

        const HeightField &field;

        std::vector<Vertex> vertices;
        std::vector<Triangle> triangles;

    private:
        void SplitFace(int t, int v, std::vector<int> &changed);
        void SplitEdge(int t, int edge, int v, std::vector<int> &changed);
        void Legalise(std::vector<int> &changed);
        void Relink(int t, int from, int to);
        [[nodiscard]] std::int64_t Orient(int a, int b, int c) const;
        [[nodiscard]] bool InCircle(int a, int b, int c, int d) const;

        std::vector<int> pending_; // triangles whose edge 0 is to be checked
    };

    // What the run keeps of each triangle: its point of largest error (-1
    // for none) and that error, and the last insertion that scanned it.
    struct Tally {
        double Error = 0;
        int Candidate = -1;
        float Height = 0; // the candidate's
        int HeapIndex = -1;
        int Stamp = 0;
    };
    // The heap has eight children to a node, a third of the levels of a
    // binary heap: it orders by the error in single precision, the errors
    // kept apart from the triangles so that a node's eight children lie
    // together and are compared at once.
    static constexpr std::size_t kHeapArity = 8;
    // The errors are stored this far along, so that every node's children
    // begin on a multiple of eight; after the last, minus infinity fills
    // the rest of the last node's children.
    static constexpr std::size_t kHeapOffset = kHeapArity - 1;
    static constexpr std::size_t kHeapPadding = kHeapOffset + kHeapArity;

    [[nodiscard]] int FieldIndex(const Vertex &v) const;
    void Scan(int t);
    [[nodiscard]] float &HeapError(std::size_t at) { return heapErrors_[at + kHeapOffset]; }
    void HeapPush(int t);
    void HeapUpdate(int t);
    void SiftUp(std::size_t at);
    void SiftDown(std::size_t at);

    const HeightField &field_;
    Topology topology_;
    // The field's heights with every vertex's replaced by a NaN: a NaN never
    // compares larger, so no scan ever picks a point already inserted. A few
    // NaNs follow the last row, for the scans that read four points at once.
    std::vector<float> open_;
    std::vector<Tally> tally_;
    // A max-heap of triangles by error: the triangle at each place and,
    // kHeapOffset further along, its error.
    std::vector<int> heapTriangles_;
    std::vector<float> heapErrors_;
    std::vector<int> changed_;
    int round_ = 0;

    std::vector<Step> steps_;
    std::vector<std::size_t> triangleCount_; // after 0, 1, ... insertions
    std::vector<double> largestError_;       // after 0, 1, ... insertions
};

} // namespace veldrake
