#include "engine/Practice.h"
namespace practice {
namespace { constexpr Entry kTable[] = {{"x", "y"}}; }
std::span<const Entry> Table() { return kTable; }
}
