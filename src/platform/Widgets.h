#pragma once
// The widgets: components that draw or take input. One header for the set
// because they are small and always used together.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Lookup.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace tess {

// A list of handlers; Add returns a handle for Remove.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler h) { handlers_[next_] = std::move(h); return next_++; }
    void Remove(int handle) { handlers_.erase(handle); }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    void Invoke(Args... args) {
        auto copy = handlers_;  // handlers may add or remove handlers
        for (auto& [id, h] : copy) h(args...);
    }

private:
    std::map<int, Handler> handlers_;
    int next_ = 1;
};

// Handlers subscribed to widget events and removed together: a menu
// subscribes when it is shown and clears everything when it is hidden. A null
// widget is skipped. The widgets must outlive the subscription or be cleared
// first; nothing is removed on destruction.
class Subscriptions {
public:
    template <class... Args>
    void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        const int id = event.Add(std::move(handler));
        removers_.push_back([&event, id] { event.Remove(id); });
    }
    void Add(class Button* button, std::function<void()> onClick);
    void Add(class Slider* slider, std::function<void(float)> onValueChanged);
    void Clear() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }
    size_t Count() const { return removers_.size(); }

private:
    std::vector<std::function<void()>> removers_;
};

// Something drawn with a colour: the target of fades.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;  // blocks pointer events below it
    bool BlocksPointer() const override { return raycastTarget || ReceivesPointer(); }
};

class Image : public Graphic {
public:
    Image() { drawRole_ = DrawRole::Image; }
    SpriteRef sprite;  // nullptr draws a plain rectangle in `color`
    bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
public:
    Text() {
        raycastTarget = false;
        drawRole_ = DrawRole::Text;
    }
    std::string text;  // UTF-8
    const Font* font = nullptr;  // nullptr = Font::Default(), the chosen language's face
    int fontSize = 40;           // canvas units
    TextAlign alignment = TextAlign::Center;
    bool wrap = false;           // wrap at the object's width
    float lineSpacing = 1.0f;
    // A text wider than its box shrinks, down to this share of fontSize, or
    // breaks into two lines where the box is tall enough (TextLayout.h).
    float minFontScale = 0.6f;
};

// A drop shadow under the Image or Text of the same object.
class Shadow : public Component {
public:
    Shadow() { drawRole_ = DrawRole::Shadow; }
    Color effectColor{0, 0, 0, 0.25f};
    Vec2 effectDistance{0, -8};
    float blur = 12;  // canvas units
};

class Button : public Component {
public:
    Button() { drawRole_ = DrawRole::Button; }
    Event<> onClick;
    // Held this long, a button with a long-press handler fires that instead
    // of the click.
    Event<> onLongPress;
    static constexpr float LongPressTime = 0.5f;
    bool interactable = true;
    // Pressed feedback: the object scales to this while a pointer is held on it.
    float pressedScale = 0.95f;
    // Dims the object's graphics, and its children's, while not interactable
    // (the renderer applies it; colours are left alone).
    float disabledAlpha = 0.4f;

    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnHidden() override;  // a hidden button lets go of its pressed look
    void OnFrame(float dt) override;
    void Click();  // as if tapped (only when interactable)
    bool IsPressed() const { return pressed_; }

private:
    void Release();
    bool pressed_ = false;
    float held_ = 0;
    bool longFired_ = false;
    Vec2 restScale_{1, 1};
};

// A horizontal slider. Children it drives when present: "Fill" (its width
// follows the value) and "Handle" (moves along the width); both are anchored
// to the slider's left edge (anchor.x = -0.5) and their x is set from the value.
class Slider : public Component {
public:
    float minValue = 0, maxValue = 100;
    // The track's ends lie this far inside the slider's width (canvas units):
    // half a handle, so that a handle at either end is grabbed at its centre.
    float inset = 0;
    Event<float> onValueChanged;
    float Value() const { return value_; }
    void SetValue(float v);                    // clamps; fires onValueChanged on a change
    void SetValueWithoutNotify(float v);

    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerDrag(const PointerEvent&) override;
    void OnFrame(float) override;  // keeps "Fill"/"Handle" in place
    float Normalized() const;      // 0..1 along the width

private:
    void SetFromPointer(Vec2 world);
    void Layout();
    float value_ = 0;
};

// An on/off switch; child "Checkmark" is active while on.
class Toggle : public Component {
public:
    Event<bool> onValueChanged;
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);  // fires onValueChanged on a change
    void SetIsOnWithoutNotify(bool on);
    bool interactable = true;
    bool ReceivesPointer() const override { return true; }
    void OnPointerClick(const PointerEvent&) override;
    void OnShown() override;

private:
    bool isOn_ = false;
};

// An object's own prepared animation: `clip` is applied every frame with the
// time since Play (looping when `loop`), until `length` has passed.
class Animation : public Component {
public:
    std::function<void(SceneObject* object, float time)> clip;
    float length = 1.0f;
    bool loop = false;
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    void OnFrame(float dt) override;

private:
    bool playing_ = false;
    float time_ = 0;
};

// Scales the canvas to the window: reference 1080 x 1920 units. With
// matchWidthOrHeight 0 the canvas width fits the window width; with 1 the
// height fits; values between blend in log space. With `fitWhole` the whole
// reference fits whatever the window's shape: the width on windows narrower
// than the reference, the height on wider ones (the match is then ignored).
// It is worked out for the window's size every time, so a resize or a
// rotation is followed. The Runtime reads the one on the first root object
// that has it.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    bool fitWhole = false;
    // Pixels per canvas unit for a window of w x h pixels.
    float ScaleFactor(float w, float h) const;
};

}  // namespace tess
