/*
 * Fail leaves through std::exit, so its callers' locals are not destroyed; Require returns only
 * when its condition holds.
 */
#include "tools/assets/failure.h"

#include <cstdio>
#include <cstdlib>

namespace veldrake::assets {

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "veldrake-make-assets: %s\n", what);
    std::exit(1);
}

void Require(bool condition, const char *what)
{
    if (!condition) {
        Fail(what);
    }
}

} // namespace veldrake::assets
