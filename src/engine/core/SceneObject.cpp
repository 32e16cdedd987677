/*
 * Implements the scene tree: moving nodes between parents, caching activity, finding by name, and
 * mapping between local and world space. A parent holds its children by unique_ptr, and each child
 * caches its parent pointer, its slot and its activity, so DetachChild, AdoptChild and
 * SetSiblingIndex must keep these in step. SetParent goes through detach and adopt, restores the
 * world placement if asked and then tells the engine. World scale and position are not cached;
 * they are worked out up the parent chain on each call.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

// The copy has no parent yet, so its own flag alone decides its activity in the hierarchy.
SceneObject::SceneObject(const SceneObject& other)
    : EngineObject(other),
      name(other.name),
      localPosition(other.localPosition),
      localScale(other.localScale),
      rotation(other.rotation),
      size(other.size),
      pivot(other.pivot),
      anchor(other.anchor),
      activeSelf_(other.activeSelf_),
      activeInHierarchy_(other.activeSelf_) {}

SceneObject::~SceneObject() {
    // Components go first: they may still look at their children while dying.
    components_.clear();
    children_.clear();
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (Engine::HasCurrent()) Engine::Current().OnComponentAttached(raw);
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->parent_ = this;
    raw->siblingIndex_ = children_.size();
    children_.push_back(std::move(child));
    raw->SyncActiveInHierarchy();
}

// Uses the cached slot instead of a search. Taking index 1 of 4 children renumbers the former 2
// and 3 to 1 and 2.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    if (child == nullptr || child->parent_ != this) return nullptr;
    const size_t index = child->siblingIndex_;
    if (index >= children_.size() || children_[index].get() != child) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    RenumberChildren(index, children_.size());
    owned->parent_ = nullptr;
    owned->siblingIndex_ = 0;
    return owned;
}

void SceneObject::RenumberChildren(size_t from, size_t to) {
    for (size_t i = from; i < to && i < children_.size(); ++i) children_[i]->siblingIndex_ = i;
}

// Reads the parent's cached flag, so the parent must be current; the recursion updates each parent
// before its children.
void SceneObject::SyncActiveInHierarchy() {
    const bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // nothing below changes either
    activeInHierarchy_ = active;
    for (const auto& child : children_) child->SyncActiveInHierarchy();
}

// An object counts as its own descendant, which lets SetParent refuse a move under itself too.
bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Scene* SceneObject::OwningScene() const {
    const SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return top->sceneOfRoot_;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    // Null means the top level: the root of its own scene, or of the active scene for an object
    // outside one.
    if (newParent == nullptr) {
        Scene* scene = OwningScene();
        if (scene == nullptr && Engine::HasCurrent() && Engine::Current().ActiveScene())
            scene = Engine::Current().ActiveScene();
        if (scene == nullptr) return;
        newParent = &scene->Root();
    }
    if (newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    // Such a move would cut the subtree off the tree and make it own itself in a cycle.
    if (newParent->IsDescendantOf(this)) {
        Log::Write("Cannot move '" + name + "' under its own child '" + newParent->name + "'");
        return;
    }
    if (parent_ == nullptr) {
        Log::Write("Cannot move the scene root '" + name + "'");
        return;
    }
    // Read before the detach, while the old parent chain still defines them.
    const Vec2 world = WorldPosition();
    const Vec2 worldScale = WorldScale();
    std::unique_ptr<SceneObject> self = parent_->DetachChild(this);
    if (!self) return;
    newParent->AdoptChild(std::move(self));
    if (keepWorldPosition) {
        // Under a parent of world scale 2, a world scale of 1 becomes local 0.5; a zero parent
        // scale is not divided by.
        const Vec2 parentScale = newParent->WorldScale();
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
        SetWorldPosition(world);
    }
    Engine::OnSubtreeMoved(*this);
    if (Engine::HasCurrent()) Engine::Current().RefreshEnabledState(*this);
}

// The index is clamped to the valid slots. Moving D to 1 in A B C D gives A D B C, and only slots
// 1 to 3 are renumbered.
void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int current = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    parent_->RenumberChildren(static_cast<size_t>(std::min(index, current)),
                              static_cast<size_t>(std::max(index, current)) + 1);
    Engine::OnSubtreeMoved(*this);
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Takes the first live child with each name and does not go back to try a sibling of the same
// name. Empty parts are skipped, so "A//B" equals "A/B", and an empty path returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name == part && !child->destroyRequested_) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    if (parent_ == nullptr) return "";
    if (parent_->parent_ == nullptr) return name;
    return parent_->Path() + "/" + name;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SyncActiveInHierarchy();
    if (Engine::HasCurrent()) Engine::Current().RefreshEnabledState(*this);
}

Vec2 SceneObject::WorldScale() const {
    if (!parent_) return localScale;
    return parent_->WorldScale().Scaled(localScale);
}

// Rotation turns an object's own drawing only; children are placed unrotated.
Vec2 SceneObject::WorldPosition() const {
    // Per axis: with the parent at 100, scale 2, size 200 and pivot 0.5, an anchor of 1 gives an
    // offset of 100; local -10 makes it 90, so the world value is 100 + 90 * 2 = 280.
    if (!parent_) return localPosition;
    const Vec2 parentScale = parent_->WorldScale();
    const Vec2 anchorOffset = (anchor - parent_->pivot).Scaled(parent_->size);
    return parent_->WorldPosition() + (anchorOffset + localPosition).Scaled(parentScale);
}

// Inverse of WorldPosition: 280 in the example there gives (280 - 100) / 2 - 100 = -10. Where the
// parent scale is zero, the offset is used undivided.
void SceneObject::SetWorldPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec2 parentScale = parent_->WorldScale();
    const Vec2 anchorOffset = (anchor - parent_->pivot).Scaled(parent_->size);
    const Vec2 rel = world - parent_->WorldPosition();
    localPosition = Vec2{parentScale.x != 0 ? rel.x / parentScale.x : rel.x,
                         parentScale.y != 0 ? rel.y / parentScale.y : rel.y} -
                    anchorOffset;
}

void SceneObject::WorldRect(Vec2& bottomLeft, Vec2& worldSize) const {
    const Vec2 scale = WorldScale();
    worldSize = size.Scaled(scale);
    const Vec2 pos = WorldPosition();
    bottomLeft = pos - Vec2{pivot.x * worldSize.x, pivot.y * worldSize.y};
    // A negative scale mirrors the rectangle; keep it well formed.
    if (worldSize.x < 0) {
        // Width 10 at scale -2 with pivot 0 at x 50 gives width -20, which becomes left edge 30
        // and width 20.
        bottomLeft.x += worldSize.x;
        worldSize.x = -worldSize.x;
    }
    if (worldSize.y < 0) {
        bottomLeft.y += worldSize.y;
        worldSize.y = -worldSize.y;
    }
}

// Points on the edges count as inside; rotation is ignored.
bool SceneObject::ContainsWorldPoint(Vec2 world) const {
    Vec2 bl, sz;
    WorldRect(bl, sz);
    return world.x >= bl.x && world.x <= bl.x + sz.x && world.y >= bl.y && world.y <= bl.y + sz.y;
}

bool SceneObject::IsPersistent() const {
    return Engine::HasCurrent() && OwningScene() == Engine::Current().PersistentRoot().OwningScene();
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // The size is read again on each turn, so children a visitor appends here are visited too, and
    // growth of the vector does no harm.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
}

}  // namespace engine
