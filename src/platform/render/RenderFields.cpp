/*
 * Turns JSON values into meshes, materials, textures, sprites and layer distances. Each Read
 * clears its target first, then checks the value and reports trouble through the ReadContext,
 * which adds the path of keys being read. Named materials and textures go through RenderAssets and
 * are shared, while inline materials, meshes and sprites are built anew for each value read.
 * ReadMaterial serves both inline materials and material files, so a key added there works in
 * both.
 */
#include "platform/render/RenderFields.h"

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/SpriteAsset.h"

namespace farm {
namespace {

// Pushes the key for messages while a nested value is read.
template <class Fn>
void InField(ReadContext& ctx, const std::string& key, Fn&& read) {
    // Nested calls stack their keys, so an error in a texture is reported under "textures" and
    // then the property name.
    ctx.PushField(key);
    read();
    ctx.PopField();
}

// T selects the setter at compile time: float and Color have their own, and another type falls
// through to SetVector, which is how Vector4 gets there.
template <class T>
void ReadNamedValues(const Json& j, ReadContext& ctx, Material& m) {
    if (!j.is_object()) ctx.Fail("expected an object of property names to values, got " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it)
        InField(ctx, it.key(), [&] {
            T value{};
            FieldTraits<T>::Read(it.value(), value, ctx);
            if constexpr (std::is_same_v<T, float>)
                m.SetFloat(it.key(), value);
            else if constexpr (std::is_same_v<T, Color>)
                m.SetColor(it.key(), value);
            else
                m.SetVector(it.key(), value);
        });
}

void ReadMatrices(const Json& j, ReadContext& ctx, Material& m) {
    if (!j.is_object()) ctx.Fail("expected an object of property names to matrices, got " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it)
        InField(ctx, it.key(), [&] {
            Matrix4 matrix(1.0f);
            // Views the matrix as 16 floats in a row: numbers 0 to 3 fill matrix[0], 4 to 7 fill
            // matrix[1], and so on. Exactly 16 are asked for.
            ReadFloats(it.value(), std::span<float>(&matrix[0][0], 16), 16, ctx);
            m.SetMatrix(it.key(), matrix);
        });
}

void ReadTextures(const Json& j, ReadContext& ctx, Material& m) {
    if (!j.is_object()) ctx.Fail("expected an object of property names to texture files, got " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it)
        InField(ctx, it.key(), [&] {
            std::shared_ptr<Texture2D> texture;
            // A JSON null gives a null texture here, and that null is still passed to SetTexture
            // under the property name.
            FieldTraits<std::shared_ptr<Texture2D>>::Read(it.value(), texture, ctx);
            m.SetTexture(it.key(), texture);
        });
}

// Turns a missing engine into a read error, so callers can use the reference without a null check
// of their own.
RenderAssets& Assets(ReadContext& ctx) {
    RenderAssets* assets = RenderAssets::Current();
    if (!assets) ctx.Fail("render assets can only be loaded while an engine runs");
    return *assets;
}

// Both comparisons are false for NaN, so it is refused along with zero, negative numbers and
// infinity.
bool ValidSize(float v) {
    return v > 0 && v < 1e6f;
}

}  // namespace

// Works in two modes: a named primitive, or explicit arrays when the name is empty. Each branch
// finishes its checks before assigning `out`, so a false return leaves the caller's pointer as it
// was.
bool BuildMesh(const MeshDesc& d, std::shared_ptr<Mesh>& out, std::string& error) {
    const std::string& p = d.primitive;
    if (!p.empty() && !d.vertices.empty()) {
        error = "give either \"primitive\" or \"vertices\", not both";
        return false;
    }
    auto sizes = [&](std::initializer_list<float> values) {
        for (float v : values)
            if (!ValidSize(v)) {
                error = "sizes of a " + p + " must be positive";
                return false;
            }
        return true;
    };
    // Both ends of the range are allowed. The same upper limit applies to segments, rings and
    // plane cells, and only the minimum differs by shape.
    auto counts = [&](std::initializer_list<int> values, int minimum) {
        for (int v : values)
            if (v < minimum || v > primitives::kMaxSegments) {
                error = "segment counts of a " + p + " must be " + std::to_string(minimum) + " to " +
                        std::to_string(primitives::kMaxSegments);
                return false;
            }
        return true;
    };
    if (p == "box") {
        if (!sizes({d.size.x, d.size.y, d.size.z})) return false;
        out = primitives::Box(d.size);
    } else if (p == "cylinder") {
        // The || stops at the first failed check, so `error` describes that one and isn't
        // overwritten by the next. A cylinder needs at least 3 segments.
        if (!sizes({d.radius, d.height}) || !counts({d.segments}, 3)) return false;
        out = primitives::Cylinder(d.radius, d.height, d.segments);
    } else if (p == "sphere") {
        // Segments and rings are checked separately because their minimums differ, 3 and 2.
        if (!sizes({d.radius}) || !counts({d.segments}, 3) || !counts({d.rings}, 2)) return false;
        out = primitives::Sphere(d.radius, d.segments, d.rings);
    } else if (p == "plane") {
        if (!sizes({d.width, d.depth}) || !counts({d.cellsX, d.cellsZ}, 1)) return false;
        out = primitives::Plane(d.width, d.depth, d.cellsX, d.cellsZ);
    } else if (p == "quad") {
        if (!sizes({d.width, d.height})) return false;
        out = primitives::Quad(d.width, d.height);
    } else if (!p.empty()) {
        error = "unknown primitive \"" + p + "\" (box, cylinder, sphere, plane, quad)";
        return false;
    } else {
        const size_t n = d.vertices.size();
        if (n == 0) {
            error = "a mesh needs a \"primitive\" or \"vertices\"";
            return false;
        }
        // An empty array means "not given" and passes. With 4 vertices, uv may hold 0 or 4
        // entries, but 3 is an error.
        if ((!d.normals.empty() && d.normals.size() != n) || (!d.uv.empty() && d.uv.size() != n) ||
            (!d.colors.empty() && d.colors.size() != n)) {
            error = "normals, uv and colors must have one entry per vertex (" + std::to_string(n) + ")";
            return false;
        }
        // 6 indices make two triangles and pass; 7 fail. An empty list passes too, giving a mesh
        // with vertices and no triangles.
        if (d.triangles.size() % 3 != 0) {
            error = "triangles must hold a multiple of 3 indices, got " + std::to_string(d.triangles.size());
            return false;
        }
        std::vector<uint32_t> indices;
        indices.reserve(d.triangles.size());
        for (int i : d.triangles) {
            // With 4 vertices the valid indices are 0 to 3. The sign is tested before the cast, as
            // a negative int would turn into a huge unsigned number.
            if (i < 0 || static_cast<size_t>(i) >= n) {
                error = "triangle index " + std::to_string(i) + " is outside the " + std::to_string(n) +
                        " vertices";
                return false;
            }
            indices.push_back(static_cast<uint32_t>(i));
        }
        out = std::make_shared<Mesh>("Mesh");
        out->SetVertices(d.vertices);
        out->SetUVs(d.uv);
        out->SetColors(d.colors);
        out->SetTriangles(indices);
        // Must follow SetVertices and SetTriangles, since computed normals depend on both. Normals
        // from the data are used as given.
        if (d.normals.empty())
            out->RecalculateNormals();
        else
            out->SetNormals(d.normals);
    }
    return true;
}

void FieldTraits<std::shared_ptr<Mesh>>::Read(const Json& j, std::shared_ptr<Mesh>& v, ReadContext& ctx) {
    v.reset();
    if (j.is_null()) return;
    MeshDesc desc;
    FieldTraits<MeshDesc>::Read(j, desc, ctx);
    std::string error;
    if (!BuildMesh(desc, v, error)) ctx.Fail(error);
}

// Changes only what the keys mention, so properties left out keep the values the material came
// with. Keywords are only switched on here, never off.
void ReadMaterial(const Json& j, Material& m, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a material name or object, got " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        InField(ctx, key, [&] {
            if (key == "name") {
                FieldTraits<std::string>::Read(value, m.name, ctx);
            } else if (key == "shader") {
                std::string shader;
                FieldTraits<std::string>::Read(value, shader, ctx);
                m.shader = Shader::Find(shader);
            } else if (key == "color") {
                Color c;
                FieldTraits<Color>::Read(value, c, ctx);
                m.SetColor(c);
            } else if (key == "renderQueue") {
                FieldTraits<int>::Read(value, m.renderQueue, ctx);
            } else if (key == "floats") {
                ReadNamedValues<float>(value, ctx, m);
            } else if (key == "colors") {
                ReadNamedValues<Color>(value, ctx, m);
            } else if (key == "vectors") {
                ReadNamedValues<Vector4>(value, ctx, m);
            } else if (key == "matrices") {
                ReadMatrices(value, ctx, m);
            } else if (key == "textures") {
                ReadTextures(value, ctx, m);
            } else if (key == "keywords") {
                std::vector<std::string> keywords;
                FieldTraits<std::vector<std::string>>::Read(value, keywords, ctx);
                for (const std::string& k : keywords) m.EnableKeyword(k);
            } else {
                // Unknown keys are errors, so a misspelled "colour" is reported instead of being
                // silently ignored.
                ctx.Fail("unknown material key");
            }
        });
    }
}

