/*
 * Builds the COLLADA document by appending fixed markup and numbers to one byte buffer, front to
 * back, with no XML library between. ColladaText writes the asset, picture, effect, material,
 * geometry and scene in that order, and hands the positions, normals and texture coordinates to
 * Source, which wraps each in the same markup. The parts refer to one another only by id strings,
 * so an id changed in one place must change wherever it is named. Names go in as they are given,
 * so they have to come from ColladaName first.
 */
#include "collada_text.h"

#include <veldrake_version.h>

#include <QUrl>

#include <charconv>
#include <initializer_list>
#include <system_error>
#include <vector>

namespace veldrake {

namespace {

// The document is mostly numbers: they are appended straight to the bytes,
// a block of them on each line so that the file stays readable in an editor.
class Text {
public:
    void Add(const char *literal) { bytes_.append(literal); }
    void Add(const QString &text) { bytes_.append(text.toUtf8()); }
    // The cast settles on one overload of number(), whatever type size_t is on the platform.
    void Add(std::size_t number) { bytes_.append(QByteArray::number(static_cast<qulonglong>(number))); }

    // to_chars without a precision gives the shortest text that reads back as the same float, and
    // ignores the locale, so the decimal mark is a point: 0.1f becomes "0.1" and 1.0f becomes "1".
    void Number(float value)
    {
        // The shortest form of a float takes about 15 characters at most, so 32 leave room; if the
        // conversion failed, nothing would be appended.
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        bytes_.append(buffer, static_cast<qsizetype>(error == std::errc{} ? end - buffer : 0));
    }
    void Number(std::uint32_t value)
    {
        // The largest value, 4294967295, has ten digits.
        char buffer[16];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        bytes_.append(buffer, static_cast<qsizetype>(error == std::errc{} ? end - buffer : 0));
    }

    // Call this before each item, with the item's index: for 4 per line, item 0 gets nothing,
    // items 1 to 3 a space, item 4 a new line. `perLine` must not be 0.
    void Separator(std::size_t index, std::size_t perLine)
    {
        if (index == 0)
            return;
        bytes_.append(index % perLine == 0 ? '\n' : ' ');
    }

    // Moves the bytes out instead of copying them, so it is the last call on a Text.
    QByteArray Take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

// A <source> of `count` tuples of the names in `params`.
template <typename Each>
void Source(Text &out, const QString &id, std::size_t count, std::initializer_list<const char *> params, Each each)
{
    // Numbers in one tuple. `each` must write exactly this many, with spaces between them, or the
    // counts below would not match the data.
    const std::size_t stride = params.size();
    out.Add("        <source id=\"");
    out.Add(id);
    out.Add("\">\n          <float_array id=\"");
    out.Add(id);
    out.Add("-array\" count=\"");
    // The array counts single numbers while the accessor counts tuples: 5 positions give 15 here,
    // then count 5 and stride 3 below.
    out.Add(count * stride);
    out.Add("\">");
    for (std::size_t i = 0; i < count; ++i) {
        // Four tuples to a line, so twelve numbers for X, Y, Z and eight for S, T.
        out.Separator(i, 4);
        each(i);
    }
    out.Add("</float_array>\n          <technique_common>\n            <accessor source=\"#");
    out.Add(id);
    out.Add("-array\" count=\"");
    out.Add(count);
    out.Add("\" stride=\"");
    out.Add(stride);
    out.Add("\">\n");
    for (const char *param : params) {
        out.Add("              <param name=\"");
        out.Add(param);
        out.Add("\" type=\"float\"/>\n");
    }
    out.Add("            </accessor>\n          </technique_common>\n        </source>\n");
}

} // namespace

// Works one UTF-16 unit at a time, so a character outside the basic plane becomes two underscores.
// Different texts can end as the same name: "a b" and "a_b" both give "a_b".
QString ColladaName(const QString &text)
{
    QString name;
    // One more than the text, for the underscore that may go in front.
    name.reserve(text.size() + 1);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Compared by hand because QChar::isLetter would also accept letters outside ASCII.
        const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
            || u == '-' || u == '.';
        name.append(keep ? c : QChar(u'_'));
    }
    // Only ASCII is left by now, so isLetter means a to z or A to Z here. "3d" becomes "_3d", and
    // an empty text becomes "_".
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == u'_'))
        name.prepend(u'_');
    return name;
}

