// Names Windows keeps for devices in every folder ("nul.bmp" is the NUL
// device, not a file): recognised on every system, and on Windows refused
// as files to read or write, where the texture would otherwise be thrown
// away or printed; elsewhere they are plain names.

#include "files/bmp_file.h"
#include "files/file_system.h"
#include "files/picture_file.h"
#include "files/texture_file.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

namespace veldrake {
namespace {

using test::PrintTo;

struct DeviceNameCase {
    const char *Name;
    const char *Path;
    const char *Device; // empty: a plain file name
};

class WindowsDeviceNames : public testing::TestWithParam<DeviceNameCase> { };

TEST_P(WindowsDeviceNames, AreToldFromFileNames)
{
    EXPECT_EQ(WindowsDeviceName(QString::fromUtf8(GetParam().Path)).toStdString(), GetParam().Device);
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
    test::CaseName);

// Writing and reading such a name in a folder of the test's own.
using WindowsDeviceFiles = test::TemporaryFolderTest;

TEST_F(WindowsDeviceFiles, AreRefusedOnWindowsAndPlainFilesElsewhere)
{
    QImage texture(64, 64, QImage::Format_RGB32);
    texture.fill(qRgb(1, 2, 3));
    const QString path = Path("nul.bmp");
    const Result<void> written = WriteTextureFile(texture, path, TextureFormat::Bmp);
#ifdef Q_OS_WIN
    EXPECT_EQ(written.error().toStdString(),
              QStringLiteral("cannot write texture '%1': it is not a regular file but the Windows device 'NUL'")
                  .arg(path)
                  .toStdString());
    const Result<QImage> read = LoadPicture(Path("Con.png"));
    EXPECT_EQ(read.error().toStdString(),
              QStringLiteral("cannot read picture '%1': it is not a regular file but the Windows device 'CON'")
                  .arg(Path("Con.png"))
                  .toStdString());
    EXPECT_TRUE(Entries().isEmpty());
#else
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    EXPECT_EQ(test::ReadBytes(path), EncodeBmp24(texture));
    EXPECT_TRUE(LoadPicture(path).ok());
#endif
}

} // namespace
} // namespace veldrake
