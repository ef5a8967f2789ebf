// Any sculpt map to the mesh the world builds of it.

#include "cli_run.h"

#include "cli/file_clashes.h"
#include "cli/messages.h"
#include "files/picture_file.h"
#include "files/written_together.h"
#include "inworld/inworld_shape.h"
#include "inworld/obj_text.h"

namespace veldrake::cli {

// Goes from names to map to shape to file and leaves at the first step that fails. Only a clash of
// names gives kExitUsage; a failure in reading, building or writing gives kExitFailure.
int RunMesh(const MeshOptions &options, std::FILE *messages)
{
    if (const std::optional<QString> clash = MeshClash(options)) {
        Say(messages, *clash);
        return kExitUsage;
    }
    const Result<QImage> load = LoadPicture(options.Map);
    if (!load.ok()) {
        Say(messages, load.error());
        return kExitFailure;
    }
    // The caller's own sculpt options are used here, where RunConvert fixes the stitching to a
    // plane.
    const Result<InWorldShape> shape = BuildInWorldShape(load.value(), options.Sculpt);
    if (!shape.ok()) {
        Say(messages, QStringLiteral("cannot make the mesh of '%1': %2").arg(options.Map, shape.error()));
        return kExitFailure;
    }
    if (const Result<void> written = WriteTogether(
            {{options.Output, QStringLiteral("mesh"),
              ObjText(shape.value(), options.Map, {ObjObjectName(options.Map), options.Up})}});
        !written.ok()) {
        Say(messages, written.error());
        return kExitFailure;
    }
    // Reached only once the mesh is written, so a warning never stands beside a failed write.
    WarnAboutTheShape(messages, shape.value());
    return kExitOk;
}

} // namespace veldrake::cli
