// libFuzzer target: any bytes as a picture file, through the loader's own
// checks (cut-short GIF and bitmaps, the size limit, the decoders' warnings),
// Qt's decoders and our own TGA decoder, and then the sampling and texture
// of whatever the loader accepts, as the batch command goes on with it.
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
    // The image plugins (GIF, JPEG, ICO) are found through the application.
    static QCoreApplication app(*argc, *argv);
    veldrake::fuzz::targetName = "veldrake-fuzz-picture";
    qInstallMessageHandler(veldrake::fuzz::Quiet);
    return 0;
}

namespace {

// The bytes as a file of that name, and the texture of whatever is accepted.
void ReadAndSample(const QByteArray &bytes, const QString &name)
{
    QBuffer file;
    file.setData(bytes);
    if (!file.open(QIODevice::ReadOnly))
        veldrake::fuzz::Finding("a buffer in memory did not open");
    const veldrake::Result<QImage> load = veldrake::ReadPicture(file, name, veldrake::fuzz::kAllocationLimitMB);
    if (load.ok())
        veldrake::fuzz::SamplePicture(load.value(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Once for Qt's decoders and the checks in front of them, and once for
    // our own TGA decoder: a TGA file has no signature and is told by its
    // name alone. The TGA fuzzer starts from TGA files of every kind.
    ReadAndSample(bytes, QStringLiteral("fuzz"));
    ReadAndSample(bytes, QStringLiteral("fuzz.tga"));
    return 0;
}
