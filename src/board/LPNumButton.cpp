/*
 * Reports a finger entering a picker digit to the LPGrid above it, which keeps the choice.
 */
#include "board/LPNumButton.h"

#include "board/LPGrid.h"
#include "platform/Lookup.h"

namespace tess {

void LPNumButton::OnCreate() {
    const std::string& name = Object()->Name();
    // The name "7" gives 7, while "10" or "Base" gives -1, which OnPointerEnter ignores.
    number = name.size() == 1 && name[0] >= '1' && name[0] <= '9' ? name[0] - '0' : -1;
    lpGrid = LookupAbove<LPGrid>(Object(), "LPNumButton");
}

void LPNumButton::OnPointerEnter(const PointerEvent&) {
    if (lpGrid && number > 0) lpGrid->SetNum(number);
}

}  // namespace tess
