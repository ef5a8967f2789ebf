#pragma once
// Fields and checks shared by the upload mesh's tests: small height fields
// that each show one kind of relief, and a brute-force measure of how far a
// triangulation lies from its field, written apart from the library's own
// scanning.

#include "upload/greedy_triangulation.h"
#include "upload/height_field.h"
#include "upload/relief_mesh.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace veldrake::test {

// A field of `columns` x `rows` whose point (i, j) has height(i, j).
inline HeightField FieldOf(int columns, int rows, const std::function<float(int, int)> &height)
{
    HeightField field{columns, rows, {}};
    field.Heights.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            field.Heights.push_back(height(i, j));
    return field;
}

// The same field with its outermost ring at zero, as the picture's sampling
// leaves it.
inline HeightField WithZeroRing(HeightField field)
{
    for (int j = 0; j < field.Rows; ++j)
        for (int i = 0; i < field.Columns; ++i)
            if (i == 0 || j == 0 || i == field.Columns - 1 || j == field.Rows - 1)
                field.Heights[static_cast<std::size_t>(j) * static_cast<std::size_t>(field.Columns)
                              + static_cast<std::size_t>(i)] = 0;
    return field;
}

// Reliefs of the kinds a picture gives, each with the zero ring unless its
// name says otherwise.
struct NamedField {
    std::string Name;
    HeightField Field;
};

inline std::vector<NamedField> TestFields()
{
    // A repeatable hash of a point to 0..1, for grain and noise.
    const auto hash = [](int i, int j) {
        std::uint32_t h = static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    std::vector<NamedField> fields;
    fields.push_back({"flat", FieldOf(40, 30, [](int, int) { return 0.0f; })});
    fields.push_back({"single_peak", WithZeroRing(FieldOf(41, 31, [](int i, int j) {
                          const float d = std::hypot(static_cast<float>(i - 20), static_cast<float>(j - 15));
                          return std::max(0.0f, 1.0f - d / 14.0f);
                      }))});
    // A sign: a raised plate with a sharp edge and a letter-like bar on it.
    fields.push_back({"sign", WithZeroRing(FieldOf(64, 40, [](int i, int j) {
                          const bool plate = i >= 6 && i < 58 && j >= 5 && j < 35;
                          const bool bar = i >= 20 && i < 26 && j >= 10 && j < 30;
                          return bar ? 1.0f : plate ? 0.5f : 0.0f;
                      }))});
    fields.push_back({"noise", WithZeroRing(FieldOf(37, 29, hash))});
    // A photograph's make-up: smooth shading, a lit disc, and grain.
    fields.push_back(
        {"photograph", WithZeroRing(FieldOf(90, 60, [hash](int i, int j) {
             float z = 0.5f + 0.25f * std::sin(static_cast<float>(i) * 0.11f) * std::cos(static_cast<float>(j) * 0.07f);
             if (std::hypot(static_cast<float>(i - 60), static_cast<float>(j - 25)) < 14.0f)
                 z = 0.9f - 0.01f * static_cast<float>(i - 50);
             return std::clamp(z + 0.03f * (hash(i, j) - 0.5f), 0.0f, 1.0f);
         }))});
    // Not a picture's field: heights on the border, so that points are
    // inserted on it and split its edges.
    fields.push_back({"raised_border", FieldOf(25, 19, [hash](int i, int j) {
                          return 0.5f + 0.4f * std::sin(static_cast<float>(i + 2 * j) * 0.5f) + 0.05f * hash(i, j);
                      })});
    return fields;
}

// Twice the signed area of (a, b, c) in the plane of columns and rows going
// up (rows are negated), positive for counter-clockwise seen from above.
inline std::int64_t TwiceArea(const FieldPoint &a, const FieldPoint &b, const FieldPoint &c)
{
    return std::int64_t{b.Column - a.Column} * (a.Row - c.Row) - std::int64_t{a.Row - b.Row} * (c.Column - a.Column);
}

// For every point of the field, the vertical distance to the triangles over
// it, found by testing the point against every triangle whose bounds hold
// it: exact integer side tests, then barycentric interpolation in double.
// A point that no triangle holds gets -1.
inline std::vector<double> BruteForceErrors(const HeightField &field, const FieldMesh &mesh)
{
    std::vector<double> error(field.Heights.size(), -1);
    for (const auto &t : mesh.Triangles) {
        const FieldPoint a = mesh.Points[t[0]], b = mesh.Points[t[1]], c = mesh.Points[t[2]];
        const std::int64_t whole = TwiceArea(a, b, c);
        if (whole <= 0)
            continue;
        const int x0 = std::min({a.Column, b.Column, c.Column}), x1 = std::max({a.Column, b.Column, c.Column});
        const int y0 = std::min({a.Row, b.Row, c.Row}), y1 = std::max({a.Row, b.Row, c.Row});
        for (int j = y0; j <= y1; ++j)
            for (int i = x0; i <= x1; ++i) {
                const FieldPoint p{i, j};
                const std::int64_t wa = TwiceArea(p, b, c), wb = TwiceArea(a, p, c), wc = TwiceArea(a, b, p);
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                const double z = (static_cast<double>(wa) * field.At(a.Column, a.Row)
                                  + static_cast<double>(wb) * field.At(b.Column, b.Row)
                                  + static_cast<double>(wc) * field.At(c.Column, c.Row))
                    / static_cast<double>(whole);
                const double e = std::fabs(static_cast<double>(field.At(i, j)) - z);
                double &slot = error[static_cast<std::size_t>(j) * static_cast<std::size_t>(field.Columns)
                                     + static_cast<std::size_t>(i)];
                // On an edge shared by two triangles both give the same
                // height but for rounding; the larger is kept.
                slot = std::max(slot, e);
            }
    }
    return error;
}

// The edges of a mesh's triangles by positions, each with how many
// triangles run along it in each direction.
struct EdgeUse {
    int Forward = 0;  // from the lower position index to the higher
    int Backward = 0; // the other way
};

inline std::map<std::pair<std::uint32_t, std::uint32_t>, EdgeUse> EdgesOf(const ReliefMesh &mesh)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, EdgeUse> edges;
    for (const auto &t : mesh.Triangles)
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t from = t[k], to = t[(k + 1) % 3];
            EdgeUse &use = edges[{std::min(from, to), std::max(from, to)}];
            (from < to ? use.Forward : use.Backward) += 1;
        }
    return edges;
}

// The volume a closed mesh encloses, positive when its triangles face out.
inline double SignedVolume(const ReliefMesh &mesh)
{
    double sum = 0;
    for (const auto &t : mesh.Triangles) {
        const Vec3 &a = mesh.Positions[t[0]], &b = mesh.Positions[t[1]], &c = mesh.Positions[t[2]];
        sum += (static_cast<double>(a.X) * (static_cast<double>(b.Y) * c.Z - static_cast<double>(b.Z) * c.Y)
                - static_cast<double>(a.Y) * (static_cast<double>(b.X) * c.Z - static_cast<double>(b.Z) * c.X)
                + static_cast<double>(a.Z) * (static_cast<double>(b.X) * c.Y - static_cast<double>(b.Y) * c.X));
    }
    return sum / 6;
}

// The cross product of a triangle's edges, in double.
inline std::array<double, 3> FaceNormal(const ReliefMesh &mesh, const std::array<std::uint32_t, 3> &t)
{
    const Vec3 &a = mesh.Positions[t[0]], &b = mesh.Positions[t[1]], &c = mesh.Positions[t[2]];
    const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
    const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

} // namespace veldrake::test
