/*
 * Works out how large a picture is shown, builds the reduced image and words the scale as a
 * percentage. PictureBox::SetPicture calls FitPicture first and, only when the scale is below 1,
 * has ScaledForShowing build the image it paints. The functions keep no state and leave the
 * picture passed in unchanged.
 */
#include "picture_fit.h"

#include "model/height_sampling.h"

#include <QLocale>
#include <QRgb>

#include <algorithm>
#include <cmath>

namespace veldrake {

ShownSize FitPicture(QSize picture, QSize room)
{
    // A box that does not size itself passes QSize(), which counts as empty, so no limit applies.
    if (room.isEmpty() || picture.isEmpty())
        return {picture, 1.0};
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return {picture, 1.0};
    const double scale = std::min(static_cast<double>(room.width()) / picture.width(),
                                  static_cast<double>(room.height()) / picture.height());
    // A 5000 x 1 picture in a 500 x 400 room has scale 0.1; its height rounds to 0 and is raised
    // to 1.
    const auto side = [scale](int own, int most) {
        return std::clamp(static_cast<int>(std::lround(own * scale)), 1, most);
    };
    return {QSize(side(picture.width(), room.width()), side(picture.height(), room.height())), scale};
}

QImage ScaledForShowing(const QImage &picture, QSize size, QColor background)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Premultiplied, so that a transparent pixel lends the blend no colour.
    const QImage source = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                    : picture;
    const QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Laid on the background by the very reader that sampling uses.
    const PictureReader reader(scaled, background);
    QImage shown(scaled.size(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            line[x] = ToQRgb(reader.ReadPixel(static_cast<float>(x), static_cast<float>(y)));
    }
    return shown;
}

QString ScalePercent(double scale)
{
    const double percent = scale * 100.0;
    const int decimals = percent >= 10.0 ? 0 : percent >= 1.0 ? 1 : 2;
    // Rounded down, so that a picture shown smaller never reads "100".
    const double step = std::pow(10.0, decimals);
    // The 1e-9 offsets binary error: 0.29 * 100 falls just below 29 and would otherwise read "28".
    return QLocale().toString(std::floor(percent * step + 1e-9) / step, 'f', decimals);
}

} // namespace veldrake
