/*
 * Answers questions about paths by asking the operating system, and turns its errors into short
 * phrases. Windows codes are matched to an errno value where one fits, so that ErrnoReason words
 * both alike, and text that comes from the system itself passes through PlainReason. A path is
 * judged either by what it leads to, links followed, or by its name alone. SameFile tries the
 * file's numbers first and falls back to comparing the names that WriteTarget works out.
 */
#include "file_system.h"

#include "files/file_text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX // std::max, not the macro
#endif
#include <windows.h>
#endif

namespace veldrake {

namespace {

QString ErrnoReason(int error)
{
    switch (error) {
    case ENOENT:
        return FileText::tr("no such file");
#ifdef ELOOP
    case ELOOP:
        return FileText::tr("too many levels of symbolic links");
#endif
    case EACCES:
    case EPERM:
        return FileText::tr("permission denied");
    case ENOTDIR:
        return FileText::tr("a part of the path is not a folder");
    case ENAMETOOLONG:
        return FileText::tr("the name is too long");
    case EROFS:
        return FileText::tr("the file system is read-only");
    case ENOSPC:
        return FileText::tr("the disk is full");
#ifdef EDQUOT
    // Guarded, like ELOOP above, because not every C library defines it.
    case EDQUOT:
        return FileText::tr("the disk quota is used up");
#endif
    case EFBIG:
        return FileText::tr("the file would be larger than the system allows");
    case EIO:
        return FileText::tr("the disk reported an input/output error");
    default:
        return PlainReason(QString::fromLocal8Bit(std::strerror(error)));
    }
}

#ifdef Q_OS_WIN
// The Windows errors a file operation commonly meets, in the words of the
// same errors on other systems; std::nullopt for the rest.
std::optional<QString> WindowsReason(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ErrnoReason(ENOENT);
    case ERROR_ACCESS_DENIED:
        return ErrnoReason(EACCES);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileText::tr("another program has the file open");
    case ERROR_WRITE_PROTECT:
        return ErrnoReason(EROFS);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ErrnoReason(ENOSPC);
    case ERROR_FILENAME_EXCED_RANGE:
        return ErrnoReason(ENAMETOOLONG);
    default:
        // Nothing here lets SystemReason fall back to the error's own message.
        return std::nullopt;
    }
}
#endif

#ifdef Q_OS_UNIX

// InspectPath asks only after ruling out folders and regular files, so neither is tested here and
// the last line takes whatever else a system may have.
QString SpecialKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return FileText::tr("a named pipe");
    if (S_ISCHR(mode))
        return FileText::tr("a character device");
    if (S_ISBLK(mode))
        return FileText::tr("a block device");
    if (S_ISSOCK(mode))
        return FileText::tr("a socket");
    return FileText::tr("a special file");
}

// The text of a symbolic link as it was written, relative or not.
QString LinkText(const QByteArray &native)
{
    char text[PATH_MAX];
    // readlink writes no terminating zero, so the length it returns has to bound the text. Failure
    // gives -1 and ends as an empty string.
    const ssize_t length = ::readlink(native.constData(), text, sizeof text);
    return length > 0 ? QFile::decodeName(QByteArray(text, length)) : QString();
}

#endif

QString DanglingLink(const QString &target)
{
    return FileText::tr("it is a symbolic link to '%1', which does not exist").arg(target);
}

} // namespace

QString PlainReason(const QString &text)
{
    QString words = text.trimmed();
    while (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    // Only a capital followed by a small letter is lowered: "Permission denied." becomes
    // "permission denied", while "I/O error" keeps its capital. The size test comes first because
    // words[1] must exist.
    if (words.size() > 1 && words[0].isUpper() && words[1].isLower())
        words[0] = words[0].toLower();
    return words;
}

std::filesystem::path NativePath(const QString &path)
{
#ifdef Q_OS_WIN
    // Windows paths are wide characters; a narrow string would pass through the code page and
    // could lose letters.
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString SystemReason(const std::error_code &error)
{
    // Generic codes are errno values on every system. System codes are errno values on Unix but
    // GetLastError values on Windows, so the category has to be checked before the number is read.
    if (error.category() == std::generic_category())
        return ErrnoReason(error.value());
#ifdef Q_OS_UNIX
    if (error.category() == std::system_category())
        return ErrnoReason(error.value());
#elif defined(Q_OS_WIN)
    if (error.category() == std::system_category())
        if (const std::optional<QString> reason = WindowsReason(static_cast<DWORD>(error.value())))
            return *reason;
#endif
    return PlainReason(QString::fromStdString(error.message()));
}

std::error_code RenameFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    // The standard library's rename reports most failures here as an
    // input/output error; MoveFileEx's own error says why.
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                      reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                      MOVEFILE_REPLACE_EXISTING))
        return {};
    // The system category is what makes SystemReason look this number up in WindowsReason.
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
#else
    std::error_code error;
    // The overload that takes an error code reports a failed rename there instead of throwing.
    std::filesystem::rename(NativePath(from), NativePath(to), error);
    return error;
