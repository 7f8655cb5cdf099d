#pragma once
// On the parent of the long-press picker's image: the picker's labels, which
// take the zone colour of a style.
#include <vector>

#include "platform/Scene.h"

namespace tess {

class Text;

class LPColor : public Component {
public:
    std::vector<Text*> texts;
};

}  // namespace tess
