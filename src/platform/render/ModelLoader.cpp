// The one place that sees tinygltf. It parses; everything it does not check (indices, counts,
// byte ranges, node cycles) is checked here before a byte is read.
//
// glTF is right-handed and the engine left-handed: x is mirrored on the way in (positions,
// normals, rotations), which also turns glTF's counter-clockwise front faces into the engine's
// clockwise ones, so triangle order stays as it is.
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/JsonNesting.h"
#include "platform/core/QuotedText.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/Model.h"

namespace farm {
namespace {

// Thrown by Refuse and caught at the end of LoadModelBytes, which turns the reason into the error
// text and returns nullptr. It does not derive from std::exception, so a handler for that type
// will not catch it.
struct Refused {
    std::string reason;
};

// Leaves a read from any depth, such as a nested AddNode, without passing a result back through
// each caller. As it never returns, the code after a failed check may rely on the check having
// held.
[[noreturn]] void Refuse(std::string reason) {
    throw Refused{std::move(reason)};
}

// Decides on the text alone, without touching the disk. ".." is refused only as a whole path part:
// "../a.bin" and "x/../a.bin" fail, while "a..b.bin" passes.
bool SafeUri(const std::string& uri) {
    if (uri.empty()) return false;
    const std::filesystem::path p(uri);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    // Some platforms take a backslash or a drive colon as ordinary name characters, so the path
    // tests above would let them by. Refusing both as text gives the same answer on every
    // platform.
    return uri.find('\\') == std::string::npos && uri.find(':') == std::string::npos;
}

// ---- file access for tinygltf: only inside the model's folder ----------------------------------

struct FsContext {
    // One of these lives on the stack of LoadModelBytes and reaches the callbacks as their untyped
    // user pointer, so it has to outlast the parse.
    std::string folder;
    size_t maxBytes = 0;
    std::string refused;  // the first uri turned away, for the error message
};

std::string RelativeTo(const std::string& folder, const std::string& full) {
    // tinygltf joins base_dir and the uri with one '/'; take the uri back off as it was written.
    if (!folder.empty() && full.compare(0, folder.size(), folder) == 0) {
        // With folder "models", "models/tractor.bin" leaves "/tractor.bin" and then "tractor.bin".
        // Only one slash comes off: a uri written as "/x.bin" arrives as "models//x.bin" and
        // leaves "/x.bin", which SafeUri still sees as rooted and turns away.
        std::string rest = full.substr(folder.size());
        if (folder.back() != '/' && !rest.empty() && rest.front() == '/') rest.erase(0, 1);
        return rest;
    }
    return full;
}

// Returns false both for a missing file and for a refused uri. The note in ctx.refused is what
// lets LoadModelBytes tell the two apart and report the uri.
bool FileExists(const std::string& path, void* user) {
    auto& ctx = *static_cast<FsContext*>(user);
    const std::string uri = RelativeTo(ctx.folder, path);
    if (!SafeUri(uri)) {
        if (ctx.refused.empty()) ctx.refused = uri;
        return false;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(ctx.folder) / uri, ec);
}

std::string ExpandFilePath(const std::string& path, void*) {
    return path;  // no shell expansion of names found in a file
}

// Repeats the uri test instead of relying on FileExists having been called first. Each external
// buffer is held to the same size limit as the model file, and the size is compared before the
// vector grows to it.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    auto& ctx = *static_cast<FsContext*>(user);
    const std::string uri = RelativeTo(ctx.folder, path);
    if (!SafeUri(uri)) {
        if (ctx.refused.empty()) ctx.refused = uri;
        if (err) *err += "uri " + Quoted(uri) + " leaves the model's folder\n";
        return false;
    }
    const std::filesystem::path full = std::filesystem::path(ctx.folder) / uri;
    std::error_code ec;
    const auto size = std::filesystem::file_size(full, ec);
    // ec comes first because the size means nothing when the query failed.
    if (ec || size > ctx.maxBytes) {
        if (err) *err += Quoted(uri) + " is missing or too large\n";
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    out->resize(size);
    if (!in.read(reinterpret_cast<char*>(out->data()), std::streamsize(size))) {
        if (err) *err += Quoted(uri) + " could not be read\n";
        return false;
    }
    return true;
}

// Loading only reads, so the write callback that completes the set reports failure and touches
// nothing.
bool WriteWholeFile(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

/// Pictures are not decoded (see Model.h): keeps the image decoders away from outside data.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    // True tells the parser that the picture was handled. False would fail the whole load over
    // data that is not used.
    return true;
}

// ---- checked reads -------------------------------------------------------------------------------

template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    // Negative indices are refused too, which covers tinygltf's -1 for an index the file left out:
    // an accessor that names no buffer view ends here. The sign is tested before the cast, since
    // -1 as a size_t would be a huge number. The result refers into the list, so it lasts only as
    // long as the list is not resized.
    if (index < 0 || size_t(index) >= list.size())
        Refuse(std::string(what) + " " + std::to_string(index) + " does not exist (there are " +
               std::to_string(list.size()) + ")");
    return list[size_t(index)];
}

// The size of one component, and 0 for a type that is not handled. Accessor compares the type with
// its caller's list before asking, so a 0 must not get through: it would make an element 0 bytes
// long and empty the range checks of meaning.
size_t ComponentBytes(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

// Matrix types give 0. As with ComponentBytes, Accessor has already narrowed the type to those its
// caller accepts.
int ComponentCount(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        default:
            return 0;
    }
}

/// An accessor whose every element lies inside its buffer view and buffer.
struct View {
    // Borrowed from a tinygltf buffer, so a View is good only while the parsed model lives.
    // ReadPrimitive copies the values out before it returns.
    const uint8_t* data = nullptr;
    size_t count = 0;
    size_t stride = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;

