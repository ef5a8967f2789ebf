// Put in front of the C library for one test: the first push of a file to
// the disk ends the process the way glibc ends it on a corrupted heap, with
// its last words on standard error, then an abort.

#include <cstdlib>

#include <unistd.h>

extern "C" int fsync(int)
{
    static const char words[] = "the last words before the abort\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, words, sizeof words - 1);
    std::abort();
}
