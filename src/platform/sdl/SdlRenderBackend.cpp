#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Log.h"

namespace tess {

namespace {

constexpr int kMaxTextureSide = 4096;
// Nine-slices not drawn as fills (too small for their corners, or with uneven
// edges), up to this many pixels, are composed into one texture per size.
constexpr int kComposeArea = 320 * 320;
constexpr int kNineSliceMiddle = Sprite::kNineSliceMiddlePx;
// Solid tiles: their largest side, and how many are kept.
constexpr int kSolidTile = 128;
constexpr size_t kSolidTiles = 1024;
constexpr size_t kSolidPixels = 64 * kSolidTile * kSolidTile;
// Pixels each texture cache may hold (4 bytes each), beside its count.
constexpr size_t kSpritePixels = 16u << 20;
constexpr size_t kTextPixels = 4u << 20;
constexpr size_t kTintedPixels = 4u << 20;

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
}

SDL_FRect ToF(PixelRect r) { return {r.x, r.y, r.w, r.h}; }

// Cache keys are built, for every draw, into kept strings from the raw bytes
// of their parts: no allocation or formatting. A key starts with its kind and
// its parts of fixed size, and at most one part of any length ends it (or a
// part without NULs, ended by one, comes before it), so equal keys have equal parts.
template <typename T>
void Put(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The address alone could be reused by a later sprite; the name guards that.
const std::string& SpriteKey(std::string& key, const Sprite& sprite, int w, int h) {
    key.assign(1, 'S');
    Put(key, &sprite);
    Put(key, w);
    Put(key, h);
    key += sprite.name;
    return key;
}

// Text is drawn in white and tinted when drawn, so one texture serves every colour.
SDL_Surface* RenderWhite(TTF_Font* font, const std::string& utf8, TextAlign align, int wrapWidth) {
    const SDL_Color white{255, 255, 255, 255};
    const bool multiLine = wrapWidth > 0 || utf8.find('\n') != std::string::npos;
    if (!multiLine) return TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    // SDL_ttf breaks at '\r' and at '\n' alike; "\r\n" is one break.
    std::string text = utf8;
    std::erase(text, '\r');
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(std::max(0, wrapWidth)));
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
    pixels += size_t(std::max(0, value.w)) * size_t(std::max(0, value.h));
    while (entries.size() > 1 && (entries.size() > capacity || pixels > maxPixels)) {
        const Cached& old = entries.back().second;
        pixels -= size_t(std::max(0, old.w)) * size_t(std::max(0, old.h));
        SDL_DestroyTexture(old.texture);
        index.erase(entries.back().first);
        entries.pop_back();
    }
    return entries.front().second;
}

void SdlRenderBackend::TextureCache::Clear() {
    for (auto& [key, c] : entries) SDL_DestroyTexture(c.texture);
    entries.clear();
    index.clear();
    pixels = 0;
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, size_t maxSpriteTextures, size_t maxTextTextures,
                                   size_t maxTintedTextures)
    : renderer_(renderer),
      sprites_{std::max<size_t>(maxSpriteTextures, 1), kSpritePixels},
      texts_{std::max<size_t>(maxTextTextures, 1), kTextPixels},
      solids_{kSolidTiles, kSolidPixels},
      tinted_{std::max<size_t>(maxTintedTextures, 1), kTintedPixels} {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("fonts: SDL_ttf cannot start: ") + TTF_GetError());
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    sprites_.Clear();
    texts_.Clear();
    solids_.Clear();
    tinted_.Clear();
}

void SdlRenderBackend::Begin(int widthPx, int heightPx, Color clear) {
    width_ = widthPx;
    height_ = heightPx;
    clips_.clear();
    baseClips_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clear_ = clear;
    clearPending_ = true;
    if (recordAreas_) areas_.push_back({0, 0, float(widthPx), float(heightPx)});
}

void SdlRenderBackend::BeginArea(int widthPx, int heightPx, Color clear, PixelRect area) {
    Begin(widthPx, heightPx, clear);
    if (recordAreas_) areas_.back() = area;
    clips_.push_back(area);
    baseClips_ = 1;
    ApplyClip();
}