    // Converts one component to float. Neither index is checked here: the caller keeps element
    // below count and component below components. Values are copied with memcpy because nothing
    // guarantees that an offset in the file is aligned for its type.
    float Read(size_t element, int component) const {
        const uint8_t* p = data + element * stride + size_t(component) * ComponentBytes(componentType);
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, p, 4);
                // NaN and infinity become 0, so a single bad number cannot spread through the
                // bounds or the recalculated normals.
                return std::isfinite(f) ? f : 0.0f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                // Normalized integers map their full range to 0..1: 255 gives 1.0 and 51 gives
                // 0.2. Without the flag, 51 stays 51.
                return normalized ? float(*p) / 255.0f : float(*p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                return normalized ? float(v) / 65535.0f : float(v);
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                int8_t v;
                std::memcpy(&v, p, 1);
                // Signed bytes reach one step further down than up: -128 / 127 is about -1.008, so
                // the result is held at -1. Shorts below get the same treatment.
                return normalized ? std::max(float(v) / 127.0f, -1.0f) : float(v);
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t v;
                std::memcpy(&v, p, 2);
                return normalized ? std::max(float(v) / 32767.0f, -1.0f) : float(v);
            }
            default:
                return 0;
        }
    }
    // Reads whole numbers without passing through float, which cannot hold every integer above
    // 2^24. The default case reads four bytes and stands for UNSIGNED_INT, the one other type the
    // index accessor is allowed to have.
    uint32_t Index(size_t element) const {
        const uint8_t* p = data + element * stride;
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return *p;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                return v;
            }
            default: {
                uint32_t v;
                std::memcpy(&v, p, 4);
                return v;
            }
        }
    }
};

// Turns one parsed glTF model into a Model. Read runs once per Reader, as _placed and the vertex
// total carry over from node to node. Materials are converted first, then the node tree is walked
// from its roots, and each mesh is converted when a node first needs it. Any problem leaves
// through Refuse, so a half-built Model is never returned.
class Reader {
public:
    Reader(const tinygltf::Model& gltf, const ModelLimits& limits) : _gltf(gltf), _limits(limits) {}

