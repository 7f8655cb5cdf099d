#pragma once
// One digit of the long-press picker; its digit is its object's name.
#include "platform/Scene.h"

namespace tess {

class LPGrid;

class LPNumButton : public Component {
public:
    int number = 0;
    LPGrid* lpGrid = nullptr;

    void OnCreate() override;
    bool ReceivesPointer() const override { return true; }
    void OnPointerEnter(const PointerEvent& e) override;
};

}  // namespace tess
