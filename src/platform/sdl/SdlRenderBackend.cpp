#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Log.h"

namespace tess {

namespace {

constexpr int kMaxTextureSide = 4096;
// Nine-slices up to this many pixels are composed into one texture per size.
constexpr int kComposeArea = 320 * 320;
constexpr int kNineSliceMiddle = Sprite::kNineSliceMiddlePx;

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
}

SDL_FRect ToF(PixelRect r) { return {r.x, r.y, r.w, r.h}; }

// Text is drawn in white and tinted per draw, so one texture serves every colour.
SDL_Surface* RenderWhite(TTF_Font* font, const std::string& utf8, TextAlign align, int wrapWidth) {
    const SDL_Color white{255, 255, 255, 255};
    const bool multiLine = wrapWidth > 0 || utf8.find('\n') != std::string::npos;
    if (!multiLine) return TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    return TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, Uint32(std::max(0, wrapWidth)));
}

}  // namespace

SdlRenderBackend::Cached* SdlRenderBackend::TextureCache::Find(const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    entries.splice(entries.begin(), entries, it->second);
    return &it->second->second;
}

SdlRenderBackend::Cached& SdlRenderBackend::TextureCache::Insert(const std::string& key, Cached value) {
    entries.emplace_front(key, value);
    index[key] = entries.begin();
    while (entries.size() > capacity) {
        SDL_DestroyTexture(entries.back().second.texture);
        index.erase(entries.back().first);
        entries.pop_back();
    }
    return entries.front().second;
}

void SdlRenderBackend::TextureCache::Clear() {
    for (auto& [key, c] : entries) SDL_DestroyTexture(c.texture);
    entries.clear();
    index.clear();
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, size_t maxSpriteTextures, size_t maxTextTextures)
    : renderer_(renderer),
      sprites_{std::max<size_t>(maxSpriteTextures, 1), {}, {}},
      texts_{std::max<size_t>(maxTextTextures, 1), {}, {}} {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("fonts: SDL_ttf cannot start: ") + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    sprites_.Clear();
    texts_.Clear();
}

