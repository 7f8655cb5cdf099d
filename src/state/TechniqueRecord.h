#pragma once
// What the player can already do, per technique of the hint's ladder: how
// often they placed a digit whose position needed it without asking the
// hint since the last placement (found), and how often the hint taught it.
// Kept in the store under one key, by the techniques' script names, so that
// a ladder that grows or changes its order reads the old record whole.
#include <vector>

#include "engine/Hint.h"

namespace tess {

class TechniqueRecord {
public:
    struct Counts {
        int found = 0, taught = 0;
    };
    // Counts stop here.
    static constexpr int MaxCount = 1'000'000;

    static Counts Of(HintTechnique t);
    static void Found(HintTechnique t);
    static void Taught(HintTechnique t);
    // Every technique of the ladder but the trial, in its order.
    static std::vector<HintTechnique> Techniques();
};

}  // namespace tess
