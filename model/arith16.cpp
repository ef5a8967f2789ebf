#include "arith16.h"

#include <cmath>

namespace veldrake {

void Fail(const char *what)
{
    throw RuntimeFailure(what);
}

Int16 Checked16(std::int64_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        Fail(kOverflow);
    return static_cast<Int16>(value);
}

double RoundHalfEven(double value)
{
    const double down = std::floor(value);
    const double diff = value - down; // exact for every finite double
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    // An exact half: go to the even neighbour. Every double from 2^53 up is
    // an even whole number; below that the parity fits an int64.
    const bool even = std::fabs(down) >= 9007199254740992.0 || static_cast<std::int64_t>(down) % 2 == 0;
    return even ? down : down + 1.0;
}

namespace {
Int16 NarrowWhole(double whole)
{
    if (!std::isfinite(whole) || whole < INT16_MIN || whole > INT16_MAX)
        Fail(kOverflow);
    return static_cast<Int16>(whole);
}
} // namespace

Int16 Round16(double value)
{
    return NarrowWhole(std::isfinite(value) ? RoundHalfEven(value) : value);
}

Int16 Floor16(double value)
{
    return NarrowWhole(std::floor(value));
}

} // namespace veldrake