    std::shared_ptr<Model> Read(const std::string& name) {
        auto model = std::make_shared<Model>();
        model->name = name;
        if (_gltf.nodes.size() > _limits.maxNodes)
            Refuse(std::to_string(_gltf.nodes.size()) + " nodes, more than " +
                   std::to_string(_limits.maxNodes));
        for (const tinygltf::Material& m : _gltf.materials) _materials.push_back(ReadMaterial(m));
        // Sized once and never resized after, because MeshParts hands out references to its
        // elements.
        _meshes.resize(_gltf.meshes.size());
        _placed.assign(_gltf.nodes.size(), false);
        for (int root : Roots()) AddNode(*model, root, -1);
        return model;
    }

private:
    std::vector<int> Roots() const {
        if (!_gltf.scenes.empty()) {
            // A file may hold scenes without naming a default, which tinygltf shows as a negative
            // index; the first scene is then taken. The indices in the scene's node list are
            // checked later, by AddNode.
            const int chosen = _gltf.defaultScene >= 0 ? _gltf.defaultScene : 0;
            return At(_gltf.scenes, chosen, "scene").nodes;
        }
        // No scene: every node nobody names as a child.
        std::vector<bool> child(_gltf.nodes.size(), false);
        // With node 0 naming children 1 and 2, and node 3 named by nobody, the roots are 0 and 3.
        // A child index is checked before it is used to mark the list.
        for (const tinygltf::Node& n : _gltf.nodes)
            for (int c : n.children) {
                At(_gltf.nodes, c, "node");
                child[size_t(c)] = true;
            }
        std::vector<int> roots;
        for (size_t i = 0; i < child.size(); ++i)
            if (!child[i]) roots.push_back(int(i));
        return roots;
    }

    // Adds a node and then everything below it, depth first. The parent argument is an index into
    // model.nodes, whereas index counts in the glTF file, and the two orders differ: a root
    // numbered 5 with child 2 becomes entry 0, and the child entry 1 with parent 0.
    void AddNode(Model& model, int index, int parent) {
        const tinygltf::Node& n = At(_gltf.nodes, index, "node");
        if (_placed[size_t(index)])
            Refuse("node " + std::to_string(index) + " is reached twice (a cycle or a shared child)");
        // Marked before the children are visited, so a cycle is caught when it comes back round.
        // It also bounds the recursion: no node is entered twice, and Read has limited how many
        // there are.
        _placed[size_t(index)] = true;
        ModelNode node;
        // Unnamed nodes get a name from their place in the file, such as "node7", so they can
        // still be told apart.
        node.name = n.name.empty() ? "node" + std::to_string(index) : n.name;
        node.parent = parent;
        ReadPlacement(n, node);
        node.castShadows = ReadCastShadows(n);
        if (n.mesh >= 0) node.parts = MeshParts(n.mesh);
        // Has to follow the line that fills node.parts, since a far mesh is refused on a node that
        // shows no mesh of its own.
        ReadFarMesh(n, node);
        // Pushed before its children, which keeps parents ahead of them in the list. From here on
        // the node is known by its index, because later pushes can move the vector's storage.
        model.nodes.push_back(std::move(node));
        const int me = int(model.nodes.size()) - 1;
        for (int c : n.children) AddNode(model, c, me);
    }

    static bool ReadCastShadows(const tinygltf::Node& n) {
        if (!n.extras.IsObject() || !n.extras.Has("castShadows")) return true;
        const tinygltf::Value& v = n.extras.Get("castShadows");
        // Only a real JSON boolean counts. 0 or "false" is refused rather than converted, so a
        // slip in the file is reported instead of quietly casting shadows.
        if (!v.IsBool()) Refuse("node " + Quoted(n.name) + " has a castShadows that is not true or false");
        return v.Get<bool>();
    }

    void ReadFarMesh(const tinygltf::Node& n, ModelNode& node) {
        if (!n.extras.IsObject() || !n.extras.Has("far")) return;
        const tinygltf::Value& far = n.extras.Get("far");
        const std::string what = "node " + Quoted(n.name) + " has a far mesh ";
        // Get on a missing key yields a null value, which fails the type tests, so an absent
        // "mesh" or "from" is refused along with one of the wrong kind.
        if (!far.IsObject() || !far.Get("mesh").IsInt() || !far.Get("from").IsNumber())
            Refuse(what + "without a mesh index and a distance (\"far\": {\"mesh\": 1, \"from\": 40})");
        const double from = far.Get("from").GetNumberAsDouble();
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // as well.
        if (!(from > 0 && from < 1e6)) Refuse(what + "from a distance that is not above 0");
        if (node.parts.empty()) Refuse(what + "but no mesh of its own");
        // Takes the same route as an ordinary mesh: the index is checked, the result is shared
        // with any node that shows that mesh, and its vertices count towards the total.
        const std::vector<ModelPart>& parts = MeshParts(far.Get("mesh").GetNumberAsInt());
        // ModelNode has room for one far mesh, so a mesh split into several primitives would lose
        // parts. Only the geometry is taken; the primitive's material is not used.
        if (parts.size() != 1) Refuse(what + "that is not one primitive");
        node.farMesh = parts[0].mesh;
        node.farFrom = float(from);
    }

