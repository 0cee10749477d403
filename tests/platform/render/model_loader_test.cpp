// glTF models from small hand-made files: what a sound file gives, and the reasons a hostile or
// damaged one is refused (the parser itself checks none of the indices and ranges).
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "RenderFixture.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/RenderAssets.h"

namespace farm::test {
namespace {

// Packs three bytes into 24 bits and writes them as four digits of 6 bits, with '=' for each byte
// missing at the end. The 44 bytes of the triangle buffer make 15 groups; the last has two bytes,
// so the text is 60 characters long and ends in one '='.
std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

/// One triangle: three float positions (36 bytes), then three 16-bit indices (6 bytes, padded to 8).
std::string TriangleBuffer() {
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The fourth index is only padding that brings the 6 bytes to 8; the accessor's count of 3
    // leaves it out.
    const uint16_t indices[4] = {0, 2, 1, 0};
    std::vector<uint8_t> bytes(44);
    // Copies in the host's byte order, which has to be little-endian, as glTF buffers are.
    std::memcpy(bytes.data(), positions, 36);
    std::memcpy(bytes.data() + 36, indices, 8);
    return "data:application/octet-stream;base64," + Base64(bytes);
}

// Replaces every occurrence and goes on after the inserted text, so a replacement that contains
// the searched text, such as "scene": 0, becoming "scene": 0,, does not loop. The searched text
// must not be empty, or the loop would never end. Text that is not found changes nothing.
void Replace(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

/// A body with two materials on one mesh, and a wheel node under it. Keys in capitals are
/// replaced by the hostile cases below.
std::string Gltf(const std::string& edit = {}, const std::string& with = {}) {
    // Mesh 0 has two primitives that differ only in material, and the wheel shares material 1, so
    // one file covers both split meshes and shared materials. The rotation is a quarter turn about
    // y. The hostile cases search this text literally, so its spacing and line breaks matter to
    // them.
    std::string s = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Body", "mesh": 0, "children": [1]},
    {"name": "WheelFL", "mesh": 1, "translation": [1, 0.5, 2], "rotation": [0, 0.7071068, 0, 0.7071068]}
  ],
  "meshes": [
    {"name": "body", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0},
                                    {"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]},
    {"name": "wheel", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]}
  ],
  "materials": [
    {"name": "paint", "pbrMetallicRoughness": {"baseColorFactor": [0.8, 0.1, 0.1, 1]}},
    {"name": "rubber", "pbrMetallicRoughness": {"baseColorFactor": [0.1, 0.1, 0.1, 1]}}
  ],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 0, 1]},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 36},
    {"buffer": 0, "byteOffset": 36, "byteLength": 6}
  ],
  "buffers": [{"byteLength": 44, "uri": "URI"}]
})";
    // The edit has to come before the buffer is filled in: cases that change "uri" look for the
    // placeholder. Once they have replaced it, the next line finds nothing and their path stays.
    if (!edit.empty()) Replace(s, edit, with);
    Replace(s, "\"URI\"", "\"" + TriangleBuffer() + "\"");
    return s;
}

// Hands the text over from memory under the name fixture.gltf, which the refusal messages must
// quote. The result is null on refusal, with the reason in error.
std::shared_ptr<const Model> Load(const std::string& text, std::string& error,
                                  const std::string& folder = ".") {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return LoadModelBytes({bytes, text.size()}, "fixture.gltf", folder, &error);
}

TEST(ModelLoaderTest, HierarchyMaterialsAndPlacementComeThrough) {
    std::string error;
    auto model = Load(Gltf(), error);
    ASSERT_TRUE(model) << error;
    // The nodes are indexed below, so a wrong count must end the test. They come as a flat list in
    // which a node names its parent by index, and -1 marks a root.
    ASSERT_EQ(model->nodes.size(), 2u);
    const ModelNode& body = model->nodes[0];
    const ModelNode& wheel = model->nodes[1];
    EXPECT_EQ(body.name, "Body");
    EXPECT_EQ(body.parent, -1);
    EXPECT_EQ(wheel.name, "WheelFL");
    EXPECT_EQ(wheel.parent, 0);
    ASSERT_EQ(body.parts.size(), 2u);
    EXPECT_EQ(body.parts[0].material->name, "paint");
    EXPECT_EQ(body.parts[1].material->name, "rubber");
    EXPECT_FLOAT_EQ(body.parts[0].material->color().r, 0.8f);
    // Compares the pointers: two primitives that name the same glTF material must get the same
    // object, not equal copies.
    EXPECT_EQ(body.parts[1].material, wheel.parts[0].material) << "one material, shared";
    EXPECT_EQ(body.parts[0].mesh->triangles().size(), 3u);
    // x mirrors into the engine's left-handed space; the quarter turn about y turns the other way.
    EXPECT_FLOAT_EQ(wheel.position.x, -1.0f);
    EXPECT_FLOAT_EQ(wheel.position.z, 2.0f);
    EXPECT_NEAR(wheel.rotation.y, -0.7071068f, 1e-5f);
    // Vertex 1 is at x = 1 in the buffer, so the mirroring applies to the mesh data as well as to
    // the node placement.
    EXPECT_FLOAT_EQ(body.parts[0].mesh->vertices()[1].x, -1.0f);
}

