#pragma once
// The small widget builders the scene "Main" is put together with: a sized
// child, an image, a text, a drop shadow, the registration of a label of the
// text table, and the buttons the menu panels share (round icon button, quiet
// step button, wide pill button). Colours and sprites come in as arguments;
// a widget in a style role's colour is built from a Tint, which marks it with
// its role so that the style manager recolours it.
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scene/Sprites.h"
#include "state/ColorTypeEnum.h"
#include "state/UITextIndex.h"

namespace tess {

class Image;
class Text;

namespace kit {

// A child `name` of `parent`, centred at `position` (local), of `size`.
SceneObject* Child(SceneObject* parent, const char* name, Vec2 position, Vec2 size);

// A style role's current colour at `alpha`; the widget follows the role.
struct Tint {
    ColorTypeEnum role;
    float alpha = 1;
};

// `raycast`: the image takes touches (buttons, masks, cards that block the board).
Image* AddImage(SceneObject* o, SpriteRef sprite, Color color, bool raycast = false);
Image* AddImage(SceneObject* o, SpriteRef sprite, Tint tint, bool raycast = false);

// No font = the label face, which the text configuration switches with the language.
Text* AddText(SceneObject* o, std::string text, int fontSize, Color color, const Font* font = nullptr);
Text* AddText(SceneObject* o, std::string text, int fontSize, Tint tint, const Font* font = nullptr);

// A shadow straight below, `distance` down, black at `alpha`.
void AddShadow(SceneObject* o, float distance, float blur, float alpha);

// Puts `t` into `labels` at `index` unless that place is taken; returns `t`.
Text* Label(std::vector<Text*>& labels, UITextIndex index, Text* t);

// Labels are authored in Simplified Chinese; the text configuration relabels them.
const std::string& Chinese(UITextIndex index);

// A round icon button; the glyph is the child `iconName`.
SceneObject* RoundButton(SceneObject* parent, const char* name, Vec2 position, const char* icon,
                         const char* iconName = "Icon", float size = sprites::kRoundButtonSize);

// A quiet round button for stepping (arrows inside a card).
SceneObject* StepButton(SceneObject* parent, const char* name, Vec2 position, const char* icon);

// Where a pill button puts its icon and caption: the icon's centre `iconInset`
// in from the left edge, the caption from `textGap` right of that centre to
// `textMargin` before the right edge.
struct PillLayout {
    float iconInset;
    int iconSize;
    float textGap;
    float textMargin;
};

// A wide button with an icon and the caption child "Text", which it returns.
// A primary one is filled in the accent colour and casts a shadow.
Text* PillButton(SceneObject* parent, const char* name, Vec2 position, Vec2 size, const char* icon,
                 const std::string& caption, bool primary, int fontSize, const PillLayout& layout);

}  // namespace kit
}  // namespace tess
