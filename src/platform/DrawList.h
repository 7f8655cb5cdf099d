#pragma once
// A frame's draw commands, recorded in order, each with the window pixels it
// may touch. Two frames' lists tell where their pictures can differ, so a
// target that keeps its picture between frames (the browser's canvas) is
// drawn again only there: a clock's tick costs the clock's pixels, not the
// screen's.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"

namespace tess {

struct DrawCommand {
    enum class Kind : unsigned char { Sprite, Rect, Text, PushClip, PopClip };
    Kind kind = Kind::Rect;
    const Sprite* sprite = nullptr;
    std::string name;  // the sprite's (an address may be reused) or the text
    const Font* font = nullptr;
    PixelRect rect;    // the destination, the text's box or the clip
    Color color;
    float border = 0;  // a sprite's corner size, or a text's pixel size
    Vec2 spriteShape;  // a sprite's border and fixed width, as a new sprite at the same address could differ
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    // The pixels it may touch, inside the clip around it; empty for clips.
    PixelRect bounds;

    bool operator==(const DrawCommand& o) const;
};

class DrawList : public RenderBackend {
public:
    // Text is measured by `measurer` (the backend the list is drawn into, so
    // that labels break as they will be drawn); without one, as the null
    // backend measures it.
    explicit DrawList(RenderBackend* measurer = nullptr) : measurer_(measurer) {}
    void SetMeasurer(RenderBackend* measurer) {
        if (measurer != measurer_) {
            measures_.clear();
            ForgetLayouts();
        }
        measurer_ = measurer;
    }
    const RenderBackend* Measurer() const { return measurer_; }
    // Measures only what the measurer measured before, never calling it (it
    // may be gone): a text not seen yet is measured as the null backend does
    // and the recording is Incomplete(), to be made again with the measurer.
    void SetMeasureFromCache(bool on) { fromCache_ = on; }
    bool Incomplete() const { return incomplete_; }

    void Begin(int widthPx, int heightPx, Color clear) override;
    void DrawSprite(const Sprite* sprite, PixelRect dst, Color tint, float borderPx) override;
    void DrawRect(PixelRect dst, Color color) override;
    void DrawText(const std::string& utf8, const Font* font, float pixelSize, PixelRect box, TextAlign align, bool wrap,
                  Color color) override;
    void MeasureText(const std::string& utf8, const Font* font, float pixelSize, float* w, float* h) override;
    void PushClip(PixelRect clip) override;
    void PopClip() override;
    void End() override;

    int WidthPx() const { return width_; }
    int HeightPx() const { return height_; }
    Color Clear() const { return clear_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // A hash of the recorded frame, colours in the 8-bit steps they are drawn
    // in: equal signatures draw the same picture, so a frame whose signature
    // did not change need not be drawn (the end of a slow fade that moves less
    // than a step a frame draws nothing new).
    uint64_t Signature() const { return hash_; }
    // Trades the recorded frames (not the measures kept) with `other`.
    void SwapFrame(DrawList& other);

    // Sends the commands to `to`: the whole frame, or with `area` only what
    // falls inside it (BeginArea). With `backdrop`, the first that many
    // commands are the backend's backdrop (DrawBackdropOf) and the area is
    // copied from it.
    void Replay(RenderBackend& to, const PixelRect* area = nullptr, size_t backdrop = 0) const;
    // Draws the first `count` commands, which must leave no clip open, into
    // the backend's backdrop; false when it keeps none.
    bool DrawBackdropOf(RenderBackend& to, size_t count) const;

    // Where the pictures of two lists can differ, in whole window pixels: at
    // most kMaxAreas rectangles, none when nowhere. Changes far apart (the
    // clock and a cell) get a rectangle each; lists of different sizes or
    // clear colours differ everywhere.
    static constexpr size_t kMaxAreas = 8;
    static std::vector<PixelRect> Damage(const DrawList& before, const DrawList& after);

private:
    void Add(DrawCommand c, PixelRect bounds);
    void Mix(const DrawCommand& c);
    void Mix(uint64_t v) { hash_ = (hash_ ^ v) * 0x100000001b3ull; }
    RenderBackend* measurer_;
    bool fromCache_ = false, incomplete_ = false;
    uint64_t hash_ = 0;
    std::vector<DrawCommand> commands_;
    std::vector<PixelRect> clips_;
    std::unordered_map<std::string, Vec2> measures_;
    std::string measureKey_;  // kept: built for every text of every frame
    int width_ = 0, height_ = 0;
    Color clear_;
};

}  // namespace tess
