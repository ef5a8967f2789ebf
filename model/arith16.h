#pragma once
// The relief's integers are signed 16-bit values; every operation that leaves
// -32768..32767 is a failure rather than a silent wrap, because a wrapped
// height or screen position would corrupt the texture or the preview.

#include <QtGlobal>

#include <cstdint>
#include <stdexcept>

namespace veldrake {

using Int16 = std::int16_t;

// A failure of the relief arithmetic. what() is the short name the builder is
// shown: "Overflow", "Subscript out of range", "Division by zero", in English;
// the window shows it through the translation's "RuntimeFailure" context.
class RuntimeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *kOverflow = QT_TRANSLATE_NOOP("RuntimeFailure", "Overflow");
inline constexpr const char *kSubscriptOutOfRange = QT_TRANSLATE_NOOP("RuntimeFailure", "Subscript out of range");
inline constexpr const char *kDivisionByZero = QT_TRANSLATE_NOOP("RuntimeFailure", "Division by zero");

[[noreturn]] void Fail(const char *what);

// Narrows a whole number to 16 bits, failing with "Overflow" outside the range.
[[nodiscard]] Int16 Checked16(std::int64_t value);

[[nodiscard]] inline Int16 Add16(Int16 a, Int16 b)
{
    return Checked16(std::int64_t{a} + b);
}
[[nodiscard]] inline Int16 Sub16(Int16 a, Int16 b)
{
    return Checked16(std::int64_t{a} - b);
}
[[nodiscard]] inline Int16 Mul16(Int16 a, Int16 b)
{
    return Checked16(std::int64_t{a} * b);
}

// Nearest whole number, an exact half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Independent of the FPU rounding mode.
[[nodiscard]] double RoundHalfEven(double value);

// Fractional value to 16 bits: nearest, halves to even; "Overflow" when the
// result leaves the range or the value is not a finite number.
[[nodiscard]] Int16 Round16(double value);

// Floor to 16 bits; "Overflow" when out of range or not finite.
[[nodiscard]] Int16 Floor16(double value);

} // namespace veldrake