QByteArray ColladaText(const ReliefMesh &mesh, const ColladaDocument &document)
{
    const QString &name = document.Name;
    // The suffix keeps the geometry's id apart from the node's, which is the bare name.
    const QString geometry = name + QStringLiteral("-mesh");
    // In UTC the ISO form ends in "Z", so the time does not depend on the reader's zone.
    const QString when = document.Created.toUTC().toString(Qt::ISODate);
    // <init_from> holds a URI. Encoding turns a space into %20 and "&" into %26, so the result is
    // plain ASCII that needs no XML escaping; "/" is encoded too, so this has to be a bare file
    // name and not a path.
    const QString texture = QString::fromLatin1(QUrl::toPercentEncoding(document.TextureFile));

    Text out;
    out.Add("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
            "  <asset>\n"
            "    <contributor>\n"
            "      <authoring_tool>VELDRAKE ");
    out.Add(kVersion);
    out.Add("</authoring_tool>\n    </contributor>\n    <created>");
    out.Add(when);
    out.Add("</created>\n    <modified>");
    out.Add(when);
    out.Add("</modified>\n"
            "    <unit name=\"meter\" meter=\"1\"/>\n"
            "    <up_axis>Z_UP</up_axis>\n"
            "  </asset>\n"
            "  <library_images>\n"
            "    <image id=\"relief-picture\" name=\"relief-picture\">\n"
            "      <init_from>");
    out.Add(texture);
    // The texture is reached through a chain of names: the surface names the picture, the sampler
    // names the surface, and the diffuse texture names the sampler. "UVMap" is tied to the mesh's
    // coordinates only by the <bind_vertex_input> in the scene.
    out.Add("</init_from>\n"
            "    </image>\n"
            "  </library_images>\n"
            "  <library_effects>\n"
            "    <effect id=\"relief-effect\">\n"
            "      <profile_COMMON>\n"
            "        <newparam sid=\"relief-surface\">\n"
            "          <surface type=\"2D\">\n"
            "            <init_from>relief-picture</init_from>\n"
            "          </surface>\n"
            "        </newparam>\n"
            "        <newparam sid=\"relief-sampler\">\n"
            "          <sampler2D>\n"
            "            <source>relief-surface</source>\n"
            "          </sampler2D>\n"
            "        </newparam>\n"
            "        <technique sid=\"common\">\n"
            "          <lambert>\n"
            "            <diffuse>\n"
            "              <texture texture=\"relief-sampler\" texcoord=\"UVMap\"/>\n"
            "            </diffuse>\n"
            "          </lambert>\n"
            "        </technique>\n"
            "      </profile_COMMON>\n"
            "    </effect>\n"
            "  </library_effects>\n"
            "  <library_materials>\n"
            "    <material id=\"relief-material\" name=\"relief\">\n"
            "      <instance_effect url=\"#relief-effect\"/>\n"
            "    </material>\n"
            "  </library_materials>\n"
            "  <library_geometries>\n"
            "    <geometry id=\"");
    out.Add(geometry);
    out.Add("\" name=\"");
    out.Add(name);
    out.Add("\">\n      <mesh>\n");

    // Makes the writer that Source calls for each tuple. It refers to the vector without copying
    // it, so the vector must outlive the call, as the mesh's own do.
    const auto vectors = [&out](const std::vector<Vec3> &values) {
        return [&out, &values](std::size_t i) {
            out.Number(values[i].X);
            out.Add(" ");
            out.Number(values[i].Y);
            out.Add(" ");
            out.Number(values[i].Z);
        };
    };
    Source(out, geometry + QStringLiteral("-positions"), mesh.Positions.size(), {"X", "Y", "Z"},
           vectors(mesh.Positions));
    Source(out, geometry + QStringLiteral("-normals"), mesh.Normals.size(), {"X", "Y", "Z"}, vectors(mesh.Normals));
    Source(out, geometry + QStringLiteral("-map"), mesh.TexCoords.size(), {"S", "T"}, [&](std::size_t i) {
        const TexCoord &t = mesh.TexCoords[i];
        out.Number(t.U);
        out.Add(" ");
        out.Number(t.V);
    });

    // Triangles cannot name the positions directly: their VERTEX input points to this element,
    // which points to the positions.
    out.Add("        <vertices id=\"");
    out.Add(geometry);
    out.Add("-vertices\">\n          <input semantic=\"POSITION\" source=\"#");
    out.Add(geometry);
    out.Add("-positions\"/>\n        </vertices>\n        <triangles material=\"relief\" count=\"");
    // The number of triangles, not of the indices in <p>.
    out.Add(mesh.Triangles.size());
    // The offsets give the place of each index within a corner, so they must match the order in
    // which the loop below writes them.
    out.Add("\">\n          <input semantic=\"VERTEX\" source=\"#");
    out.Add(geometry);
    out.Add("-vertices\" offset=\"0\"/>\n          <input semantic=\"NORMAL\" source=\"#");
    out.Add(geometry);
    out.Add("-normals\" offset=\"1\"/>\n          <input semantic=\"TEXCOORD\" source=\"#");
    out.Add(geometry);
    out.Add("-map\" offset=\"2\" set=\"0\"/>\n          <p>");
    // Each corner: its position, its normal, and its texture coordinates,
    // which go with the position.
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t) {
        // Parts the triangles, four to a line; the space inside the loop below parts only the
        // corners of one triangle.
        out.Separator(t, 4);
        for (std::size_t k = 0; k < 3; ++k) {
            if (k > 0)
                out.Add(" ");
            // Positions 4, 5, 6 with normals 0, 0, 1 come out as "4 0 4 5 0 5 6 1 6".
            // TriangleNormals needs an entry for every triangle, and TexCoords one for every
            // position used.
            out.Number(mesh.Triangles[t][k]);
            out.Add(" ");
            out.Number(mesh.TriangleNormals[t][k]);
            out.Add(" ");
            out.Number(mesh.Triangles[t][k]);
        }
    }
    out.Add("</p>\n        </triangles>\n      </mesh>\n    </geometry>\n  </library_geometries>\n"
            "  <library_visual_scenes>\n"
            "    <visual_scene id=\"scene\" name=\"scene\">\n"
            "      <node id=\"");
    out.Add(name);
    out.Add("\" name=\"");
    out.Add(name);
    out.Add("\" type=\"NODE\">\n        <instance_geometry url=\"#");
    out.Add(geometry);
    out.Add("\" name=\"");
    out.Add(name);
    // The symbol "relief" must equal the material attribute of <triangles>; it is what joins those
    // triangles to relief-material.
    out.Add("\">\n"
            "          <bind_material>\n"
            "            <technique_common>\n"
            "              <instance_material symbol=\"relief\" target=\"#relief-material\">\n"
            "                <bind_vertex_input semantic=\"UVMap\" input_semantic=\"TEXCOORD\" input_set=\"0\"/>\n"
            "              </instance_material>\n"
            "            </technique_common>\n"
            "          </bind_material>\n"
            "        </instance_geometry>\n"
            "      </node>\n"
            "    </visual_scene>\n"
            "  </library_visual_scenes>\n"
            "  <scene>\n"
            "    <instance_visual_scene url=\"#scene\"/>\n"
            "  </scene>\n"
            "</COLLADA>\n");
    return out.Take();
}

} // namespace veldrake
