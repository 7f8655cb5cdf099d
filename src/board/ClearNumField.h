#pragma once
// The clear field shown in place of the number pad while the picker is open:
// lifting the finger over it clears the cell. Its animations act on its parent.
#include "platform/Scene.h"

namespace tess {

class LPGrid;
class Text;

class ClearNumField : public Component {
public:
    LPGrid* lp = nullptr;  // set in the scene
    Text* selectTxt = nullptr;

    void OnShown() override;
    void OnHidden() override;
    bool ReceivesPointer() const override { return true; }
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
};

}  // namespace tess
