// tessaroo-icon: writes the game's icon (scene/AppIcon), drawn by code, for
// the install (hicolor PNG sizes and SVG) and the web app's manifest.
//
//   tessaroo-icon svg FILE [--maskable]
//   tessaroo-icon png SIZE FILE [--maskable]

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sdl/SdlRenderBackend.h"
#include "scene/AppIcon.h"

namespace {

// The caller picks stream and status: requested help goes to standard output with 0, wrong use to
// standard error with 2.
int Usage(std::ostream& out, int code) {
    out << "usage: tessaroo-icon svg FILE [--maskable]\n"
           "       tessaroo-icon png SIZE FILE [--maskable]\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) return Usage(std::cout, 0);
    auto shape = tess::app_icon::Shape::Rounded;
    // The flag counts only as the last argument. Removing it lets the size checks below see just
    // the positional ones: "png 512 a.png --maskable" becomes three.
    if (!args.empty() && args.back() == "--maskable") {
        shape = tess::app_icon::Shape::Maskable;
        args.pop_back();
    }
    if (args.size() == 2 && args[0] == "svg") {
        std::ofstream out(args[1], std::ios::binary);
        out << tess::app_icon::Svg(shape);
        // Flushing pushes out buffered bytes first, so a failed open and a failed write both show
        // here.
        if (!out.flush()) {
            std::cerr << "tessaroo-icon: cannot write " << args[1] << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() == 3 && args[0] == "png") {
        char* end = nullptr;
        const long size = std::strtol(args[1].c_str(), &end, 10);
        // "64px" leaves end at the p and is refused; empty text gives 0 and fails the lower bound.
        // The upper bound also keeps the int casts below exact.
        if (!end || *end || size < 1 || size > 4096) {
            std::cerr << "tessaroo-icon: SIZE must be 1..4096, not " << args[1] << "\n";
            return 2;
        }
        const auto pixels = tess::app_icon::Pixels(int(size), shape);
        return tess::SdlRenderBackend::SavePixelsPng(pixels.data(), int(size), int(size), args[2]) ? 0 : 1;
    }
    return Usage(std::cerr, 2);
}
