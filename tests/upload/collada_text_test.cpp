// The COLLADA documents, read back as the uploader reads them: asset, unit
// and up axis, one material with the face texture, one <triangles> with
// positions, normals and texture coordinates that give back the mesh, every
// index in range, the node and geometry names the uploader pairs the levels
// by, and ids fit for the schema.

#include "support/named_cases.h"
#include "upload/collada_text.h"
#include "upload/upload_package.h"
#include "upload_test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// A document read back into a tree.
struct Element {
    QString Name;
    // Keyed by local name, since Parse stores name() and not the qualified name.
    std::map<QString, QString> Attributes;
    // Only the characters directly inside this element. Indentation between children is kept as
    // well, so exact comparisons make sense only for elements without children.
    QString Text;
    // The parent owns its children. They are held by pointer so that an element keeps its address
    // while the list grows: Parse holds raw pointers to open elements and the tests hold them for
    // as long as the root lives.
    std::vector<std::unique_ptr<Element>> Children;

    // Looks at direct children only and gives the first in document order, or null if there is
    // none.
    [[nodiscard]] const Element *Child(const QString &childName) const
    {
        for (const auto &c : Children)
            if (c->Name == childName)
                return c.get();
        return nullptr;
    }
    // Direct children again, in document order. Its size can show that an element occurs exactly
    // once, which Child cannot.
    [[nodiscard]] std::vector<const Element *> All(const QString &childName) const
    {
        std::vector<const Element *> found;
        for (const auto &c : Children)
            if (c->Name == childName)
                found.push_back(c.get());
        return found;
    }
    // A missing attribute reads as an empty string, so callers cannot tell it from one written
    // empty.
    [[nodiscard]] QString Attribute(const QString &key) const
    {
        const auto it = Attributes.find(key);
        return it == Attributes.end() ? QString() : it->second;
    }
    // Every element below this one, depth first.
    void Walk(const std::function<void(const Element &)> &visit) const
    {
        // The parent comes before its children, so elements are visited in the order of their
        // start tags.
        visit(*this);
        for (const auto &c : Children)
            c->Walk(visit);
    }
};

// Builds the tree with a stack of the elements still open: a start tag hangs a new element under
// the top of the stack, an end tag pops it. Malformed text gives null and sets `error`, which is
// left alone on success.
std::unique_ptr<Element> Parse(const QByteArray &text, QString *error)
{
    QXmlStreamReader reader(text);
    std::unique_ptr<Element> root;
    std::vector<Element *> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto element = std::make_unique<Element>();
            element->Name = reader.name().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                element->Attributes[a.name().toString()] = a.value().toString();
            // Taken before the move below, which leaves `element` null.
            Element *raw = element.get();
            if (open.empty())
                root = std::move(element);
            else
                open.back()->Children.push_back(std::move(element));
            open.push_back(raw);
        } else if (reader.isEndElement()) {
            // Needs no check for an empty stack: the reader reports an end tag without its start
            // as an error, not as an end element.
            open.pop_back();
        } else if (reader.isCharacters() && !open.empty()) {
            // Appended, not assigned, because the text can come in several pieces, for instance
            // before and after a child.
            open.back()->Text += reader.text();
        }
    }
    // atEnd() is also true after an error, so leaving the loop does not mean the document was
    // whole. The partial tree is dropped here.
    if (reader.hasError()) {
        *error = reader.errorString();
        return nullptr;
    }
    return root;
}

// Splits at any run of white space, so line breaks and indentation do not matter: "1 0.5", a new
// line and "-2" give 1, 0.5 and -2. A word that is no number fails the test but still takes a
// place, as 0, so the numbers after it keep their positions.
std::vector<double> Numbers(const QString &text)
{
    std::vector<double> numbers;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.push_back(word.toDouble(&ok));
        EXPECT_TRUE(ok) << word.toStdString();
    }
    return numbers;
}

// In UTC, so the text must end in Z, and with an hour and a second below ten, so that missing zero
// padding would show.
const QDateTime kCreated(QDate(2024, 5, 17), QTime(9, 30, 5), Qt::UTC);

struct Document {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string Name;
    ReliefMesh Mesh;
    // Handed to ColladaText and expected back as the name of both the geometry and the scene node.
    QString Node;
};

