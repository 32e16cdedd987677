#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "kitchen/RestaurantTutorials.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GuidanceMask;
struct GuidedDish;
struct RestaurantGuidanceTable;

// The restaurant guidance's machine, shared by every restaurant: on the
// first play of a guided level every tap is held back except through the
// highlight's hole, which sits over the one kitchen item to tap next; each
// step the player completes (or the end of cooking) moves it on, until the
// dish is on its plate. A restaurant subclass gives only its table
// (RestaurantGuidanceTable): its dishes, their steps and keys.
//
// Keys: the level key "TutorialPlayed<level><table><map>" (progress store)
// marks a guided level done; the step and completion keys of each dish live
// in the device preferences and only their presence counts. A level left
// half-way starts its dishes again from their first step.
//
// The cupcake and candy tutorials of levels 13 and 14 run on the same
// overlay (GuidanceSweets.cpp).
//
// Hooks: OnFirstRun waits one frame (the progress store is read at the end
// of the run's first frame) and then decides whether the level is guided.
class GuidanceMachine : public RestaurantTutorials {
    ENGINE_COMPONENT(GuidanceMachine)
public:
    // A full-screen tap catcher: shown, it holds every tap of the level
    // (popups are drawn over it and still answer).
    engine::Ref<engine::SceneObject> eventSystem;
    std::vector<int> aListOfTutGameLevel;
    engine::Ref<GuidanceMask> guidnessBg;
    engine::Ref<engine::Image> guidenessCircle;
    engine::Ref<engine::Button> sweetCakeButtom;
    engine::Ref<engine::SceneObject> tutOverlayObject;
    std::vector<engine::Ref<engine::Image>> tutorialObjects;
    const ServeItem* currentSelectedServeItem = nullptr;

    engine::Ref<engine::SceneObject> hand;
    engine::Ref<engine::Text> candiesInfo;
    // Phrase keys: 0 the candy tutorial's text, 1 the cupcake tutorial's.
    std::vector<std::string> informationTxt;
    engine::Ref<engine::SceneObject> introPopUp;
    // 0 the cupcake button, 1 the candy button.
    std::vector<engine::Ref<engine::SceneObject>> CakeAndCandyBtnPosition;

    // The phrase of the step shown (GuidanceStep::phrase) in its panel; the
    // panel is hidden for a step without one.
    engine::Ref<engine::SceneObject> stepPanel;
    engine::Ref<engine::Text> stepInfo;

    // Size of the hole over the first customer's patience bar.
    engine::Vec2 customerBarHole{240.0f, 150.0f};

    void OnFirstRun() override;

    virtual void Start();
    virtual void EraseAllTut();
    virtual void DisplayGuindessTut();
    void RunTutToGuideUser(const ServeItem* serveItem) override;
    void StopGuidness() override;
    void CandyButtonUsed() override;
    void ToggleRaycastElements();

    bool HighlightShown(engine::Vec2& holeCentre) const override;
    bool TapsHeld() const override;

    void RunSweetCakeGuindess();
    void RunSweetCandyGuindess();

    // The guided level being played, as an index into aListOfTutGameLevel; -1 when none.
    int ActiveLevelIndex() const { return activeLevelIndex_; }

protected:
    // The restaurant's table; null guides nothing.
    virtual const RestaurantGuidanceTable* Table() const { return nullptr; }

private:
    engine::Routine FirstRunRoutine();
    engine::Routine SweetCakeRoutine();
    engine::Routine SweetCandyRoutine();

    void ShowInformation(size_t text);
    void PointHandAt(const engine::Ref<engine::SceneObject>& button);
    void EndSweetTutorial(const std::string& playedKey);

    void SetInputEnabled(bool enabled);
    void AnimateRing();
    // Moves the hole over tutorial object `index`; false (and one log line)
    // when the list has no such object.
    bool HighlightTutorialObject(int index, const std::string& step);
    void ShowStepPhrase(const std::string& phrase);
    void HighlightAt(engine::Vec2 centre, engine::Vec2 size);
    void HighlightObject(const engine::SceneObject* object);
    void SetTapTarget(int index, bool on);
    bool LevelDone(int levelIndex) const;
    void MarkLevelDone(int levelNo);
    // Ends the level's guidance: the level key of guided level `levelIndex`
    // (the one being played when -1) when `done`, input free, the held
    // customers let in.
    void CloseLevel(bool done, int levelIndex = -1);
    void GuideDish(const GuidedDish& dish);

    int activeLevelIndex_ = -1;
    std::vector<bool> originalTargets_;
};
