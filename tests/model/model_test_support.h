#pragma once
// Small helpers shared by the relief model tests.

#include "model/model_state.h"
#include "support/relief_checks.h"
#include "support/sampling.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <string>

namespace veldrake::test {

inline std::string Rgb(ColorValue c)
{
    return "rgb(" + std::to_string(c & 0xff) + ", " + std::to_string((c >> 8) & 0xff) + ", "
        + std::to_string((c >> 16) & 0xff) + ")" + (c < 0 || c > 0xffffff ? " [raw " + std::to_string(c) + "]" : "");
}

// Compares two colours, naming the place they were read from.
inline testing::AssertionResult SameColor(const std::string &where, ColorValue expected, ColorValue actual)
{
    if (expected == actual)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << where << ": expected " << Rgb(expected) << " but got " << Rgb(actual);
}

// The colour of an image pixel as a ColorValue (its alpha ignored).
inline ColorValue PixelOf(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
}

inline QImage FilledPicture(int width, int height, QColor color)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

} // namespace veldrake::test