    // Accepts either of glTF's two forms, a 4x4 matrix or separate translation, rotation and
    // scale. Parts that are absent keep their defaults: no offset, no turn, scale 1.
    static void ReadPlacement(const tinygltf::Node& n, ModelNode& out) {
        Vector3 t(0), s(1);
        Quaternion r(1, 0, 0, 0);
        if (n.matrix.size() == 16) {
            Matrix4 m;
            // Both glTF and glm store matrices column by column, so the 16 numbers are copied in
            // order without a transpose.
            for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = float(n.matrix[size_t(i)]);
            Vector3 skew;
            Vector4 perspective;
            if (!glm::decompose(m, s, r, t, skew, perspective))
                Refuse("node " + Quoted(n.name) + " has a matrix that is not a placement");
        } else {
            if (n.translation.size() == 3)
                t = {float(n.translation[0]), float(n.translation[1]), float(n.translation[2])};
            // glTF writes a quaternion as x, y, z, w while this constructor takes w first, hence
            // index 3 in front.
            if (n.rotation.size() == 4)
                r = Quaternion(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]),
                               float(n.rotation[2]));
            if (n.scale.size() == 3) s = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
        }
        auto finite = [](const Vector3& v) {
            return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        };
        // Tested after the narrowing to float, so a double too large for a float, such as 1e300,
        // is caught here as an infinity.
        if (!finite(t) || !finite(s) || !std::isfinite(r.w) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
            !std::isfinite(r.z))
            Refuse("node " + Quoted(n.name) + " has a placement that is not a number");
        // Mirroring x turns (2, 1, 3) into (-2, 1, 3). A rotation keeps its x part and flips y and
        // z: a quarter turn about Y, (0.707, 0, 0.707, 0) with w first, becomes (0.707, 0, -0.707,
        // 0). Scale has no direction and stays. This must match the negated x of positions and
        // normals in ReadPrimitive, or children would sit on the wrong side of their parents.
        out.position = {-t.x, t.y, t.z};
        out.rotation = glm::normalize(Quaternion(r.w, r.x, -r.y, -r.z));
        out.scale = s;
    }

    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& m) {
        auto material = Material::Create("Standard");
        material->name = m.name;
        const auto& f = m.pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4)
            material->SetColor(Color{float(std::clamp(f[0], 0.0, 1.0)), float(std::clamp(f[1], 0.0, 1.0)),
                                     float(std::clamp(f[2], 0.0, 1.0)), float(std::clamp(f[3], 0.0, 1.0))});
        else
            material->SetColor(Color::White());
        // Puts blended materials in a queue of their own, away from the 2000 that opaque geometry
        // gets. Other alpha modes keep -1 and so the default queue.
        if (m.alphaMode == "BLEND") material->renderQueue = 3000;
        return material;
    }

    // Converts a mesh on first use and gives the stored parts afterwards, so two nodes with the
    // same wheel share one Mesh and its material. An empty entry means "not read yet"; a mesh
    // without primitives is also empty and returns at once, with nothing to convert.
    const std::vector<ModelPart>& MeshParts(int index) {
        const tinygltf::Mesh& gm = At(_gltf.meshes, index, "mesh");
        std::vector<ModelPart>& parts = _meshes[size_t(index)];
        if (!parts.empty() || gm.primitives.empty()) return parts;
        for (const tinygltf::Primitive& p : gm.primitives) {
            ModelPart part;
            part.mesh = ReadPrimitive(p, gm.name);
            part.material = p.material >= 0 ? At(_materials, p.material, "material") : DefaultMaterial();
            parts.push_back(std::move(part));
        }
        return parts;
    }

    // Made on first need and then shared by every primitive in the file that names no material.
    std::shared_ptr<Material> DefaultMaterial() {
        if (!_default) {
            _default = Material::Create("Standard");
            _default->name = "default";
        }
        return _default;
    }

    // The gate between the file's numbers and the View reads, which do no checking of their own.
    // The caller lists the types and component types it can handle and the largest count it takes;
    // anything else is refused. Later arithmetic relies on the order of the checks: the types fix
    // a nonzero element size, and the count is known to be at least 1.
    View Accessor(int index, const char* what, std::initializer_list<int> types,
                  std::initializer_list<int> componentTypes, size_t maxCount) const {
        const tinygltf::Accessor& a = At(_gltf.accessors, index, "accessor");
        const std::string name = std::string(what) + " accessor " + std::to_string(index);
        if (a.sparse.isSparse) Refuse(name + " is sparse, which is not read");
        if (std::find(types.begin(), types.end(), a.type) == types.end())
            Refuse(name + " has the wrong type");
        if (std::find(componentTypes.begin(), componentTypes.end(), a.componentType) == componentTypes.end())
            Refuse(name + " has the wrong component type");
        // A count of 0 has to stop here, because the span below subtracts 1 from it and would wrap
        // round.
        if (a.count == 0 || a.count > maxCount)
            Refuse(name + " counts " + std::to_string(a.count) + " elements (1 to " +
                   std::to_string(maxCount) + " are read)");
        const tinygltf::BufferView& v = At(_gltf.bufferViews, a.bufferView, "buffer view");
        const tinygltf::Buffer& b = At(_gltf.buffers, v.buffer, "buffer");
        View out;
        out.componentType = a.componentType;
        out.components = ComponentCount(a.type);
        out.normalized = a.normalized;
        out.count = a.count;
        const size_t element = ComponentBytes(a.componentType) * size_t(out.components);
        // A stride of 0 means tightly packed, so each element starts where the last one ended: 12
        // bytes apart for three floats.
        out.stride = v.byteStride > 0 ? size_t(v.byteStride) : element;
        // A stride below the element size would make elements overlap; 252 is the largest that
        // glTF allows. The upper bound also keeps count times stride small.
        if (out.stride < element || out.stride > 252)
            Refuse(name + " has a byte stride of " + std::to_string(out.stride));
        // Every element inside the view, the view inside the buffer; in sizes that cannot wrap.
        const size_t span = (a.count - 1) * out.stride + element;
        // Three VEC3 floats with a stride of 16 span 2 * 16 + 12 = 44 bytes, as the last element
        // needs no padding after it. In a 48-byte view an offset of 4 fits (44 <= 44) and 8 does
        // not (44 > 40). Testing the offset first keeps the subtraction from going below zero.
        if (a.byteOffset > v.byteLength || span > v.byteLength - a.byteOffset)
            Refuse(name + " reaches past the end of buffer view " + std::to_string(a.bufferView));
        // The view's own claim is held against the bytes really loaded, not against a length
        // stated in the file.
        if (v.byteOffset > b.data.size() || v.byteLength > b.data.size() - v.byteOffset)
            Refuse("buffer view " + std::to_string(a.bufferView) + " reaches past the end of buffer " +
                   std::to_string(v.buffer) + " (" + std::to_string(b.data.size()) + " bytes)");
        out.data = b.data.data() + v.byteOffset + a.byteOffset;
        return out;
    }

    // Builds one Mesh from one primitive. Vertices are set first, because the optional channels
    // must match their count and the triangle indices must stay below it.
    std::shared_ptr<Mesh> ReadPrimitive(const tinygltf::Primitive& p, const std::string& meshName) {
        // -1 is tinygltf's value for a mode that was not set, and glTF's default is triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
            Refuse("mesh \"" + meshName + "\" draws mode " + std::to_string(p.mode) +
                   "; only triangles are read");
        const auto position = p.attributes.find("POSITION");
        if (position == p.attributes.end()) Refuse("mesh \"" + meshName + "\" has no POSITION");
        const View pos = Accessor(position->second, "POSITION", {TINYGLTF_TYPE_VEC3},
                                  {TINYGLTF_COMPONENT_TYPE_FLOAT}, _limits.maxVerticesPerPrimitive);
        // A running total over the whole file, compared before this primitive's vertices are
        // allocated. A mesh shown by many nodes counts once, since MeshParts converts it once.
        _totalVertices += pos.count;
        if (_totalVertices > _limits.maxTotalVertices)
            Refuse("more than " + std::to_string(_limits.maxTotalVertices) + " vertices in all");
        auto mesh = std::make_shared<Mesh>(meshName);
        std::vector<Vector3> vertices(pos.count);
        for (size_t i = 0; i < pos.count; ++i)
            vertices[i] = {-pos.Read(i, 0), pos.Read(i, 1), pos.Read(i, 2)};
        mesh->SetVertices(vertices);

        // A channel with fewer elements than there are vertices would leave some without a value,
        // so the counts have to be equal.
        const auto sameCount = [&](const View& v, const char* what) {
            if (v.count != pos.count)
                Refuse(std::string(what) + " of mesh \"" + meshName + "\" counts " + std::to_string(v.count) +
                       " elements for " + std::to_string(pos.count) + " vertices");
        };
        if (auto it = p.attributes.find("NORMAL"); it != p.attributes.end()) {
            const View v = Accessor(it->second, "NORMAL", {TINYGLTF_TYPE_VEC3},
                                    {TINYGLTF_COMPONENT_TYPE_FLOAT}, _limits.maxVerticesPerPrimitive);
            sameCount(v, "NORMAL");
            std::vector<Vector3> normals(v.count);
            for (size_t i = 0; i < v.count; ++i) normals[i] = {-v.Read(i, 0), v.Read(i, 1), v.Read(i, 2)};
            mesh->SetNormals(normals);
        }
        if (auto it = p.attributes.find("TEXCOORD_0"); it != p.attributes.end()) {
            const View v = Accessor(it->second, "TEXCOORD_0", {TINYGLTF_TYPE_VEC2},
                                    {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT},
                                    _limits.maxVerticesPerPrimitive);
            sameCount(v, "TEXCOORD_0");
            std::vector<Vector2> uv(v.count);
            // glTF's v runs down the picture, the engine's up.
            for (size_t i = 0; i < v.count; ++i) uv[i] = {v.Read(i, 0), 1.0f - v.Read(i, 1)};
            mesh->SetUVs(uv);
        }
        if (auto it = p.attributes.find("COLOR_0"); it != p.attributes.end()) {
            const View v = Accessor(it->second, "COLOR_0", {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4},
                                    {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT},
                                    _limits.maxVerticesPerPrimitive);
            sameCount(v, "COLOR_0");
            // Unnormalized integers would be read as 0 to 255 or more and then clamped, turning
            // every channel of 1 or above into full brightness.
            if (v.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT && !v.normalized)
                Refuse("COLOR_0 of mesh \"" + meshName + "\" holds integers that are not normalized");
            std::vector<Color> colors(v.count);
            // Three-component colours have no alpha to read and are taken as opaque.
            for (size_t i = 0; i < v.count; ++i)
                colors[i] = {std::clamp(v.Read(i, 0), 0.0f, 1.0f), std::clamp(v.Read(i, 1), 0.0f, 1.0f),
                             std::clamp(v.Read(i, 2), 0.0f, 1.0f),
                             v.components == 4 ? std::clamp(v.Read(i, 3), 0.0f, 1.0f) : 1.0f};
            mesh->SetColors(colors);
        }
        std::vector<uint32_t> indices;
        if (p.indices >= 0) {
            const View v =
                Accessor(p.indices, "index", {TINYGLTF_TYPE_SCALAR},
                         {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
                         _limits.maxIndicesPerPrimitive);
            indices.resize(v.count);
            for (size_t i = 0; i < v.count; ++i) {
                indices[i] = v.Index(i);
                // Checked here so that the reason can name the mesh and the vertex. With 8
                // vertices the last valid index is 7.
                if (indices[i] >= pos.count)
                    Refuse("mesh \"" + meshName + "\" names vertex " + std::to_string(indices[i]) + " of " +
                           std::to_string(pos.count));
            }
        } else {
            // Without an index list, glTF takes the vertices in order, three to a triangle: 0, 1,
            // 2 and then 3, 4, 5.
            indices.resize(pos.count);
            for (size_t i = 0; i < pos.count; ++i) indices[i] = uint32_t(i);
        }
        // Covers both branches above: 7 indices, or 7 vertices without any, would leave a triangle
        // unfinished. SetTriangles would only log and return false, and the model would load with
        // that mesh missing its faces.
        if (indices.size() % 3 != 0)
            Refuse("mesh \"" + meshName + "\" has " + std::to_string(indices.size()) +
                   " indices, not whole triangles");
        mesh->SetTriangles(indices);
        // Runs after SetTriangles because the normals are summed from the faces.
        if (mesh->normals().empty()) mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        return mesh;
    }

    // Both references are borrowed from the caller, so a Reader must not outlive the parsed model
    // or the limits.
    const tinygltf::Model& _gltf;
    const ModelLimits& _limits;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<std::vector<ModelPart>> _meshes;  // by glTF mesh, shared by the nodes that show it
    std::vector<bool> _placed;
    std::shared_ptr<Material> _default;
    size_t _totalVertices = 0;
};