// One way to damage the sound file: edit is the text to find, with is its replacement, and reason
// is a part of the message that must come back. An edit that matches nothing leaves the file
// sound, so the test fails because the model loads.
struct Hostile {
    const char* what;
    std::string edit, with;
    const char* reason;
};

class ModelLoaderHostileTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(ModelLoaderHostileTest, IsRefusedWithTheFileAndTheReason) {
    const Hostile& h = GetParam();
    std::string error;
    EXPECT_FALSE(Load(Gltf(h.edit, h.with), error)) << h.what;
    EXPECT_NE(error.find("fixture.gltf"), std::string::npos) << error;
    EXPECT_NE(error.find(h.reason), std::string::npos) << h.what << ": " << error;
}

// The ranges miss by known amounts. Index offset 2 plus 6 bytes passes the view's 6; 30 positions
// of 12 bytes need 360 where 36 exist; a view from 40 of 6 bytes ends at 46 in a buffer of 44. The
// count of 4000000000 still fits 32 bits, but its size in bytes does not. The missing material's
// edit spans a line break because only the wheel's primitive is followed by one; the body's has a
// comma there. Far mesh 0 fails because it has two primitives.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelLoaderHostileTest,
    ::testing::Values(Hostile{"damaged JSON", R"("scene": 0,)", R"("scene": 0,,)", "refused"},
                      Hostile{"an index past the vertices",
                              R"({"bufferView": 1, "componentType": 5123, "count": 3)",
                              R"({"bufferView": 1, "componentType": 5123, "count": 3, "byteOffset": 2)",
                              "reaches past"},
                      Hostile{"a huge count", R"("count": 3, "type": "VEC3")",
                              R"("count": 4000000000, "type": "VEC3")", "elements"},
                      Hostile{"a count past the buffer", R"("count": 3, "type": "VEC3")",
                              R"("count": 30, "type": "VEC3")", "reaches past the end of buffer view 0"},
                      Hostile{"a buffer view that is not there", R"({"bufferView": 0, "componentType": 5126)",
                              R"({"bufferView": 7, "componentType": 5126)", "buffer view 7 does not exist"},
                      Hostile{"a view past its buffer", R"("byteOffset": 36, "byteLength": 6)",
                              R"("byteOffset": 40, "byteLength": 6)", "past the end of buffer 0"},
                      Hostile{"a material that is not there", R"("indices": 1, "material": 1}]}
  ],)",
                              R"("indices": 1, "material": 9}]}
  ],)",
                              "material 9 does not exist"},
                      Hostile{"a node cycle", R"("translation": [1, 0.5, 2],)",
                              R"("children": [0], "translation": [1, 0.5, 2],)", "reached twice"},
                      Hostile{"a child that is not there", R"("children": [1])", R"("children": [5])",
                              "node 5 does not exist"},
                      Hostile{"a buffer outside the folder", R"("uri": "URI")",
                              R"("uri": "../../etc/passwd")", "leaves the model's folder"},
                      Hostile{"a castShadows that is not a flag", R"({"name": "Body", "mesh": 0,)",
                              R"({"name": "Body", "mesh": 0, "extras": {"castShadows": "no"},)",
                              "castShadows that is not true or false"},
                      Hostile{"an absolute buffer path", R"("uri": "URI")", R"("uri": "/etc/passwd")",
                              "leaves the model's folder"},
                      Hostile{"a far mesh without a distance", R"({"name": "WheelFL", "mesh": 1,)",
                              R"({"name": "WheelFL", "mesh": 1, "extras": {"far": {"mesh": 1}},)",
                              "far mesh without a mesh index and a distance"},
                      Hostile{"a far mesh from no distance", R"({"name": "WheelFL", "mesh": 1,)",
                              R"({"name": "WheelFL", "mesh": 1, "extras": {"far": {"mesh": 1, "from": -5}},)",
                              "from a distance that is not above 0"},
                      Hostile{"a far mesh that is not there", R"({"name": "WheelFL", "mesh": 1,)",
                              R"({"name": "WheelFL", "mesh": 1, "extras": {"far": {"mesh": 9, "from": 40}},)",
                              "mesh 9 does not exist"},
                      Hostile{"a far mesh of two materials", R"({"name": "WheelFL", "mesh": 1,)",
                              R"({"name": "WheelFL", "mesh": 1, "extras": {"far": {"mesh": 0, "from": 40}},)",
                              "not one primitive"}));

