#pragma once
// Checks that a picture file holds the whole picture its header promises.
// Qt's GIF and BMP decoders report success on a file that ends early and
// leave the missing part black (or undefined), which would make a texture of
// a picture the builder never saw. These checks read the file's own
// structure, without decoding a pixel, and tell such a file apart. Before
// any of that, the name itself must lead to a regular file.

#include "files/file_system.h"
#include "model/result.h"

#include <QIODevice>

namespace veldrake {

// Every check succeeds when the file holds all of its picture; otherwise its
// failure is the reason alone, fit to follow "cannot read picture 'NAME': ",
// such as "the file is cut short". LoadPicture words the whole sentence.

// What the name leads to, decided before the file is opened: opening a named
// pipe waits for a writer, and a device never ends. A regular file passes;
// anything else is refused for the entry's own reason, a folder as "it is a
// folder, not a picture file".
[[nodiscard]] Result<void> CheckPictureEntry(const Entry &entry);

// Each check reads `file`, a random-access device open for reading, from its
// start, and puts the position back where it found it.

// A Windows bitmap. Uncompressed and bit-field layouts must hold every row
// the header gives. Run-length coded ones (RLE8, RLE4) must set every pixel:
// one whose data ends before its last row is full is cut short, whether or
// not an end-of-bitmap mark follows, and one whose codes skip pixels (a move,
// or a line or the bitmap ended early) is refused too, since Qt leaves the
// skipped pixels undefined. A file that is not a bitmap, or a layout Qt does
// not read, passes.
[[nodiscard]] Result<void> CheckBitmapComplete(QIODevice &file);

// A GIF must reach its trailer: every block before it, colour tables,
// extensions and frames with all their data, has to be there in full. An
// unknown block in place of the next one makes the file damaged. A file that
// is not a GIF passes.
[[nodiscard]] Result<void> CheckGifComplete(QIODevice &file);

// The check that fits the file's signature ("BM", "GIF8"); files of other
// formats pass, their decoders or LoadPicture's other checks telling a
// shortened file themselves.
[[nodiscard]] Result<void> CheckPictureComplete(QIODevice &file);

} // namespace veldrake