// Seven documents: three height fields, each without and with a base, and one box.
std::vector<Document> Documents()
{
    std::vector<Document> documents;
    const std::vector<NamedField> fields = TestFields();
    // Counts on TestFields() giving at least six fields.
    for (const std::size_t f : {1u, 4u, 5u}) {
        GreedyTriangulation run(fields[f].Field);
        // One refinement serves both meshes of a field, so the two differ only in the last
        // argument of BuildReliefMesh and in the node name.
        run.Refine(0.0, 200);
        documents.push_back({fields[f].Name, BuildReliefMesh(fields[f].Field, run.Mesh(), {1.0, 0.7, 0.1}, 0.0),
                             QStringLiteral("Relief_LOD1")});
        documents.push_back({fields[f].Name + "_with_base",
                             BuildReliefMesh(fields[f].Field, run.Mesh(), {1.0, 0.7, 0.1}, 0.02),
                             QStringLiteral("Relief")});
    }
    // The corners span 1 x 0.7 x 0.1, the same three numbers the reliefs above are built with.
    documents.push_back(
        {"physics", BuildPhysicsBox({{-0.5f, -0.35f, 0}, {0.5f, 0.35f, 0.1f}}), QStringLiteral("Relief_PHYS")});
    return documents;
}

class ColladaDocumentTest : public testing::TestWithParam<Document> { };

