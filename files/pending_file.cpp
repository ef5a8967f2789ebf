#include "pending_file.h"

#include "files/file_system.h"
#include "files/file_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <system_error>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace veldrake {

namespace {

namespace fs = std::filesystem;

// Pushes the file's bytes from the system's cache to the disk, so that a
// rename that survives a power cut never names an empty file. A disk that
// fills up may say so only here.
std::error_code SyncToDisk(QFile &file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return std::error_code(errno, std::generic_category());
#elif defined(Q_OS_WIN)
    if (::_commit(file.handle()) != 0)
        return std::error_code(errno, std::generic_category());
#else
    Q_UNUSED(file);
#endif
    return {};
}

// No room left for the bytes: the disk, or the builder's share of it.
bool IsDiskFull(int error)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC;
}

// Whether new files can be made in `folder`: not where its mode, its
// attributes or a disk mounted read-only forbid it.
bool FolderTakesFiles(const QString &folder)
{
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return true;
    return errno != EACCES && errno != EPERM && errno != EROFS;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

// Starts the system pushing the file's bytes to the disk and returns at
// once; SyncToDisk then only waits for them. Started for many files before
// the first wait, the pushes go out together, where one file after the
// other would wait for the disk each time. Where the system has no such
// call, SyncToDisk does all the work.
void StartSyncToDisk(QFile &file)
{
#ifdef Q_OS_LINUX
    ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
#endif
}

bool NameTaken(const QString &name)
{
    std::error_code error;
    return fs::symlink_status(NativePath(name), error).type() != fs::file_type::not_found;
}

// Errors that say the file system makes no hard links at all (FAT, some
// network shares), as opposed to one that says the name is taken.
bool NoHardLinksHere(const std::error_code &error)
{
    return error == std::errc::operation_not_permitted || error == std::errc::operation_not_supported
        || error == std::errc::not_supported || error == std::errc::cross_device_link
        || error == std::errc::too_many_links || error == std::errc::function_not_supported;
}

// The temporary files of the whole process, so that a program ending on a
// signal can remove them all: a signal ends the process, not one file. Each
// step that makes a file or gives one its final name holds a share of the
// steps' lock, so that the removal, which takes the whole lock, never meets
// a file half way to its name, and so that the workers of a batch never wait
// for one another here.
class Temporaries {
public:
    static Temporaries &OfThisProcess()
    {
        static Temporaries all;
        return all;
    }

    [[nodiscard]] std::shared_lock<std::shared_mutex> Step() { return std::shared_lock(steps_); }

    // Whether RemoveAllForGood has run; asked under Step().
    [[nodiscard]] bool Ending() const { return ending_; }

    void Add(const QString &name)
    {
        const std::lock_guard lock(names_mutex_);
        names_.push_back(name);
    }
    void Drop(const QString &name)
    {
        const std::lock_guard lock(names_mutex_);
        std::erase(names_, name);
    }

    void RemoveAllForGood()
    {
        const std::unique_lock all(steps_);
        ending_ = true;
        const std::lock_guard lock(names_mutex_);
        for (const QString &name : names_)
            QFile::remove(name);
        names_.clear();
    }

private:
    std::shared_mutex steps_;
    bool ending_ = false;
    std::mutex names_mutex_;
    std::vector<QString> names_;
};

QString EndingReason()
{
    return FileText::tr("the program is ending");
}

} // namespace

void RemoveTemporariesForGood()
{
    Temporaries::OfThisProcess().RemoveAllForGood();
}

QString NumberedName(const QString &path, int number)
{
    if (number <= 1)
        return path;
    const QString name = QFileInfo(path).fileName();
    const QString folderPart = path.left(path.size() - name.size());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("_%1").arg(number);
    if (dot <= 0)
        return folderPart + name + suffix;
    return folderPart + name.left(dot) + suffix + name.mid(dot);
}

