// libFuzzer target: any bytes as a TGA file, read as the window, the batch
// command and `mesh` read a file whose name ends in .tga, and then the
// texture of whatever the reader accepts. Beyond a crash or a sanitizer
// report, a finding is an accepted picture of another size than its header
// gives, or in a form the reader does not make.
//
//   tools/ci-sanitize.sh fuzz                       (the bounded run of CI)
//   FUZZ_SECONDS=3600 tools/ci-sanitize.sh fuzz     (longer)

#include "files/picture_file.h"
#include "fuzz/fuzz_support.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    veldrake::fuzz::targetName = "veldrake-fuzz-tga";
    qInstallMessageHandler(veldrake::fuzz::Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using veldrake::fuzz::Finding;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer file;
    file.setData(bytes);
    if (!file.open(QIODevice::ReadOnly))
        Finding("a buffer in memory did not open");
    const veldrake::Result<QImage> load = veldrake::ReadPicture(file, QStringLiteral("fuzz.tga"),
                                                                veldrake::fuzz::kAllocationLimitMB);
    if (!load.ok()) {
        if (load.error().isEmpty())
            Finding("a file refused without a reason");
        return 0;
    }
    const QImage &picture = load.value();
    // Width and height are the header's bytes 12 to 15, little endian.
    const auto header16 = [&bytes](int at) {
        return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
    };
    if (bytes.size() < 18 || picture.width() != header16(12) || picture.height() != header16(14))
        Finding("an accepted picture is not of the size its header gives");
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        Finding("an accepted picture in a form the reader does not make");
    veldrake::fuzz::SamplePicture(picture, size);
    return 0;
}
