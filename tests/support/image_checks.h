#pragma once
// Pixel comparisons of whole images.

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

namespace veldrake::test {

// Success when both images have the same size and the same colour in every
// pixel (alpha ignored); otherwise names the first pixel that differs:
// "expected ... but got ...". Two images of no pixels at all are the same.
inline testing::AssertionResult SamePixels(const QImage &expected, const QImage &actual)
{
    if (actual.isNull() && !expected.isNull())
        return testing::AssertionFailure()
            << "expected an image of " << expected.width() << " x " << expected.height() << " but got none";
    if (expected.size() != actual.size())
        return testing::AssertionFailure() << "expected " << expected.width() << " x " << expected.height()
                                           << " pixels but got " << actual.width() << " x " << actual.height();
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y) & 0xffffff;
            const QRgb a = actual.pixel(x, y) & 0xffffff;
            if (e != a)
                return testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << "): expected rgb(" << qRed(e) << ", " << qGreen(e) << ", "
                    << qBlue(e) << ") but got rgb(" << qRed(a) << ", " << qGreen(a) << ", " << qBlue(a) << ")";
        }
    }
    return testing::AssertionSuccess();
}

} // namespace veldrake::test
