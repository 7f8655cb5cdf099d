#pragma once
// The long-press picker on "Game/SudokuPanel/LPParent/LPGrid": nine digits
// that open over a held cell; sliding onto a digit (or the clear field) and
// lifting the finger enters it. Children: the image "Base" and nine
// LPNumButton objects "1".."9".
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace tess {

class Image;
class NumButton;
class SoundEffectManager;
class Text;

class LPGrid : public Component {
public:
    float scaleTime = 0.2f;
    Ease scaleEase = Ease::OutBack;
    bool canSendNum = false;  // opening finished; a choice may be delivered
    int number = -1;          // 1..9 a digit, 0 clear, -1 nothing
    Vec2 startPos, targetPos;  // world positions of the pressed cell and its inner neighbour
    bool isEdge = false;
    NumButton* numBtn = nullptr;
    int row = -1, column = -1;  // the held cell's
    // Set in the scene.
    Image* base = nullptr;       // "Base": the picker's backdrop
    Text* selectText = nullptr;  // "SelectImg/SelectTxt" of the clear-number panel
    SoundEffectManager* sound = nullptr;

    void InitData();
    void SetNum(int num);
    void SendNum();
    void SetDestroy();
    // Until the finger that opened the picker moves, what lies under it is not
    // a choice: it is neither shown nor sounded nor delivered (a slow tap
    // enters nothing). FingerMoved makes the current choice count.
    bool fingerStill = false;
    void FingerMoved();

    void OnCreate() override;
    bool ReceivesPointer() const override { return true; }
    void OnPointerExit(const PointerEvent& e) override;

    // The digit under the finger stands out while it is the choice.
    static constexpr float LitScale = 1.3f;

private:
    void Light(int num);  // 1..9 lights that digit; anything else none
    SceneObject* lit_ = nullptr;
};

}  // namespace tess
