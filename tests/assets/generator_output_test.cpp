// The assets generator run as a developer runs it, into a folder of its own:
// it must write back exactly the committed files of assets/, byte for byte,
// so that anyone can rebuild them on any machine and see no change.

#include "tools/asset_catalogue.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

[[nodiscard]] QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where two pictures first differ, pixel by pixel, for the failure message: a
// difference of rounding shows as a few pixels one step apart.
[[nodiscard]] std::string PixelDifferences(const QByteArray &expectedBytes, const QByteArray &actualBytes) {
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
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder_->isValid());
        for (const std::string &name : veldrake::assets::GeneratedFiles()) {
            QFile stale(folder_->filePath(QString::fromStdString(name)));
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            stale.write(QByteArray(64 * 1024, 'x'));
        }
        QProcess generator;
        generator.start(QStringLiteral(VELDRAKE_MAKE_ASSETS_PATH), {folder_->path()});
        ASSERT_TRUE(generator.waitForFinished(120000)) << generator.errorString().toStdString();
        exitCode_ = generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
        errors_ = generator.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::unique_ptr<QTemporaryDir> folder_;
    static int exitCode_;
    static std::string errors_;
};

std::unique_ptr<QTemporaryDir> GeneratorOutput::folder_;
int GeneratorOutput::exitCode_ = -1;
std::string GeneratorOutput::errors_;

TEST_F(GeneratorOutput, WritesExactlyTheListedFiles) {
    ASSERT_EQ(exitCode_, 0) << errors_;
    QStringList written = QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden);
    written.sort();
    QStringList listed;
    for (const std::string &name : veldrake::assets::GeneratedFiles()) {
        listed.append(QString::fromStdString(name));
    }
    listed.sort();
    EXPECT_EQ(written.join(QLatin1Char(' ')).toStdString(), listed.join(QLatin1Char(' ')).toStdString());
}

TEST_P(GeneratorOutput, MatchesTheCommittedFileByteForByte) {
    ASSERT_EQ(exitCode_, 0) << errors_;
    const QString name = QString::fromStdString(GetParam());
    const QByteArray committed = ReadAll(QStringLiteral(VELDRAKE_ASSETS_DIR "/") + name);
    const QByteArray generated = ReadAll(folder_->filePath(name));
    ASSERT_FALSE(committed.isEmpty()) << "assets/" << GetParam() << " is missing";
    if (committed == generated) {
        return;
    }
    const auto mismatch = std::mismatch(committed.begin(), committed.end(), generated.begin(), generated.end());
    ADD_FAILURE() << "assets/" << GetParam() << ": expected " << committed.size() << " bytes but got "
                  << generated.size() << ", first difference at byte " << (mismatch.first - committed.begin())
                  << (name.endsWith(QLatin1String(".png")) ? "; " + PixelDifferences(committed, generated) : "");
}

INSTANTIATE_TEST_SUITE_P(Files, GeneratorOutput, ::testing::ValuesIn(veldrake::assets::GeneratedFiles()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return c == '.' || c == '-'; }, '_');
                             return name;
                         });

} // namespace
