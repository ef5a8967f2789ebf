#pragma once
// What a picture may arrive as, for the tests of pasting and of dropping: a
// picture unlike the sample, a copied or dropped file, and another
// program's picture that cannot be decoded.

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace veldrake::test {

// A picture unlike the sample: 90 x 70 pixels of a diagonal gradient.
inline QImage GradientPicture()
{
    QImage picture(90, 70, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 3, (x + y) % 256));
    return picture;
}

// A file as a file manager copies or drops it: its address only.
inline QMimeData *FileUrl(const QString &path)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// What a drop or the clipboard of another program holds when its picture
// cannot be decoded: Qt offers a picture and hands over a null one.
class DamagedPictureData : public QMimeData {
public:
    [[nodiscard]] QStringList formats() const override
    {
        return {QStringLiteral("application/x-qt-image"), QStringLiteral("image/png")};
    }

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override
    {
        return format == QLatin1String("application/x-qt-image") ? QVariant(QImage()) : QVariant();
    }
};

} // namespace veldrake::test
