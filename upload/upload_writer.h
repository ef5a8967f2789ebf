#pragma once
// The files of an upload put in place together or not at all, with the
// atomic writer the textures use: when one cannot be written or placed,
// none of them has changed.

#include "model/result.h"
#include "upload/upload_package.h"

#include <vector>

namespace veldrake {

// Writes every file of `files`, each replacing a regular file of its name.
// Two files under one name are refused before anything is written. The
// error names the file that failed: "cannot write mesh 'NAME_LOD1.dae': ...".
[[nodiscard]] Result<void> WriteUploadFiles(const std::vector<UploadFile> &files);

} // namespace veldrake
