#pragma once
// Files put in place whole or not at all. The bytes go to a temporary file
// in the folder of the final name and reach the disk before the file takes
// that name, so that a failure at any point leaves what was there before and
// no one ever finds half a texture under the final name.

#include "model/result.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <span>
#include <system_error>

namespace veldrake {

// How a written file takes its final name.
enum class Placement {
    // The name given, replacing a regular file of that name, whose mode (and,
    // for the superuser, owner) the new file keeps. A symbolic link is
    // followed, as the shell's ">" follows it: the link stays and its target
    // is replaced; but not another user's link in a shared folder
    // (LinkNotToFollow), which is refused. A folder or another file that is
    // not a regular one (a named pipe, a device) is refused.
    Replace,
    // The first of NAME.ext, NAME_2.ext, NAME_3.ext ... up to
    // kMaxNumberedName that nothing has taken, file, folder or link; nothing
    // is ever replaced, and two programs writing at once take two names.
    NextFreeName,
};

inline constexpr int kMaxNumberedName = 9999;

// What Write leaves of the bytes it wrote.
enum class DiskSync {
    Done, // on the disk when Write returns
    // On their way: Write starts the system pushing them to the disk and
    // returns, and the commit waits for them before the file takes its
    // name. One thread can write many files this way and then wait for the
    // disk once for them all.
    Begun,
};

// What a failed step found wrong with the folder the file goes into, where
// every other file written there would fail alike: a batch stops at the
// first such fault instead of naming it for each of its pictures.
enum class FolderFault {
    None,     // the failure concerns this file alone
    Missing,  // the folder (or the working folder) does not exist
    ReadOnly, // its mode, its attributes or its disk let no file be made there
    Full,     // the disk, or the builder's share of it, is full
};

// `path` with "_NUMBER" before its ending ("a/MyWork.bmp", 3 gives
// "a/MyWork_3.bmp"); number 1 gives `path` itself.
[[nodiscard]] QString NumberedName(const QString &path, int number);

// One file on its way to its final name. Errors read
// "cannot write WHAT 'PATH': REASON", with the path as given.
class PendingFile {
public:
    PendingFile(QString path, QString what, Placement placement);
    // Removes the temporary file of a file that was not put in place.
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Checks the final name and its folder and writes `bytes` to a new
    // temporary file beside it, all the way to the disk unless `sync` says
    // Begun. Nothing under the final name changes.
    [[nodiscard]] Result<void> Write(const QByteArray &bytes, DiskSync sync = DiskSync::Done);

    // Waits until the bytes that Write left on their way are on the disk (at
    // once where they are); on failure the temporary file is gone.
    [[nodiscard]] Result<void> Sync();

    // Gives the written file its final name, as its placement says, once its
    // bytes are on the disk, and returns that name. On failure the temporary file is gone and nothing
    // under the final name has changed.
    [[nodiscard]] Result<QString> Commit();

    // The folder's part in the last failure of Write, Sync or Commit.
    [[nodiscard]] FolderFault Fault() const { return fault_; }

private:
    friend Result<void> CommitTogether(std::span<PendingFile *const> files);

    [[nodiscard]] ErrorText Failure(const QString &reason) const;
    [[nodiscard]] QString FolderReason(const QString &otherwise);
    [[nodiscard]] QString DiskReason(const std::error_code &error);
    [[nodiscard]] QString SiblingName(const QString &ending) const;
    [[nodiscard]] Result<QString> CommitUnderFreeName();
    void Discard();

    QString path_;
    QString what_;
    Placement placement_;
    QString target_; // where the file goes: the end of the link chain for Replace
    QFile temporary_;
    bool written_ = false;
    bool synced_ = false;
    bool placed_ = false;
    FolderFault fault_ = FolderFault::None;
};

// Gives every file, each written and placed Replace, its final name, or none:
// when one cannot be put in place, those put in place before it get back what
// they replaced (or vanish, where there was nothing), and the error is that
// file's. Every final name is checked again before the first moves.
[[nodiscard]] Result<void> CommitTogether(std::span<PendingFile *const> files);

// For a program that ends at once on a signal: removes every temporary file
// a PendingFile of this process has made and not put in place, after a file
// on its way to its final name has got there, and from then on lets no file
// be made or named (each such step fails). Every file that took its final
// name is whole, and nothing half made is left.
void RemoveTemporariesForGood();

namespace detail {

// How an attempt on a name went when the system had no fault to report. A
// failure is the system's reason alone, fit to follow
// "cannot write WHAT 'PATH': ".
enum class Claim {
    Taken,   // something has the name; the file stays where it was, for the next name
    Claimed, // the file has the name now
};

// The two ways of giving the file `temporary` the name `name` only if nothing
// has it: a hard link, which the system makes only for a free name, and, on a
// file system without hard links, an exclusive creation of the name that the
// file then replaces. Apart for the tests; PendingFile tries them in turn.
[[nodiscard]] Result<Claim> ClaimByLink(const QString &temporary, const QString &name);
[[nodiscard]] Result<Claim> ClaimByReservation(const QString &temporary, const QString &name);

} // namespace detail

} // namespace veldrake