void FieldTraits<std::shared_ptr<Material>>::Read(const Json& j, std::shared_ptr<Material>& v,
                                                  ReadContext& ctx) {
    v.reset();
    if (j.is_null()) return;
    if (j.is_string()) {
        std::string error;
        // A string yields the shared material, so a change made through one holder shows up for
        // the others that name it.
        v = Assets(ctx).FindMaterial(j.get<std::string>(), &error);
        if (!v) ctx.Fail(error);
        return;
    }
    // An object makes a new material for this field and doesn't add it to RenderAssets, even if it
    // has a "name". `v` is assigned only after the whole object has been read, so an error leaves
    // it null.
    auto material = std::make_shared<Material>();
    ReadMaterial(j, *material, ctx);
    v = std::move(material);
}

void FieldTraits<std::shared_ptr<Texture2D>>::Read(const Json& j, std::shared_ptr<Texture2D>& v,
                                                   ReadContext& ctx) {
    v.reset();
    if (j.is_null()) return;
    if (!j.is_string()) ctx.Fail("expected the path of a PNG file under the asset folder, got " + j.dump());
    std::string error;
    // The lookup also finds names given to AddTexture, so the string needn't be a file.
    v = Assets(ctx).LoadTexture(j.get<std::string>(), &error);
    if (!v) ctx.Fail(error);
}

