#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace tess {

namespace {

bool Same(const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool Empty(const PixelRect& r) { return !(r.w > 0 && r.h > 0); }

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whole pixels around a rectangle, one more on each side: a filtered copy at
// a fractional position reaches into the pixel it starts in.
PixelRect Outward(const PixelRect& r) {
    const float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    return {x0, y0, std::ceil(r.x + r.w) + 1 - x0, std::ceil(r.y + r.h) + 1 - y0};
}

// The whole pixels a clip lets through, as a backend's scissor takes them.
PixelRect Whole(const PixelRect& r) {
    const float x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::max(0.0f, std::ceil(r.x + r.w) - x0), std::max(0.0f, std::ceil(r.y + r.h) - y0)};
}

}  // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
    return kind == o.kind && sprite == o.sprite && name == o.name && font == o.font && Same(rect, o.rect) &&
           color == o.color && border == o.border && spriteShape == o.spriteShape && align == o.align &&
           wrap == o.wrap && Same(bounds, o.bounds);
}

namespace {

uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

uint64_t Bits(PixelRect r) { return (Bits(r.x) << 32 | Bits(r.y)) ^ (Bits(r.w) << 32 | Bits(r.h)) * 0x9e3779b97f4a7c15ull; }

uint64_t Steps(Color c) {
    uint64_t v = 0;
    for (float f : {c.r, c.g, c.b, c.a}) v = v << 8 | uint64_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    return v;
}

}  // namespace

void DrawList::Begin(int widthPx, int heightPx, Color clear) {
    commands_.clear();
    clips_.clear();
    width_ = widthPx;
    height_ = heightPx;
    clear_ = clear;
    incomplete_ = false;
    hash_ = 0xcbf29ce484222325ull;
    Mix(uint64_t(uint32_t(widthPx)) << 32 | uint32_t(heightPx));
    Mix(Steps(clear));
}

void DrawList::End() {
    // Layouts made from stand-in measures would outlive this recording.
    if (incomplete_) ForgetLayouts();
}

void DrawList::Mix(const DrawCommand& c) {
    Mix(uint64_t(c.kind) | uint64_t(c.align) << 8 | uint64_t(c.wrap) << 16);
    Mix(reinterpret_cast<uintptr_t>(c.sprite) ^ reinterpret_cast<uintptr_t>(c.font) << 1);
    if (!c.name.empty()) Mix(std::hash<std::string>{}(c.name));
    Mix(Bits(c.rect));
    Mix(Steps(c.color));
    Mix(Bits(c.border) << 32 ^ Bits(c.spriteShape.x) ^ Bits(c.spriteShape.y) << 16);
}

void DrawList::Add(DrawCommand c, PixelRect bounds) {
    bounds = Outward(bounds);
    if (!clips_.empty()) bounds = Intersect(bounds, clips_.back());
    c.bounds = bounds;
    Mix(c);
    commands_.push_back(std::move(c));
}

void DrawList::DrawSprite(const Sprite* sprite, PixelRect dst, Color tint, float borderPx) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = sprite;
    if (sprite) {
        c.name = sprite->name;
        c.spriteShape = {sprite->border, sprite->fixedSize.x + 1000.0f * sprite->fixedSize.y};
    }
    c.rect = dst;
    c.color = tint;
    c.border = borderPx;
    Add(std::move(c), dst);
}

void DrawList::DrawRect(PixelRect dst, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.rect = dst;
    c.color = color;
    Add(std::move(c), dst);
}

