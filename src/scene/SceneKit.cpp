/*
 * Assembles interface widgets as named child objects with components added to them, from a lone
 * image or text up to whole buttons. The Tint overloads first pass through Mark, which leaves a
 * role marker on the object and resolves the role to a plain colour, then continue in the Color
 * overloads. The button builders stack these helpers: a sized object carries the touchable
 * background and the Button, while glyph and caption sit on child objects.
 */
#include "scene/SceneKit.h"

#include "platform/Widgets.h"
#include "style/ColorRole.h"
#include "state/StyleColors.h"
#include "state/UITextDefine.h"

namespace tess::kit {

SceneObject* Child(SceneObject* parent, const char* name, Vec2 position, Vec2 size) {
    SceneObject* o = parent->AddChild(name);
    o->position = position;
    o->size = size;
    return o;
}

Image* AddImage(SceneObject* o, SpriteRef sprite, Color color, bool raycast) {
    auto* img = o->Add<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}

Text* AddText(SceneObject* o, std::string text, int fontSize, Color color, const Font* font) {
    auto* t = o->Add<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->color = color;
    t->font = font;
    return t;
}

namespace {

// The marker's flag is true for a see-through tint (0.55) and false at alpha 1. The returned
// colour is the role's value at the moment of building.
Color Mark(SceneObject* o, Tint tint) {
    o->Add<ColorRole>(tint.role, tint.alpha < 1);
    return StyleColors::CurrentColor(tint.role).WithAlpha(tint.alpha);
}

}  // namespace

Image* AddImage(SceneObject* o, SpriteRef sprite, Tint tint, bool raycast) {
    // Mark returns a Color, so this picks the other overload instead of calling itself. As an
    // argument it runs first, so the ColorRole is added before the Image.
    return AddImage(o, std::move(sprite), Mark(o, tint), raycast);
}

Text* AddText(SceneObject* o, std::string text, int fontSize, Tint tint, const Font* font) {
    return AddText(o, std::move(text), fontSize, Mark(o, tint), font);
}

void AddShadow(SceneObject* o, float distance, float blur, float alpha) {
    auto* s = o->Add<Shadow>();
    s->effectDistance = {0, -distance};
    s->blur = blur;
    s->effectColor = Color(0, 0, 0, alpha);
}

Text* Label(std::vector<Text*>& labels, UITextIndex index, Text* t) {
    const auto i = static_cast<size_t>(index);
    // The first text registered for an index keeps the place. An index beyond the vector is
    // ignored, so `labels` must be sized beforehand.
    if (i < labels.size() && !labels[i]) labels[i] = t;
    return t;
}

const std::string& Chinese(UITextIndex index) { return UITextDefine::UIText[0][static_cast<size_t>(index)]; }

SceneObject* RoundButton(SceneObject* parent, const char* name, Vec2 position, const char* icon, const char* iconName,
                         float size) {
    SceneObject* o = Child(parent, name, position, {size, size});
    AddImage(o, sprites::RoundButton(), Tint{ColorTypeEnum::NumColor}, true);
    AddShadow(o, 5, 12, 0.20f);
    o->Add<Button>()->pressedScale = 0.9f;
    SceneObject* glyph = Child(o, iconName, {0, 0}, {size, size});
    // The cast truncates: size 132 gives 68.64, hence font size 68.
    AddText(glyph, icon, int(size * 0.52f), Tint{ColorTypeEnum::ZoneColor}, Font::Icons());
    return o;
}

SceneObject* StepButton(SceneObject* parent, const char* name, Vec2 position, const char* icon) {
    constexpr float kSide = 132;  // a thumb's target at a phone's scale
    SceneObject* o = Child(parent, name, position, {kSide, kSide});
    AddImage(o, sprites::Circle(), Tint{ColorTypeEnum::ZoneColor, 0.85f}, true);
    o->Add<Button>()->pressedScale = 0.88f;
    SceneObject* glyph = Child(o, "Icon", {0, 0}, {kSide, kSide});
    AddText(glyph, icon, 66, Tint{ColorTypeEnum::NumColor}, Font::Icons());
    return o;
}

Text* PillButton(SceneObject* parent, const char* name, Vec2 position, Vec2 size, const char* icon,
                 const std::string& caption, bool primary, int fontSize, const PillLayout& layout) {
    SceneObject* o = Child(parent, name, position, size);
    const Tint fill = primary ? Tint{ColorTypeEnum::NumColor} : Tint{ColorTypeEnum::HighLightColor, 0.55f};
    const Tint ink = primary ? Tint{ColorTypeEnum::ZoneColor} : Tint{ColorTypeEnum::UITextColor};
    AddImage(o, sprites::Pill(), fill, true);
    if (primary) AddShadow(o, 6, 14, 0.2f);
    o->Add<Button>();
    // Positions count from the button's centre. With width 900 and layout {64, 56, 44, 20} the
    // icon lands at -386 and the caption spans -342 to 430, so it is 772 wide and centred at 44.
    const float iconX = -size.x / 2 + layout.iconInset;
    SceneObject* glyph = Child(o, "Icon", {iconX, 0}, {80, 80});
    AddText(glyph, icon, layout.iconSize, ink, Font::Icons());
    const float textLeft = iconX + layout.textGap, textRight = size.x / 2 - layout.textMargin;
    SceneObject* text = Child(o, "Text", {(textLeft + textRight) / 2, 0}, {textRight - textLeft, size.y - 16});
    return AddText(text, caption, fontSize, ink);
}

}  // namespace tess::kit