namespace detail {

Result<Claim> ClaimByLink(const QString &temporary, const QString &name)
{
    std::error_code error;
    fs::create_hard_link(NativePath(temporary), NativePath(name), error);
    if (!error) {
        QFile::remove(temporary);
        return Claim::Claimed;
    }
    if (error == std::errc::file_exists)
        return Claim::Taken;
    if (NoHardLinksHere(error))
        return ClaimByReservation(temporary, name);
    return ErrorText{SystemReason(error)};
}

Result<Claim> ClaimByReservation(const QString &temporary, const QString &name)
{
    // The exclusive creation decides who has the name; the rename then puts
    // the whole file over the empty one it made, in one step.
    QFile reservation(name);
    if (!reservation.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (NameTaken(name))
            return Claim::Taken;
        return ErrorText{PlainReason(reservation.errorString())};
    }
    reservation.close();
    if (const std::error_code error = RenameFile(temporary, name)) {
        QFile::remove(name);
        return ErrorText{SystemReason(error)};
    }
    return Claim::Claimed;
}

} // namespace detail

PendingFile::PendingFile(QString path, QString what, Placement placement)
    : path_(std::move(path)), what_(std::move(what)), placement_(placement)
{ }

PendingFile::~PendingFile()
{
    Discard();
}

// Needs no step of its own: removing a temporary file twice does no harm.
void PendingFile::Discard()
{
    Temporaries &all = Temporaries::OfThisProcess();
    if (temporary_.isOpen())
        temporary_.close();
    if (!placed_ && !temporary_.fileName().isEmpty()) {
        QFile::remove(temporary_.fileName());
        all.Drop(temporary_.fileName());
    }
    written_ = false;
}

ErrorText PendingFile::Failure(const QString &reason) const
{
    return ErrorText{FileText::tr("cannot write %1 '%2': %3").arg(what_, path_, reason)};
}

// The reason to give for a failure to make a file in the target's folder:
// the folder's own state where that is the cause, which every other file
// written there would meet too.
QString PendingFile::FolderReason(const QString &otherwise)
{
    const QFileInfo info(target_);
    if (info.isRelative()) {
        if (const std::optional<QString> removed = RemovedWorkingFolderReason()) {
            fault_ = FolderFault::Missing;
            return *removed;
        }
    }
    if (!info.dir().exists()) {
        fault_ = FolderFault::Missing;
        return FileText::tr("the folder '%1' does not exist").arg(QDir::toNativeSeparators(info.path()));
    }
    if (!FolderTakesFiles(info.path())) {
        fault_ = FolderFault::ReadOnly;
        if (info.path() == QLatin1String("."))
            return FileText::tr("the working folder '%1' is read-only")
                .arg(QDir::toNativeSeparators(info.absolutePath()));
        return FileText::tr("the folder '%1' is read-only").arg(QDir::toNativeSeparators(info.path()));
    }
    return otherwise;
}

// A system error in the builder's words, a full disk noted as the folder's
// fault.
QString PendingFile::DiskReason(const std::error_code &error)
{
    if (error.category() == std::generic_category() && IsDiskFull(error.value()))
        fault_ = FolderFault::Full;
    return SystemReason(error);
}

// A name beside the target that no one else will take: hidden, with a random
// part, ending in `ending`.
QString PendingFile::SiblingName(const QString &ending) const
{
    const QFileInfo info(target_);
    const QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
    return info.dir().filePath(QStringLiteral(".%1.%2.%3").arg(info.fileName().left(120), random, ending));
}

