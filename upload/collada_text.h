#pragma once
// One upload mesh as a COLLADA 1.4.1 document, the form the world's uploader
// reads: metres, Z up, one material "relief" whose diffuse texture is the
// face texture, one <triangles> element with positions, normals and one set
// of texture coordinates, placed by a node of the visual scene with no
// transform. The uploader loads each level of detail and the physics shape
// from a file of its own and pairs them by the names of their nodes.

#include "upload/relief_mesh.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace veldrake {

struct ColladaDocument {
    // The node's and the geometry's name, and the stem of every id: a name
    // as ColladaName makes it.
    QString Name;
    // The face texture's file name, beside the document.
    QString TextureFile;
    // When the document was made: both its created and modified time.
    QDateTime Created;
};

// `text` as a COLLADA name and id stem: every character but ASCII letters,
// digits, "_", "-" and "." becomes "_", and a name that would not start with
// a letter or "_" gets a "_" in front, so that it is an XML NCName (no
// spaces, no colons) as the schema requires of names and ids.
[[nodiscard]] QString ColladaName(const QString &text);

// The document of `mesh`. Its numbers are single precision, written in the
// fewest digits that read back as the same float.
[[nodiscard]] QByteArray ColladaText(const ReliefMesh &mesh, const ColladaDocument &document);

} // namespace veldrake
