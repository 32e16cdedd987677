/*
 * Copies a small tree with Instantiate and checks what the copy owns and what it shares with the
 * original. The fixture builds a plate with one child and a Holder whose references point both
 * inside and outside that tree. References inside must lead to the copy's counterparts, and those
 * outside must stay. The tests then vary the parent, activity, destroyed children and button
 * listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
// Holds references of every kind a kitchen item holds: to a child, to a
// component on a child, to itself, to something outside, and a list.
class Holder : public Component {
    ENGINE_COMPONENT(Holder)
public:
    int value = 0;
    Ref<SceneObject> childObject;
    Ref<Image> childImage;
    Ref<Holder> self;
    Ref<SceneObject> outside;
    std::vector<Ref<SceneObject>> list;
    // An ordinary field, so Instantiate copies its value before the copy's own OnCreated adds to
    // it.
    int createdCalls = 0;
    Ref<SceneObject> seenAtCreation;
    void OnCreated() override {
        ++createdCalls;
        // Keeps what childObject held when the hook ran, which shows whether the references were
        // already in place by then.
        seenAtCreation = childObject;
    }
    int taps = 0;
    void Tap() { ++taps; }
};

class InstantiateTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lasts until SetUp returns, so the original's OnCreated runs after its references are
        // filled in.
        HookBatch batch;
        outsideObject = world->CreateObject("outside");
        original = world->CreateObject("plate");
        original->localPosition = {100, 50};
        child = world->CreateObject("topping", original);
        child->localPosition = {5, 6};
        image = child->AddComponent<Image>();
        image->sprite = "breakfast/chocolate";
        image->fillAmount = 0.25f;
        holder = original->AddComponent<Holder>();
        holder->value = 7;
        holder->childObject = child;
        holder->childImage = image;
        holder->self = holder;
        holder->outside = outsideObject;
        // Mixes a child, an outside object and the root of the tree, so each element must be
        // handled on its own merits.
        holder->list = {child, outsideObject, original};
    }
    SceneObject* outsideObject = nullptr;
    SceneObject* original = nullptr;
    SceneObject* child = nullptr;
    Image* image = nullptr;
    Holder* holder = nullptr;
};
}  // namespace

TEST_F(InstantiateTest, CopiesFieldsAndRemapsReferencesInsideTheTree) {
    SceneObject* copy = world->Instantiate(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    auto* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    SceneObject* copiedChild = copy->Find("topping");
    ASSERT_NE(copiedChild, nullptr);
    ASSERT_NE(copiedChild, child);

    EXPECT_EQ(h->value, 7);
    EXPECT_EQ(h->childObject.Get(), copiedChild);
    EXPECT_EQ(h->childImage.Get(), copiedChild->GetComponent<Image>());
    EXPECT_EQ(h->self.Get(), h);
    EXPECT_EQ(h->outside.Get(), outsideObject) << "a reference outside the copied tree stays";
    ASSERT_EQ(h->list.size(), 3u);
    EXPECT_EQ(h->list[0].Get(), copiedChild);
    EXPECT_EQ(h->list[1].Get(), outsideObject);
    EXPECT_EQ(h->list[2].Get(), copy);

    auto* copiedImage = copiedChild->GetComponent<Image>();
    EXPECT_EQ(copiedImage->sprite, "breakfast/chocolate");
    EXPECT_FLOAT_EQ(copiedImage->fillAmount, 0.25f);
    EXPECT_EQ(copiedChild->localPosition, (Vec2{5, 6}));

    // The original is untouched.
    EXPECT_EQ(holder->childObject.Get(), child);
    EXPECT_EQ(holder->self.Get(), holder);
}

TEST_F(InstantiateTest, CopyRunsCreatedOnceWithReferencesAlreadyRemapped) {
    SceneObject* copy = world->Instantiate(original);
    auto* h = copy->GetComponent<Holder>();
    // The original stands at 1 after SetUp. The copy takes over that 1 and its own hook makes it
    // 2.
    EXPECT_EQ(h->createdCalls, holder->createdCalls + 1) << "the count is copied, then the copy is created once";
    EXPECT_EQ(h->seenAtCreation.Get(), copy->Find("topping"));
    EXPECT_EQ(holder->createdCalls, 1) << "the original is not created again";
}

TEST_F(InstantiateTest, CopyUnderAnotherParentKeepsWorldPositionAndSiblingOrder) {
    SceneObject* tray = world->CreateObject("tray");
    tray->localPosition = {-300, 0};
    SceneObject* copy = world->Instantiate(original, tray);
    EXPECT_EQ(copy->Parent(), tray);
    // The original is at (100, 50) and the tray at (-300, 0), so the copy's local position has to
    // become (400, 50).
    EXPECT_EQ(copy->WorldPosition(), original->WorldPosition());
    SceneObject* second = world->Instantiate(original, tray);
    // The first copy took index 0 in the empty tray, and the second is appended after it.
    EXPECT_EQ(second->SiblingIndex(), 1);
}

TEST_F(InstantiateTest, CopyWithoutParentGoesBesideTheOriginal) {
    SceneObject* copy = world->Instantiate(child);
    EXPECT_EQ(copy->Parent(), original);
    EXPECT_EQ(original->ChildCount(), 2u);
}

TEST_F(InstantiateTest, CopiesOfInactiveTemplatesStayInactiveUntilShown) {
    original->SetActive(false);
    SceneObject* copy = world->Instantiate(original);
    EXPECT_FALSE(copy->ActiveSelf());
    // The inactive flag was copied with the root, while the topping's own flag is still set, so
    // showing the root is enough to activate both.
    copy->SetActive(true);
    EXPECT_TRUE(copy->Find("topping")->ActiveInHierarchy());
}

TEST_F(InstantiateTest, DestroyedChildrenAreNotCopied) {
    world->Destroy(child);
    SceneObject* copy = world->Instantiate(original);
    EXPECT_EQ(copy->ChildCount(), 0u);
    // The destroyed child exists until the end of the frame, so the copied reference still
    // resolves to it here and turns empty after Frame.
    EXPECT_EQ(copy->GetComponent<Holder>()->childObject.Get(), child) << "not copied, so not remapped";
    Frame();
    EXPECT_FALSE(copy->GetComponent<Holder>()->childObject);
}

TEST_F(InstantiateTest, PersistentButtonListenerFollowsTheCopy) {
    auto* button = original->AddComponent<Button>();
    // Names a component and a method, so the copy can aim it at its own Holder. The lambda added
    // below gives Instantiate no such target to replace.
    button->AddPersistentListener(holder, &Holder::Tap);
    int plainCalls = 0;
    button->AddListener([&plainCalls] { ++plainCalls; });
    SceneObject* copy = world->Instantiate(original);
    copy->GetComponent<Button>()->Click();
    EXPECT_EQ(copy->GetComponent<Holder>()->taps, 1);
    EXPECT_EQ(holder->taps, 0);
    EXPECT_EQ(plainCalls, 0) << "run-time listeners are not copied";
}

TEST_F(InstantiateTest, CopyingACopyRemapsAgainstTheNewTree) {
    SceneObject* first = world->Instantiate(original);
    // The source is now itself a copy, so the references to replace are those into first's tree,
    // not into the original's.
    SceneObject* second = world->Instantiate(first);
    EXPECT_EQ(second->GetComponent<Holder>()->childObject.Get(), second->Find("topping"));
    // Copying must leave the source's own references as they were.
    EXPECT_EQ(first->GetComponent<Holder>()->childObject.Get(), first->Find("topping"));
}
