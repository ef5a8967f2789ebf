#pragma once
// A test that works in a fresh temporary folder of its own, removed after
// it: the files it makes there, and what a run leaves there.

#include "support/folder_state.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace veldrake::test {

class TemporaryFolderTest : public testing::Test {
protected:
    // `contents` is what Snapshot() holds of every entry.
    explicit TemporaryFolderTest(SnapshotContents contents = SnapshotContents::WithContents) : contents_(contents) { }

    void SetUp() override { ASSERT_TRUE(dir_.isValid()) << dir_.errorString().toStdString(); }

    [[nodiscard]] QString Path(const QString &name) const { return dir_.filePath(name); }

    // Every name in the folder, hidden ones included: a temporary file left
    // behind by a failed write would show here.
    [[nodiscard]] QStringList Entries() const { return EntriesOf(dir_.path()); }

    // Every entry, links not followed, as FolderSnapshot gives it: a run that
    // may change nothing must leave this as it was.
    [[nodiscard]] std::string Snapshot() const { return FolderSnapshot(dir_.path(), contents_); }

    QTemporaryDir dir_;

private:
    SnapshotContents contents_;
};

} // namespace veldrake::test
