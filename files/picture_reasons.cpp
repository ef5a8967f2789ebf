/*
 * Builds translated refusal texts through FileText::tr; the reasons are bare fragments with no
 * picture name, and PictureError wraps one of them into the finished ErrorText.
 */
#include "picture_reasons.h"

#include "files/file_text.h"

namespace veldrake {

ErrorText PictureError(const QString &name, const QString &reason)
{
    // Both values go into one arg call: chained calls would replace a "%2" inside the file name.
    return ErrorText{FileText::tr("cannot read picture '%1': %2").arg(name, reason)};
}

QString EmptyFileReason()
{
    return FileText::tr("the file is empty");
}

QString CutShortReason()
{
    return FileText::tr("the file is cut short");
}

QString NoPixelsReason()
{
    return FileText::tr("the picture has no pixels");
}

QString UnknownFormatReason()
{
    return FileText::tr("not a picture in a format this tool reads");
}

QString TooLargeReason(int width, int height, int allocationLimitMB)
{
    return FileText::tr("the picture is too large (%1 x %2 pixels; at most %3 MB of pixels are accepted)")
        .arg(width)
        .arg(height)
        .arg(allocationLimitMB);
}

} // namespace veldrake
