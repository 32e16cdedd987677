/*
 * Runs the win popup's show from a single clock. Play resets the clock and the counters, and
 * OnUpdate adds the real frame time and offers it to each step, which compares it with its own
 * start time. The steps do not wait for one another; counters of coins launched, coins landed and
 * stars lit record how far each has come, so a long frame catches up instead of losing something.
 * Coins in flight report back through tween callbacks, and those landings drive the purse total.
 * The clock keeps running after the last star, which keeps the button breathing.
 */
#include "level/WinCelebration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Confetti in the game's colours: coin, danger red, like pink, info blue, good green, orange.
const char* const kConfettiColours[] = {"#FFC83D", "#E84855", "#FF5C8A", "#4DA3FF", "#5BBF4A", "#FF9F1C"};
constexpr float kGravity = -1100.0f;  // canvas pixels per second squared, y up
constexpr float kFadeSeconds = 0.6f;
constexpr float kBreathPeriod = 1.6f;
constexpr float kBreathDepth = 0.04f;
const engine::Vec2 kCoinSize{64.0f, 64.0f};

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

}  // namespace

float WinCelebration::NextRandom() {
    // xorshift32: the show looks the same every time and takes nothing from the game's random numbers.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The low 24 bits fit a float exactly, and dividing by their largest value gives 0 to 1 with
    // both ends included. The seed must never be zero, because the shifts would then yield zero
    // for good.
    return static_cast<float>(seed_ & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

// Negative coins count as 0, and the stars are limited to the slots there are: 5 earned with three
// slots light three.
void WinCelebration::Play(int levelCoins, int purseBefore, int purseAfter, int starsEarned) {
    playing_ = true;
    elapsed_ = 0.0f;
    levelCoins_ = std::max(0, levelCoins);
    purseBefore_ = purseBefore;
    purseAfter_ = purseAfter;
    starsEarned_ = std::clamp(starsEarned, 0, static_cast<int>(stars.size()));
    coinsLaunched_ = coinsLanded_ = starsLit_ = 0;
    burst_ = false;
    if (coinsText) coinsText->SetText("0");
    if (purse) purse->SetActive(true);
    ShowPurse(purseBefore_);
    for (const auto& star : stars) {
        if (!star) continue;
        star->SetSprite(starEmptySprite);
        // A star's growing tween may have left it at another size.
        star->Object().localScale = {1.0f, 1.0f};
    }
}

// Before the last coin lands, only the target changes and the next landing picks it up. Going from
// 100 to 180 with four of eight coins landed shows 140; if the target becomes 260, the fifth
// landing shows 200.
void WinCelebration::SetPurseAfter(int purseAfter) {
    purseAfter_ = purseAfter;
    if (coinsLanded_ >= kFlyingCoins) ShowPurse(purseAfter_);
}

int WinCelebration::ConfettiLeft() const {
    int left = 0;
    // Finished pieces stay in the list with an emptied reference, so its size would not give this
    // count.
    for (const Piece& piece : pieces_)
        if (piece.object) ++left;
    return left;
}

void WinCelebration::OnUpdate() {
    if (!playing_) return;
    // Unscaled time, because the scaled clock may stand still while play is stopped.
    const float dt = static_cast<float>(engine::Engine::Current().GetTime().unscaledDeltaTime);
    elapsed_ += dt;
    if (!burst_ && elapsed_ >= 0.2f) BurstConfetti();
    StepConfetti(dt);
    StepCount();
    StepFlight();
    StepStars();
    StepBreath();
}

// ---------------------------------------------------------------------------
// Confetti

void WinCelebration::BurstConfetti() {
    // Set before the layer is checked, so a popup without a layer does not try again each frame.
    burst_ = true;
    engine::SceneObject* layer = confettiLayer.Get();
    if (layer == nullptr) return;
    engine::Engine& world = engine::Engine::Current();
    pieces_.clear();
    for (int i = 0; i < kConfettiPieces; ++i) {
        engine::SceneObject* object = world.CreateObject("Piece", layer);
        // Every third piece is 18 by 18; the others are 28 high and 14 to 24 wide.
        const bool round = i % 3 == 0;
        object->size = round ? engine::Vec2{18.0f, 18.0f} : engine::Vec2{14.0f + 10.0f * NextRandom(), 28.0f};
        auto* image = object->AddComponent<engine::Image>();
        image->color = engine::Color::FromHex(kConfettiColours[i % 6]);
        // From two cannons at the popup's upper corners, thrown up and inwards.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // With the default area of 1300 by 900 the pieces start 416 to either side of the centre
        // and 270 above it.
        object->localPosition = {side * confettiArea.x * 0.32f, confettiArea.y * 0.3f};
        Piece piece;
        piece.object = object;
        // The sideways speed is 80 to 600 towards the middle, the upward speed 380 to 1000.
        piece.velocity = {-side * (80.0f + 520.0f * NextRandom()), 380.0f + 620.0f * NextRandom()};
        piece.spin = (NextRandom() - 0.5f) * 720.0f;
        piece.sway = 30.0f + 70.0f * NextRandom();
        piece.phase = 6.2832f * NextRandom();
        // Lives run from 2.4 to 3.6 seconds, so the pieces do not vanish together.
        piece.life = kConfettiSeconds - 1.2f * NextRandom();
        object->rotation = 360.0f * NextRandom();
        pieces_.push_back(piece);
    }
}

void WinCelebration::StepConfetti(float dt) {
    engine::Engine& world = engine::Engine::Current();
    const float floor = -confettiArea.y * 0.5f;
    for (Piece& piece : pieces_) {
        engine::SceneObject* object = piece.object.Get();
        if (object == nullptr) continue;
        piece.age += dt;
        // Gravity, and air that slows the throw and lets the pieces flutter down.
        piece.velocity.y = std::max(piece.velocity.y + kGravity * dt, -260.0f);
        // The drag factor is held at zero or above; a frame longer than about 0.56 seconds would
        // otherwise throw the piece backwards.
        piece.velocity.x *= std::max(0.0f, 1.0f - 1.8f * dt);
        const float flutter = piece.sway * std::sin(piece.phase + piece.age * 5.0f);
        object->localPosition = object->localPosition + engine::Vec2{(piece.velocity.x + flutter) * dt, piece.velocity.y * dt};
        object->rotation += piece.spin * dt;
        // Full until the last 0.6 seconds of life, then falling evenly: 0.3 seconds before the end
        // the alpha is 0.5.
        const float fade = Clamp01((piece.life - piece.age) / kFadeSeconds);
        if (auto* image = object->GetComponent<engine::Image>()) image->color.a = fade;
        if (piece.age >= piece.life || object->localPosition.y < floor) {
            world.Destroy(object);
            // Only the reference is emptied. Erasing the entry would upset the loop over the same
            // list.
            piece.object = engine::Ref<engine::SceneObject>();
        }
    }
}

// ---------------------------------------------------------------------------
// Coins

void WinCelebration::StepCount() {
    if (!coinsText) return;
    // Clamping keeps 0 on show before the start and the full sum after the end. At 1.0 seconds t
    // is 0.5 and eased 0.75, so 200 coins read 150.
    const float t = Clamp01((elapsed_ - kCountFrom) / kCountSeconds);
    // Quick at first, slowing to the last coin.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const int shown = static_cast<int>(std::lround(eased * static_cast<float>(levelCoins_)));
    const std::string text = std::to_string(shown);
    if (coinsText->text != text) coinsText->SetText(text);
}

void WinCelebration::StepFlight() {
    // Coins leave at 1.6, 1.68 and so on up to 2.16 seconds. The loop lets a long frame send off
    // all that are due.
    while (coinsLaunched_ < kFlyingCoins && elapsed_ >= kFlightFrom + kCoinStagger * static_cast<float>(coinsLaunched_))
        LaunchCoin(coinsLaunched_++);
}

void WinCelebration::LaunchCoin(int index) {
    engine::SceneObject* layer = flightLayer.Get();
    engine::Ref<WinCelebration> self = SelfRef<WinCelebration>();
    // Each landing adds an equal share of the difference, rounded: from 100 to 150, the third of
    // eight coins shows 119. Both purse values are read on landing, so a changed target counts.
    auto land = [self] {
        WinCelebration* show = self.Get();
        if (show == nullptr) return;
        ++show->coinsLanded_;
        const float share = static_cast<float>(show->coinsLanded_) / static_cast<float>(kFlyingCoins);
        show->ShowPurse(show->purseBefore_ +
                        static_cast<int>(std::lround(share * static_cast<float>(show->purseAfter_ - show->purseBefore_))));
    };
    if (layer == nullptr || !coinIcon || !purse) {
        // With nothing to fly, the landing is counted at once, so the purse still reaches its
        // total.
        land();
        return;
    }
    engine::SceneObject* coin = engine::Engine::Current().CreateObject("FlyingCoin", layer);
    coin->size = kCoinSize;
    coin->AddComponent<engine::Image>()->sprite = flyingCoinSprite;
    const engine::Vec2 from = coinIcon->WorldPosition();
    // A little spread, so the coins do not fly as one.
    const float spread = static_cast<float>(index % 3 - 1) * 26.0f;
    coin->SetWorldPosition(from + engine::Vec2{spread, 0.0f});
    engine::Ref<engine::SceneObject> coinRef(coin);
    engine::Tweens::Move(coin, purse->WorldPosition(), kFlightSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetRealtime()
        .OnComplete([coinRef, land] {
            // The coin may already be gone, but its landing has to count all the same.
            if (coinRef) engine::Engine::Current().Destroy(coinRef.Get());
            land();
        });
    engine::Tweens::Scale(coin, 0.7f, kFlightSeconds).SetRealtime();
}

void WinCelebration::ShowPurse(int value) {
    if (purseText) purseText->SetText(std::to_string(value));
}

// ---------------------------------------------------------------------------
// Stars and the continue button

void WinCelebration::StepStars() {
    while (starsLit_ < starsEarned_ && elapsed_ >= kStarsFrom + kStarStep * static_cast<float>(starsLit_)) {
        engine::Image* star = stars[static_cast<size_t>(starsLit_)].Get();
        // Counted before the empty slot is skipped; otherwise the loop would never get past it.
        ++starsLit_;
        if (star == nullptr) continue;
        star->SetSprite(starLitSprite);
        star->Object().localScale = {0.2f, 0.2f};
        engine::Tweens::Scale(&star->Object(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetRealtime();
    }
}

void WinCelebration::StepBreath() {
    engine::SceneObject* button = breathingButton.Get();
    // Waits for every star slot, lit or not: three slots give 2.6 seconds.
    const float start = kStarsFrom + kStarStep * static_cast<float>(stars.size());
    if (button == nullptr || elapsed_ < start) return;
    const float phase = (elapsed_ - start) / kBreathPeriod * 6.2832f;
    // The cosine makes the pulse begin at normal size without a jump, reach 1.04 after 0.8 seconds
    // and return after 1.6.
    const float scale = 1.0f + kBreathDepth * 0.5f * (1.0f - std::cos(phase));
    button->localScale = {scale, scale};
}