TEST(ModelLoaderTest, AnIndexNamingAMissingVertexIsRefused) {
    // Indices 0, 2, 1 with the first one raised to 7: rewrite the index bytes inside the buffer.
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The JSON stays valid and all its ranges fit, so the fault shows only when the index values
    // themselves are compared with the three vertices.
    const uint16_t indices[4] = {7, 2, 1, 0};
    std::vector<uint8_t> bytes(44);
    std::memcpy(bytes.data(), positions, 36);
    std::memcpy(bytes.data() + 36, indices, 8);
    std::string text = Gltf();
    // Finds the buffer by encoding the sound triangle again. The new text has the same length, as
    // only one index value differs.
    Replace(text, TriangleBuffer(), "data:application/octet-stream;base64," + Base64(bytes));
    std::string error;
    EXPECT_FALSE(Load(text, error));
    EXPECT_NE(error.find("names vertex 7 of 3"), std::string::npos) << error;
}

TEST(ModelLoaderTest, AnOversizedFileIsRefusedBeforeParsing) {
    ModelLimits limits;
    // The text is a sound model well over 100 bytes long, so its size is the only ground for
    // refusal.
    limits.maxFileBytes = 100;
    const std::string text = Gltf();
    std::string error;
    EXPECT_FALSE(LoadModelBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, "big.gltf", ".",
                                &error, limits));
    EXPECT_NE(error.find("more than 100"), std::string::npos) << error;
}

// The glTF library recurses through the JSON: text nested 20,000 deep is refused before it reads
// a byte, in a .gltf and in a .glb's JSON chunk.
TEST(ModelLoaderTest, JsonNestedPastTheLimitIsRefusedUnread) {
    std::string text = Gltf();
    // The arrays go into "extras" and are closed properly, so the JSON is well formed and only its
    // depth is wrong.
    Replace(text, R"("scene": 0,)",
            R"("scene": 0, "extras": )" + std::string(20000, '[') + std::string(20000, ']') + ",");
    std::string error;
    EXPECT_FALSE(Load(text, error));
    EXPECT_NE(error.find("fixture.gltf\" refused: its JSON nests deeper than 64 arrays and objects"),
              std::string::npos)
        << error;

    while (text.size() % 4) text += ' ';
    // A .glb starts with 12 bytes of file header (magic, version, total length) and 8 of chunk
    // header (length, type), 20 in all. The text was padded with spaces because chunks are aligned
    // to 4 bytes, so both lengths count the padding.
    std::vector<uint8_t> glb(20);
    const uint32_t header[5] = {0x46546C67u, 2, uint32_t(20 + text.size()), uint32_t(text.size()),
                                0x4E4F534Au};
    std::memcpy(glb.data(), header, sizeof header);
    glb.insert(glb.end(), text.begin(), text.end());
    EXPECT_FALSE(LoadModelBytes(glb, "deep.glb", ".", &error));
    // Compares the whole message, which also shows that the text left in error by the first
    // refusal has been replaced.
    EXPECT_EQ(error, "model \"deep.glb\" refused: its JSON nests deeper than 64 arrays and objects");
}

TEST(ModelLoaderTest, ACutBinaryFileIsRefused) {
    // The total length of 24 is true, but the JSON chunk claims 200 bytes where only 4 follow its
    // header. The bytes not listed are zero.
    const uint8_t header[24] = {'g', 'l', 'T', 'F', 2, 0, 0,   0,   24,  0,
                                0,   0,   200, 0,   0, 0, 'J', 'S', 'O', 'N'};
    std::string error;
    EXPECT_FALSE(LoadModelBytes(header, "cut.glb", ".", &error));
    EXPECT_NE(error.find("JSON chunk reaches past the end"), std::string::npos) << error;
}

