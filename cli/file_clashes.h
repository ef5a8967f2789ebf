#pragma once
// Names that lead to a file the batch command would destroy by writing: the
// picture or map it reads, or another file it writes in the same run.
// Found before anything is read or written, by the file each name leads to,
// through links of any kind.

#include "cli/cli_command_line.h"
#include "files/written_together.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace veldrake::cli {

// The texture, the preview or the mesh written over the picture it is made
// from would destroy the picture, and one written over another would lose
// the first.
[[nodiscard]] std::optional<QString> ConvertClash(const ConvertOptions &options);

// The mesh written over its own sculpt map.
[[nodiscard]] std::optional<QString> MeshClash(const MeshOptions &options);

// Any file of the upload (a level, the physics shape, the face texture, the
// height field) written over the picture it is made from, or two of them on
// one file: `veldrake-cli dae photo.png photo.dae` would write the face
// texture photo.png over the picture.
[[nodiscard]] std::optional<QString> DaeClash(const QString &picture, const std::vector<OutFile> &outputs);

// A texture that would land on any of the pictures, or two textures on one
// file; `outputs[i]` is where the texture of `inputs[i]` goes.
[[nodiscard]] std::optional<QString> BatchClash(const QStringList &inputs, const QStringList &outputs);

} // namespace veldrake::cli
