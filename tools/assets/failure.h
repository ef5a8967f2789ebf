#pragma once
// How the assets generator gives up: a drawing that breaks one of its own
// checks, or a file that cannot be written, ends the run with one line on
// standard error and status 1, so that no half-made asset is ever committed.

namespace veldrake::assets {

[[noreturn]] void Fail(const char *what);

void Require(bool condition, const char *what);

} // namespace veldrake::assets
