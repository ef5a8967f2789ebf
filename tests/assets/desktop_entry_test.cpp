// The desktop entry as a file manager reads it: VELDRAKE is offered for
// exactly the picture types that Qt's image readers on this system open. Its
// syntax is checked by desktop-file-validate on the installed file, and its
// program and icon against the installed tree.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

#ifndef VELDRAKE_ASSETS_DIR
#error "VELDRAKE_ASSETS_DIR must name the source tree's assets folder"
#endif

namespace {

// The keys of the [Desktop Entry] group.
[[nodiscard]] std::map<QString, QString> DesktopEntry()
{
    QFile file(QStringLiteral(VELDRAKE_ASSETS_DIR "/veldrake.desktop"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << "assets/veldrake.desktop is missing";
    std::map<QString, QString> keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0 && !line.startsWith(QLatin1Char('#'))) {
            keys[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        }
    }
    return keys;
}

[[nodiscard]] QStringList ListValue(const QString &value)
{
    QStringList items = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    items.sort();
    return items;
}

TEST(DesktopEntry, OffersExactlyThePictureTypesQtReadsHere)
{
    const QStringList listed = ListValue(DesktopEntry()[QStringLiteral("MimeType")]);
    QStringList readable;
    for (const QByteArray &type : QImageReader::supportedMimeTypes()) {
        readable.append(QString::fromLatin1(type));
    }
    readable.sort();
    // A listed type Qt cannot read would be offered and then refused; a
    // readable one left out could not be opened from the file manager. With
    // more image plugins installed, list their types too.
    for (const QString &type : listed) {
        EXPECT_TRUE(readable.contains(type)) << "listed, but Qt reads no " << type.toStdString();
    }
    for (const QString &type : readable) {
        EXPECT_TRUE(listed.contains(type)) << "Qt reads " << type.toStdString() << ", but it is not listed";
    }
    EXPECT_TRUE(listed.contains(QStringLiteral("image/png")) && listed.contains(QStringLiteral("image/jpeg")))
        << "PNG and JPEG must be among the types";
}

} // namespace
