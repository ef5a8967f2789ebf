#pragma once
// A folder shared by every user as /tmp is (sticky and writable by all), and
// entries in it given to another user, for the tests of which symbolic links
// a write follows there. Only the superuser can give an entry away; the tests
// ask CanGiveEntriesAway() first and skip without it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// MinGW has a <unistd.h> and a <sys/stat.h> too, without owners to give.
#if __has_include(<unistd.h>) && __has_include(<sys/stat.h>) && !defined(_WIN32)
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#define VELDRAKE_TEST_SHARED_FOLDERS 1
#endif

namespace veldrake::test {

#ifdef VELDRAKE_TEST_SHARED_FOLDERS

// "nobody" on Debian: a user who is not the one running the tests.
inline constexpr uid_t kOtherUser = 65534;

inline bool CanGiveEntriesAway()
{
    return ::geteuid() == 0;
}

// Gives `path` itself, not what a link leads to, to `owner`.
inline bool GiveEntryTo(const QString &path, uid_t owner)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

// A new folder with `mode` (01777: sticky and writable by all) that belongs
// to `owner`.
inline bool MakeSharedFolder(const QString &path, mode_t mode, uid_t owner)
{
    const QByteArray native = QFile::encodeName(path);
    return QDir().mkdir(path) && ::chmod(native.constData(), mode) == 0 && GiveEntryTo(path, owner);
}

// A symbolic link at `link` to `target` that belongs to `owner`: what
// another user plants in a shared folder.
inline bool PlantLink(const QString &target, const QString &link, uid_t owner)
{
    return QFile::link(target, link) && GiveEntryTo(link, owner);
}

#endif

} // namespace veldrake::test