#endif
}

QString WindowsDeviceName(const QString &path)
{
    // Both separators count on every system. Without any, lastIndexOf gives -1 and the name starts
    // at 0. For "C:/out/com1 .tga.gz" the start is 7, the first dot is at 12, the space before it
    // moves the end to 11, and the four letters left give "COM1".
    const qsizetype start = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    qsizetype end = path.indexOf(QLatin1Char('.'), start);
    if (end < 0)
        end = path.size();
    while (end > start && path[end - 1] == QLatin1Char(' '))
        --end;
    const QString stem = path.mid(start, end - start).toUpper();
    static const QStringList kDevices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (kDevices.contains(stem))
        return stem;
    // The length test comes first, so stem[3] exists. It also keeps "COM10" an ordinary name.
    const bool numbered = stem.size() == 4
        && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))
        && stem[3] >= QLatin1Char('0') && stem[3] <= QLatin1Char('9');
    return numbered ? stem : QString();
}

Entry InspectPath(const QString &path)
{
#ifdef Q_OS_WIN
    if (const QString device = WindowsDeviceName(path); !device.isEmpty())
        return Entry{EntryKind::Special,
                     FileText::tr("it is not a regular file but the Windows device '%1'").arg(device)};
#endif
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat status { };
    // stat follows links, so the kind found below is that of the file at the end of the chain.
    if (::stat(native.constData(), &status) != 0) {
        // Saved at once, because the lstat below may overwrite errno.
        const int error = errno;
        struct stat link { };
        // stat says ENOENT both for a name that is absent and for a link whose target is. lstat
        // looks at the link itself and so tells the two apart.
        if (error == ENOENT && ::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return Entry{EntryKind::Missing, DanglingLink(LinkText(native))};
        // Only ENOENT means that nothing is there. Errors such as EACCES, ELOOP or ENOTDIR leave
        // that open, hence Unreachable.
        return Entry{error == ENOENT ? EntryKind::Missing : EntryKind::Unreachable, ErrnoReason(error)};
    }
    if (S_ISDIR(status.st_mode))
        return Entry{EntryKind::Folder, QString()};
    if (!S_ISREG(status.st_mode))
        return Entry{EntryKind::Special,
                     FileText::tr("it is not a regular file but %1").arg(SpecialKind(status.st_mode))};
    return Entry{EntryKind::Regular, QString(), qint64(status.st_size)};
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        // exists() follows links, so a link that gets here leads to nothing.
        if (info.isSymbolicLink())
            return Entry{EntryKind::Missing, DanglingLink(info.symLinkTarget())};
        // The system says only that the path is not found; a file standing
        // where a folder of the path should be is named, as elsewhere.
        for (QFileInfo up(info.absolutePath()); !up.isRoot(); up = QFileInfo(up.absolutePath())) {
            if (up.exists()) {
                if (!up.isDir())
                    return Entry{EntryKind::Unreachable, FileText::tr("a part of the path is not a folder")};
                // The nearest parent that exists decides. If it is a folder, the rest of the path
                // is simply absent and the answer below is Missing.
                break;
            }
        }
        return Entry{EntryKind::Missing, FileText::tr("no such file")};
    }
    if (info.isDir())
        return Entry{EntryKind::Folder, QString()};
    if (!info.isFile())
        return Entry{EntryKind::Special, FileText::tr("it is not a regular file")};
    return Entry{EntryKind::Regular, QString(), info.size()};
#endif
}

std::optional<QString> RemovedWorkingFolder()
{
#ifdef Q_OS_UNIX
    // getcwd fails with ENOENT exactly when the working folder has been
    // unlinked; the process still stands in it, but nothing can be made
    // there.
    char name[PATH_MAX];
    // Any other failure of getcwd, such as a name too long for the buffer, is not taken as a
    // removal.
    if (::getcwd(name, sizeof name) != nullptr || errno != ENOENT)
        return std::nullopt;
#ifdef Q_OS_LINUX
    // The kernel still knows the former name, marked " (deleted)".
    const ssize_t length = ::readlink("/proc/self/cwd", name, sizeof name);
    QString former = length > 0 ? QFile::decodeName(QByteArray(name, length)) : QString();
    const QString mark = QStringLiteral(" (deleted)");
    if (former.endsWith(mark))
        former.chop(mark.size());
    // "/tmp/out (deleted)" has become "/tmp/out" by now. Text that is not an absolute path, or a
    // failed readlink, gives the empty name, which still tells the caller that the folder is gone.
    return former.startsWith(QLatin1Char('/')) ? former : QString();
#else
    return QString();
#endif
#else
    // Windows keeps a process's working folder from being removed.
    return std::nullopt;
#endif
}