void SdlRenderBackend::Begin(int widthPx, int heightPx, Color clear) {
    width_ = widthPx;
    height_ = heightPx;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::End() {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::DrawRect(PixelRect dst, Color color) {
    if (color.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // An opaque fill needs no blending (several times faster in software).
    const bool opaque = Channel(color.a) == 255;
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_FRect r = ToF(dst);
    SDL_RenderFillRectF(renderer_, &r);
}

SdlRenderBackend::Cached* SdlRenderBackend::SpriteTexture(const Sprite& sprite, int w, int h, int nineSliceCorner) {
    // The address alone could be reused by a later sprite; the name guards that.
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(&sprite)) + '|' + sprite.name + '|' +
                      std::to_string(w) + 'x' + std::to_string(h);
    if (Cached* c = sprites_.Find(key)) return c;
    if (!sprite.paint) return nullptr;
    scratch_.assign(size_t(w) * size_t(h), 0u);
    sprite.paint(scratch_.data(), w, h);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error("render: cannot make a texture for sprite \"" + sprite.name + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, scratch_.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    Cached c{t, w, h};
    if (nineSliceCorner > 0) {
        const int b = nineSliceCorner;
        c.middle = scratch_[size_t(b) * size_t(w) + size_t(b)];
        c.uniformMiddle = true;
        for (int y = b; y < h - b && c.uniformMiddle; ++y)
            for (int x = b; x < w - b; ++x)
                if (scratch_[size_t(y) * size_t(w) + size_t(x)] != c.middle) {
                    c.uniformMiddle = false;
                    break;
                }
    }
    return &sprites_.Insert(key, c);
}

void SdlRenderBackend::DrawSprite(const Sprite* sprite, PixelRect dst, Color tint, float borderPx) {
    if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (!sprite) return DrawRect(dst, tint);

    if (sprite->border > 0 && borderPx > 0) {
        // Corners painted at the size they are shown: one texture pixel per screen pixel.
        const int b = std::clamp(int(std::lround(borderPx)), 1, kMaxTextureSide / 2 - kNineSliceMiddle);
        const int side = 2 * b + kNineSliceMiddle;
        Cached* c = SpriteTexture(*sprite, side, side, b);
        if (!c) return;
        // The nine pieces meet on whole pixels: pieces placed at fractions are
        // rounded one by one and leave seams. Corners keep their size unless
        // the rectangle is too small to hold two.
        const int x0 = int(std::lround(dst.x)), x3 = std::max(x0, int(std::lround(dst.x + dst.w)));
        const int y0 = int(std::lround(dst.y)), y3 = std::max(y0, int(std::lround(dst.y + dst.h)));
        const int w = x3 - x0, h = y3 - y0;
        if (w <= 0 || h <= 0) return;
        const int cx = std::min(b, w / 2), cy = std::min(b, h / 2);
        if (w * h <= kComposeArea && SDL_RenderTargetSupported(renderer_)) {
            // Small ones (cells, buttons) are put together once per size: one
            // copy a frame instead of nine.
            const std::string key = "9|" + std::to_string(reinterpret_cast<uintptr_t>(sprite)) + '|' +
                                    sprite->name + '|' + std::to_string(b) + '|' + std::to_string(w) + 'x' +
                                    std::to_string(h);
            Cached* whole = sprites_.Find(key);
            if (!whole) {
                SDL_Texture* t =
                    SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
                if (t) {
                    SDL_SetRenderTarget(renderer_, t);
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
                    SDL_RenderClear(renderer_);
                    DrawNineSlice(*c, side, b, {0, cx, w - cx, w}, {0, cy, h - cy, h}, Color(1, 1, 1), true);
                    SDL_SetRenderTarget(renderer_, nullptr);
                    ApplyClip();
                    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                    // c may have moved to the front of the cache; it is not used again.
                    whole = &sprites_.Insert(key, {t, w, h});
                }
            }
            if (whole) {
                Tint(whole->texture, tint);
                SDL_Rect d{x0, y0, w, h};
                SDL_RenderCopy(renderer_, whole->texture, nullptr, &d);
                return;
            }
            c = SpriteTexture(*sprite, side, side, b);
            if (!c) return;
        }
        DrawNineSlice(*c, side, b, {x0, x0 + cx, x3 - cx, x3}, {y0, y0 + cy, y3 - cy, y3}, tint, false);
        return;
    }

    const int w = std::clamp(int(std::lround(dst.w)), 1, kMaxTextureSide);
    const int h = std::clamp(int(std::lround(dst.h)), 1, kMaxTextureSide);
    Cached* c = SpriteTexture(*sprite, w, h);
    if (!c) return;
    Tint(c->texture, tint);
    SDL_Rect d{int(std::lround(dst.x)), int(std::lround(dst.y)), w, h};
    SDL_RenderCopy(renderer_, c->texture, nullptr, &d);
}

void SdlRenderBackend::DrawNineSlice(const Cached& c, int side, int b, std::array<int, 4> xs, std::array<int, 4> ys,
                                     Color tint, bool copy) {
    const int us[4] = {0, b, side - b, side};
    Tint(c.texture, tint);
    if (copy) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect d{xs[size_t(col)], ys[size_t(row)], xs[size_t(col) + 1] - xs[size_t(col)],
                       ys[size_t(row) + 1] - ys[size_t(row)]};
            if (d.w <= 0 || d.h <= 0) continue;
            if (row == 1 && col == 1 && c.uniformMiddle) {
                // One colour: a fill, far faster than a stretched copy in software.
                const uint32_t m = c.middle;
                const Uint8 a = Uint8(std::lround(float(m >> 24) * std::clamp(tint.a, 0.0f, 1.0f)));
                SDL_SetRenderDrawBlendMode(renderer_, copy || a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, Channel(tint.r * float((m >> 16) & 0xFF) / 255.0f),
                                       Channel(tint.g * float((m >> 8) & 0xFF) / 255.0f),
                                       Channel(tint.b * float(m & 0xFF) / 255.0f), a);
                SDL_RenderFillRect(renderer_, &d);
                continue;
            }
            SDL_Rect s{us[col], us[row], us[col + 1] - us[col], us[row + 1] - us[row]};
            SDL_RenderCopy(renderer_, c.texture, &s, &d);
        }
    if (copy) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::Cached* SdlRenderBackend::TextTexture(const std::string& utf8, const Font* font, int pixelSize,
                                                        TextAlign align, int wrapWidth) {
    if (!font) font = Font::Chinese();
    // Alignment changes the picture only of text on several lines.
    const bool multiLine = wrapWidth > 0 || utf8.find('\n') != std::string::npos;
    std::string key = (font ? font->pattern : std::string()) + '|' + std::to_string(pixelSize) + '|' +
                      std::to_string(wrapWidth) + '|' + std::to_string(multiLine ? int(align) : 0) + '|' + utf8;
    if (Cached* c = texts_.Find(key)) return c;
    TTF_Font* face = fonts_.Get(font, pixelSize);
    if (!face) return nullptr;
    SDL_Surface* surface = RenderWhite(face, utf8, align, wrapWidth);
    if (!surface) {
        // Remember the failure as an empty entry so it is not retried every frame.
        Log::Error(std::string("render: cannot draw text: ") + TTF_GetError());
        return &texts_.Insert(key, {});
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    Cached c{t, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!t) return &texts_.Insert(key, {});
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return &texts_.Insert(key, c);
}

void SdlRenderBackend::DrawText(const std::string& utf8, const Font* font, float pixelSize, PixelRect box,
                                TextAlign align, bool wrap, Color color) {
    if (utf8.empty() || color.a <= 0) return;
    const int px = std::max(1, int(std::lround(pixelSize)));
    const int wrapWidth = wrap ? std::max(1, int(std::lround(box.w))) : 0;
    Cached* c = TextTexture(utf8, font, px, align, wrapWidth);
    if (!c || !c->texture) return;
    Tint(c->texture, color);
    float x = box.x + (box.w - float(c->w)) * 0.5f;
    if (align == TextAlign::Left) x = box.x;
    if (align == TextAlign::Right) x = box.x + box.w - float(c->w);
    // Whole pixels keep glyph edges as crisp as SDL_ttf made them.
    SDL_FRect d{std::round(x), std::round(box.y + (box.h - float(c->h)) * 0.5f), float(c->w), float(c->h)};
    SDL_RenderCopyF(renderer_, c->texture, nullptr, &d);
}

void SdlRenderBackend::MeasureText(const std::string& utf8, const Font* font, float pixelSize, float* w, float* h) {
    const int px = std::max(1, int(std::lround(pixelSize)));
    *w = 0;
    *h = 0;
    TTF_Font* face = fonts_.Get(font, px);
    if (!face) return;
    int lines = 0;
    size_t start = 0;
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        std::string line = utf8.substr(start, end - start);
        int lw = 0, lh = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &lw, &lh) == 0) *w = std::max(*w, float(lw));
        ++lines;
        start = end + 1;
    }
    *h = float(lines > 1 ? TTF_FontLineSkip(face) * lines : TTF_FontHeight(face));
}

void SdlRenderBackend::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    SDL_Rect r{int(std::floor(c.x)), int(std::floor(c.y)), 0, 0};
    r.w = std::max(0, int(std::ceil(c.x + c.w)) - r.x);
    r.h = std::max(0, int(std::ceil(c.y + c.h)) - r.y);
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::PushClip(PixelRect clip) {
    // A nested clip never reaches outside the one around it.
    if (!clips_.empty()) {
        const PixelRect& o = clips_.back();
        float x0 = std::max(o.x, clip.x), y0 = std::max(o.y, clip.y);
        float x1 = std::min(o.x + o.w, clip.x + clip.w), y1 = std::min(o.y + o.h, clip.y + clip.h);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(clip);
    ApplyClip();
}

void SdlRenderBackend::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

bool SdlRenderBackend::SavePng(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error(std::string("screenshot: no picture to save: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // The clip rectangle would limit what is read back.
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (ok) {
        // The screen is opaque; read-back alpha of the software renderer may not be.
        auto* px = static_cast<uint32_t*>(surface->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[size_t(y) * size_t(surface->pitch / 4) + size_t(x)] |= 0xFF000000u;
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!ok) Log::Error("screenshot: cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    ApplyClip();
    return ok;
}

}  // namespace tess