// Goes by the first four bytes, not by the file's extension. LoadModelBytes and JsonText both ask
// this, so checks and parser agree on the format.
bool IsBinary(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
}

// Reads four bytes in the machine's own order, which suits a .glb on little-endian machines. The
// caller must know that at + 4 lies inside the bytes.
uint32_t Word(std::span<const uint8_t> bytes, size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

/// The container's own lengths, checked before the parser trusts them: header, JSON chunk and an
/// optional binary chunk, each inside the file.
std::string GlbLayoutProblem(std::span<const uint8_t> bytes) {
    // 20 bytes are the 12-byte file header plus the length and type of the first chunk, so every
    // Word read up to offset 16 is in range after this.
    if (bytes.size() < 20) return "a .glb shorter than its header";
    if (Word(bytes, 4) != 2) return "a .glb of version " + std::to_string(Word(bytes, 4)) + ", not 2";
    if (Word(bytes, 8) != bytes.size())
        return "the .glb header says " + std::to_string(Word(bytes, 8)) + " bytes, the file has " +
               std::to_string(bytes.size());
    // Held in 64 bits, so adding 20 to a length close to the 32-bit maximum cannot wrap round to a
    // small number and pass.
    const uint64_t jsonLength = Word(bytes, 12);
    if (Word(bytes, 16) != 0x4E4F534Au) return "the first .glb chunk is not JSON";
    if (20 + jsonLength > bytes.size()) return "the JSON chunk reaches past the end of the file";
    // Chunks start on 4-byte boundaries, so the JSON length is rounded up: 21 becomes 24 and the
    // next chunk starts at 44. If fewer than 8 bytes remain, there is no room for a chunk header
    // and no binary chunk is looked for.
    const uint64_t next = 20 + ((jsonLength + 3) & ~uint64_t(3));
    if (next + 8 <= bytes.size()) {
        const uint64_t binLength = Word(bytes, size_t(next));
        if (next + 8 + binLength > bytes.size()) return "the binary chunk reaches past the end of the file";
    }
    return {};
}

// The JSON of a .gltf file or of a .glb's first chunk (its layout already checked).
std::string_view JsonText(std::span<const uint8_t> bytes) {
    // The view points into bytes and copies nothing. For a .glb the length at offset 12 is used as
    // it stands, so GlbLayoutProblem has to have passed first.
    const auto* chars = reinterpret_cast<const char*>(bytes.data());
    if (!IsBinary(bytes)) return {chars, bytes.size()};
    return {chars + 20, Word(bytes, 12)};
}

}  // namespace

