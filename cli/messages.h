#pragma once
// The batch command's sentences, one line each, "veldrake-cli: ...": what
// failed, and what the builder should know of a result that is written.

#include "inworld/inworld_shape.h"
#include "preview/generation.h"

#include <QString>

#include <cstdio>

namespace veldrake::cli {

// Writes "veldrake-cli: SENTENCE" and a line break.
void Say(std::FILE *messages, const QString &sentence);

// Writes "veldrake-cli: warning: TEXT", TEXT's first letter made small and
// its full stop dropped, as the command's other sentences read.
void Warn(std::FILE *messages, QString text);

// A builder who asked for 256 x 256 is told once what the world makes of a
// texture it stores lossy.
void WarnIfStoredLossy(std::FILE *messages, const GeneratePreset &preset);

// The words a builder reads after a mesh is written: the world's lossy
// reading of a large map, and the placeholder it draws for a shape it
// refuses.
void WarnAboutTheShape(std::FILE *messages, const InWorldShape &shape);

} // namespace veldrake::cli
