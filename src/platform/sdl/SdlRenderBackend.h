#pragma once
// Draws the platform's commands with an SDL_Renderer (window or software).
// Sprites are painted by their own code at the pixel size they are drawn at
// and kept as textures, by sprite and size; nine-slice sprites are painted
// once per corner size. Text is rendered by SDL_ttf at the real pixel size,
// in white, cached by (text, font, size).
//
// Everything lands on whole pixels and nothing is scaled: SDL's software
// renderer is slow at scaled and modulated copies and at blended fills. So a
// nine-slice whose edges are even along their length (rounded rectangles,
// outlines, shadows) is drawn as fills of its middle and edge lines plus four
// unscaled corners; opaque fills and copies do not blend; translucent fills
// are laid from solid tiles; and in software, tinted sprites and texts are
// copied from a texture with the tint put in. Draws outside the window or
// the clip are skipped, and an opaque backdrop over the window stands in for
// the clear. Every cache drops the least recently used texture when it holds
// too many or too many pixels.
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Renderer.h"
#include "platform/sdl/SdlFontLibrary.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tess {

// Writes the surface as PNG; false (SDL's error set) when it cannot. SDL_image
// on the desktop; the browser build has none and writes no files.
bool WritePngFile(SDL_Surface* surface, const std::string& path);

class SdlRenderBackend : public RenderBackend {
public:
    // Does not own the renderer; it must outlive this backend.
    explicit SdlRenderBackend(SDL_Renderer* renderer, size_t maxSpriteTextures = 512, size_t maxTextTextures = 512,
                              size_t maxTintedTextures = 512);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Begin(int widthPx, int heightPx, Color clear) override;
    void BeginArea(int widthPx, int heightPx, Color clear, PixelRect area) override;
    bool KeepsPicture() const override { return keepsPicture_; }
    // Whether the renderer's target keeps its picture from one present to the
    // next (the browser's canvas keeps its drawing buffer), so that a frame
    // may be drawn only where it changed.
    void SetKeepsPicture(bool keeps) { keepsPicture_ = keeps; }
    // Keeps the areas the frames draw in (the whole window, or each changed
    // area), for a host that puts only those on the screen; TakeAreas hands
    // them over and forgets them.
    void RecordAreas(bool on) { recordAreas_ = on; }
    std::vector<PixelRect> TakeAreas() { return std::exchange(areas_, {}); }
    // In software only: a texture the size of the window.
    bool BeginBackdrop(int widthPx, int heightPx, Color clear) override;
    void EndBackdrop() override;
    bool DrawBackdrop(PixelRect area) override;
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
    // Writes w x h pixels (0xAARRGGBB, straight alpha, rows from the top) as
    // PNG; false with an error line on failure.
    static bool SavePixelsPng(const uint32_t* argb, int w, int h, const std::string& path);

    size_t SpriteTextures() const { return sprites_.entries.size(); }
    size_t TextTextures() const { return texts_.entries.size(); }
    size_t SolidTextures() const { return solids_.entries.size(); }
    size_t TintedTextures() const { return tinted_.entries.size(); }
    SdlFontLibrary& Fonts() { return fonts_; }

private:
    struct Cached {
        Cached() = default;
        Cached(SDL_Texture* t, int width, int height) : texture(t), w(width), h(height) {}
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        // A nine-slice whose stretched middle is one colour: that part is
        // filled, which the software renderer does far faster than a scaled blit.
        bool uniformMiddle = false;
        uint32_t middle = 0;  // 0xAARRGGBB
        // A nine-slice whose edges are the same all along (rounded rectangles,
        // outlines, shadows): each edge row or column is one colour, from the
        // outside in, so the whole rectangle is drawn as fills and four
        // unscaled corners, all on whole pixels.
        bool uniformEdges = false;
        std::vector<uint32_t> top, bottom, left, right;
    };
    // Least-recently-used textures by key; evicted textures are destroyed.
    struct TextureCache {
        TextureCache(size_t maxCount, size_t maxPixelCount) : capacity(maxCount), maxPixels(maxPixelCount) {}
        size_t capacity;
        size_t maxPixels;  // the newest texture stays even when it alone is larger
        size_t pixels = 0;
        std::list<std::pair<std::string, Cached>> entries;  // most recent first
        std::unordered_map<std::string, std::list<std::pair<std::string, Cached>>::iterator> index;
        Cached* Find(const std::string& key);
        Cached& Insert(const std::string& key, Cached value);
        void Clear();
    };

    Cached* SpriteTexture(const Sprite& sprite, int w, int h, int nineSliceCorner = 0);
    // `key` receives the cache key.
    Cached* TextTexture(const std::string& utf8, const Font* font, int pixelSize, TextAlign align, int wrapWidth,
                        std::string& key);
    // The nine pieces at whole-pixel edges xs, ys; `copy` writes them unblended (composing).
    void DrawNineSlice(const Cached& c, int side, int b, std::array<int, 4> xs, std::array<int, 4> ys, Color tint,
                       bool copy);
    // A uniform nine-slice at its natural corner size at x, y, w x h pixels.
    void DrawSliced(const Cached& c, const std::string& key, int side, int b, int x, int y, int w, int h, Color tint);
    // Fills with a texel of a sprite tinted as a texture copy would tint it.
    void FillTexel(int x, int y, int w, int h, uint32_t texel, const uint8_t mod[4]);
    // A fill of one colour; in software a translucent one is laid from solid
    // tiles, which SDL blends several times faster than a fill.
    void Fill(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // `base` (cached under `key`) with the tint put in, drawn without colour
    // or alpha modulation, which SDL's software renderer copies far faster;
    // the base itself when that fails.
    SDL_Texture* Tinted(const Cached& base, const std::string& key, Color tint);
    // False when the rectangle lies wholly outside the window or the clip.
    bool Visible(int x, int y, int w, int h) const;
    void FlushClear();
    void ApplyClip();

    SDL_Renderer* renderer_;
    SdlFontLibrary fonts_;
    TextureCache sprites_;
    TextureCache texts_;
    TextureCache solids_;  // square tiles of one colour each
    TextureCache tinted_;  // sprite and text textures with a tint put in
    std::vector<PixelRect> clips_;  // the first is the frame's area, when it has one
    size_t baseClips_ = 0;          // 1 in a frame drawn inside an area
    std::vector<uint32_t> scratch_;
    int width_ = 0, height_ = 0;
    // The clear waits for the first draw: a backdrop covering the window replaces it.
    bool clearPending_ = false;
    bool software_ = false;  // SDL's software renderer: tiles and tinted copies pay
    bool keepsPicture_ = false;
    bool recordAreas_ = false;
    std::vector<PixelRect> areas_;
    Color clear_;
    // Cache keys, kept so that building one allocates nothing.
    std::string spriteKey_, composeKey_, solidKey_, tintKey_, textKey_;
    SDL_Texture* backdrop_ = nullptr;
    int backdropW_ = 0, backdropH_ = 0;
};

}  // namespace tess
