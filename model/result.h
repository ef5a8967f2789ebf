#pragma once
// The outcome of a step that can fail, for every library and both programs:
// a value, or one sentence fit to show the builder that names what failed
// and why ("cannot read picture 'x.png': the file is cut short"). A result
// is never both, and a failure never has an empty sentence.

#include <QString>

#include <optional>
#include <utility>

namespace veldrake {

// The sentence of a failure, on its way into a Result of any type:
// `return ErrorText{tr("...")};`.
struct ErrorText {
    QString text;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) { }
    Result(ErrorText error) : error_(NonEmpty(std::move(error.text))) { }

    [[nodiscard]] bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Empty on success.
    [[nodiscard]] const QString &error() const { return error_; }

    // Only on success.
    [[nodiscard]] const T &value() const & { return *value_; }
    [[nodiscard]] T &value() & { return *value_; }
    [[nodiscard]] T &&value() && { return std::move(*value_); }
    const T *operator->() const { return &*value_; }
    T *operator->() { return &*value_; }

    // The value, or `fallback` after a failure.
    [[nodiscard]] T valueOr(T fallback) const & { return value_ ? *value_ : std::move(fallback); }

private:
    static QString NonEmpty(QString text) { return text.isEmpty() ? QStringLiteral("unknown failure") : text; }

    std::optional<T> value_;
    QString error_;
};

// A step that gives nothing back but may fail.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(ErrorText error) : error_(error.text.isEmpty() ? QStringLiteral("unknown failure") : std::move(error.text))
    { }

    [[nodiscard]] bool ok() const { return error_.isEmpty(); }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const QString &error() const { return error_; }

private:
    QString error_;
};

// A failure of one type passed on as a failure of another.
template <typename To, typename From>
[[nodiscard]] Result<To> PassOn(const Result<From> &failure)
{
    return ErrorText{failure.error()};
}

} // namespace veldrake
