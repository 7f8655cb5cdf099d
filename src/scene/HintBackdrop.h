#pragma once
// The card behind the hint band's text. The band writes in the board's colour
// over whatever is behind it (the wallpaper, a custom background), so the
// card gives it a ground of its own: the accent colour where that reads at
// 4.5:1 against the text, else black or white, whichever reads better. It
// shows exactly as much as the text does (the band fades in and out).
#include "platform/Scene.h"

namespace tess {

class Image;
class Text;

class HintBackdrop : public Component {
public:
    Image* card = nullptr;      // on this object
    const Text* text = nullptr;  // the band's
    static Color GroundFor(Color text, Color accent);
    void OnFrame(float dt) override;
};

}  // namespace tess
