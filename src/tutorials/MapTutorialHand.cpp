#include "tutorials/MapTutorialHand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using engine::SceneObject;
using engine::Vec2;
using Box = MapTutorialHand::Box;

namespace {

constexpr float kCanvasW = 1920.0f;
constexpr float kCanvasH = 1080.0f;
// Room kept between the speech bubble and the screen's edge or what it keeps clear of.
constexpr float kSpeechGap = 20.0f;
// hand_point.svg: the fingertip stands 10 px left of the picture's middle, at its top edge.
constexpr float kFingerOffsetX = -10.0f;

// The ring's line as tutorial/frame.svg draws it in its 220 square: a
// band round the rectangle from 10 to 210 with corners of radius 36, 18
// wide; the picture is stretched over the ring's rectangle.
// tutorial/frame_hole.svg cuts the shade along the band's middle; what is
// lit is kept inside the band's inner edge (19 in, corners of radius 27).
constexpr float kLineInset = 19.0f / 220.0f;
constexpr float kLineRadius = 27.0f / 220.0f;

const Box kScreen{Vec2{-kCanvasW / 2.0f, -kCanvasH / 2.0f}, Vec2{kCanvasW / 2.0f, kCanvasH / 2.0f}};

void Place(const engine::Ref<SceneObject>& piece, float left, float right, float bottom, float top) {
    SceneObject* o = piece.Get();
    if (!o) return;
    const float w = std::max(0.0f, right - left);
    const float h = std::max(0.0f, top - bottom);
    o->SetActive(w > 0.0f && h > 0.0f);
    o->size = Vec2{w, h};
    o->SetWorldPosition(Vec2{(left + right) / 2.0f, (bottom + top) / 2.0f});
}

Box Around(Vec2 centre, Vec2 size) {
    return Box{Vec2{centre.x - size.x / 2.0f, centre.y - size.y / 2.0f}, Vec2{centre.x + size.x / 2.0f, centre.y + size.y / 2.0f}};
}

Box Grow(const Box& box, float by) { return Box{box.low - Vec2{by, by}, box.high + Vec2{by, by}}; }

void TakeIn(Box& box, const Box& other) {
    box.low = Vec2{std::min(box.low.x, other.low.x), std::min(box.low.y, other.low.y)};
    box.high = Vec2{std::max(box.high.x, other.high.x), std::max(box.high.y, other.high.y)};
}

// The shown labels among the descendants of `object`, added to `box`.
void TakeInLabels(const SceneObject& object, Box& box) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (const auto* text = child->GetComponent<engine::Text>(); text && !text->text.empty())
            TakeIn(box, MapTutorialHand::BoxOf(*child));
        TakeInLabels(*child, box);
    }
}

// `size` centred near `centre`, moved inside the screen.
Vec2 OnScreen(Vec2 centre, Vec2 size) {
    const float halfW = size.x / 2.0f + kSpeechGap, halfH = size.y / 2.0f + kSpeechGap;
    return Vec2{std::clamp(centre.x, kScreen.low.x + halfW, kScreen.high.x - halfW),
                std::clamp(centre.y, kScreen.low.y + halfH, kScreen.high.y - halfH)};
}

// Whether `point` lies inside the ring's line when the ring covers `ring`.
bool InsideLine(const Box& ring, Vec2 point) {
    const float u = (point.x - ring.low.x) / ring.Width(), v = (point.y - ring.low.y) / ring.Height();
    if (u < kLineInset || u > 1.0f - kLineInset || v < kLineInset || v > 1.0f - kLineInset) return false;
    const float corner = kLineInset + kLineRadius;
    const float du = (u - std::clamp(u, corner, 1.0f - corner)) / kLineRadius;
    const float dv = (v - std::clamp(v, corner, 1.0f - corner)) / kLineRadius;
    return du * du + dv * dv <= 1.0f;
}

// The ring's rectangle, centred on `lit`, just large enough for its line to
// go round all of `lit` (its rounded corners included).
Box RingAround(const Box& lit) {
    const Vec2 centre = (lit.low + lit.high) * 0.5f;
    Vec2 half = Vec2{lit.Width(), lit.Height()} * (0.5f / (1.0f - 2.0f * kLineInset));
    for (int i = 0; i < 60 && !InsideLine(Around(centre, half * 2.0f), lit.high - Vec2{0.01f, 0.01f}); ++i)
        half = half * 1.02f;
    return Around(centre, half * 2.0f);
}

}  // namespace

