// tessaroo-icon: writes the game's icon (scene/AppIcon), drawn by code, for
// the install (hicolor PNG sizes and SVG) and the web app's manifest.
//
//   tessaroo-icon svg FILE [--maskable]
//   tessaroo-icon png SIZE FILE [--maskable]
//   tessaroo-icon site DIR    the web app's icons (192, 512, maskable 512) and
//                             manifest.json, and its colours in DIR/index.html

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/SdlRenderBackend.h"
#include "scene/AppIcon.h"
#include "state/StyleColors.h"

namespace {

std::string Hex(tess::Color c) {
    char buf[8];
    auto b = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
    return buf;
}

// The web app's icons, its manifest (theme and background: the default
// style's panel colour, behind the first frame) and that colour in the page.
bool Site(const std::string& dir) {
    struct Icon {
        int size;
        tess::app_icon::Shape shape;
        const char* file;
    };
    const Icon icons[] = {{192, tess::app_icon::Shape::Rounded, "icon-192.png"},
                          {512, tess::app_icon::Shape::Rounded, "icon-512.png"},
                          {512, tess::app_icon::Shape::Maskable, "icon-maskable-512.png"}};
    for (const Icon& i : icons) {
        const auto pixels = tess::app_icon::Pixels(i.size, i.shape);
        if (!tess::SdlRenderBackend::SavePixelsPng(pixels.data(), i.size, i.size, dir + "/" + i.file)) return false;
    }
    const std::string theme = Hex(tess::StyleColors::InitialPanelColor);
    std::ofstream m(dir + "/manifest.json", std::ios::binary);
    m << "{\n"
         "  \"name\": \"Tessaroo\",\n"
         "  \"short_name\": \"Tessaroo\",\n"
         "  \"description\": \"Sudoku for phones\",\n"
         "  \"start_url\": \"./\",\n"
         "  \"scope\": \"./\",\n"
         "  \"display\": \"standalone\",\n"
         "  \"orientation\": \"portrait\",\n"
         "  \"theme_color\": \"" << theme << "\",\n"
         "  \"background_color\": \"" << theme << "\",\n"
         "  \"icons\": [\n"
         "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\", \"purpose\": \"any\"},\n"
         "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", \"purpose\": \"any\"},\n"
         "    {\"src\": \"icon-maskable-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", "
         "\"purpose\": \"maskable\"}\n"
         "  ]\n"
         "}\n";
    if (!m.flush()) {
        std::cerr << "tessaroo-icon: cannot write " << dir << "/manifest.json\n";
        return false;
    }
    const std::string page = dir + "/index.html";
    std::ifstream in(page, std::ios::binary);
    if (!in) return true;  // a site without the page takes only the icons
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string html = text.str();
    for (const std::string key : {"@THEME_COLOR@", "@BACKGROUND_COLOR@"})
        for (size_t at; (at = html.find(key)) != std::string::npos;) html.replace(at, key.size(), theme);
    std::ofstream out(page, std::ios::binary);
    out << html;
    if (!out.flush()) {
        std::cerr << "tessaroo-icon: cannot write " << page << "\n";
        return false;
    }
    return true;
}

int Usage(std::ostream& out, int code) {
    out << "usage: tessaroo-icon svg FILE [--maskable]\n"
           "       tessaroo-icon png SIZE FILE [--maskable]\n"
           "       tessaroo-icon site DIR\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) return Usage(std::cout, 0);
    auto shape = tess::app_icon::Shape::Rounded;
    if (!args.empty() && args.back() == "--maskable") {
        shape = tess::app_icon::Shape::Maskable;
        args.pop_back();
    }
    if (args.size() == 2 && args[0] == "site" && shape == tess::app_icon::Shape::Rounded) return Site(args[1]) ? 0 : 1;
    if (args.size() == 2 && args[0] == "svg") {
        std::ofstream out(args[1], std::ios::binary);
        out << tess::app_icon::Svg(shape);
        if (!out.flush()) {
            std::cerr << "tessaroo-icon: cannot write " << args[1] << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() == 3 && args[0] == "png") {
        char* end = nullptr;
        const long size = std::strtol(args[1].c_str(), &end, 10);
        if (!end || *end || size < 1 || size > 4096) {
            std::cerr << "tessaroo-icon: SIZE must be 1..4096, not " << args[1] << "\n";
            return 2;
        }
        const auto pixels = tess::app_icon::Pixels(int(size), shape);
        return tess::SdlRenderBackend::SavePixelsPng(pixels.data(), int(size), int(size), args[2]) ? 0 : 1;
    }
    return Usage(std::cerr, 2);
}
