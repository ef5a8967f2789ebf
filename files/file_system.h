#pragma once
// What a name in the file system stands for, and the system's reasons in the
// builder's words. Shared by the picture loader and the file writer, so that
// both tell a link loop, a named pipe or a removed working folder by name.

#include <QString>

#include <compare>
#include <filesystem>
#include <optional>
#include <system_error>

namespace veldrake {

// The kind of thing a name leads to, symbolic links followed.
enum class EntryKind {
    Missing,     // nothing of that name (a link to nothing included)
    Regular,     // a regular file
    Folder,      // a folder
    Special,     // a named pipe, a device, a socket
    Unreachable, // the system cannot follow the name: a link loop, no right to search a folder...
};

struct Entry {
    EntryKind Kind = EntryKind::Missing;
    // Why the name is not a regular file, fit to follow "cannot ... 'NAME': ":
    // "no such file", "it is a symbolic link to 'x.png', which does not
    // exist", "it is not a regular file but a named pipe", "too many levels
    // of symbolic links". Empty for a regular file and for a folder, whose
    // callers each say in their own words what they expected.
    QString Reason;
    qint64 Size = 0; // of a regular file
};

// On Windows a name that stands for a device (WindowsDeviceName) is Special:
// writing a texture to "nul.bmp" there would throw it away, to "con.bmp"
// print it.
[[nodiscard]] Entry InspectPath(const QString &path);

// The device Windows opens for a file name in any folder: CON, PRN, AUX,
// NUL, COM0 to COM9 and LPT0 to LPT9, in any case, with any ending and with
// spaces before the ending ("Nul.bmp", "com1 .tga.gz" are NUL and COM1).
// Empty for every other name. The same answer on every system, so that it
// can be asked anywhere.
[[nodiscard]] QString WindowsDeviceName(const QString &path);

// The name as the standard library's file functions take it.
[[nodiscard]] std::filesystem::path NativePath(const QString &path);

// A system error in the builder's words, lower case and without a full
// stop: "no such file", "the disk is full", "permission denied".
[[nodiscard]] QString SystemReason(const std::error_code &error);

// Gives the file `from` the name `to` in one step, replacing a file of that
// name; the error says why not, in terms SystemReason puts in words.
[[nodiscard]] std::error_code RenameFile(const QString &from, const QString &to);

// Words of Qt or of the system in the same form: trimmed, lower case where
// they start a sentence, without a full stop.
[[nodiscard]] QString PlainReason(const QString &text);

// The working folder's former name when the folder has been removed while
// the program runs in it (an empty name where the system no longer tells
// it); nothing while it exists.
[[nodiscard]] std::optional<QString> RemovedWorkingFolder();

// "the working folder 'NAME' no longer exists", or without the name where
// the system no longer tells it; nothing while the folder exists.
[[nodiscard]] std::optional<QString> RemovedWorkingFolderReason();

// The file that writing to `path` puts in place: `path` itself, or the end of
// its chain of symbolic links, made absolute, its folder in canonical form
// where the folder exists. Nothing for a chain of more than 40 links, which
// is taken for a loop.
[[nodiscard]] std::optional<QString> WriteTarget(const QString &path);

// Why a write must not follow the symbolic link `link`, or nothing where it
// may. The rule is the one the system's ordinary open keeps
// (fs.protected_symlinks): in a folder that is sticky and writable by
// everyone, such as /tmp, a link is followed only when it belongs to the
// folder's owner or to the user who runs the program. Anyone else's link
// there may have been planted to turn the write onto one of the runner's own
// files. The reason is fit to follow "cannot write WHAT 'NAME': ".
[[nodiscard]] std::optional<QString> LinkNotToFollow(const QString &link);

// Whether `a` and `b` are one file: the same device and file number where
// both exist and the system has them, else the same WriteTarget (whatever
// the case of its letters, where the file system ignores case). Hard links
// and links to the same file count as one.
[[nodiscard]] bool SameFile(const QString &a, const QString &b);

// The file a name leads to, links followed, as the system numbers it: two
// names with the same identity are one file, hard links included. Lets many
// names be matched against many others by sorting or hashing, where SameFile
// would compare every pair.
struct FileIdentity {
    unsigned long long Device = 0;
    unsigned long long File = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
    friend auto operator<=>(const FileIdentity &, const FileIdentity &) = default;
};

// Nothing where the name leads to nothing, or on a system that does not
// number its files.
[[nodiscard]] std::optional<FileIdentity> IdentityOf(const QString &path);

} // namespace veldrake
