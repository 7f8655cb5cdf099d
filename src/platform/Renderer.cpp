/*
 * Turns a scene's object tree into draw calls on a RenderBackend. A CanvasMapping, worked out once
 * per call from the window size and the scene's scaler, converts centred canvas units to pixels.
 * Drawer then walks depth first from the roots, handing position, scale, size and alpha down, so a
 * parent's graphics are issued before its children's. Text goes through RenderBackend::LayOut,
 * whose cache is shared between drawing and LayOutLabels, which lists the labels' layouts without
 * drawing. Draw calls, clips included, fall between the backend's Begin and End.
 */
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Scene.h"
#include "platform/System.h"

namespace tess {

// The canvas has its origin in the middle with y up, pixels start at the top left with y down,
// hence the swapped subtraction for y. In a 1080 by 1920 window at scale 1, pixel (540, 0) becomes
// (0, 960).
Vec2 CanvasMapping::ToCanvas(float px, float py) const {
    return {(px - widthPx * 0.5f) / scale, (heightPx * 0.5f - py) / scale};
}

// Goes from a centre to a top left corner; a negative size counts as positive. In a 1000 by 800
// window at scale 2, centre (10, 20) and size (50, 30) give x 470, y 330, w 100, h 60.
PixelRect CanvasMapping::ToPixels(const Rect& r) const {
    const float w = std::fabs(r.size.x) * scale, h = std::fabs(r.size.y) * scale;
    return {widthPx * 0.5f + r.centre.x * scale - w * 0.5f, heightPx * 0.5f - r.centre.y * scale - h * 0.5f, w, h};
}

CanvasMapping CanvasMapping::For(const Scene* scene, int widthPx, int heightPx) {
    CanvasMapping m;
    // At least one pixel, so that the fallback scale below is above zero even for an empty window.
    m.widthPx = float(std::max(1, widthPx));
    m.heightPx = float(std::max(1, heightPx));
    const CanvasScaler* scaler = nullptr;
    if (scene)
        for (auto& root : scene->Roots())
            if ((scaler = root->Get<CanvasScaler>())) break;
    if (scaler) {
        m.scale = scaler->ScaleFactor(m.widthPx, m.heightPx);
    } else {
        m.scale = m.widthPx / CanvasScaler().referenceResolution.x;  // match width
    }
    // Written as !(scale > 0) so that NaN is caught as well as zero and negatives; ToCanvas
    // divides by this.
    if (!(m.scale > 0) || !std::isfinite(m.scale)) m.scale = m.widthPx / 1080.0f;
    return m;
}

// The box's position is not part of the key, so a label that only moves keeps its layout. Sizes
// are rounded to whole pixels: 23.6 and 24.4 share whichever layout was made first. Use the
// returned reference before the next call, which may empty the cache.
const TextLayout& RenderBackend::LayOut(const Text& t, float pixelSize, PixelRect box) {
    const Font* font = t.font ? t.font : Font::Default();
    // Asked for every label every frame: the key is built in a kept buffer,
    // from the values' bytes.
    std::string& key = layoutKey_;
    key.assign(t.text);
    const long parts[] = {long(reinterpret_cast<uintptr_t>(font)), std::lround(pixelSize), std::lround(box.w),
                          std::lround(box.h), std::lround(t.minFontScale * 100), long(t.wrap)};
    // The tail has a fixed length, so equal keys mean equal texts, whatever bytes the text holds.
    key.append(reinterpret_cast<const char*>(parts), sizeof parts);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    // Keeps animated sizes and changing texts from growing the cache without end; labels still in
    // use are laid out again when next asked for.
    if (layouts_.size() > 4096) layouts_.clear();
    return layouts_[key] = LayOutText(*this, t.text, font, pixelSize, pixelSize * std::clamp(t.minFontScale, 0.0f, 1.0f),
                                      {box.w, box.h}, t.wrap);
}

namespace {

// One shadow sprite per (corner radius, blur), so the backend caches it once.
const Sprite* ShadowSprite(float radius, float blur) {
    // Entries are not removed, so the raw pointer handed out stays valid after the call.
    static std::map<std::pair<float, float>, SpriteRef> cache;
    auto& s = cache[{radius, blur}];
    if (!s) s = Sprite::SoftShadow(radius, blur);
    return s.get();
}

struct Drawer {
    RenderBackend& backend;
    CanvasMapping map;

    // The border in pixels, by the smaller of the two scales and at most half the shorter side, so
    // opposite corners cannot overlap. Border 20 at map scale 2 and world scale (1, 0.5) is 20
    // pixels, but 15 in a box 30 high.
    float BorderPx(const Sprite* sprite, Vec2 worldScale, const PixelRect& px) const {
        if (!sprite || sprite->border <= 0) return 0;
        const float s = std::min(std::fabs(worldScale.x), std::fabs(worldScale.y));
        return std::min(sprite->border * map.scale * s, std::min(px.w, px.h) * 0.5f);
    }