float Box::Overlap(const Box& other) const {
    const float w = std::min(high.x, other.high.x) - std::max(low.x, other.low.x);
    const float h = std::min(high.y, other.high.y) - std::max(low.y, other.low.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

Box MapTutorialHand::BoxOf(const SceneObject& object) {
    Vec2 low, size;
    object.WorldRect(low, size);
    // A mirrored object reports a negative size: order the corners.
    const Vec2 high = low + size;
    return Box{Vec2{std::min(low.x, high.x), std::min(low.y, high.y)}, Vec2{std::max(low.x, high.x), std::max(low.y, high.y)}};
}

void MapTutorialHand::Point(SceneObject* target, const std::string& phrase) {
    target_ = engine::Ref<SceneObject>(target);
    Object().SetActive(true);
    Object().SetAsLastSibling();
    if (engine::Text* text = speechText.Get()) text->text = phrase;
    if (engine::Image* circle = ring.Get()) {
        circle->fillAmount = 0.0f;
        engine::UiTweens::Fill(circle, 1.0f, kRingSeconds).SetRealtime();
    }
    Follow();
}

void MapTutorialHand::Hide() {
    target_ = engine::Ref<SceneObject>();
    Object().SetActive(false);
}

void MapTutorialHand::OnUpdate() {
    if (!target_) return;
    Follow();
}

Box MapTutorialHand::Hole() const {
    const SceneObject* target = target_.Get();
    if (!target) return Box{};
    Box box = BoxOf(*target);
    TakeInLabels(*target, box);
    return Grow(box, kHoleMargin);
}

void MapTutorialHand::Follow() {
    SceneObject* target = target_.Get();
    if (!target || !target->ActiveInHierarchy()) {
        Hide();
        return;
    }
    const Box hole = Hole();
    const Box ringBox = RingAround(hole);
    const Vec2 centre = (hole.low + hole.high) * 0.5f;
    // The shade stops at the ring's outer edge; the hole's edge piece covers
    // the ring's rectangle with the ring's own rounded cut.
    Place(shadeTop, kScreen.low.x, kScreen.high.x, ringBox.high.y, kScreen.high.y);
    Place(shadeBottom, kScreen.low.x, kScreen.high.x, kScreen.low.y, ringBox.low.y);
    Place(shadeLeft, kScreen.low.x, ringBox.low.x, ringBox.low.y, ringBox.high.y);
    Place(shadeRight, ringBox.high.x, kScreen.high.x, ringBox.low.y, ringBox.high.y);
    Place(holeEdge, ringBox.low.x, ringBox.high.x, ringBox.low.y, ringBox.high.y);
    if (engine::Image* circle = ring.Get()) {
        circle->Object().size = Vec2{ringBox.Width(), ringBox.Height()};
        circle->Object().SetWorldPosition(centre);
    }
    // The hand points up at the ring's lower edge, right of its middle, so
    // it covers neither the target nor its label; with no room below, it
    // points left at the ring's right edge.
    Box handBox{};
    if (SceneObject* h = hand.Get()) {
        const Vec2 handSize{std::abs(h->size.x), std::abs(h->size.y)};
        Vec2 handCentre;
        if (ringBox.low.y - handSize.y >= kScreen.low.y) {
            h->rotation = 0.0f;
            const Vec2 tip{centre.x + hole.Width() * 0.25f, ringBox.low.y};
            handCentre = Vec2{tip.x - kFingerOffsetX, tip.y - handSize.y / 2.0f};
            handBox = Around(handCentre, handSize);
        } else {
            // Turned a quarter counter-clockwise, the fingertip is at the left edge.
            h->rotation = 90.0f;
            const Vec2 tip{ringBox.high.x, centre.y};
            handCentre = Vec2{tip.x + handSize.y / 2.0f, tip.y - kFingerOffsetX};
            handBox = Around(handCentre, Vec2{handSize.y, handSize.x});
        }
        h->SetWorldPosition(handCentre);
    }
    PlaceSpeech(ringBox, handBox);
}

void MapTutorialHand::PlaceSpeech(const Box& ringBox, const Box& handBox) {
    SceneObject* s = speech.Get();
    if (!s) return;
    const Vec2 size{std::abs(s->size.x), std::abs(s->size.y)};
    std::vector<Box> avoid{Grow(ringBox, kSpeechGap), Grow(handBox, kSpeechGap)};
    for (const auto& ref : keepClear)
        if (const SceneObject* o = ref.Get(); o && o->ActiveInHierarchy()) avoid.push_back(Grow(BoxOf(*o), kSpeechGap));

    // Below the hole, above it, then beside it; each straight at the hole
    // first, then shifted to either side.
    const Vec2 centre = (ringBox.low + ringBox.high) * 0.5f;
    const float shift = size.x / 2.0f + ringBox.Width() / 2.0f + kSpeechGap;
    const float below = ringBox.low.y - kSpeechGap - size.y / 2.0f;
    const float above = ringBox.high.y + kSpeechGap + size.y / 2.0f;
    const float left = ringBox.low.x - kSpeechGap - size.x / 2.0f;
    const float right = ringBox.high.x + kSpeechGap + size.x / 2.0f;
    const Vec2 wanted[] = {{centre.x, below},         {centre.x - shift, below}, {centre.x + shift, below},
                           {centre.x, above},         {centre.x - shift, above}, {centre.x + shift, above},
                           {right, centre.y},         {left, centre.y},          {right, ringBox.low.y},
                           {left, ringBox.low.y},     {right, ringBox.high.y},   {left, ringBox.high.y}};
    Vec2 best = OnScreen(wanted[0], size);
    float bestCovered = std::numeric_limits<float>::max();
    for (const Vec2& w : wanted) {
        const Vec2 at = OnScreen(w, size);
        const Box box = Around(at, size);
        float covered = 0.0f;
        for (const Box& a : avoid) covered += box.Overlap(a);
        if (covered < bestCovered) {
            best = at;
            bestCovered = covered;
        }
        if (covered <= 0.0f) break;
    }
    s->SetWorldPosition(best);
}
