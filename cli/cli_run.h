#pragma once
// The batch command's work once its command line is read: one picture, the
// mesh of a sculpt map, the mesh to upload of a picture, or many pictures at
// once on every core. Each returns the exit status and writes its sentences
// ("veldrake-cli: ...", one line each) to `messages`.

#include "cli/cli_command_line.h"

#include <cstdio>

namespace veldrake::cli {

// The texture, and the preview and the mesh where asked for, written
// together or not at all. With a mesh, the world's lossy reading of a
// 256-pixel texture and a placeholder shape are warned of after the files
// are written; the status stays kExitOk.
[[nodiscard]] int RunConvert(const ConvertOptions &options, std::FILE *messages);

// The mesh of a sculpt map, with the same warnings.
[[nodiscard]] int RunMesh(const MeshOptions &options, std::FILE *messages);

// The mesh to upload of one picture: every file of it written together or
// none, then its figures on `report` (standard output), in lines or as one
// JSON object. Refused with kExitUsage before the picture is read when any
// file would land on the picture or two on one file.
[[nodiscard]] int RunDae(const DaeOptions &options, std::FILE *messages, std::FILE *report);

// Every input to its own texture in the output folder, as many at once as
// there are cores. Refused with kExitUsage before anything is read when a
// texture would land on any of the inputs or two textures on one file; a
// picture that fails gets its sentence and the others go on, and the status
// is then kExitFailure; a fault of the output folder itself (removed,
// read-only, full), which every further texture would meet, stops the batch
// at the first in one sentence. The pictures decoded at once share one
// picture's worth of memory, and each texture takes its name once it is on
// the disk. With `progress`, a line "veldrake-cli: DONE / TOTAL"
// is redrawn in place as pictures finish (for a terminal only).
[[nodiscard]] int RunBatch(const BatchOptions &options, std::FILE *messages, bool progress);

} // namespace veldrake::cli