    // The lines are broken by the layout, so the backend wraps at line breaks only.
    void DrawLabel(const Text& text, PixelRect box, Vec2 ws, Color c) {
        const TextLayout& l = backend.LayOut(text, float(text.fontSize) * std::fabs(ws.y) * map.scale, box);
        backend.DrawText(l.text, text.font ? text.font : Font::Default(), l.pixelSize, box, text.alignment, false, c);
    }

    // Must run before DrawGraphic for the same graphic, which then covers it. The alphas multiply:
    // effect 0.5, graphic 0.8 and inherited 0.5 give 0.2.
    void DrawShadow(const Shadow& shadow, const Graphic& g, const Rect& rect, Vec2 ws, float alphaMul) {
        Color c = shadow.effectColor;
        c.a *= g.color.a * alphaMul;
        if (c.a <= 0) return;
        const Vec2 offset = shadow.effectDistance * ws;
        if (g.GetDrawRole() == Component::DrawRole::Text) {
            const auto& text = static_cast<const Text&>(g);
            if (text.text.empty()) return;
            const Rect r{rect.centre + offset, rect.size};
            DrawLabel(text, map.ToPixels(r), ws, c);
            return;
        }
        if (g.GetDrawRole() != Component::DrawRole::Image) return;
        const auto* image = static_cast<const Image*>(&g);
        const float radius = image->sprite ? image->sprite->border : 0;
        const float blur = std::max(0.0f, shadow.blur);
        if (blur <= 0) {
            const Rect r{rect.centre + offset, rect.size};
            const PixelRect px = map.ToPixels(r);
            backend.DrawSprite(image->sprite.get(), px, c, BorderPx(image->sprite.get(), ws, px));
            return;
        }
        // The rect is already in world scale, so the blur is scaled before it widens each side: a
        // rect 100 wide with blur 10 at scale 0.5 becomes 110 wide.
        const float grow = blur * std::fabs(ws.x);
        const Rect r{rect.centre + offset, rect.size + Vec2{2 * grow, 2 * grow}};
        const Sprite* sprite = ShadowSprite(radius, blur);
        const PixelRect px = map.ToPixels(r);
        backend.DrawSprite(sprite, px, c, BorderPx(sprite, ws, px));
    }

    void DrawGraphic(const Graphic& g, const Rect& rect, Vec2 ws, float alphaMul) {
        Color c = g.color;
        c.a *= alphaMul;
        if (c.a <= 0) return;
        if (g.GetDrawRole() == Component::DrawRole::Text) {
            const auto& text = static_cast<const Text&>(g);
            if (text.text.empty()) return;
            DrawLabel(text, map.ToPixels(rect), ws, c);
            return;
        }
        if (g.GetDrawRole() != Component::DrawRole::Image) return;
        const auto* image = static_cast<const Image*>(&g);
        Rect r = rect;
        const Sprite* sprite = image->sprite.get();
        if (image->preserveAspect && sprite && sprite->fixedSize.x > 0 && sprite->fixedSize.y > 0) {
            // The smaller ratio fits the whole sprite in, and the unchanged centre keeps it in the
            // middle: a 50 by 50 sprite in a 300 by 100 box is drawn 100 by 100.
            const float k = std::min(r.size.x / sprite->fixedSize.x, r.size.y / sprite->fixedSize.y);
            r.size = sprite->fixedSize * k;
        }
        const PixelRect px = map.ToPixels(r);
        if (!sprite) backend.DrawRect(px, c);
        else backend.DrawSprite(sprite, px, c, BorderPx(sprite, ws, px));
    }

    // Where the parent is, handed down the walk: an object's place is then
    // one step from its parent's (SceneObject::WorldPosition and
    // EffectiveSize work it out again from the root).
    struct Place {
        // Position and scale are in canvas terms, but size is before scaling; Draw multiplies it
        // by the scale only for the rect.
        Vec2 position, scale, size;
    };

