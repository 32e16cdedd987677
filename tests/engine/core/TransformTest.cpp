/*
 * Builds small object trees and checks how position, scale, anchor, pivot and sibling order
 * combine. Local values are written straight to fields, and world values are worked out from the
 * parent chain when asked for. Moving an object to another parent must therefore rewrite its local
 * values to keep the world ones.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {
class TransformTest : public enginetest::EngineTest {};
}

TEST_F(TransformTest, WorldPositionFollowsParentsScaleAndAnchor) {
    auto* parent = world->CreateObject("panel");
    parent->localPosition = {100, 100};
    parent->size = {400, 200};
    parent->localScale = {2, 2};
    auto* child = world->CreateObject("icon", parent);
    child->localPosition = {10, 5};
    // Parent position plus parent scale times local position: 100 + 2 * 10 = 120 and 100 + 2 * 5 =
    // 110. The panel's size plays no part yet, because the default anchor is its centre.
    EXPECT_EQ(child->WorldPosition(), (Vec2{120, 110}));
    child->anchor = {1, 1};  // the panel's top-right corner
    EXPECT_EQ(child->WorldPosition(), (Vec2{100 + 2 * (200 + 10), 100 + 2 * (100 + 5)}));
    // Works the same sum backwards: with the corner anchor still set, the local position must
    // become (-250, -150), since 100 + 2 * (200 - 250) = 0.
    child->SetWorldPosition({0, 0});
    EXPECT_EQ(child->WorldPosition(), (Vec2{0, 0}));
    EXPECT_EQ(child->WorldScale(), (Vec2{2, 2}));
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionAndScale) {
    auto* a = world->CreateObject("a");
    a->localPosition = {50, 0};
    a->localScale = {2, 2};
    auto* b = world->CreateObject("b");
    b->localPosition = {-100, 30};
    auto* item = world->CreateObject("item", a);
    item->localPosition = {10, 10};
    const Vec2 before = item->WorldPosition();
    // The item sits at 50 + 2 * 10 = 70 and 2 * 10 = 20 in the world. Under b, which is unscaled
    // at (-100, 30), that takes a local position of (170, -10) and a local scale of 2.
    item->SetParent(b);
    EXPECT_EQ(item->Parent(), b);
    EXPECT_EQ(item->WorldPosition(), before);
    EXPECT_EQ(item->WorldScale(), (Vec2{2, 2}));
    EXPECT_EQ(a->ChildCount(), 0u);
}

TEST_F(TransformTest, ObjectCannotBeMovedUnderItsOwnChild) {
    auto* a = world->CreateObject("a");
    auto* b = world->CreateObject("b", a);
    Log::Capture log;
    // Accepting this would make a loop of parents with no root. The call is refused with one log
    // line and the tree stays as it was.
    a->SetParent(b);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(TransformTest, SiblingOrderIsDrawOrder) {
    auto* p = world->CreateObject("p");
    auto* x = world->CreateObject("x", p);
    auto* y = world->CreateObject("y", p);
    auto* z = world->CreateObject("z", p);
    // The order goes from x, y, z to z, x, y here, and to z, y, x after the next move, which
    // leaves y in the middle.
    z->SetAsFirstSibling();
    EXPECT_EQ(p->Child(0), z);
    EXPECT_EQ(p->Child(1), x);
    x->SetAsLastSibling();
    EXPECT_EQ(p->Child(2), x);
    EXPECT_EQ(y->SiblingIndex(), 1);
}

TEST_F(TransformTest, HitRectanglesUsePivotAndScale) {
    auto* o = world->CreateObject("o");
    o->size = {100, 50};
    o->pivot = {0, 0};
    o->localScale = {2, 1};
    // With the pivot in the lower corner the rectangle runs from 0 to 200 across and 0 to 50 up.
    // The point at 199 lies inside only because the width is doubled.
    EXPECT_TRUE(o->ContainsWorldPoint({199, 49}));
    EXPECT_FALSE(o->ContainsWorldPoint({-1, 10}));
    EXPECT_FALSE(o->ContainsWorldPoint({201, 10}));
}
