#include "face_texture.h"

#include <QPainter>

#include <algorithm>

namespace veldrake {

namespace {

int PowerOfTwoHolding(int side)
{
    int power = 1;
    while (power < side && power < kMaxFaceTextureSide)
        power *= 2;
    return power;
}

} // namespace

QSize FaceTextureSize(QSize picture)
{
    return {PowerOfTwoHolding(picture.width()), PowerOfTwoHolding(picture.height())};
}

QImage FaceTexture(const QImage &picture, QColor background)
{
    const QSize size = FaceTextureSize(picture.size());
    const QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.hasAlphaChannel())
        return scaled.convertToFormat(QImage::Format_RGB32);
    QImage face(size, QImage::Format_RGB32);
    face.fill(background);
    QPainter painter(&face);
    painter.drawImage(0, 0, scaled);
    painter.end();
    return face;
}

} // namespace veldrake
