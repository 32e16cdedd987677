// The cupcake and candy tutorials of the guidance machine: on their levels'
// first play the highlight points at the waiting customer's patience bar and
// then at the treat's button, with a short text in the intro popup.
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/GamePlayState.h"
#include "tutorials/GuidanceMachine.h"
#include "tutorials/GuidanceMask.h"

using GBM = GameBusinessModel;
using GCC = GameConstentController;

namespace {

constexpr float kFirstLook = 0.8f;
constexpr float kReadingTime = 2.0f;
// The first customer records where its bar is once it sits; it is waited for this long at most.
constexpr float kSeatWait = 12.0f;
constexpr float kSeatPoll = 0.1f;

bool BarRecorded() { return GamePlayState::cupCakeCustomerBarPos_x != 0.0f || GamePlayState::cupCakeCustomerBarPos_y != 0.0f; }

engine::Vec2 BarPosition() { return {GamePlayState::cupCakeCustomerBarPos_x, GamePlayState::cupCakeCustomerBarPos_y}; }

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void GuidanceMachine::RunSweetCakeGuindess() { StartRoutine(SweetCakeRoutine()); }
void GuidanceMachine::RunSweetCandyGuindess() { StartRoutine(SweetCandyRoutine()); }

void GuidanceMachine::ShowInformation(size_t text) {
    if (engine::Text* info = candiesInfo.Get(); info && text < informationTxt.size())
        info->text = engine::Localisation::Translate(informationTxt[text]);
    Show(introPopUp, true);
}

void GuidanceMachine::PointHandAt(const engine::Ref<engine::SceneObject>& button) {
    const engine::SceneObject* target = button.Get();
    engine::SceneObject* pointer = hand.Get();
    if (target == nullptr) return;
    HighlightObject(target);
    if (pointer == nullptr) return;
    // Left of the hole, the finger on its edge.
    const GuidanceMask* mask = guidnessBg.Get();
    const engine::Vec2 centre = mask ? mask->HoleCentre() : target->WorldPosition();
    const float halfHole = mask ? mask->HoleSize().x * 0.5f : 0.0f;
    pointer->SetWorldPosition({centre.x - halfHole - pointer->size.x * 0.4f, centre.y});
    pointer->SetActive(true);
}

void GuidanceMachine::EndSweetTutorial(const std::string& playedKey) {
    GBM::Set_Int_PreferenceValue(GCC::TutorialPlayedKey(GamePlayState::aciveLevelNumber), 1);
    GBM::Set_Int_PreferenceValue(playedKey, 1);
    isGuidnessLevel = false;
}

engine::Routine GuidanceMachine::SweetCakeRoutine() {
    for (float waited = 0.0f; waited < kSeatWait && !BarRecorded(); waited += kSeatPoll)
        co_await engine::Wait(kSeatPoll);
    HighlightAt(BarPosition(), customerBarHole);
    co_await engine::Wait(kFirstLook);
    DisplayGuindessTut();
    ShowInformation(1);
    HighlightAt(BarPosition(), customerBarHole);
    co_await engine::Wait(kReadingTime);
    PointHandAt(CakeAndCandyBtnPosition.empty() ? engine::Ref<engine::SceneObject>() : CakeAndCandyBtnPosition[0]);
    SetInputEnabled(true);
    RunTutToGuideUser(nullptr);
    EndSweetTutorial(GCC::CupCakesTutorialPlayed);
}

engine::Routine GuidanceMachine::SweetCandyRoutine() {
    // The cupcake waits until the candy has been tried.
    if (engine::Button* cake = sweetCakeButtom.Get()) cake->interactable = false;
    const engine::Ref<engine::SceneObject> candy =
        CakeAndCandyBtnPosition.size() > 1 ? CakeAndCandyBtnPosition[1] : engine::Ref<engine::SceneObject>();
    if (const engine::SceneObject* button = candy.Get()) HighlightObject(button);
    co_await engine::Wait(kFirstLook);
    DisplayGuindessTut();
    SetInputEnabled(true);
    PointHandAt(candy);
    ShowInformation(0);
    EndSweetTutorial(GCC::CandiesTutorialPlayed);
}