    void Draw(const SceneObject& o, float alphaMul, const Place& parent) {
        if (!o.ActiveSelf() || o.IsDestroyed()) return;
        // The scale is handed down too, not walked up to the root for each object.
        const Vec2 ws = o.Parent() ? o.scale * parent.scale : o.scale;
        if (ws.x == 0 || ws.y == 0) return;  // nothing below is visible either
        Vec2 local = o.position;
        // The anchor is a fraction of the parent's size from its centre: (0.5, -0.5) in a 400 by
        // 200 parent adds (200, -100).
        if (!(o.anchor.x == 0 && o.anchor.y == 0)) local = local + o.anchor * parent.size;
        // A parent at (100, 0) with scale 2 puts local (30, 10) at (160, 20). With fillParent the
        // object's own size is an adjustment: (-40, -40) in a 400 by 200 parent leaves 360 by 160.
        const Place here{o.Parent() ? parent.position + local * parent.scale : local, ws,
                         o.fillParent ? parent.size + o.size : o.size};
        const Rect rect{here.position, {std::fabs(here.size.x * ws.x), std::fabs(here.size.y * ws.y)}};
        const bool hasArea = rect.size.x > 0 && rect.size.y > 0;
        // An empty clip would show no child. Without clipping the walk goes on, since children of
        // an object with no area can still be visible.
        if (o.clipChildren && !hasArea) return;

        // The first button and shadow, as Get would find them, without casts.
        const Button* button = nullptr;
        const Shadow* shadow = nullptr;
        bool graphics = false;
        for (auto& c : o.Components()) {
            switch (c->GetDrawRole()) {
                case Component::DrawRole::Button:
                    if (!button) button = static_cast<const Button*>(c.get());
                    break;
                case Component::DrawRole::Shadow:
                    if (!shadow) shadow = static_cast<const Shadow*>(c.get());
                    break;
                case Component::DrawRole::Image:
                case Component::DrawRole::Text: graphics = true; break;
                case Component::DrawRole::None: break;
            }
        }
        // A button that cannot be pressed dims itself and what it holds.
        if (button && !button->interactable) alphaMul *= button->disabledAlpha;
        if (hasArea && graphics) {
            // Tested only after the search, so a first shadow that is off is not replaced by a
            // later one.
            if (shadow && !shadow->Enabled()) shadow = nullptr;
            for (auto& c : o.Components()) {
                const Component::DrawRole role = c->GetDrawRole();
                if (role != Component::DrawRole::Image && role != Component::DrawRole::Text) continue;
                const auto* g = static_cast<const Graphic*>(c.get());
                if (!g->Enabled()) continue;
                if (shadow) DrawShadow(*shadow, *g, rect, ws, alphaMul);
                DrawGraphic(*g, rect, ws, alphaMul);
            }
        }
        if (o.ChildCount() == 0) return;
        // Pushed after the object's own graphics, so its shadow may reach outside the rect.
        // Nothing may return between here and PopClip, or the clip would stay on for later
        // objects.
        if (o.clipChildren) backend.PushClip(map.ToPixels(rect));
        for (size_t i = 0; i < o.ChildCount(); ++i) Draw(*o.ChildAt(i), alphaMul, here);
        if (o.clipChildren) backend.PopClip();
    }
};

// The walk of Drawer::Draw, for labels only.
void CollectLabels(const SceneObject& o, RenderBackend& backend, const CanvasMapping& map,
                   std::vector<LabelLayout>& out) {
    // Clipping and alpha are not looked at, so a label that Draw clips away or skips as
    // transparent is still listed.
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    const Vec2 ws = o.WorldScale();
    if (ws.x == 0 || ws.y == 0) return;
    const Rect rect = o.WorldRect();
    const Text* t = o.Get<Text>();
    if (t && t->Enabled() && !t->text.empty() && rect.size.x > 0 && rect.size.y > 0) {
        const PixelRect box = map.ToPixels(rect);
        // The same size formula as DrawLabel, so that the layout reported is the one drawn.
        out.push_back({t, box, backend.LayOut(*t, float(t->fontSize) * std::fabs(ws.y) * map.scale, box),
                       map.scale});
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) CollectLabels(*o.ChildAt(i), backend, map, out);
}

}  // namespace

std::vector<LabelLayout> LayOutLabels(const Scene& scene, RenderBackend& backend, int widthPx, int heightPx) {
    const CanvasMapping map = CanvasMapping::For(&scene, widthPx, heightPx);
    std::vector<LabelLayout> out;
    for (size_t i = 0; i < scene.Roots().size(); ++i) CollectLabels(*scene.Roots()[i], backend, map, out);
    return out;
}

void DrawScene(const Scene& scene, RenderBackend& backend, int widthPx, int heightPx, Color clear) {
    Drawer d{backend, CanvasMapping::For(&scene, widthPx, heightPx)};
    backend.Begin(widthPx, heightPx, clear);
    // The roots are laid out in the visible canvas (SceneObject::EffectiveSize).
    const Drawer::Place canvas{{0, 0}, {1, 1}, CanvasMapping::For(&scene, Screen::width, Screen::height).VisibleSize()};
    // For an object without a parent, Draw reads only the size from this place. Later roots are
    // drawn after earlier ones.
    for (size_t i = 0; i < scene.Roots().size(); ++i) d.Draw(*scene.Roots()[i], 1.0f, canvas);
    backend.End();
}

}  // namespace tess