std::optional<QString> RemovedWorkingFolderReason()
{
    const std::optional<QString> former = RemovedWorkingFolder();
    if (!former)
        return std::nullopt;
    // Empty and absent differ: an empty name means removed but unnamed, nothing means the folder
    // is still there.
    if (former->isEmpty())
        return FileText::tr("the working folder no longer exists");
    return FileText::tr("the working folder '%1' no longer exists").arg(QDir::toNativeSeparators(*former));
}

std::optional<QString> WriteTarget(const QString &path)
{
    QString target = path;
    // The round numbered `links` looks at the name reached after that many links. Round 40
    // therefore still accepts the end of a chain of 40, and a 41st link leaves the loop with
    // nothing.
    for (int links = 0; links <= 40; ++links) {
        const QFileInfo info(target);
        if (!info.isSymbolicLink()) {
            const QFileInfo folder(info.absolutePath());
            const QString canonical = folder.canonicalFilePath();
            // Only the folder is made canonical, and the file name is added as it stands, so this
            // works for a file that does not exist yet. canonicalFilePath is empty for a missing
            // folder, and the absolute path then takes its place.
            return QDir(canonical.isEmpty() ? folder.absoluteFilePath() : canonical).filePath(info.fileName());
        }
        // Qt gives the target as an absolute path, so a relative link is resolved from its own
        // folder, not from the working folder.
        target = info.symLinkTarget();
    }
    return std::nullopt;
}

std::optional<QString> LinkNotToFollow(const QString &link)
{
#ifdef Q_OS_UNIX
    const QFileInfo info(link);
    struct stat entry { };
    struct stat folder { };
    // lstat must be used for the link, since stat would report the owner of its target. The folder
    // is read with stat, because the folder it leads to is the one whose mode counts.
    if (::lstat(QFile::encodeName(link).constData(), &entry) != 0 || !S_ISLNK(entry.st_mode)
        || ::stat(QFile::encodeName(info.absolutePath()).constData(), &folder) != 0)
        return std::nullopt;
    // Mode 1777 has both bits and counts as shared; 0755 has neither. In a folder owned by user 0,
    // with the program run by user 1000, a link made by 1001 is refused and links made by 0 or
    // 1000 pass.
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (!shared || entry.st_uid == folder.st_uid || entry.st_uid == ::geteuid())
        return std::nullopt;
    return FileText::tr("it is a symbolic link that another user made in the shared folder '%1', and such a link "
                        "is not followed")
        .arg(QDir::toNativeSeparators(info.path()));
#else
    Q_UNUSED(link);
    return std::nullopt;
#endif
}

bool SameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_UNIX
    struct stat statusA { };
    struct stat statusB { };
    if (::stat(QFile::encodeName(a).constData(), &statusA) == 0
        && ::stat(QFile::encodeName(b).constData(), &statusB) == 0)
        return statusA.st_dev == statusB.st_dev && statusA.st_ino == statusB.st_ino;
#endif
    // Reached on Unix when either name leads to no file, for example two outputs still to be
    // written; the places they would be written to are compared instead.
    const std::optional<QString> targetA = WriteTarget(a);
    const std::optional<QString> targetB = WriteTarget(b);
    // A chain with no end gives no name to compare, so the answer is no.
    if (!targetA || !targetB)
        return false;
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    // Those file systems ignore case: "Photo.PNG" and "photo.png" are one file.
    return targetA->compare(*targetB, Qt::CaseInsensitive) == 0;
#else
    return *targetA == *targetB;
#endif
}

std::optional<FileIdentity> IdentityOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status { };
    // These are the two numbers SameFile compares, taken through links as well. If stat fails for
    // whatever reason, the name has no identity and the caller gets nothing.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return FileIdentity{static_cast<unsigned long long>(status.st_dev),
                            static_cast<unsigned long long>(status.st_ino)};
#else
    Q_UNUSED(path);
#endif
    return std::nullopt;
}

} // namespace veldrake
