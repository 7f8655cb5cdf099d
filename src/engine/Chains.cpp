// Grouped chains, nice loops and forcing chains.
#include "engine/Techniques.h"

namespace techniques {

bool GroupedXChain(const State&, const Visit&) { return false; }
bool NiceLoop(const State&, const Visit&) { return false; }
bool ForcingChain(const State&, const Visit&) { return false; }
bool DynamicForcingChain(const State&, const Visit&) { return false; }

}  // namespace techniques
