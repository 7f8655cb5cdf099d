// Single-digit patterns, wings, uniqueness and almost locked sets.
#include "engine/Techniques.h"

namespace techniques {

bool Skyscraper(const State&, const Visit&) { return false; }
bool TwoStringKite(const State&, const Visit&) { return false; }
bool TurbotFish(const State&, const Visit&) { return false; }
bool WWing(const State&, const Visit&) { return false; }
bool UniqueRectangle(const State&, const Visit&) { return false; }
bool FinnedFish(const State&, const Visit&) { return false; }
bool SimpleColouring(const State&, const Visit&) { return false; }
bool WXYZWing(const State&, const Visit&) { return false; }
bool AlsXz(const State&, const Visit&) { return false; }

}  // namespace techniques