bool SdlRenderBackend::BeginBackdrop(int widthPx, int heightPx, Color clear) {
    // A GPU draws the layers beneath as fast as it would copy them.
    if (!software_ || !SDL_RenderTargetSupported(renderer_) || widthPx <= 0 || heightPx <= 0) return false;
    if (backdrop_ && (backdropW_ != widthPx || backdropH_ != heightPx)) {
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    if (!backdrop_) {
        // In the window's own format its layers round as they would drawn
        // straight into the window (a 16-bit one, say), and the copy into it
        // converts nothing.
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
            if (const Uint32 f = SDL_GetWindowPixelFormat(window); f != SDL_PIXELFORMAT_UNKNOWN) format = f;
        backdrop_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
        if (!backdrop_ && format != SDL_PIXELFORMAT_ARGB8888)
            backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
        if (!backdrop_) return false;
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        backdropW_ = widthPx;
        backdropH_ = heightPx;
    }
    SDL_SetRenderTarget(renderer_, backdrop_);
    const bool areas = recordAreas_;
    recordAreas_ = false;  // not on the screen
    Begin(widthPx, heightPx, clear);
    recordAreas_ = areas;
    return true;
}

void SdlRenderBackend::EndBackdrop() {
    End();
    SDL_SetRenderTarget(renderer_, nullptr);
}

bool SdlRenderBackend::DrawBackdrop(PixelRect area) {
    if (!backdrop_) return false;
    clearPending_ = false;  // the backdrop holds the clear
    const int x = int(std::floor(area.x)), y = int(std::floor(area.y));
    const SDL_Rect r{x, y, int(std::ceil(area.x + area.w)) - x, int(std::ceil(area.y + area.h)) - y};
    return SDL_RenderCopy(renderer_, backdrop_, &r, &r) == 0;
}

void SdlRenderBackend::End() {
    FlushClear();
    clips_.clear();
    baseClips_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::DrawRect(PixelRect dst, Color color) {
    if (color.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const int x0 = int(std::floor(dst.x)), y0 = int(std::floor(dst.y));
    if (!Visible(x0, y0, int(std::ceil(dst.x + dst.w)) - x0, int(std::ceil(dst.y + dst.h)) - y0)) return;
    // An opaque fill needs no blending (several times faster in software).
    const bool opaque = Channel(color.a) == 255;
    // An opaque backdrop over the whole window makes the clear needless.
    if (clearPending_ && opaque && clips_.size() == baseClips_ && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= float(width_) &&
        dst.y + dst.h >= float(height_))
        clearPending_ = false;
    FlushClear();
    if (software_) {
        // The pixels whose centres the rectangle covers, as a GPU fills it,
        // so that both renderers put a thin line on the same pixels.
        const int x = int(std::ceil(dst.x - 0.5f)), y = int(std::ceil(dst.y - 0.5f));
        const int w = int(std::ceil(dst.x + dst.w - 0.5f)) - x, h = int(std::ceil(dst.y + dst.h - 0.5f)) - y;
        if (w <= 0 || h <= 0) return;
        return Fill(x, y, w, h, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    }
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_FRect r = ToF(dst);
    SDL_RenderFillRectF(renderer_, &r);
}

SdlRenderBackend::Cached* SdlRenderBackend::SpriteTexture(const Sprite& sprite, int w, int h, int nineSliceCorner) {
    const std::string& key = SpriteKey(spriteKey_, sprite, w, h);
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
        // Each edge row (top, bottom) or column (left, right) must hold one
        // texel along the whole stretched middle.
        auto at = [&](int x, int y) { return scratch_[size_t(y) * size_t(w) + size_t(x)]; };
        c.uniformEdges = c.uniformMiddle;
        for (int i = 0; i < b && c.uniformEdges; ++i) {
            c.top.push_back(at(b, i));
            c.bottom.push_back(at(b, h - 1 - i));
            c.left.push_back(at(i, b));
            c.right.push_back(at(w - 1 - i, b));
            for (int j = b; j < w - b && c.uniformEdges; ++j)
                c.uniformEdges = at(j, i) == c.top.back() && at(j, h - 1 - i) == c.bottom.back() &&
                                 at(i, j) == c.left.back() && at(w - 1 - i, j) == c.right.back();
        }
        if (!c.uniformEdges) c.top = c.bottom = c.left = c.right = {};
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
        // The nine pieces meet on whole pixels: pieces placed at fractions are
        // rounded one by one and leave seams. Corners keep their size unless
        // the rectangle is too small to hold two.
        const int x0 = int(std::lround(dst.x)), x3 = std::max(x0, int(std::lround(dst.x + dst.w)));
        const int y0 = int(std::lround(dst.y)), y3 = std::max(y0, int(std::lround(dst.y + dst.h)));
        const int w = x3 - x0, h = y3 - y0;
        if (w <= 0 || h <= 0) return;
        const int cx = std::min(b, w / 2), cy = std::min(b, h / 2);
        if (!Visible(x0, y0, w, h)) return;
        FlushClear();
        Cached* c = SpriteTexture(*sprite, side, side, b);
        if (!c) return;
        if (cx == b && cy == b && c->uniformEdges)
            return DrawSliced(*c, spriteKey_, side, b, x0, y0, w, h, tint);  // the key SpriteTexture made
        if (w * h <= kComposeArea && SDL_RenderTargetSupported(renderer_)) {
            // Small ones (cells, buttons) are put together once per size: one
            // copy a frame instead of nine.
            std::string& key = composeKey_;
            key.assign(1, '9');
            Put(key, sprite);
            Put(key, b);
            Put(key, w);
            Put(key, h);
            key += sprite->name;
            Cached* whole = sprites_.Find(key);
            if (!whole) {
                SDL_Texture* t =
                    SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
                if (t) {
                    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);  // the backdrop, while it is drawn
                    SDL_SetRenderTarget(renderer_, t);
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
                    SDL_RenderClear(renderer_);
                    DrawNineSlice(*c, side, b, {0, cx, w - cx, w}, {0, cy, h - cy, h}, Color(1, 1, 1), true);
                    SDL_SetRenderTarget(renderer_, previous);
                    ApplyClip();
                    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                    // c may have moved to the front of the cache; it is not used again.
                    whole = &sprites_.Insert(key, {t, w, h});
                }
            }
            if (whole) {
                SDL_Texture* t = Tinted(*whole, key, tint);
                SDL_Rect d{x0, y0, w, h};
                SDL_RenderCopy(renderer_, t, nullptr, &d);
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
    const int x = int(std::lround(dst.x)), y = int(std::lround(dst.y));
    if (!Visible(x, y, w, h)) return;
    FlushClear();
    Cached* c = SpriteTexture(*sprite, w, h);
    if (!c) return;
    SDL_Texture* t = Tinted(*c, spriteKey_, tint);  // the key SpriteTexture made
    SDL_Rect d{x, y, w, h};
    SDL_RenderCopy(renderer_, t, nullptr, &d);
}

void SdlRenderBackend::FillTexel(int x, int y, int w, int h, uint32_t texel, const uint8_t mod[4]) {
    // The integer tint of SDL's modulated copy, so fills and copies agree.
    const Uint8 a = Uint8((texel >> 24) * mod[3] / 255);
    if (a == 0 || w <= 0 || h <= 0) return;
    Fill(x, y, w, h, Uint8(((texel >> 16) & 0xFF) * mod[0] / 255), Uint8(((texel >> 8) & 0xFF) * mod[1] / 255),
         Uint8((texel & 0xFF) * mod[2] / 255), a);
}

void SdlRenderBackend::Fill(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 0 || w <= 0 || h <= 0) return;
    // In software every fill is tiled. Opaque: SDL's fill writes past the
    // cache, so the blending that follows reads the picture back from memory;
    // a copy does not. Translucent, small ones too: SDL's blended fill is slow
    // and rounds differently from its copies, which would show as faint lines
    // where a fill meets a copied corner or a tiled band.
    if (software_) {
        const uint32_t rgb = (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
        // Thin fills (the lines of a soft edge, each its own colour) get thin
        // tiles, so many colours fit in little memory.
        auto tileSide = [](int n) {
            int s = 1;
            while (s < n && s < kSolidTile) s *= 2;
            return s;
        };
        const int sideX = tileSide(w), sideY = tileSide(h);
        std::string& key = solidKey_;
        key.clear();
        Put(key, rgb);
        Put(key, sideX);
        Put(key, sideY);
        Cached* tile = solids_.Find(key);
        if (!tile) {
            // No alpha channel: SDL then blends by the alpha mod alone, its fast path.
            // One column more: rows that are not a multiple of 16 bytes keep
            // SDL's copy off its cache-bypassing path too.
            SDL_Texture* t =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, sideX + 1, sideY);
            if (t) {
                scratch_.assign(size_t(sideX + 1) * size_t(sideY), 0xFF000000u | rgb);
                SDL_UpdateTexture(t, nullptr, scratch_.data(), (sideX + 1) * 4);
                tile = &solids_.Insert(key, {t, sideX + 1, sideY});
            }
        }
        if (tile) {
            SDL_SetTextureBlendMode(tile->texture, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(tile->texture, a);
            for (int ty = y; ty < y + h; ty += sideY)
                for (int tx = x; tx < x + w; tx += sideX) {
                    const int tw = std::min(sideX, x + w - tx), th = std::min(sideY, y + h - ty);
                    const SDL_Rect s{0, 0, tw, th}, d{tx, ty, tw, th};
                    SDL_RenderCopy(renderer_, tile->texture, &s, &d);
                }
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderBackend::DrawSliced(const Cached& c, const std::string& key, int side, int b, int x, int y, int w, int h,
                                  Color tint) {
    const uint8_t mod[4] = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    const uint32_t m = c.middle;
    // Edge lines equal to the middle, from the inside out, join the middle's fill.
    auto inner = [&](const std::vector<uint32_t>& edge) {
        int k = b;
        while (k > 0 && edge[size_t(k) - 1] == m) --k;
        return k;
    };
    const int kt = inner(c.top), kb = inner(c.bottom), kl = inner(c.left), kr = inner(c.right);
    // The middle as three disjoint bands, so nothing is blended twice.
    FillTexel(x + kl, y + b, w - kl - kr, h - 2 * b, m, mod);
    FillTexel(x + b, y + kt, w - 2 * b, b - kt, m, mod);
    FillTexel(x + b, y + h - b, w - 2 * b, b - kb, m, mod);
    // The outer edge lines, runs of one texel at a time.
    auto lines = [&](const std::vector<uint32_t>& edge, int k, auto&& fill) {
        for (int i = 0; i < k;) {
            int j = i + 1;
            while (j < k && edge[size_t(j)] == edge[size_t(i)]) ++j;
            fill(i, j - i, edge[size_t(i)]);
            i = j;
        }
    };
    lines(c.top, kt, [&](int i, int n, uint32_t t) { FillTexel(x + b, y + i, w - 2 * b, n, t, mod); });
    lines(c.bottom, kb, [&](int i, int n, uint32_t t) { FillTexel(x + b, y + h - i - n, w - 2 * b, n, t, mod); });
    lines(c.left, kl, [&](int i, int n, uint32_t t) { FillTexel(x + i, y + b, n, h - 2 * b, t, mod); });
    lines(c.right, kr, [&](int i, int n, uint32_t t) { FillTexel(x + w - i - n, y + b, n, h - 2 * b, t, mod); });
    // The corners, unscaled.
    SDL_Texture* corners = Tinted(c, key, tint);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const SDL_Rect s{col ? side - b : 0, row ? side - b : 0, b, b};
            const SDL_Rect d{col ? x + w - b : x, row ? y + h - b : y, b, b};
            SDL_RenderCopy(renderer_, corners, &s, &d);
        }
}

SDL_Texture* SdlRenderBackend::Tinted(const Cached& base, const std::string& key, Color tint) {
    const uint8_t mod[4] = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    // A GPU tints for free; only the software renderer gains.
    if (!software_ || (mod[0] == 255 && mod[1] == 255 && mod[2] == 255 && mod[3] == 255)) {
        Tint(base.texture, tint);
        return base.texture;
    }
    std::string& tintedKey = tintKey_;
    tintedKey.assign(key);
    tintedKey.append(reinterpret_cast<const char*>(mod), sizeof mod);
    if (Cached* c = tinted_.Find(tintedKey)) return c->texture;
    SDL_Texture* t = nullptr;
    if (SDL_RenderTargetSupported(renderer_))
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, base.w, base.h);
    if (!t) {
        Tint(base.texture, tint);
        return base.texture;
    }
    // An unblended modulated copy writes the tinted texels, alpha included.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Tint(base.texture, tint);
    SDL_SetTextureBlendMode(base.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, base.texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(base.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return tinted_.Insert(tintedKey, {t, base.w, base.h}).texture;
}

bool SdlRenderBackend::Visible(int x, int y, int w, int h) const {
    float x0 = 0, y0 = 0, x1 = float(width_), y1 = float(height_);
    if (!clips_.empty()) {
        const PixelRect& c = clips_.back();
        x0 = std::max(x0, std::floor(c.x));
        y0 = std::max(y0, std::floor(c.y));
        x1 = std::min(x1, std::ceil(c.x + c.w));
        y1 = std::min(y1, std::ceil(c.y + c.h));
    }
    return w > 0 && h > 0 && float(x) < x1 && float(y) < y1 && float(x + w) > x0 && float(y + h) > y0;
}

void SdlRenderBackend::FlushClear() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (baseClips_ > 0) {
        // SDL's clear ignores the clip: the area is filled instead.
        const PixelRect& a = clips_.front();
        const int x = int(std::floor(a.x)), y = int(std::floor(a.y));
        SDL_Rect r{x, y, int(std::ceil(a.x + a.w)) - x, int(std::ceil(a.y + a.h)) - y};
        SDL_RenderSetClipRect(renderer_, &r);
        Fill(r.x, r.y, r.w, r.h, Channel(clear_.r), Channel(clear_.g), Channel(clear_.b), 255);
        ApplyClip();
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0, h = 0;
    if (software_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
        Fill(0, 0, w, h, Channel(clear_.r), Channel(clear_.g), Channel(clear_.b), 255);
    } else {
        SDL_SetRenderDrawColor(renderer_, Channel(clear_.r), Channel(clear_.g), Channel(clear_.b), 255);
        SDL_RenderClear(renderer_);
    }
    ApplyClip();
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
                // The tint in whole steps, as the copies of the other pieces take it.
                const uint32_t m = c.middle;
                const Uint8 a = Uint8((m >> 24) * Channel(tint.a) / 255);
                SDL_SetRenderDrawBlendMode(renderer_, copy || a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, Uint8(((m >> 16) & 0xFF) * Channel(tint.r) / 255),
                                       Uint8(((m >> 8) & 0xFF) * Channel(tint.g) / 255),
                                       Uint8((m & 0xFF) * Channel(tint.b) / 255), a);
                SDL_RenderFillRect(renderer_, &d);
                continue;
            }
            SDL_Rect s{us[col], us[row], us[col + 1] - us[col], us[row + 1] - us[row]};
            SDL_RenderCopy(renderer_, c.texture, &s, &d);
        }
    if (copy) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::Cached* SdlRenderBackend::TextTexture(const std::string& utf8, const Font* font, int pixelSize,
                                                        TextAlign align, int wrapWidth, std::string& key) {
    // Alignment changes the picture only of text on several lines.
    const bool multiLine = wrapWidth > 0 || utf8.find('\n') != std::string::npos;
    key.assign(1, 'T');
    Put(key, pixelSize);
    Put(key, wrapWidth);
    Put(key, multiLine ? int(align) : 0);
    key += (font ? font : Font::Default())->Face().file;
    key += '\0';
    key += utf8;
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
    std::string& key = textKey_;
    Cached* c = TextTexture(utf8, font, px, align, wrapWidth, key);
    if (!c || !c->texture) return;
    float x = box.x + (box.w - float(c->w)) * 0.5f;
    if (align == TextAlign::Left) x = box.x;
    if (align == TextAlign::Right) x = box.x + box.w - float(c->w);
    // Whole pixels keep glyph edges as crisp as SDL_ttf made them.
    SDL_FRect d{std::round(x), std::round(box.y + (box.h - float(c->h)) * 0.5f), float(c->w), float(c->h)};
    if (!Visible(int(d.x), int(d.y), c->w, c->h)) return;
    FlushClear();
    SDL_Texture* t = Tinted(*c, key, color);
    SDL_RenderCopyF(renderer_, t, nullptr, &d);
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
    if (clips_.size() > baseClips_) clips_.pop_back();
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
    FlushClear();
    // The clip rectangle would limit what is read back.
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (ok) {
        // The screen is opaque; read-back alpha of the software renderer may not be.
        auto* px = static_cast<uint32_t*>(surface->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[size_t(y) * size_t(surface->pitch / 4) + size_t(x)] |= 0xFF000000u;
        ok = WritePngFile(surface, path);
    }
    if (!ok) Log::Error("screenshot: cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    ApplyClip();
    return ok;
}

bool SdlRenderBackend::SavePixelsPng(const uint32_t* argb, int w, int h, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    const bool ok = surface && WritePngFile(surface, path);
    if (!ok) Log::Error("png: cannot write " + path + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace tess
