/*
 * Each frame, gives the hint card a colour the text reads well on, at the text's own alpha.
 */
#include "scene/HintBackdrop.h"

#include "platform/Widgets.h"
#include "state/StyleColors.h"
#include "style/Contrast.h"

namespace tess {

Color HintBackdrop::GroundFor(Color text, Color accent) {
    // Compared at full alpha, so a fade cannot change which ground is chosen.
    text = text.WithAlpha(1);
    accent = accent.WithAlpha(1);
    if (Contrast::Ratio(text, accent) >= Contrast::Text) return accent;
    const Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    return Contrast::Ratio(text, black) >= Contrast::Ratio(text, white) ? black : white;
}

void HintBackdrop::OnFrame(float) {
    if (!card || !text) return;
    const Color c = GroundFor(text->color, StyleColors::NumColor).WithAlpha(text->color.a);
    if (!(c == card->color)) card->color = c;
}

}  // namespace tess