// Loads models through a scene, with real files in a temporary asset folder. The constructor
// writes the files and points RenderAssets at the folder; the destructor removes it with all its
// contents.
class SceneModelTest : public RenderTest {
protected:
    SceneModelTest()
        : folder(std::filesystem::temp_directory_path() / ("farm-model-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder / "models");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(folder / "models" / "cart.gltf") << Gltf();
        // Cut off after the first key, so this is not even valid JSON.
        std::ofstream(folder / "models" / "broken.gltf") << "{\"asset\": ";
        std::ofstream(folder / "models" / "far-body.gltf")
            << Gltf(R"({"name": "Body", "mesh": 0,)",
                    R"({"name": "Body", "mesh": 0, "extras": {"far": {"mesh": 1, "from": 40}},)");
        std::ofstream(folder / "models" / "shadowless-wheel.gltf")
            << Gltf(R"({"name": "WheelFL", "mesh": 1,)",
                    R"({"name": "WheelFL", "mesh": 1, "extras": {"castShadows": false},)");
        RenderAssets::Current()->SetAssetDir(folder.string());
    }
    ~SceneModelTest() override { std::filesystem::remove_all(folder); }

    // Loads a scene of one object, "Cart", whose model is the given path, so roots[0] is the cart
    // and the model's nodes hang below it. Each call adds another cart.
    SceneLoadResult LoadScene(const std::string& modelPath) {
        TemplateLibrary templates((folder / "templates").string());
        const Json scene = {{"objects", Json::array({{{"name", "Cart"}, {"model", modelPath}}})}};
        return LoadSceneJson(scene, "test scene", templates);
    }

    std::filesystem::path folder;
};

TEST_F(SceneModelTest, NodesBecomeChildObjectsThatShareMeshes) {
    const SceneLoadResult a = LoadScene("models/cart.gltf");
    // The same model a second time, to compare the mesh pointers of the two copies.
    const SceneLoadResult b = LoadScene("models/cart.gltf");
    ASSERT_TRUE(a.ok) << a.error;
    Transform* wheel = a.roots[0]->transform()->Find("Body/WheelFL");
    ASSERT_TRUE(wheel);
    EXPECT_FLOAT_EQ(wheel->localPosition().x, -1.0f);
    // A node's first part sits on the node's own object. A further part gets a child named after
    // the node with a number, here "Body.1".
    ASSERT_TRUE(a.roots[0]->transform()->Find("Body/Body.1")) << "the second material's part";
    const auto* mesh = wheel->sceneObject()->GetComponent<MeshFilter>();
    ASSERT_TRUE(mesh && wheel->sceneObject()->GetComponent<MeshRenderer>());
    EXPECT_EQ(mesh->mesh,
              b.roots[0]->transform()->Find("Body/WheelFL")->sceneObject()->GetComponent<MeshFilter>()->mesh)
        << "two copies draw from one mesh";
}

TEST_F(SceneModelTest, ANodeMarkedShadowlessCastsNoShadowAndTheOthersDo) {
    const SceneLoadResult r = LoadScene("models/shadowless-wheel.gltf");
    ASSERT_TRUE(r.ok) << r.error;
    // Follows the pointers without checks, so a path must name an existing object with a
    // MeshRenderer. The flag is set on the wheel alone; the body and its second part show that the
    // default is true and that a child's setting does not spread to its parent.
    const auto caster = [&](const char* path) {
        return r.roots[0]->transform()->Find(path)->sceneObject()->GetComponent<MeshRenderer>()->castShadows;
    };
    EXPECT_FALSE(caster("Body/WheelFL"));
    EXPECT_TRUE(caster("Body"));
    EXPECT_TRUE(caster("Body/Body.1"));
}

TEST_F(SceneModelTest, ANodesFarMeshGoesToItsFirstPartsFilter) {
    const SceneLoadResult r = LoadScene("models/far-body.gltf");
    ASSERT_TRUE(r.ok) << r.error;
    const auto filter = [&](const char* path) {
        return r.roots[0]->transform()->Find(path)->sceneObject()->GetComponent<MeshFilter>();
    };
    // The file gives the body far mesh 1 from a distance of 40. The body has two parts, but the
    // far mesh is a single primitive, so it belongs to the first part's filter only.
    const MeshFilter* body = filter("Body");
    ASSERT_TRUE(body->farMesh);
    // The same object as the wheel's mesh, so a mesh used in both roles is not built twice.
    EXPECT_EQ(body->farMesh, filter("Body/WheelFL")->mesh) << "glTF mesh 1, the wheel's";
    EXPECT_FLOAT_EQ(body->farFrom, 40.0f);
    EXPECT_FALSE(filter("Body/Body.1")->farMesh) << "the second material's part has none";
    EXPECT_FALSE(filter("Body/WheelFL")->farMesh);
}

TEST_F(SceneModelTest, ABrokenOrEscapingModelLeavesAPlaceholderAndTheSceneLoads) {
    // Three kinds of failure: damaged JSON, a file that does not exist and a path that leaves the
    // asset folder. The scene itself must still load, with a child named "Placeholder" in the
    // model's place.
    for (const char* path : {"models/broken.gltf", "models/none.glb", "../outside.glb"}) {
        const SceneLoadResult r = LoadScene(path);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.roots[0]->transform()->Find("Placeholder")) << path;
        // The log keeps the entries of earlier rounds, so the message must name this path as well
        // as the placeholder.
        EXPECT_TRUE(std::ranges::any_of(log.Entries(), [&](const LogEntry& e) {
            return e.level == LogLevel::Error && e.message.find(path) != std::string::npos &&
                   e.message.find("placeholder") != std::string::npos;
        })) << path;
    }
}

}  // namespace
}  // namespace farm::test