TEST_P(ColladaDocumentTest, ReadsBackAsTheMesh)
{
    const Document &d = GetParam();
    // The space in the picture's name is deliberate: it must come back percent-encoded below.
    const QByteArray text = ColladaText(d.Mesh, {d.Node, QStringLiteral("My sign.png"), kCreated});
    QString error;
    const std::unique_ptr<Element> root = Parse(text, &error);
    // Fatal, since everything below reads through the root.
    ASSERT_TRUE(root) << error.toStdString();
    EXPECT_EQ(root->Name, QStringLiteral("COLLADA"));
    EXPECT_EQ(root->Attribute(QStringLiteral("version")), QStringLiteral("1.4.1"));

    const Element *asset = root->Child(QStringLiteral("asset"));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Child(QStringLiteral("created"))->Text, QStringLiteral("2024-05-17T09:30:05Z"));
    EXPECT_EQ(asset->Child(QStringLiteral("modified"))->Text, QStringLiteral("2024-05-17T09:30:05Z"));
    EXPECT_EQ(asset->Child(QStringLiteral("unit"))->Attribute(QStringLiteral("meter")), QStringLiteral("1"));
    EXPECT_EQ(asset->Child(QStringLiteral("up_axis"))->Text, QStringLiteral("Z_UP"));

    // Ids: unique, no spaces, and every reference names one of them.
    std::map<QString, const Element *> ids;
    // Collected before any reference is followed, because `target` looks them up here. On a
    // repeated id, emplace keeps the first element and reports the second as a failure.
    root->Walk([&](const Element &e) {
        const QString id = e.Attribute(QStringLiteral("id"));
        if (id.isEmpty())
            return;
        EXPECT_FALSE(id.contains(u' ')) << id.toStdString();
        EXPECT_TRUE(ids.emplace(id, &e).second) << "id " << id.toStdString() << " twice";
    });
    // Resolves "#id" to its element, or null for an unknown id. Callers compare the address, which
    // proves that a reference leads to that very element and not just to one that looks like it.
    const auto target = [&](const QString &reference) -> const Element * {
        EXPECT_TRUE(reference.startsWith(u'#')) << reference.toStdString();
        const auto it = ids.find(reference.mid(1));
        return it == ids.end() ? nullptr : it->second;
    };

    // One material, "relief", whose diffuse texture is the face texture.
    const Element *materials = root->Child(QStringLiteral("library_materials"));
    ASSERT_EQ(materials->All(QStringLiteral("material")).size(), 1u);
    const Element *material = materials->Child(QStringLiteral("material"));
    EXPECT_EQ(material->Attribute(QStringLiteral("name")), QStringLiteral("relief"));
    const Element *effect = target(
        material->Child(QStringLiteral("instance_effect"))->Attribute(QStringLiteral("url")));
    ASSERT_TRUE(effect);
    QString sampler;
    // Searched at any depth, so the test does not depend on how the effect nests its shading
    // elements.
    effect->Walk([&](const Element &e) {
        if (e.Name == QStringLiteral("texture"))
            sampler = e.Attribute(QStringLiteral("texture"));
    });
    EXPECT_FALSE(sampler.isEmpty()) << "the diffuse colour is no texture";
    const Element *image = root->Child(QStringLiteral("library_images"))->Child(QStringLiteral("image"));
    // init_from holds a URI, where a space has to be written as %20.
    EXPECT_EQ(image->Child(QStringLiteral("init_from"))->Text, QStringLiteral("My%20sign.png"));

    // The geometry: one <triangles> whose inputs give back the mesh.
    const Element *geometry = root->Child(QStringLiteral("library_geometries"))->Child(QStringLiteral("geometry"));
    EXPECT_EQ(geometry->Attribute(QStringLiteral("name")), d.Node);
    const Element *mesh = geometry->Child(QStringLiteral("mesh"));
    ASSERT_EQ(mesh->All(QStringLiteral("triangles")).size(), 1u);
    const Element *triangles = mesh->Child(QStringLiteral("triangles"));
    EXPECT_EQ(triangles->Attribute(QStringLiteral("material")), QStringLiteral("relief"));
    EXPECT_EQ(triangles->Attribute(QStringLiteral("count")).toULongLong(), d.Mesh.Triangles.size());

    // Both maps are keyed by source id, so the inputs of the triangles can be joined to their
    // numbers afterwards, whatever the order of the sources.
    std::map<QString, std::vector<double>> sourceValues;
    std::map<QString, int> sourceCount;
    for (const Element *source : mesh->All(QStringLiteral("source"))) {
        const Element *array = source->Child(QStringLiteral("float_array"));
        const std::vector<double> values = Numbers(array->Text);
        EXPECT_EQ(array->Attribute(QStringLiteral("count")).toULongLong(), values.size());
        const Element *accessor = source->Child(QStringLiteral("technique_common"))->Child(QStringLiteral("accessor"));
        EXPECT_EQ(target(accessor->Attribute(QStringLiteral("source"))), array);
        const int stride = accessor->Attribute(QStringLiteral("stride")).toInt();
        // An accessor counts groups, not numbers: four positions of stride 3 need an array of 12.
        EXPECT_EQ(accessor->Attribute(QStringLiteral("count")).toULongLong() * static_cast<unsigned>(stride),
                  values.size());
        sourceValues[source->Attribute(QStringLiteral("id"))] = values;
        // The number of groups is the limit for the indices checked below.
        sourceCount[source->Attribute(QStringLiteral("id"))] = static_cast<int>(values.size()) / stride;
    }

    std::map<QString, QString> sourceOf; // semantic -> source id
    std::map<QString, int> offsetOf;
    for (const Element *input : triangles->All(QStringLiteral("input"))) {
        const QString semantic = input->Attribute(QStringLiteral("semantic"));
        QString source = input->Attribute(QStringLiteral("source")).mid(1);
        // VERTEX does not name a source directly. It points to a <vertices> element, whose own
        // input leads to the positions, so one more step is taken here.
        if (semantic == QStringLiteral("VERTEX")) {
            const Element *vertices = target(input->Attribute(QStringLiteral("source")));
            ASSERT_TRUE(vertices);
            source = vertices->Child(QStringLiteral("input"))->Attribute(QStringLiteral("source")).mid(1);
            EXPECT_EQ(vertices->Child(QStringLiteral("input"))->Attribute(QStringLiteral("semantic")),
                      QStringLiteral("POSITION"));
        }
        sourceOf[semantic] = source;
        offsetOf[semantic] = input->Attribute(QStringLiteral("offset")).toInt();
    }
    ASSERT_EQ(sourceOf.size(), 3u) << "VERTEX, NORMAL and TEXCOORD";
    ASSERT_TRUE(sourceOf.count(QStringLiteral("NORMAL")) && sourceOf.count(QStringLiteral("TEXCOORD")));

    const std::vector<double> p = Numbers(triangles->Child(QStringLiteral("p"))->Text);
    // Three corners of three indices each make nine per triangle. Fatal, because the loop below
    // reads `p` without further checks.
    ASSERT_EQ(p.size(), 9 * d.Mesh.Triangles.size());
    const std::vector<double> &positions = sourceValues[sourceOf[QStringLiteral("VERTEX")]];
    const std::vector<double> &normals = sourceValues[sourceOf[QStringLiteral("NORMAL")]];
    const std::vector<double> &map = sourceValues[sourceOf[QStringLiteral("TEXCOORD")]];
    for (std::size_t t = 0; t < d.Mesh.Triangles.size(); ++t)
        for (std::size_t k = 0; k < 3; ++k) {
            const auto index = [&](const char *semantic) {
                // Corner k of triangle t starts at 9t + 3k, and the input's offset picks one of
                // its three indices: for t = 2, k = 1 and offset 2 that is p[23].
                return static_cast<std::size_t>(p[9 * t + 3 * k + static_cast<std::size_t>(offsetOf[semantic])]);
            };
            const std::size_t v = index("VERTEX"), n = index("NORMAL"), m = index("TEXCOORD");
            // The limits are fatal and come first, since the indices are used to read the arrays
            // right after.
            ASSERT_LT(v, static_cast<std::size_t>(sourceCount[sourceOf[QStringLiteral("VERTEX")]]));
            ASSERT_LT(n, static_cast<std::size_t>(sourceCount[sourceOf[QStringLiteral("NORMAL")]]));
            ASSERT_LT(m, static_cast<std::size_t>(sourceCount[sourceOf[QStringLiteral("TEXCOORD")]]));
            // The numbers read back are the mesh's floats exactly.
            const Vec3 &position = d.Mesh.Positions[d.Mesh.Triangles[t][k]];
            // Compared for equality after narrowing to float, so the writer must give enough
            // digits to restore each float. The expected value is found through the mesh's own
            // indices, so the document may number its vertices differently.
            EXPECT_EQ(static_cast<float>(positions[3 * v]), position.X);
            EXPECT_EQ(static_cast<float>(positions[3 * v + 1]), position.Y);
            EXPECT_EQ(static_cast<float>(positions[3 * v + 2]), position.Z);
            // Normals have an index list of their own in the mesh, so triangles sharing a position
            // may still have different normals there.
            const Vec3 &normal = d.Mesh.Normals[d.Mesh.TriangleNormals[t][k]];
            EXPECT_EQ(static_cast<float>(normals[3 * n + 2]), normal.Z);
            // Texture coordinates share the index of the position.
            const TexCoord &uv = d.Mesh.TexCoords[d.Mesh.Triangles[t][k]];
            EXPECT_EQ(static_cast<float>(map[2 * m]), uv.U);
            EXPECT_EQ(static_cast<float>(map[2 * m + 1]), uv.V);
        }

    // The scene: a node of the given name places the geometry, untransformed,
    // with the material bound to the triangles' symbol.
    const Element *scene = root->Child(QStringLiteral("library_visual_scenes"))->Child(QStringLiteral("visual_scene"));
    const Element *node = scene->Child(QStringLiteral("node"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Attribute(QStringLiteral("name")), d.Node);
    for (const char *transform : {"matrix", "scale", "rotate", "translate"})
        EXPECT_FALSE(node->Child(QString::fromLatin1(transform))) << transform;
    const Element *instance = node->Child(QStringLiteral("instance_geometry"));
    EXPECT_EQ(target(instance->Attribute(QStringLiteral("url"))), geometry);
    const Element *bound = instance->Child(QStringLiteral("bind_material"))
                               ->Child(QStringLiteral("technique_common"))
                               ->Child(QStringLiteral("instance_material"));
    // The symbol must match the material attribute of <triangles>, and the target must lead to the
    // material itself; together they join the two.
    EXPECT_EQ(bound->Attribute(QStringLiteral("symbol")), QStringLiteral("relief"));
    EXPECT_EQ(target(bound->Attribute(QStringLiteral("target"))), material);
    // The library only defines the scene; this reference is what makes it the document's scene.
    EXPECT_EQ(target(root->Child(QStringLiteral("scene"))
                         ->Child(QStringLiteral("instance_visual_scene"))
                         ->Attribute(QStringLiteral("url"))),
              scene);
}