// Checks run from cheap to costly, each protecting the next: total size, the .glb layout, JSON
// nesting, the parser, then Reader. The nesting test needs the layout test before it, and has to
// come before the parser, which recurses once per level. All failures go through fail, so error
// may be null.
std::shared_ptr<const Model> LoadModelBytes(std::span<const uint8_t> bytes, const std::string& label,
                                            const std::string& folder, std::string* error,
                                            const ModelLimits& limits) {
    auto fail = [&](const std::string& reason) -> std::shared_ptr<const Model> {
        if (error) *error = "model \"" + label + "\" refused: " + reason;
        return nullptr;
    };
    if (bytes.size() > limits.maxFileBytes)
        return fail(std::to_string(bytes.size()) + " bytes, more than " +
                    std::to_string(limits.maxFileBytes));
    if (bytes.empty()) return fail("the file is empty");
    if (IsBinary(bytes))
        if (std::string problem = GlbLayoutProblem(bytes); !problem.empty()) return fail(problem);
    if (NestsDeeperThan(JsonText(bytes), limits.maxJsonNesting))
        return fail("its JSON nests deeper than " + std::to_string(limits.maxJsonNesting) +
                    " arrays and objects");
    tinygltf::TinyGLTF parser;
    FsContext fs{folder, limits.maxFileBytes, {}};
    parser.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &fs});
    parser.SetImageLoader(&SkipImage, nullptr);
    tinygltf::Model gltf;
    std::string err, warn;
    bool ok = false;
    // Exceptions from the parser are turned into an ordinary refusal here, so bad input gives the
    // caller a nullptr and not a throw.
    try {
        ok = IsBinary(bytes)
                 ? parser.LoadBinaryFromMemory(&gltf, &err, &warn, bytes.data(), unsigned(bytes.size()),
                                               folder)
                 : parser.LoadASCIIFromString(&gltf, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                              unsigned(bytes.size()), folder);
    } catch (const std::exception& e) {
        return fail(std::string("malformed: ") + e.what());
    }
    // Looked at before ok, so a turned-away uri is named as the reason whatever the parser itself
    // made of it.
    if (!fs.refused.empty()) return fail("uri " + Quoted(fs.refused) + " leaves the model's folder");
    if (!ok) {
        while (!err.empty() && err.back() == '\n') err.pop_back();
        // The library's lines, which may quote the file, as one escaped line.
        for (size_t at = err.find('\n'); at != std::string::npos; at = err.find('\n', at))
            err.replace(at, 1, "; ");
        return fail(err.empty() ? "not a glTF 2.0 file" : Escaped(err));
    }
    try {
        Reader reader(gltf, limits);
        // The model is named after the label without folder or extension: "models/tractor.glb"
        // gives "tractor".
        return reader.Read(std::filesystem::path(label).stem().string());
    } catch (const Refused& r) {
        return fail(r.reason);
    }
}

