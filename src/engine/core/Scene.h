#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
class SceneObject;

// A loaded scene: a name and a root whose children are the scene's objects.
// The root itself is not part of object paths.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    SceneObject& Root() const { return *root_; }

private:
    friend class Engine;
    std::string name_;
    std::unique_ptr<SceneObject> root_;
    Engine* engine_ = nullptr;  // the engine that loaded it; none for a scene made by hand
};

// What a scene builder is: it fills a fresh scene with objects.
using SceneBuilder = std::function<void(Scene&)>;

// Progress of a scene loaded in the background.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0.0f;  // 0..1; holds at 0.9 until activation is allowed
    bool isDone = false;
    bool allowSceneActivation = true;
    bool additive = false;
    std::function<void()> onCompleted;
};

}  // namespace engine