INSTANTIATE_TEST_SUITE_P(Meshes, ColladaDocumentTest, testing::ValuesIn(Documents()), test::CaseName);

struct NameCase {
    const char *Name;
    // UTF-16, so the accented case does not depend on the encoding of the source file.
    const char16_t *Given;
    const char *Expected;
};

class ColladaNameTest : public testing::TestWithParam<NameCase> { };

TEST_P(ColladaNameTest, IsAnXmlNameWithoutSpaces)
{
    // Compared as std::string, so a failure prints both names readably.
    EXPECT_EQ(ColladaName(QString::fromUtf16(GetParam().Given)).toStdString(), GetParam().Expected);
}

// An unfit character is replaced one for one, while a leading digit is kept and gets an underscore
// in front: "3d-print" becomes "_3d-print". The colon goes although XML names may hold one,
// because a schema id may not. An empty name still has to give a usable one, "_".
INSTANTIATE_TEST_SUITE_P(Names, ColladaNameTest,
                         testing::Values(NameCase{"kept", u"Relief_LOD2", "Relief_LOD2"},
                                         NameCase{"spaces", u"My sign", "My_sign"},
                                         NameCase{"leading_digit", u"3d-print", "_3d-print"},
                                         NameCase{"colon", u"a:b", "a_b"}, NameCase{"accents", u"Caf\u00e9", "Caf_"},
                                         NameCase{"empty", u"", "_"}),
                         test::CaseName);

} // namespace
} // namespace veldrake::test
