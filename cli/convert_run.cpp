// One picture to its texture, and on request its preview and its mesh.

#include "cli_run.h"

#include "cli/file_clashes.h"
#include "cli/messages.h"
#include "cli/picture_texture.h"
#include "files/texture_file.h"
#include "files/written_together.h"
#include "inworld/inworld_shape.h"
#include "inworld/obj_text.h"

#include <vector>

namespace veldrake::cli {

int RunConvert(const ConvertOptions &options, std::FILE *messages)
{
    if (const std::optional<QString> clash = ConvertClash(options)) {
        Say(messages, *clash);
        return kExitUsage;
    }
    const Result<Generation> made = GenerateFromPictureFile(options.Input,
                                                            {options.Preset, options.Invert, !options.Preview.isNull(),
                                                             options.Yaw, options.Pitch});
    if (!made.ok()) {
        Say(messages, made.error());
        return kExitFailure;
    }
    if (options.Obj.isNull()) {
        // Both files or neither: a preview that cannot be written leaves the
        // texture that was there before, too.
        if (const Result<void> written = WriteTextureAndPreviewFiles(made->Texture, options.Output, options.Format,
                                                                     made->Preview, options.Preview);
            !written.ok()) {
            Say(messages, written.error());
            return kExitFailure;
        }
        WarnIfStoredLossy(messages, options.Preset);
        return kExitOk;
    }

    // The mesh the world builds from the texture as it is uploaded, with the
    // stitching of a relief: a plane.
    const Result<InWorldShape> shape = BuildInWorldShape(made->Texture,
                                                         SculptOptions{options.Lod, Stitching::Plane, false, false});
    if (!shape.ok()) {
        Say(messages, QStringLiteral("cannot make the mesh of '%1': %2").arg(options.Input, shape.error()));
        return kExitFailure;
    }
    std::vector<OutFile> files{{options.Output, QStringLiteral("texture"), EncodeImage(made->Texture, options.Format)}};
    if (!options.Preview.isNull())
        files.push_back({options.Preview, QStringLiteral("preview"), EncodePreviewPng(made->Preview)});
    files.push_back({options.Obj, QStringLiteral("mesh"),
                     ObjText(shape.value(), QStringLiteral("texture of '%1'").arg(options.Input),
                             {ObjObjectName(options.Output), options.Up})});
    if (const Result<void> written = WriteTogether(files); !written.ok()) {
        Say(messages, written.error());
        return kExitFailure;
    }
    WarnAboutTheShape(messages, shape.value());
    return kExitOk;
}

} // namespace veldrake::cli
