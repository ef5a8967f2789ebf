// Writes the upload files of two pictures into a folder, for the checks of
// other programs: a photograph at the defaults' density and a sign with a
// base whose name has a space, as a builder would name it.

#include "bench/photograph.h"
#include "files/written_together.h"
#include "upload/upload_package.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_example_uploads FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    QImage sign(320, 180, QImage::Format_ARGB32);
    sign.fill(qRgba(0, 0, 0, 0));
    QPainter painter(&sign);
    painter.fillRect(30, 20, 260, 140, qRgb(60, 60, 60));
    painter.fillRect(90, 50, 30, 80, qRgb(255, 255, 255));
    painter.fillRect(150, 50, 80, 25, qRgb(230, 230, 230));
    painter.end();

    using namespace veldrake;
    UploadOptions photograph;
    photograph.Triangles = 4000;
    UploadOptions withBase;
    withBase.Triangles = 1500;
    withBase.Base = 0.05;
    withBase.Width = 2.0;
    const struct {
        QImage picture;
        const char *name;
        UploadOptions options;
    } uploads[] = {{bench::MakePhotograph(400, 260), "Relief.dae", photograph}, {sign, "My sign.dae", withBase}};
    for (const auto &upload : uploads) {
        const Result<UploadPackage> made = MakeUpload(upload.picture, QColor(255, 255, 255),
                                                      folder.filePath(QString::fromLatin1(upload.name)),
                                                      upload.options);
        if (!made) {
            std::fprintf(stderr, "%s\n", qPrintable(made.error()));
            return 1;
        }
        if (const Result<void> written = WriteTogether(made->Files); !written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.error()));
            return 1;
        }
    }
    return 0;
}
