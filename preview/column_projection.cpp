/*
 * Turns one column's terms into whole pixel offsets, with routines that take one, two or four
 * points per step and do the same operations in the same order. Each wider routine passes the
 * points left at the end of a column to the next narrower one. A routine stops at the first step
 * that contains a failing point and returns the index where that step began. The list of routines
 * is built once, on first use, from what the processor reports, and picking the fastest relies on
 * the list running from narrowest to widest.
 */
#include "column_projection.h"

#include <array>
#include <cmath>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The wider routines use the target attribute and processor queries of GCC and Clang; other builds
// get the plain one alone.
#define VELDRAKE_X86_LANES 1
#include <immintrin.h>
#endif

namespace veldrake {

namespace {

// Adding and taking away 1.5 x 2^52 rounds to the nearest whole number,
// halves to even, as RoundToPixel does.
constexpr double kNoFraction = 6755399441055744.0;

// Point by point, in the order of Projector::Combine.
int PlainColumn(const ColumnTerms &t, int count, std::int32_t *x, std::int32_t *y)
{
    for (int i = 0; i < count; ++i) {
        // Keep this grouping in all three routines: floating-point sums depend on order, and a
        // change in the last bit can move a pixel that lies near a half.
        const double depth = t.ColumnDepth - t.RowDepth[i] - t.HeightDepth[i] + t.Distance;
        // An infinite depth has to stop here, since a finite number divided by it gives 0, which
        // would pass the range test below as a valid offset.
        if (depth == 0.0 || !std::isfinite(depth))
            return i;
        const double u = (t.ColumnAcross + t.RowAcross[i]) / depth;
        const double v = (t.ColumnUp - t.RowUp[i] + t.HeightUp[i]) / depth;
        // Near the constant, neighbouring doubles are 1 apart, so the addition drops the fraction:
        // 2.5 becomes 2 and 3.5 becomes 4. Compiler options that let the two steps cancel would
        // lose the rounding.
        const double wholeX = (t.Distance * u + kNoFraction) - kNoFraction;
        const double wholeY = (t.Distance * v + kNoFraction) - kNoFraction;
        // The test is on the rounded value, so 32767.4 passes and 32767.5, which rounds to 32768,
        // fails. Written as a negation it also catches a NaN, and it must come before the casts,
        // which are undefined for values that do not fit.
        if (!(wholeX >= -32768.0 && wholeX <= 32767.0 && wholeY >= -32768.0 && wholeY <= 32767.0))
            return i;
        x[i] = static_cast<std::int32_t>(wholeX);
        y[i] = static_cast<std::int32_t>(wholeY);
    }
    return count;
}

#ifdef VELDRAKE_X86_LANES

// Two points at a time; SSE2 is on every x86-64 processor. The rest of a
// column that fills no pair goes point by point.
int Sse2Column(const ColumnTerms &t, int count, std::int32_t *x, std::int32_t *y)
{
    const __m128d cd = _mm_set1_pd(t.ColumnDepth), ca = _mm_set1_pd(t.ColumnAcross), cu = _mm_set1_pd(t.ColumnUp);
    const __m128d D = _mm_set1_pd(t.Distance), shift = _mm_set1_pd(kNoFraction);
    const __m128d lowest = _mm_set1_pd(-32768.0), highest = _mm_set1_pd(32767.0);
    const __m128d infinity = _mm_set1_pd(INFINITY), zero = _mm_setzero_pd();
    // Clears the sign bit, so that one comparison with infinity covers both signs.
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const __m128d depth = _mm_add_pd(_mm_sub_pd(_mm_sub_pd(cd, _mm_loadu_pd(t.RowDepth + i)),
                                                    _mm_loadu_pd(t.HeightDepth + i)),
                                         D);
        // Unlike the plain loop, this divides before depth is tested; a zero depth gives an
        // infinity or a NaN, and the mask below stops the pair before anything is stored.
        const __m128d u = _mm_div_pd(_mm_add_pd(ca, _mm_loadu_pd(t.RowAcross + i)), depth);
        const __m128d v = _mm_div_pd(_mm_add_pd(_mm_sub_pd(cu, _mm_loadu_pd(t.RowUp + i)),
                                                _mm_loadu_pd(t.HeightUp + i)),
                                     depth);
        const __m128d wholeX = _mm_sub_pd(_mm_add_pd(_mm_mul_pd(D, u), shift), shift);
        const __m128d wholeY = _mm_sub_pd(_mm_add_pd(_mm_mul_pd(D, v), shift), shift);
        // Fine: a depth neither 0 nor beyond the finite numbers, both
        // offsets within 16 bits; a number that is none compares false.
        __m128d fine = _mm_and_pd(_mm_cmpneq_pd(depth, zero), _mm_cmplt_pd(_mm_and_pd(depth, magnitude), infinity));
        fine = _mm_and_pd(fine, _mm_and_pd(_mm_cmpge_pd(wholeX, lowest), _mm_cmple_pd(wholeX, highest)));
        fine = _mm_and_pd(fine, _mm_and_pd(_mm_cmpge_pd(wholeY, lowest), _mm_cmple_pd(wholeY, highest)));
        // Both lanes must pass. If point 5 fails, the pair 4 and 5 is given up and 4 is returned,
        // although point 4 was good.
        if (_mm_movemask_pd(fine) != 0x3)
            return i;
        // Writes just the two converted integers, 8 bytes, so nothing past the pair is touched.
        _mm_storel_epi64(reinterpret_cast<__m128i *>(x + i), _mm_cvtpd_epi32(wholeX));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(y + i), _mm_cvtpd_epi32(wholeY));
    }
    // The tail counts from its own 0 because every pointer is moved on by i; adding i turns its
    // result back into an index in the whole column.
    return i
        + PlainColumn({t.ColumnDepth, t.ColumnAcross, t.ColumnUp, t.RowDepth + i, t.RowAcross + i, t.RowUp + i,
                       t.HeightDepth + i, t.HeightUp + i, t.Distance},
                      count - i, x + i, y + i);
}

