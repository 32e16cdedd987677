#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

// A node of the scene tree. It owns its children and its components.
// Sibling order is draw order (later siblings are drawn on top).
//
// Position: `localPosition` is the offset of this object's pivot from its
// anchor point inside the parent's rectangle, in the parent's (scaled) space.
// With the default anchor (0.5, 0.5) and parent pivot (0.5, 0.5) it is simply
// the offset from the parent's position.
class SceneObject : public EngineObject {
public:
    explicit SceneObject(std::string name = "Object");
    SceneObject(const SceneObject& other);  // copies name, transform and flags; not children or components
    ~SceneObject() override;

    std::string name;

    // --- hierarchy -------------------------------------------------------
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Moves this object under a new parent as its last child. With
    // keepWorldPosition the world position stays where it was.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = true);
    int SiblingIndex() const { return static_cast<int>(siblingIndex_); }
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of names separated by '/': "Popup/Title".
    SceneObject* Find(std::string_view path) const;
    // Path of names from the scene root, "Canvas/HUD/Timer".
    std::string Path() const;
    bool IsDescendantOf(const SceneObject* ancestor) const;
    Scene* OwningScene() const;

    // --- activity --------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- transform -------------------------------------------------------
    Vec2 localPosition;
    Vec2 localScale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 size{0.0f, 0.0f};  // rectangle in local units
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchor{0.5f, 0.5f};

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    Vec2 WorldScale() const;
    // World-space rectangle: bottom-left corner and size.
    void WorldRect(Vec2& bottomLeft, Vec2& worldSize) const;
    bool ContainsWorldPoint(Vec2 world) const;

    // --- components ------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) result.push_back(typed);
        return result;
    }
    // Depth first, this object first; includeInactive also searches inactive children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- life ------------------------------------------------------------
    bool IsDestroyed() const { return destroyRequested_; }
    bool IsPersistent() const;
    Ref<SceneObject> SelfRef() const { return Ref<SceneObject>(this); }

    // Visits this object and every descendant, parents before children.
    void Walk(const std::function<void(SceneObject&)>& visit);

private:
    friend class Engine;
    friend class Scene;
    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    // Takes `child` as the last child. Its activity in the hierarchy follows its new parent.
    void AdoptChild(std::unique_ptr<SceneObject> child);
    // Leaves the child parentless; its cached activity is brought up to date by whoever adopts it.
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    void RenumberChildren(size_t from, size_t to);
    // Brings the cached activity of this object (and of the objects below it
    // whose activity follows from it) up to date with its parent.
    void SyncActiveInHierarchy();

    SceneObject* parent_ = nullptr;
    Scene* sceneOfRoot_ = nullptr;  // set on scene roots only
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t siblingIndex_ = 0;  // position in the parent's children
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // this and every ancestor active
    bool destroyRequested_ = false;
};

}  // namespace engine
