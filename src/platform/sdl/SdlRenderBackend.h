#pragma once
// Draws the platform's commands with an SDL_Renderer (window or software).
// Sprites are painted by their own code at the pixel size they are drawn at
// and kept as textures, by sprite and size; nine-slice sprites are painted
// once per corner size and stretched. Text is rendered by SDL_ttf at the real
// pixel size, in white, and tinted per draw, cached by (text, font, size).
// Both caches drop the least recently used texture when full.
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"
#include "platform/sdl/SdlFontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tess {

class SdlRenderBackend : public RenderBackend {
public:
    // Does not own the renderer; it must outlive this backend.
    explicit SdlRenderBackend(SDL_Renderer* renderer, size_t maxSpriteTextures = 512, size_t maxTextTextures = 512);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Begin(int widthPx, int heightPx, Color clear) override;
    void DrawSprite(const Sprite* sprite, PixelRect dst, Color tint, float borderPx) override;
    void DrawRect(PixelRect dst, Color color) override;
    void DrawText(const std::string& utf8, const Font* font, float pixelSize, PixelRect box, TextAlign align, bool wrap,
                  Color color) override;
    void MeasureText(const std::string& utf8, const Font* font, float pixelSize, float* w, float* h) override;
    void PushClip(PixelRect clip) override;
    void PopClip() override;
    void End() override;

    // Writes what the renderer holds now (call before presenting) as a PNG.
    // Returns false, with an error line, when it cannot.
    bool SavePng(const std::string& path);

    size_t SpriteTextures() const { return sprites_.entries.size(); }
    size_t TextTextures() const { return texts_.entries.size(); }
    SdlFontLibrary& Fonts() { return fonts_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        // A nine-slice whose stretched middle is one colour: that part is
        // filled, which the software renderer does far faster than a scaled blit.
        bool uniformMiddle = false;
        uint32_t middle = 0;  // 0xAARRGGBB
    };
    // Least-recently-used textures by key; evicted textures are destroyed.
    struct TextureCache {
        size_t capacity;
        std::list<std::pair<std::string, Cached>> entries;  // most recent first
        std::unordered_map<std::string, std::list<std::pair<std::string, Cached>>::iterator> index;
        Cached* Find(const std::string& key);
        Cached& Insert(const std::string& key, Cached value);
        void Clear();
    };

    Cached* SpriteTexture(const Sprite& sprite, int w, int h, int nineSliceCorner = 0);
    Cached* TextTexture(const std::string& utf8, const Font* font, int pixelSize, TextAlign align, int wrapWidth);
    // The nine pieces at whole-pixel edges xs, ys; `copy` writes them unblended (composing).
    void DrawNineSlice(const Cached& c, int side, int b, std::array<int, 4> xs, std::array<int, 4> ys, Color tint,
                       bool copy);
    void ApplyClip();

    SDL_Renderer* renderer_;
    SdlFontLibrary fonts_;
    TextureCache sprites_;
    TextureCache texts_;
    std::vector<PixelRect> clips_;
    std::vector<uint32_t> scratch_;
    int width_ = 0, height_ = 0;
};

}  // namespace tess
