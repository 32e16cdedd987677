// The pictures in a customer's order bubble: every layer of a dish is drawn
// at its native size in its slot, and a picture wider or taller than the
// slot shrinks, all its layers by one factor, until it fits with the margin
// on each side; a picture that fits keeps its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "kitchen/ServingItemsController.h"
#include "world/GameTestWorld.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// The order box's slot is 110 x 110 on the customer counter.
constexpr Vec2 kSlot{110.0f, 110.0f};
constexpr float kMargin = ServingItemsController::kOrderPictureMargin;

class OrderPictureTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        world = std::make_unique<engine::Engine>();
        canvas = world->CreateObject("Canvas");
        canvas->size = {1920.0f, 1080.0f};
        NewSlot();
    }
    // A fresh slot of the order box for each picture.
    void NewSlot() {
        slot = world->CreateObject("OrderSlot", canvas);
        slot->size = kSlot;
        slot->localPosition = {300.0f, -120.0f};
    }
    void TearDown() override { world.reset(); }

    SceneObject* Layer(const std::string& name, Vec2 size, bool active = true) {
        SceneObject* layer = world->CreateObject(name, slot);
        layer->size = size;
        layer->AddComponent<engine::Image>();
        layer->SetActive(active);
        return layer;
    }
    // The layers shown in the slot, bottom first.
    std::vector<SceneObject*> Shown() const {
        std::vector<SceneObject*> layers;
        for (size_t i = 0; i < slot->ChildCount(); ++i)
            if (slot->Child(i)->ActiveSelf()) layers.push_back(slot->Child(i));
        return layers;
    }
    // Every shown layer has one scale and one centre, the slot's.
    void ExpectAligned() const {
        const std::vector<SceneObject*> layers = Shown();
        ASSERT_FALSE(layers.empty());
        for (const SceneObject* layer : layers) {
            SCOPED_TRACE(layer->name);
            EXPECT_FLOAT_EQ(layer->localScale.x, layers.front()->localScale.x);
            EXPECT_FLOAT_EQ(layer->localScale.y, layer->localScale.x) << "the picture keeps its proportions";
            EXPECT_NEAR(layer->WorldPosition().x, slot->WorldPosition().x, 0.01f);
            EXPECT_NEAR(layer->WorldPosition().y, slot->WorldPosition().y, 0.01f);
        }
    }
    // The drawn size of the picture: its largest layer at its scale.
    Vec2 Drawn() const {
        Vec2 drawn;
        for (const SceneObject* layer : Shown()) {
            drawn.x = std::max(drawn.x, layer->size.x * layer->localScale.x);
            drawn.y = std::max(drawn.y, layer->size.y * layer->localScale.y);
        }
        return drawn;
    }

    std::unique_ptr<engine::Engine> world;
    SceneObject* canvas = nullptr;
    SceneObject* slot = nullptr;
};

struct FitCase {
    const char* what;
    std::vector<Vec2> layers;  // bottom first
    float scale;               // the one scale they all get
};

TEST_F(OrderPictureTest, APictureShrinksAsOneToFitItsSlotWithTheMarginAndAFittingOneKeepsItsSize) {
    const float room = kSlot.x - 2.0f * kMargin;
    const FitCase cases[] = {
        {"a plate wider than the slot, a smaller topping on it", {{200.0f, 100.0f}, {150.0f, 60.0f}}, room / 200.0f},
        {"a tall glass", {{60.0f, 300.0f}}, room / 300.0f},
        {"too wide and too tall: the tighter side decides", {{188.0f, 376.0f}}, room / 376.0f},
        {"wide bottom layer, tall top layer", {{160.0f, 50.0f}, {40.0f, 188.0f}}, room / 188.0f},
        {"fits with room to spare", {{90.0f, 60.0f}, {40.0f, 40.0f}}, 1.0f},
        {"exactly the room inside the margins", {{room, room}}, 1.0f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewSlot();
        for (size_t i = 0; i < c.layers.size(); ++i) Layer("Layer" + std::to_string(i), c.layers[i]);
        ServingItemsController::FitLayersInSlot(*slot);
        for (const SceneObject* layer : Shown()) EXPECT_NEAR(layer->localScale.x, c.scale, 1e-5f) << layer->name;
        ExpectAligned();
        const Vec2 drawn = Drawn();
        EXPECT_LE(drawn.x, room + 0.01f);
        EXPECT_LE(drawn.y, room + 0.01f);
        // A shrunk picture fills the room on its tighter side: no smaller than it must be.
        if (c.scale < 1.0f) {
            EXPECT_NEAR(std::max(drawn.x, drawn.y), room, 0.01f);
        }
    }
}

TEST_F(OrderPictureTest, TheHiddenTickMarkIsNoLayerOfThePicture) {
    SceneObject* tick = Layer("TickMark", {400.0f, 400.0f}, false);
    SceneObject* juice = Layer("Juice", {60.0f, 90.0f});
    ServingItemsController::FitLayersInSlot(*slot);
    EXPECT_FLOAT_EQ(juice->localScale.x, 1.0f) << "the glass fits; the hidden tick does not shrink it";
    EXPECT_FLOAT_EQ(tick->localScale.x, 1.0f) << "the tick mark keeps its own size for when it shows";
}

// The real order pictures, drawn layer by layer as the restaurants draw them:
// each new layer re-fits the ones before it, so the finished picture is
// aligned whatever the order of sizes.
TEST_F(OrderPictureTest, EachLayerAddedKeepsTheWholePictureAlignedAndInsideTheSlot) {
    struct Dish {
        const char* what;
        std::vector<std::string> sprites;
        bool shrinks;
    };
    const Dish dishes[] = {
        {"chocolate donut on its ring dish", {"donut/ring_dish_0", "donut/donut_plate_0", "donut/chocolate_plate_0"}, true},
        {"juice glass, taller than the room", {"christmas/juice_0"}, true},
        {"coffee cup, small enough", {"breakfast/cup_back_0", "breakfast/cup_fill_0"}, false},
        {"burger bun", {"burger/bun_plate_0"}, true},
    };
    auto& controller = *canvas->AddComponent<ServingItemsController>();
    for (const Dish& dish : dishes) {
        SCOPED_TRACE(dish.what);
        NewSlot();
        SceneObject* pictureTemplate = world->CreateObject("OrderPicture", canvas);
        pictureTemplate->AddComponent<engine::Image>();
        pictureTemplate->SetActive(false);
        Vec2 largest;
        for (const std::string& sprite : dish.sprites) {
            Vec2 native;
            ASSERT_TRUE(engine::SpriteCatalog::NativeSize(sprite, native)) << sprite;
            largest = {std::max(largest.x, native.x), std::max(largest.y, native.y)};
            SceneObject* layer = controller.InstantiateAndPositionAppropriateSprite(pictureTemplate, sprite, slot);
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->size.x, native.x) << "each layer keeps its native size, only its scale changes";
            EXPECT_EQ(slot->Child(slot->ChildCount() - 1), layer) << "a new layer is drawn on top";
            ExpectAligned();
        }
        const float room = kSlot.x - 2.0f * kMargin;
        const float expected = std::min({1.0f, room / largest.x, room / largest.y});
        EXPECT_EQ(expected < 1.0f, dish.shrinks);
        for (const SceneObject* layer : Shown()) EXPECT_NEAR(layer->localScale.x, expected, 1e-5f) << layer->name;
        EXPECT_LE(Drawn().x, room + 0.01f);
    }
}

}  // namespace
