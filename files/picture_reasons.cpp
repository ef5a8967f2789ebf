#include "picture_reasons.h"

namespace veldrake {

ErrorText PictureError(const QString &name, const QString &reason)
{
    return ErrorText{QStringLiteral("cannot read picture '%1': %2").arg(name, reason)};
}

QString EmptyFileReason()
{
    return QStringLiteral("the file is empty");
}

QString CutShortReason()
{
    return QStringLiteral("the file is cut short");
}

QString NoPixelsReason()
{
    return QStringLiteral("the picture has no pixels");
}

QString UnknownFormatReason()
{
    return QStringLiteral("not a picture in a format this tool reads");
}

QString TooLargeReason(int width, int height, int allocationLimitMB)
{
    return QStringLiteral("the picture is too large (%1 x %2 pixels; at most %3 MB of pixels are accepted)")
        .arg(width)
        .arg(height)
        .arg(allocationLimitMB);
}

} // namespace veldrake
