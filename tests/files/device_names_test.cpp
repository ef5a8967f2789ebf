// Names Windows keeps for devices in every folder ("nul.bmp" is the NUL
// device, not a file): recognised on every system, and on Windows refused
// as files to read or write, where the texture would otherwise be thrown
// away or printed; elsewhere they are plain names.

#include "files/file_system.h"
#include "files/texture_file.h"
#include "support/image_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace veldrake {
namespace {

struct DeviceNameCase {
    const char *name;
    const char *path;
    const char *device; // empty: a plain file name
};

void PrintTo(const DeviceNameCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowsDeviceNames : public testing::TestWithParam<DeviceNameCase> { };

TEST_P(WindowsDeviceNames, AreToldFromFileNames)
{
    EXPECT_EQ(WindowsDeviceName(QString::fromUtf8(GetParam().path)).toStdString(), GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WindowsDeviceNames,
    testing::Values(DeviceNameCase{"Bare", "NUL", "NUL"}, DeviceNameCase{"AnyCase", "con.bmp", "CON"},
                    DeviceNameCase{"AnyEnding", "Aux.tar.gz", "AUX"},
                    DeviceNameCase{"SpacesBeforeTheEnding", "prn  .png", "PRN"},
                    DeviceNameCase{"InAFolder", "out/textures/nul.bmp", "NUL"},
                    DeviceNameCase{"InAFolderWithBackslashes", "C:\\out\\Com1.tga", "COM1"},
                    DeviceNameCase{"PortZeroToNine", "lpt0.bmp", "LPT0"}, DeviceNameCase{"LastPort", "COM9", "COM9"},
                    DeviceNameCase{"TwoDigitPort", "com10.bmp", ""}, DeviceNameCase{"LongerWord", "console.bmp", ""},
                    DeviceNameCase{"DeviceNameInside", "xnul.bmp", ""},
                    DeviceNameCase{"FolderOfThatName", "nul/a.bmp", ""},
                    DeviceNameCase{"EndingOfThatName", "a.con", ""}, DeviceNameCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<DeviceNameCase> &info) { return std::string(info.param.name); });

// Writing and reading such a name in a folder of the test's own.
TEST(WindowsDeviceFiles, AreRefusedOnWindowsAndPlainFilesElsewhere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage texture(64, 64, QImage::Format_RGB32);
    texture.fill(qRgb(1, 2, 3));
    const QString path = dir.filePath("nul.bmp");
    const FileResult written = WriteTextureFile(texture, path, TextureFormat::Bmp);
#ifdef Q_OS_WIN
    EXPECT_EQ(written.error.toStdString(),
              QStringLiteral("cannot write texture '%1': it is not a regular file but the Windows device 'NUL'")
                  .arg(path)
                  .toStdString());
    const PictureLoad read = LoadPicture(dir.filePath("Con.png"));
    EXPECT_EQ(read.error.toStdString(),
              QStringLiteral("cannot read picture '%1': it is not a regular file but the Windows device 'CON'")
                  .arg(dir.filePath("Con.png"))
                  .toStdString());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
#else
    ASSERT_TRUE(written.ok()) << written.error.toStdString();
    EXPECT_EQ(test::ReadBytes(path), EncodeBmp24(texture));
    EXPECT_TRUE(LoadPicture(path).ok());
#endif
}

} // namespace
} // namespace veldrake
