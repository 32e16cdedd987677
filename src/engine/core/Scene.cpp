/*
 * Creates the root object under the scene's name and links it back for OwningScene.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<SceneObject>(name_)) {
    root_->sceneOfRoot_ = this;
}

Scene::~Scene() = default;

}  // namespace engine
