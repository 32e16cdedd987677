#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Image;
class Text;
}  // namespace engine

// What the win popup does while it is open, all in real time (play is
// stopped): confetti bursts over the popup, falls, fades and is gone; the
// level's coins count up from nothing; then coins fly from the popup to the
// purse, whose total rises to what the player will hold once continue has
// paid; the stars earned light up one by one; and the continue button keeps
// breathing. Started by the level controller when the win popup opens.
//
// Hooks:
//  OnUpdate    advances the show by the real frame time.
class WinCelebration : public engine::Component {
    ENGINE_COMPONENT(WinCelebration)
public:
    // Seconds from Play: the count-up, the coins' flight, the stars.
    static constexpr float kCountFrom = 0.5f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kFlightFrom = 1.6f;
    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kCoinStagger = 0.08f;
    static constexpr int kFlyingCoins = 8;
    static constexpr float kStarsFrom = 1.7f;
    static constexpr float kStarStep = 0.3f;
    // Confetti pieces and how long the longest one lives.
    static constexpr int kConfettiPieces = 70;
    static constexpr float kConfettiSeconds = 3.6f;

    // ---- set by the scene builder ----
    engine::Ref<engine::SceneObject> confettiLayer;  // pieces are made here
    engine::Vec2 confettiArea{1300.0f, 900.0f};       // where they fall, around the layer's centre
    engine::Ref<engine::Text> coinsText;              // counts up to the level's coins
    engine::Ref<engine::SceneObject> coinIcon;        // where the flying coins start
    engine::Ref<engine::SceneObject> flightLayer;     // drawn above the popup
    std::string flyingCoinSprite = "hud/icon_coins";
    engine::Ref<engine::SceneObject> purse;           // where they land, shown with the popup
    engine::Ref<engine::Text> purseText;
    std::vector<engine::Ref<engine::Image>> stars;     // left to right
    std::string starLitSprite = "popup/star_lit";
    std::string starEmptySprite = "popup/star_empty";
    engine::Ref<engine::SceneObject> breathingButton;  // pulses once the show is over

    // Starts the show: the popup reads `levelCoins`, the purse goes from
    // `purseBefore` to `purseAfter`, `starsEarned` of the stars light up.
    void Play(int levelCoins, int purseBefore, int purseAfter, int starsEarned);
    // The purse total to show from now on (a double reward paid meanwhile).
    void SetPurseAfter(int purseAfter);

    bool Playing() const { return playing_; }
    float Elapsed() const { return elapsed_; }
    // Confetti pieces still on screen.
    int ConfettiLeft() const;

    void OnUpdate() override;

private:
    struct Piece {
        engine::Ref<engine::SceneObject> object;
        engine::Vec2 velocity;
        float spin = 0.0f;
        float sway = 0.0f;
        float phase = 0.0f;
        float life = 0.0f;
        float age = 0.0f;
    };
    float NextRandom();  // 0..1, a stream of its own: the game's draws stay as they were
    void BurstConfetti();
    void StepConfetti(float dt);
    void StepCount();
    void StepFlight();
    void StepStars();
    void StepBreath();
    void LaunchCoin(int index);
    void ShowPurse(int value);

    bool playing_ = false;
    float elapsed_ = 0.0f;
    int levelCoins_ = 0;
    int purseBefore_ = 0;
    int purseAfter_ = 0;
    int starsEarned_ = 0;
    int coinsLaunched_ = 0;
    int coinsLanded_ = 0;
    int starsLit_ = 0;
    bool burst_ = false;
    uint32_t seed_ = 0x2545F491u;
    std::vector<Piece> pieces_;
};
