/*
 * Tests the choice of a portrait's face, first as plain arithmetic and then in a window that is
 * shown and hidden. Pick() turns a face count, the last index and a draw from 0 up to 1 into the
 * next index. The fixture's portrait is a child of the window, so activating the window and
 * stepping a frame brings up a new face as the image's override sprite.
 */
#include "world/ChangeNPCImage.h"

#include <gtest/gtest.h>

#include <set>

#include "AddComponent.h"
#include "platform/render/RenderFixture.h"

namespace farm::test {
namespace {

struct PickCase {
    int count, last;
    float r;
    int picked;
};

TEST(ChangeNPCImage, PicksAmongTheFacesOtherThanTheLastOneEachAsLikely) {
    // With three faces and 1 shown last, faces 0 and 2 are left: a draw of 0.2 falls in the first
    // half and gives 0, 0.7 in the second and gives 2. A last index of -1 or 7 rules no face out,
    // and a single face has to repeat itself.
    for (const PickCase& c : {PickCase{1, -1, 0.9f, 0}, PickCase{1, 0, 0.5f, 0}, PickCase{3, -1, 0, 0},
                              PickCase{3, -1, 0.5f, 1}, PickCase{3, -1, 0.999f, 2}, PickCase{3, 0, 0, 1},
                              PickCase{3, 0, 0.999f, 2}, PickCase{3, 1, 0.2f, 0}, PickCase{3, 1, 0.7f, 2},
                              PickCase{3, 2, 0.7f, 1}, PickCase{2, 1, 0.3f, 0}, PickCase{4, 7, 0.999f, 3}})
        EXPECT_EQ(ChangeNPCImage::Pick(c.count, c.last, c.r), c.picked)
            << c.count << " faces, " << c.last << " shown last, draw " << c.r;
}

class Portrait : public RenderTest {
protected:
    Portrait() {
        window = SceneObject::Create("TaskPanel");
        // Hidden before the portrait is added, so the list of faces is filled by the time of the
        // first showing.
        window->SetActive(false);
        SceneObject* face = SceneObject::Create("Portrait", window->transform());
        image = &Add<Image>(face);
        portrait = &Add<ChangeNPCImage>(face);
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
            portrait->npcVariants.push_back(Sprite::FromTexture(name));
    }
    SceneObject* window = nullptr;
    Image* image = nullptr;
    ChangeNPCImage* portrait = nullptr;
};

TEST_F(Portrait, EveryShowingOfItsWindowShowsAnotherOfTheFaces) {
    std::set<std::string> seen;
    std::string last;
    for (int shown = 0; shown < 40; ++shown) {
        window->SetActive(true);
        engine.StepFrames(1);
        const std::string& face = image->overrideSprite().texture;
        EXPECT_NE(face, last) << "showing " << shown;
        EXPECT_EQ(face, portrait->npcVariants[size_t(portrait->shown())].texture);
        seen.insert(face);
        last = face;
        window->SetActive(false);
        engine.StepFrames(1);
    }
    // If the three other faces are equally likely, a given face is passed over with a chance of
    // 2/3 at each later showing; thirty-nine times in a row is about one in seven million.
    EXPECT_EQ(seen.size(), 4u) << "every face comes up in forty showings";
}

TEST_F(Portrait, WithoutFacesTheImageKeepsItsOwnPicture) {
    portrait->npcVariants.clear();
    image->sprite = Sprite::FromTexture("own.png");
    window->SetActive(true);
    engine.StepFrames(1);
    EXPECT_EQ(image->overrideSprite().texture, "own.png");
    EXPECT_TRUE(log.Contains("ChangeNPCImage on 'Portrait' has no faces in npcVariants"));
}

}  // namespace
}  // namespace farm::test