Result<void> PendingFile::Write(const QByteArray &bytes, DiskSync sync)
{
    Discard();
    fault_ = FolderFault::None;
    if (path_.isEmpty())
        return Failure(FileText::tr("no file name given"));
    if (bytes.isEmpty())
        return Failure(FileText::tr("there is no image to write"));

    if (placement_ == Placement::Replace) {
        const std::optional<QString> target = WriteTarget(path_);
        if (!target)
            return Failure(FileText::tr("too many levels of symbolic links"));
        // Every link of the chain, as an ordinary open would follow it.
        QFileInfo hop(path_);
        for (int links = 0; hop.isSymbolicLink() && links <= 40; ++links, hop.setFile(hop.symLinkTarget())) {
            if (const std::optional<QString> refusal = LinkNotToFollow(hop.filePath()))
                return Failure(*refusal);
        }
        // A link is followed to the file it names; a plain name stays as the
        // builder gave it, relative or not.
        target_ = QFileInfo(path_).isSymbolicLink() ? *target : path_;
        const Entry entry = InspectPath(target_);
        switch (entry.Kind) {
        case EntryKind::Folder:
            return Failure(FileText::tr("it is a folder"));
        case EntryKind::Special:
        case EntryKind::Unreachable:
            return Failure(entry.Reason);
        case EntryKind::Regular:
            if (!QFileInfo(target_).isWritable())
                return Failure(FileText::tr("the file is read-only"));
            break;
        case EntryKind::Missing:
            break;
        }
    } else {
        target_ = path_;
    }
    if (const QString folder = FolderReason(QString()); !folder.isEmpty())
        return Failure(folder);

    // Created exclusively, with the mode a new file of the builder gets, and
    // known to the process from the start.
    bool created = false;
    {
        Temporaries &all = Temporaries::OfThisProcess();
        const auto step = all.Step();
        if (all.Ending())
            return Failure(EndingReason());
        for (int attempt = 0; attempt < 16 && !created; ++attempt) {
            temporary_.setFileName(SiblingName(QStringLiteral("part")));
            created = temporary_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
            if (!created && !NameTaken(temporary_.fileName())) {
                const QString reason = FolderReason(PlainReason(temporary_.errorString()));
                temporary_.setFileName(QString());
                return Failure(reason);
            }
        }
        if (!created) {
            temporary_.setFileName(QString());
            return Failure(FileText::tr("no free name for a temporary file beside it"));
        }
        placed_ = false;
        all.Add(temporary_.fileName());
    }

    // Unbuffered, so that every write reaches the system here and its failure
    // is seen. A write may store only part of the bytes (a disk that fills
    // up); the next one then fails and says why.
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = temporary_.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            // The system's own error, read before anything else can change
            // it: a full disk is the folder's fault, not this file's.
            const int error = errno;
            QString reason = PlainReason(temporary_.errorString());
            if (IsDiskFull(error))
                reason = DiskReason(std::error_code(error, std::generic_category()));
            if (reason.isEmpty() || reason == QLatin1String("unknown error"))
                reason = FileText::tr("the file could not be written in full");
            Discard();
            return Failure(FolderReason(reason));
        }
        done += n;
    }

#ifdef Q_OS_UNIX
    // The replacement keeps the mode of the file it replaces (a read-only
    // texture stays read-only), and for the superuser also its owner.
    struct stat old { };
    if (placement_ == Placement::Replace && ::stat(QFile::encodeName(target_).constData(), &old) == 0
        && S_ISREG(old.st_mode)) {
        if (::geteuid() == 0) {
            // Only the superuser can give a file away; where even that fails,
            // the file is root's, as any file root makes.
            [[maybe_unused]] const int owned = ::fchown(temporary_.handle(), old.st_uid, old.st_gid);
        }
        if (::fchmod(temporary_.handle(), old.st_mode & 07777) != 0) {
            Discard();
            return Failure(FileText::tr("the mode of the file it replaces cannot be kept"));
        }
    }
#else
    if (placement_ == Placement::Replace && QFileInfo(target_).isFile())
        temporary_.setPermissions(QFile::permissions(target_));
#endif

    written_ = true;
    synced_ = false;
    if (sync == DiskSync::Begun) {
        StartSyncToDisk(temporary_);
        return {};
    }
    return Sync();
}

Result<void> PendingFile::Sync()
{
    if (!written_ || synced_)
        return {};
    if (const std::error_code error = SyncToDisk(temporary_)) {
        const QString reason = DiskReason(error);
        Discard();
        return Failure(FolderReason(reason));
    }
    temporary_.close();
    synced_ = true;
    return {};
}

Result<QString> PendingFile::Commit()
{
    if (Result<void> synced = Sync(); !synced.ok())
        return PassOn<QString>(synced);
    if (placement_ == Placement::NextFreeName)
        return CommitUnderFreeName();
    PendingFile *const self = this;
    if (const Result<void> result = CommitTogether(std::span<PendingFile *const>(&self, 1)); !result.ok())
        return PassOn<QString>(result);
    return path_;
}

