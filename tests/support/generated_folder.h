#pragma once
// A generator of committed files run as a developer runs it, once for a
// whole suite: into a temporary folder of its own, named as its one
// argument. What it writes there is then held byte for byte to what is
// committed, so that anyone can rebuild the files on any machine and see no
// change.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

namespace veldrake::test {

struct GeneratedFolder {
    // Runs `program` on the folder, which a suite may fill beforehand; a
    // generator that does not finish within `timeoutMs` fails the suite.
    void Generate(const QString &program, int timeoutMs)
    {
        ASSERT_TRUE(folder.isValid());
        QProcess generator;
        generator.start(program, {folder.path()});
        ASSERT_TRUE(generator.waitForFinished(timeoutMs)) << generator.errorString().toStdString();
        exitCode = generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
        errors = generator.readAllStandardError().toStdString();
    }

    [[nodiscard]] QString FilePath(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    int exitCode = -1;  // -1 until the generator has ended normally
    std::string errors; // what it wrote on standard error
};

// Whether a generated file holds exactly the committed bytes; if not, the
// sizes and the first byte where they part.
[[nodiscard]] inline testing::AssertionResult SameBytes(const QByteArray &committed, const QByteArray &generated)
{
    if (committed == generated)
        return testing::AssertionSuccess();
    const auto mismatch = std::mismatch(committed.begin(), committed.end(), generated.begin(), generated.end());
    return testing::AssertionFailure() << "expected " << committed.size() << " bytes but got " << generated.size()
                                       << ", first difference at byte " << (mismatch.first - committed.begin());
}

} // namespace veldrake::test