void FieldTraits<std::shared_ptr<SpriteAsset>>::Read(const Json& j, std::shared_ptr<SpriteAsset>& v,
                                                     ReadContext& ctx) {
    v.reset();
    if (j.is_null()) return;
    std::shared_ptr<Texture2D> texture;
    if (j.is_string()) {
        FieldTraits<std::shared_ptr<Texture2D>>::Read(j, texture, ctx);
        // The short form leaves rect, pivot and scale to Create's own defaults and uses the path
        // as the sprite's name.
        v = SpriteAsset::Create(texture);
        v->name = j.get<std::string>();
        return;
    }
    if (!j.is_object()) ctx.Fail("expected a texture path or a sprite object, got " + j.dump());
    // These values hold for keys that are left out. The checks wait until after the loop, so the
    // keys may come in any order.
    Rect2D rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::string name;
    for (auto it = j.begin(); it != j.end(); ++it)
        InField(ctx, it.key(), [&] {
            if (it.key() == "texture")
                FieldTraits<std::shared_ptr<Texture2D>>::Read(it.value(), texture, ctx);
            else if (it.key() == "rect")
                FieldTraits<Rect2D>::Read(it.value(), rect, ctx);
            else if (it.key() == "pivot")
                FieldTraits<Vector2>::Read(it.value(), pivot, ctx);
            else if (it.key() == "pixelsPerUnit")
                FieldTraits<float>::Read(it.value(), pixelsPerUnit, ctx);
            else if (it.key() == "name")
                FieldTraits<std::string>::Read(it.value(), name, ctx);
            else
                ctx.Fail("unknown sprite key");
        });
    // Catches both a missing "texture" key and an explicit null, before the size check below uses
    // the texture.
    if (!texture) ctx.Fail("a sprite needs a \"texture\"");
    // The rect is in texture pixels and may touch the edge: on a 64 wide texture, x 32 with width
    // 32 passes and width 33 fails. A rect left out is all zero and passes.
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > float(texture->width()) ||
        rect.y + rect.height > float(texture->height()))
        ctx.Fail("sprite rect lies outside its " + std::to_string(texture->width()) + "x" +
                 std::to_string(texture->height()) + " texture");
    if (pixelsPerUnit <= 0) ctx.Fail("pixelsPerUnit must be positive");
    v = SpriteAsset::Create(texture, rect, pivot, pixelsPerUnit);
    v->name = name;
}

void FieldTraits<LayerDistances>::Read(const Json& j, LayerDistances& v, ReadContext& ctx) {
    // Cleared first because the array may be shorter than the layer count. [10, 0, 50] sets
    // entries 0 and 2 and leaves the rest at 0.
    v.values.fill(0);
    if (!j.is_array() || j.size() > v.values.size())
        ctx.Fail("expected up to " + std::to_string(v.values.size()) + " distances, got " + j.dump());
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || j[i].get<float>() < 0)
            ctx.Fail("distances must be numbers of 0 or more, got " + j.dump());
        v.values[i] = j[i].get<float>();
    }
}

}  // namespace farm