void DrawList::DrawText(const std::string& utf8, const Font* font, float pixelSize, PixelRect box, TextAlign align,
                        bool wrap, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.name = utf8;
    c.font = font;
    c.rect = box;
    c.color = color;
    c.border = pixelSize;
    c.align = align;
    c.wrap = wrap;
    // A text is drawn at its own size, aligned in its box, and may be larger
    // than the box: it may touch both. Wrapped text stays within the box's width.
    float w = 0, h = 0;
    MeasureText(utf8, font, pixelSize, &w, &h);
    if (wrap) w = std::min(w, box.w);
    float x = box.x + (box.w - w) * 0.5f;
    if (align == TextAlign::Left) x = box.x;
    if (align == TextAlign::Right) x = box.x + box.w - w;
    // Glyphs may reach a little past the measured line (overhangs, rounding).
    const float slack = std::max(2.0f, pixelSize * 0.15f);
    const PixelRect drawn{x - slack, box.y + (box.h - h) * 0.5f - slack, w + 2 * slack, h + 2 * slack};
    Add(std::move(c), Union(box, drawn));
}

void DrawList::MeasureText(const std::string& utf8, const Font* font, float pixelSize, float* w, float* h) {
    if (!measurer_) return NullRenderBackend().MeasureText(utf8, font, pixelSize, w, h);
    // Every label is measured every frame: kept, as labels rarely change.
    std::string& key = measureKey_;
    key.assign(utf8);
    key.append(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    if (auto it = measures_.find(key); it != measures_.end()) {
        *w = it->second.x;
        *h = it->second.y;
        return;
    }
    if (fromCache_) {
        incomplete_ = true;
        return NullRenderBackend().MeasureText(utf8, font, pixelSize, w, h);
    }
    measurer_->MeasureText(utf8, font, pixelSize, w, h);
    if (measures_.size() > 4096) measures_.clear();
    measures_[key] = {*w, *h};
}

void DrawList::PushClip(PixelRect clip) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PushClip;
    c.rect = clip;
    Mix(c);
    commands_.push_back(std::move(c));
    clips_.push_back(clips_.empty() ? Whole(clip) : Intersect(clips_.back(), Whole(clip)));
}

void DrawList::PopClip() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PopClip;
    Mix(c);
    commands_.push_back(std::move(c));
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::SwapFrame(DrawList& other) {
    commands_.swap(other.commands_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(clear_, other.clear_);
    std::swap(hash_, other.hash_);
    std::swap(incomplete_, other.incomplete_);
}

namespace {

void Send(RenderBackend& to, const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Sprite: to.DrawSprite(c.sprite, c.rect, c.color, c.border); break;
        case DrawCommand::Kind::Rect: to.DrawRect(c.rect, c.color); break;
        case DrawCommand::Kind::Text: to.DrawText(c.name, c.font, c.border, c.rect, c.align, c.wrap, c.color); break;
        case DrawCommand::Kind::PushClip: to.PushClip(c.rect); break;
        case DrawCommand::Kind::PopClip: to.PopClip(); break;
    }
}

}  // namespace

void DrawList::Replay(RenderBackend& to, const PixelRect* area, size_t backdrop) const {
    if (area) to.BeginArea(width_, height_, clear_, *area);
    else to.Begin(width_, height_, clear_);
    if (!area) backdrop = 0;
    backdrop = std::min(backdrop, commands_.size());
    if (backdrop > 0 && !to.DrawBackdrop(*area)) backdrop = 0;
    for (size_t i = backdrop; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        // Outside the area it changes nothing: not sent at all.
        if (area && c.kind <= DrawCommand::Kind::Text && Empty(Intersect(c.bounds, *area))) continue;
        Send(to, c);
    }
    to.End();
}

bool DrawList::DrawBackdropOf(RenderBackend& to, size_t count) const {
    if (!to.BeginBackdrop(width_, height_, clear_)) return false;
    for (size_t i = 0; i < count && i < commands_.size(); ++i) Send(to, commands_[i]);
    to.EndBackdrop();
    return true;
}