// Asks for the size first, so an oversized file is turned down before any memory is set aside for
// it. An empty file passes through and gets its message from LoadModelBytes.
std::shared_ptr<const Model> LoadModelFile(const std::string& path, std::string* error,
                                           const ModelLimits& limits) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        if (error) *error = "model \"" + path + "\" refused: the file can't be opened";
        return nullptr;
    }
    if (size > limits.maxFileBytes) {
        if (error)
            *error = "model \"" + path + "\" refused: " + std::to_string(size) + " bytes, more than " +
                     std::to_string(limits.maxFileBytes);
        return nullptr;
    }
    std::vector<uint8_t> bytes(size);
    std::ifstream in(path, std::ios::binary);
    // A file that could not be opened, or has become shorter since its size was taken, fails this
    // read.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        if (error) *error = "model \"" + path + "\" refused: the file can't be read";
        return nullptr;
    }
    // The model's own folder is passed on as the only place its external buffers may come from.
    return LoadModelBytes(bytes, path, std::filesystem::path(path).parent_path().string(), error, limits);
}

const ModelPart& PlaceholderPart() {
    static const ModelPart part = [] {
        auto material = Material::Create("Standard");
        material->name = "placeholder part";
        material->SetColor(Color{0.15f, 0.15f, 0.15f, 1.0f});
        // Thin along x and equal in height and depth, like a wheel on an axle that runs along x.
        return ModelPart{primitives::Box({0.4f, 0.9f, 0.9f}), material};
    }();
    return part;
}

std::shared_ptr<const Model> PlaceholderModel() {
    static const std::shared_ptr<const Model> placeholder = [] {
        auto model = std::make_shared<Model>();
        model->name = "placeholder";
        ModelNode node;
        node.name = "Placeholder";
        // The box is centred on its origin, so raising the node by half its height of 1 puts the
        // bottom at y = 0, on the ground.
        node.position = {0, 0.5f, 0};
        auto material = Material::Create("Standard");
        material->name = "placeholder";
        material->SetColor(Color{1.0f, 0.0f, 0.8f, 1.0f});
        node.parts.push_back({primitives::Box({1, 1, 1}), material});
        model->nodes.push_back(std::move(node));
        return model;
    }();
    return placeholder;
}

}  // namespace farm
