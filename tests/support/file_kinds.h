#pragma once
// Named pipes, device nodes, hard links and permission bits for the file
// tests, made and looked at with the POSIX calls. Where a system has none of
// them the makers say no, and a test that needs one skips instead of
// failing; the tests still compile there.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <string>

// MinGW has a <unistd.h> and a <sys/stat.h> too, without these calls.
#if __has_include(<unistd.h>) && __has_include(<sys/stat.h>) && !defined(_WIN32)
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#if __has_include(<sys/sysmacros.h>)
#include <sys/sysmacros.h> // makedev, where the C library keeps it apart
#endif
#define VELDRAKE_TEST_POSIX_FILES 1
#endif

namespace veldrake::test {

// Whether the makers below can work here at all; where they can, a maker
// that says no is a failure of the test.
#ifdef VELDRAKE_TEST_POSIX_FILES
inline constexpr bool kSpecialFiles = true;
#else
inline constexpr bool kSpecialFiles = false;
#endif

// Whether QFile::link makes a symbolic link, which the file functions
// follow: on POSIX systems. On Windows it makes a shortcut (.lnk), a file of
// its own that only the shell follows, so there is no link to test there.
inline constexpr bool kSymbolicLinks = kSpecialFiles;

// Whether the file system takes names that differ only in case for one
// file, as Windows' does (and macOS's by default): "IN.PNG" is in.png there.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
inline constexpr bool kNamesIgnoreCase = true;
#else
inline constexpr bool kNamesIgnoreCase = false;
#endif

inline bool MakeSymbolicLink(const QString &target, const QString &path)
{
    return kSymbolicLinks && QFile::link(target, path);
}

// For a fixture inside a test: the link made, or the test marked skipped
// where there are no links (the test returns when IsSkipped()).
inline void LinkOrSkip(const QString &target, const QString &path)
{
    if (!kSymbolicLinks)
        GTEST_SKIP() << "this system has no symbolic links for QFile::link to make";
    ASSERT_TRUE(QFile::link(target, path)) << path.toStdString() << " -> " << target.toStdString();
}

inline bool MakeNamedPipe(const QString &path)
{
#ifdef VELDRAKE_TEST_POSIX_FILES
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
#else
    (void)path;
    return false;
#endif
}

// A character device node of its own for the device of /dev/null (only the
// superuser may make one): a test that goes wrong must not replace the
// system's.
inline bool MakeNullDevice(const QString &path)
{
#ifdef VELDRAKE_TEST_POSIX_FILES
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
#else
    (void)path;
    return false;
#endif
}

inline bool MakeHardLink(const QString &existing, const QString &path)
{
#ifdef VELDRAKE_TEST_POSIX_FILES
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(path).constData()) == 0;
#else
    (void)existing;
    (void)path;
    return false;
#endif
}

// The entry itself, a link not followed: its kind and permission bits, its
// file number and, for a device, which device. A special file replaced by a
// regular one, or a file replaced by a new one, reads differently. Without
// the POSIX calls: its kind and Qt's permissions.
inline std::string EntryState(const QString &path)
{
#ifdef VELDRAKE_TEST_POSIX_FILES
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "cannot look at it";
    return "mode " + std::to_string(status.st_mode) + ", file " + std::to_string(status.st_ino) + ", device "
        + std::to_string(status.st_rdev);
#else
    const QFileInfo info(path);
    const char *kind = info.isSymLink() ? "link" : info.isDir() ? "folder" : info.isFile() ? "file" : "other";
    return std::string(kind) + ", permissions " + std::to_string(int(info.permissions()));
#endif
}

// Whether the entry itself, a link not followed, is a regular file.
inline bool IsRegularEntry(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isFile();
}

// The permission bits of a file (0644, 0444 ...); nothing where the system
// has no such bits or the file cannot be looked at.
inline std::optional<unsigned> PermissionBits(const QString &path)
{
#ifdef VELDRAKE_TEST_POSIX_FILES
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return unsigned(status.st_mode & 07777);
#else
    (void)path;
    return std::nullopt;
#endif
}

inline bool SetPermissionBits(const QString &path, unsigned bits)
{
#ifdef VELDRAKE_TEST_POSIX_FILES
    return ::chmod(QFile::encodeName(path).constData(), mode_t(bits)) == 0;
#else
    (void)path;
    (void)bits;
    return false;
#endif
}

// Whether this process may write to the file, the superuser's rights
// counted.
inline bool MayWrite(const QString &path)
{
#ifdef VELDRAKE_TEST_POSIX_FILES
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

} // namespace veldrake::test
