#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"

struct SDL_Renderer;

namespace engine {

class Engine;
class SceneObject;
class Image;
class Text;

// Draws the object tree into an SDL renderer: every loaded scene in load
// order, then the persistent objects; children after their parent, siblings
// in order; inactive objects and everything below them are skipped. Images
// draw their sprite (or a plain rectangle of their colour when they have
// none) tinted by their colour, cut down to their fill amount; texts draw
// their lines in DejaVu Sans; a ScrollView clips what is under it to its own
// rectangle. A button is drawn squashed while held or bouncing (with what is
// on it), lit while a mouse is over it and dimmed while not interactable.
// The canvas is letterboxed into the output and nothing is drawn over the bars.
class SceneRenderer {
public:
    struct Stats {
        int images = 0;
        int texts = 0;
        int placeholders = 0;
    };

    explicit SceneRenderer(SDL_Renderer* renderer);

    // Clears the whole output to black and draws the world into `box`.
    void Draw(const Engine& world, const Letterbox& box);
    // Lets the caches free what was not drawn lately; once per presented frame.
    void EndFrame();

    const Stats& LastStats() const { return stats_; }
    SpriteCache& Sprites() { return sprites_; }
    TextCache& Texts() { return texts_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
    };
    void DrawObject(const SceneObject& object);
    // Output space of the squash of the buttons being drawn: output = offset + factor * unsquashed.
    struct Squash {
        Vec2 offset;
        float factor = 1.0f;
    };
    void DrawImage(const SceneObject& object, const Image& image, float highlight);
    Vec2 ToOutput(Vec2 world) const;
    Color Dim(const Color& c) const;
    void DrawText(const SceneObject& object, const Text& text);
    Rect OutputRect(const SceneObject& object) const;
    void PushClip(const Rect& rect);
    void PopClip();
    void ApplyClip();

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    Letterbox box_;
    std::vector<Rect> clips_;
    Stats stats_;
    Squash squash_;
    float dim_ = 1.0f;  // colour multiplier under a disabled button
    bool snapToPixels_;  // software drawing: rectangles rounded to whole pixels
};

}  // namespace engine
