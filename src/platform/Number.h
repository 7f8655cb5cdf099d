#pragma once
// Reals as text, the same on every build: the browser's C++ library has no
// floating-point from_chars/to_chars, so these stand on strtof/snprintf in the
// "C" locale the game runs in.
#include <optional>
#include <string>
#include <string_view>

namespace tess {

// The whole word as a finite real ("0.25", "-3", "1e-3"); nullopt otherwise.
std::optional<float> ParseFloat(std::string_view word);
// The shortest text that ParseFloat reads back as exactly v ("0.25", "1e+10").
std::string FloatText(float v);
// Plain decimal with one place ("10.0", "340.5", never "1e+01"; no "-0.0").
std::string OneDecimal(float v);

}  // namespace tess