// Four points at a time on processors with AVX2. No fused multiply-add is
// enabled here: every product is rounded on its own, as in the plain way.
__attribute__((target("avx2"))) int Avx2Column(const ColumnTerms &t, int count, std::int32_t *x, std::int32_t *y)
{
    const __m256d cd = _mm256_set1_pd(t.ColumnDepth), ca = _mm256_set1_pd(t.ColumnAcross);
    const __m256d cu = _mm256_set1_pd(t.ColumnUp);
    const __m256d D = _mm256_set1_pd(t.Distance), shift = _mm256_set1_pd(kNoFraction);
    const __m256d lowest = _mm256_set1_pd(-32768.0), highest = _mm256_set1_pd(32767.0);
    const __m256d infinity = _mm256_set1_pd(INFINITY), zero = _mm256_setzero_pd();
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256d depth = _mm256_add_pd(_mm256_sub_pd(_mm256_sub_pd(cd, _mm256_loadu_pd(t.RowDepth + i)),
                                                          _mm256_loadu_pd(t.HeightDepth + i)),
                                            D);
        const __m256d u = _mm256_div_pd(_mm256_add_pd(ca, _mm256_loadu_pd(t.RowAcross + i)), depth);
        const __m256d v = _mm256_div_pd(_mm256_add_pd(_mm256_sub_pd(cu, _mm256_loadu_pd(t.RowUp + i)),
                                                      _mm256_loadu_pd(t.HeightUp + i)),
                                        depth);
        const __m256d wholeX = _mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(D, u), shift), shift);
        const __m256d wholeY = _mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(D, v), shift), shift);
        // The ordered comparisons are false for a NaN, so such a lane clears its bit in the mask.
        __m256d fine = _mm256_and_pd(_mm256_cmp_pd(depth, zero, _CMP_NEQ_OQ),
                                     _mm256_cmp_pd(_mm256_and_pd(depth, magnitude), infinity, _CMP_LT_OQ));
        fine = _mm256_and_pd(fine,
                             _mm256_and_pd(_mm256_cmp_pd(wholeX, lowest, _CMP_GE_OQ),
                                           _mm256_cmp_pd(wholeX, highest, _CMP_LE_OQ)));
        fine = _mm256_and_pd(fine,
                             _mm256_and_pd(_mm256_cmp_pd(wholeY, lowest, _CMP_GE_OQ),
                                           _mm256_cmp_pd(wholeY, highest, _CMP_LE_OQ)));
        if (_mm256_movemask_pd(fine) != 0xf)
            return i;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(x + i), _mm256_cvtpd_epi32(wholeX));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(y + i), _mm256_cvtpd_epi32(wholeY));
    }
    // Up to three points remain. Of 7 points, four are done above, two as a pair and the last by
    // the plain loop.
    return i
        + Sse2Column({t.ColumnDepth, t.ColumnAcross, t.ColumnUp, t.RowDepth + i, t.RowAcross + i, t.RowUp + i,
                      t.HeightDepth + i, t.HeightUp + i, t.Distance},
                     count - i, x + i, y + i);
}

#endif

// The array has room for exactly the three routines below, so a further one needs a larger size;
// entries from Count on hold null pointers.
struct Paths {
    std::array<ColumnProjectionPath, 3> List{};
    int Count = 0;
};

const Paths &AvailablePaths()
{
    // A local static is initialised once even when several threads arrive together, so the
    // processor is queried a single time.
    static const Paths paths = [] {
        Paths p;
        p.List[static_cast<std::size_t>(p.Count++)] = {"Plain", PlainColumn};
#ifdef VELDRAKE_X86_LANES
        p.List[static_cast<std::size_t>(p.Count++)] = {"Sse2", Sse2Column};
        // Fills in the processor data that the next query reads, in case this runs before the
        // runtime's own start-up has done so.
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2"))
            p.List[static_cast<std::size_t>(p.Count++)] = {"Avx2", Avx2Column};
#endif
        return p;
    }();
    return paths;
}

} // namespace

// The span points into the static list, so it stays valid after the call.
std::span<const ColumnProjectionPath> ColumnProjectionPaths()
{
    const Paths &paths = AvailablePaths();
    return {paths.List.data(), static_cast<std::size_t>(paths.Count)};
}

// Takes the last entry, so a new routine must be added in order of speed; the plain one is always
// present, which keeps the index from falling below 0.
ColumnProjection FastestColumnProjection()
{
    const Paths &paths = AvailablePaths();
    return paths.List[static_cast<std::size_t>(paths.Count - 1)].Project;
}

} // namespace veldrake
