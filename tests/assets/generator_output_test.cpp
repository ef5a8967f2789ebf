// The assets generator run as a developer runs it, into a folder of its own:
// it must write back exactly the committed files of assets/, byte for byte,
// so that anyone can rebuild them on any machine and see no change.

#include "support/generated_folder.h"
#include "support/image_files.h"
#include "tools/assets/asset_catalogue.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef VELDRAKE_MAKE_ASSETS_PATH
#error "VELDRAKE_MAKE_ASSETS_PATH must name the built veldrake-make-assets"
#endif
#ifndef VELDRAKE_ASSETS_DIR
#error "VELDRAKE_ASSETS_DIR must name the source tree's assets folder"
#endif

namespace {

using veldrake::test::ReadBytes;

// Where two pictures first differ, pixel by pixel, for the failure message: a
// difference of rounding shows as a few pixels one step apart.
[[nodiscard]] std::string PixelDifferences(const QByteArray &expectedBytes, const QByteArray &actualBytes)
{
    const QImage expected = QImage::fromData(expectedBytes).convertToFormat(QImage::Format_ARGB32);
    const QImage actual = QImage::fromData(actualBytes).convertToFormat(QImage::Format_ARGB32);
    if (expected.isNull() || actual.isNull() || expected.size() != actual.size()) {
        return "the pictures do not decode to the same size";
    }
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == actual.pixel(x, y)) {
                continue;
            }
            if (count++ < 8) {
                out << " (" << x << ", " << y << ") expected #" << std::hex << expected.pixel(x, y) << " but got #"
                    << actual.pixel(x, y) << std::dec << ";";
            }
        }
    }
    return std::to_string(count) + " pixels differ:" + out.str();
}

class GeneratorOutput : public ::testing::TestWithParam<std::string> {
protected:
    // One run for all the files. The folder is filled beforehand with longer
    // stale files under every name, as a developer's folder would be: each must
    // be replaced whole, not overwritten at the front.
    static void SetUpTestSuite()
    {
        generated_ = std::make_unique<veldrake::test::GeneratedFolder>();
        ASSERT_TRUE(generated_->folder.isValid());
        for (const std::string &name : veldrake::assets::GeneratedFiles()) {
            QFile stale(generated_->FilePath(QString::fromStdString(name)));
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            stale.write(QByteArray(64 * 1024, 'x'));
        }
        generated_->Generate(QStringLiteral(VELDRAKE_MAKE_ASSETS_PATH), 120000);
    }
    static void TearDownTestSuite() { generated_.reset(); }

    static std::unique_ptr<veldrake::test::GeneratedFolder> generated_;
};

std::unique_ptr<veldrake::test::GeneratedFolder> GeneratorOutput::generated_;

TEST_F(GeneratorOutput, WritesExactlyTheListedFiles)
{
    ASSERT_EQ(generated_->exitCode, 0) << generated_->errors;
    QStringList written = QDir(generated_->folder.path()).entryList(QDir::Files | QDir::Hidden);
    written.sort();
    QStringList listed;
    for (const std::string &name : veldrake::assets::GeneratedFiles()) {
        listed.append(QString::fromStdString(name));
    }
    listed.sort();
    EXPECT_EQ(written.join(QLatin1Char(' ')).toStdString(), listed.join(QLatin1Char(' ')).toStdString());
}

TEST_P(GeneratorOutput, MatchesTheCommittedFileByteForByte)
{
    ASSERT_EQ(generated_->exitCode, 0) << generated_->errors;
    const QString name = QString::fromStdString(GetParam());
    const QByteArray committed = ReadBytes(QStringLiteral(VELDRAKE_ASSETS_DIR "/") + name);
    const QByteArray generated = ReadBytes(generated_->FilePath(name));
    ASSERT_FALSE(committed.isEmpty()) << "assets/" << GetParam() << " is missing";
    EXPECT_TRUE(veldrake::test::SameBytes(committed, generated))
        << "assets/" << GetParam()
        << (name.endsWith(QLatin1String(".png")) ? "; " + PixelDifferences(committed, generated) : "");
}

INSTANTIATE_TEST_SUITE_P(Files, GeneratorOutput, ::testing::ValuesIn(veldrake::assets::GeneratedFiles()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return c == '.' || c == '-'; }, '_');
                             return name;
                         });

} // namespace