Result<QString> PendingFile::CommitUnderFreeName()
{
    if (!written_)
        return Failure(FileText::tr("nothing was written"));
    Temporaries &all = Temporaries::OfThisProcess();
    const auto step = all.Step();
    if (all.Ending())
        return Failure(EndingReason());
    for (int number = 1; number <= kMaxNumberedName; ++number) {
        const QString name = NumberedName(path_, number);
        const Result<detail::Claim> claim = detail::ClaimByLink(temporary_.fileName(), name);
        if (!claim.ok()) {
            Discard();
            return Failure(FolderReason(claim.error()));
        }
        if (claim.value() == detail::Claim::Taken)
            continue;
        placed_ = true;
        all.Drop(temporary_.fileName());
        return name;
    }
    Discard();
    return Failure(FileText::tr("every name up to '%1' is taken").arg(NumberedName(path_, kMaxNumberedName)));
}

Result<void> CommitTogether(std::span<PendingFile *const> files)
{
    const auto discardAll = [&] {
        for (PendingFile *file : files)
            file->Discard();
    };
    // Every file on the disk before any takes its name.
    for (PendingFile *file : files) {
        if (Result<void> synced = file->Sync(); !synced.ok()) {
            discardAll();
            return synced;
        }
    }
    Temporaries &all = Temporaries::OfThisProcess();
    const auto step = all.Step();
    if (all.Ending() && !files.empty())
        return files.front()->Failure(EndingReason());
    for (PendingFile *file : files) {
        if (!file->written_ || file->placement_ != Placement::Replace) {
            discardAll();
            return file->Failure(FileText::tr("nothing was written"));
        }
    }
    // Every final name once more, before the first file moves: something may
    // have taken one since it was written.
    std::vector<bool> replaces;
    for (PendingFile *file : files) {
        const Entry entry = InspectPath(file->target_);
        if (entry.Kind == EntryKind::Folder || entry.Kind == EntryKind::Special
            || entry.Kind == EntryKind::Unreachable) {
            const QString reason = entry.Kind == EntryKind::Folder ? FileText::tr("it is a folder") : entry.Reason;
            discardAll();
            return file->Failure(reason);
        }
        replaces.push_back(entry.Kind == EntryKind::Regular);
    }

    // A second name for each file about to be replaced, so that a later
    // failure can put it back. The last file needs none: nothing fails after
    // it.
    std::vector<QString> kept(files.size());
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        if (!replaces[i])
            continue;
        const QString keep = files[i]->SiblingName(QStringLiteral("old"));
        std::error_code error;
        fs::create_hard_link(NativePath(files[i]->target_), NativePath(keep), error);
        if (error)
            fs::copy_file(NativePath(files[i]->target_), NativePath(keep), error);
        if (!error)
            kept[i] = keep;
    }
    const auto dropKept = [&] {
        for (const QString &keep : kept)
            if (!keep.isEmpty())
                QFile::remove(keep);
    };

    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::error_code error = RenameFile(files[i]->temporary_.fileName(), files[i]->target_);
        if (!error) {
            files[i]->placed_ = true;
            all.Drop(files[i]->temporary_.fileName());
            continue;
        }
        QString reason = files[i]->FolderReason(files[i]->DiskReason(error));
        for (std::size_t j = 0; j < i; ++j) {
            std::error_code undo;
            if (!replaces[j])
                fs::remove(NativePath(files[j]->target_), undo);
            else if (!kept[j].isEmpty())
                undo = RenameFile(kept[j], files[j]->target_);
            else
                undo = std::make_error_code(std::errc::no_such_file_or_directory);
            if (undo)
                reason += QStringLiteral("; '%1' was already replaced and could not be put back").arg(files[j]->path_);
        }
        dropKept();
        discardAll();
        return files[i]->Failure(reason);
    }
    dropKept();
    return {};
}

} // namespace veldrake
