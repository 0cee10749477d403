/*
 * Builds a Sprite from a texture name or from scene data. Read takes null, a plain name or a
 * record, and uses FromTexture for the plain name and to name a record that gives no name.
 */
#include "platform/ui/Sprite.h"

#include <nlohmann/json.hpp>

namespace farm {

Sprite Sprite::FromTexture(std::string texture) {
    Sprite s;
    const size_t slash = texture.find_last_of('/');
    std::string stem = slash == std::string::npos ? texture : texture.substr(slash + 1);
    // Cuts the last extension, so "ui/lvl_opened.png" is named "lvl_opened"; a dot in first place
    // is kept, or the name would be empty.
    if (const size_t dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
    s.name = std::move(stem);
    s.texture = std::move(texture);
    return s;
}

void FieldTraits<Sprite>::Read(const Json& j, Sprite& v, ReadContext& ctx) {
    // Resets the target, so null means no picture and fields left out of a record get their
    // defaults.
    v = {};
    if (j.is_null()) return;
    if (j.is_string()) {
        if (j.get<std::string>().empty())
            ctx.Fail("a sprite's texture name can't be empty (use null for none)");
        v = Sprite::FromTexture(j.get<std::string>());
        return;
    }
    if (!j.is_object()) ctx.Fail("a sprite is a texture name, a {\"texture\", \"rect\"} record or null");
    const Fields<Sprite>& fields = FieldsOf<Sprite>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo<Sprite>* f = fields.Find(it.key());
        ctx.PushField(it.key());
        if (!f) ctx.Fail("unknown field");
        f->read(it.value(), v, ctx);
        ctx.PopField();
    }
    // Checked after the loop, once all the record's fields have been read.
    if (v.texture.empty()) ctx.Fail("a sprite needs a \"texture\"");
    if (v.rect.width < 0 || v.rect.height < 0) ctx.Fail("a sprite's rect can't have a negative size");
    if (v.name.empty()) v.name = Sprite::FromTexture(v.texture).name;
}

}  // namespace farm
