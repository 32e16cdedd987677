// The wobble of a decoration (four one-axis tweens started 0.2 s apart) and
// the frame-by-frame sprite flip that wraps to its first picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "motion/JellyObjectAnim.h"
#include "motion/MotionTestWorld.h"
#include "motion/SpriteAnimator.h"

namespace {

// Samples two looping animations at chosen moments and compares them with tables of expected
// values. The wobble test steps to each moment and checks both axes against bounds, while the
// sprite test compares the name of the picture shown. Both carry their elapsed time from row to
// row, so one run of the loop passes through the whole table. The other tests hide the object and
// check that the animation stops.
class JellyObjectAnimTest : public testsupport::MotionTestWorld {};

// Where each axis stands at a moment of the loop (inclusive bounds).
struct JellyMoment {
    const char* name;
    // Seconds since the component was added. Rows must be in rising order, because the loop only
    // steps forward.
    float at;
    float xMin, xMax, yMin, yMax;
};

TEST_F(JellyObjectAnimTest, EachAxisStretchesAndComesBackInTurnAndTheLoopStartsAgain) {
    engine::SceneObject* sign = Make("Sign");
    sign->AddComponent<JellyObjectAnim>();
    const float k = JellyObjectAnim::kStretch;
    // Equal bounds mean that the axis must be at rest: in the first row x has to be 1 while y lies
    // between 1.001 and k.
    const std::vector<JellyMoment> moments = {
        {"first tween: y stretching, x untouched", 0.1f, 1.0f, 1.0f, 1.001f, k},
        {"second tween took y over on its way back", 0.4f, 1.0f, 1.0f, 1.0f, 1.025f},
        {"y back at 1, third tween stretching x", 0.7f, 1.015f, k, 1.0f, 1.0f},
        {"x back at 1, y stretching again in the next loop", 1.1f, 1.0f, 1.0f, 1.001f, k},
    };
    float elapsed = 0.0f;
    float widest = 1.0f;
    for (const JellyMoment& m : moments) {
        SCOPED_TRACE(m.name);
        // Sums of 0.01f drift a little, and the slack of 1e-4 keeps a sum just short of the moment
        // from costing an extra frame.
        while (elapsed < m.at - 1e-4f) {
            world->Step(0.01f);
            elapsed += 0.01f;
            // Both axes are taken at every frame, so a stretch beyond k between two sampled
            // moments is caught as well.
            widest = std::max({widest, sign->localScale.x, sign->localScale.y});
        }
        EXPECT_GE(sign->localScale.x, m.xMin - 1e-4f);
        EXPECT_LE(sign->localScale.x, m.xMax + 1e-4f);
        EXPECT_GE(sign->localScale.y, m.yMin - 1e-4f);
        EXPECT_LE(sign->localScale.y, m.yMax + 1e-4f);
    }
    EXPECT_LE(widest, k + 1e-4f);
}

TEST_F(JellyObjectAnimTest, HidingStopsTheWobbleAtScaleOne) {
    engine::SceneObject* sign = Make("Sign");
    sign->AddComponent<JellyObjectAnim>();
    Seconds(0.1f);
    ASSERT_GT(sign->localScale.y, 1.0f);
    sign->SetActive(false);
    EXPECT_FLOAT_EQ(sign->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(sign->localScale.y, 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(sign->localScale.y, 1.0f);
    sign->SetActive(true);
    Seconds(0.1f);
    EXPECT_GT(sign->localScale.y, 1.0f);  // shown again, it wobbles again
}

class SpriteAnimatorTest : public testsupport::MotionTestWorld {};

TEST_F(SpriteAnimatorTest, ShowsTheNextPictureEveryDelayAndWrapsToTheFirst) {
    engine::SceneObject* flag = Make("Flag");
    auto* image = flag->AddComponent<engine::Image>();
    image->sprite = "frame_a";
    auto* animator = flag->AddComponent<SpriteAnimator>();
    animator->spriteList = {"frame_a", "frame_b", "frame_c"};
    struct Moment {
        const char* name;
        float at;
        const char* shown;
    };
    // The moments are 0.2 s apart with one change between neighbours. The fourth lies after three
    // changes, which in a list of three leads back to frame_a.
    const std::vector<Moment> moments = {
        {"before the first delay", 0.15f, "frame_a"},
        {"after one delay", 0.25f, "frame_b"},
        {"after two delays", 0.45f, "frame_c"},
        {"after three delays: wrapped", 0.65f, "frame_a"},
        {"after four delays", 0.85f, "frame_b"},
    };
    float elapsed = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        for (; elapsed < m.at - 1e-4f; elapsed += 0.01f) world->Step(0.01f);
        EXPECT_EQ(image->sprite, m.shown);
    }
}

TEST_F(SpriteAnimatorTest, StopsWhenHiddenAndDrivesTheImageItIsGiven) {
    engine::SceneObject* holder = Make("Holder");
    engine::SceneObject* picture = Make("Picture", holder);
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = "one";
    auto* animator = holder->AddComponent<SpriteAnimator>();
    // The holder has no image of its own, so the animator is handed the one on its child.
    animator->animImage = engine::Ref<engine::Image>(image);
    animator->spriteList = {"one", "two"};
    animator->delaySpriteChange = 0.5f;
    Seconds(0.55f);
    EXPECT_EQ(image->sprite, "two");
    holder->SetActive(false);
    // 1.5 s would hold three changes of 0.5 s and end on "one"; an even number would come back to
    // "two" and prove nothing.
    Seconds(1.5f);
    EXPECT_EQ(image->sprite, "two");
}

}  // namespace
