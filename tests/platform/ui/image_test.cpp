/*
 * Checks how an image takes its sprite from scene data, either as a path or as a record with a
 * rectangle, and how an override set from code covers that sprite without replacing it.
 */
#include "platform/ui/Image.h"
#include "UiFixture.h"

namespace farm::test {
namespace {

TEST_F(UiTest, SpritesReadByNameOrRecordAndOverrideShowsOnTop) {
    Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Lock", "components": [{"type": "Image", "sprite": "ui/lock.png"}]},
      {"name": "Reel", "components": [{"type": "Image", "fillAmount": 2,
         "sprite": {"texture": "ui/atlas.png", "rect": {"x": 0, "y": 64, "width": 64, "height": 64}}}]}]}])");
    Image& lock = Get<Image>("Canvas/Lock");
    Image& reel = Get<Image>("Canvas/Reel");
    // The name is the path without folder and extension: "ui/lock.png" gives "lock".
    EXPECT_EQ(lock.sprite.name, "lock");
    EXPECT_EQ(reel.sprite.name, "atlas");
    EXPECT_EQ(reel.sprite.rect, (UiRect{0, 64, 64, 64}));
    // The scene sets fillAmount to 2; the clamped reading stops at 1.
    EXPECT_FLOAT_EQ(reel.fillAmountClamped(), 1);

    const Sprite opened = Sprite::FromTexture("ui/lvl_opened.png");
    lock.SetOverrideSprite(opened);
    EXPECT_EQ(lock.activeSprite(), opened);
    EXPECT_EQ(lock.sprite.name, "lock");
    lock.ClearOverrideSprite();
    // With the override cleared, overrideSprite falls back to the image's own sprite.
    EXPECT_EQ(lock.overrideSprite().name, "lock");

    SceneLoadResult bad = LoadSceneJson(
        Json::parse(
            R"({"objects": [{"name": "X", "components": [{"type": "Image", "sprite": {"rect": {}}}]}]})"),
        "bad.json", engine.templates());
    // Bad scene data comes back as a result with ok false and a message.
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("a sprite needs a \"texture\""), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace farm::test