namespace {

// How far ahead the walk looks for where two lists meet again.
constexpr size_t kLookAhead = 48;

// The same command at the same place, drawn perhaps in another colour or
// with another text: what it may touch is the same on both sides only then.
bool SameSlot(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.kind <= DrawCommand::Kind::Text && a.sprite == b.sprite && a.font == b.font &&
           Same(a.rect, b.rect) && (a.kind == DrawCommand::Kind::Text || a.name == b.name);
}

double Area(const PixelRect& r) { return Empty(r) ? 0 : double(r.w) * double(r.h); }

// Two areas are drawn as one when that draws few pixels that neither needs:
// a block of cells does not swallow its neighbours one by one.
bool WorthJoining(const PixelRect& a, const PixelRect& b) {
    constexpr double kSlackPx = 64 * 64;
    return Area(Union(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b)) <= kSlackPx;
}

// Joins the two areas whose union adds the fewest pixels.
void JoinCheapest(std::vector<PixelRect>& areas) {
    size_t bi = 0, bj = 1;
    double best = -1;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) {
            const double added = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
            if (best < 0 || added < best) best = added, bi = i, bj = j;
        }
    areas[bi] = Union(areas[bi], areas[bj]);
    areas.erase(areas.begin() + long(bj));
}

// Adds r to a few disjoint-ish areas, joining what is worth joining.
void AddArea(std::vector<PixelRect>& areas, PixelRect r, const PixelRect& window) {
    r = Intersect(r, window);
    if (Empty(r)) return;
    for (size_t i = 0; i < areas.size();) {
        if (WorthJoining(areas[i], r)) {
            r = Union(areas[i], r);
            areas.erase(areas.begin() + long(i));
            i = 0;  // the larger area may now be worth joining with one seen before
        } else {
            ++i;
        }
    }
    areas.push_back(r);
    if (areas.size() > 4 * DrawList::kMaxAreas) JoinCheapest(areas);
}

}  // namespace

std::vector<PixelRect> DrawList::Damage(const DrawList& before, const DrawList& after) {
    const PixelRect window{0, 0, float(after.width_), float(after.height_)};
    if (before.width_ != after.width_ || before.height_ != after.height_ || !(before.clear_ == after.clear_))
        return {window};
    const auto& a = before.commands_;
    const auto& b = after.commands_;
    // What both frames begin and end with draws the same pixels; in between,
    // commands that pair up one for one differ only where a pair differs,
    // otherwise anywhere either frame's commands reach.
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    std::vector<PixelRect> areas;
    // In between, the lists are walked side by side. A command that differs
    // only in what it draws at the same place (a colour that fades, a digit
    // entered) damages its own pixels; a command that appeared or went (a
    // highlight faded in from nothing) is found by looking a little ahead
    // for where the lists meet again, and only it damages.
    const size_t endA = a.size() - tail, endB = b.size() - tail;
    size_t i = head, j = head;
    auto matches = [&](size_t x, size_t y) { return a[x] == b[y] || SameSlot(a[x], b[y]); };
    while (i < endA && j < endB) {
        if (a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        if (SameSlot(a[i], b[j])) {
            AddArea(areas, a[i].bounds, window);
            AddArea(areas, b[j].bounds, window);
            ++i, ++j;
            continue;
        }
        size_t skipA = 0, skipB = 0;
        for (size_t k = 1; k <= kLookAhead && !skipA && !skipB; ++k) {
            if (j + k < endB && matches(i, j + k)) skipB = k;
            else if (i + k < endA && matches(i + k, j)) skipA = k;
        }
        if (!skipA && !skipB) skipA = skipB = 1;  // no meeting near: a pair that differs
        for (; skipA > 0; --skipA, ++i) AddArea(areas, a[i].bounds, window);
        for (; skipB > 0; --skipB, ++j) AddArea(areas, b[j].bounds, window);
    }
    for (; i < endA; ++i) AddArea(areas, a[i].bounds, window);
    for (; j < endB; ++j) AddArea(areas, b[j].bounds, window);
    while (areas.size() > kMaxAreas) JoinCheapest(areas);
    return areas;
}

}  // namespace tess
