// tessaroo-icon: the app's icon, drawn by code in the default style's colours.
//
//   tessaroo-icon png SIZE FILE [--maskable]   one picture as PNG
//   tessaroo-icon site DIR                     the browser site's icons and manifest.json,
//                                              and the colours filled into DIR/index.html
//
// The plain icon is a rounded tile with transparent corners; the maskable one
// fills its square and keeps the board inside the middle 80 %, which every
// launcher's mask leaves visible.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "state/StyleColors.h"

namespace {

using tess::Color;
using tess::StyleColors;

struct Picture {
    int size;
    std::vector<Color> px;  // straight alpha
};

// Distance from p to a rounded square centred at c (negative inside).
float RoundedBox(float px, float py, float cx, float cy, float half, float radius) {
    const float qx = std::fabs(px - cx) - half + radius, qy = std::fabs(py - cy) - half + radius;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

Color Over(Color top, float coverage, Color under) {
    const float a = top.a * coverage, out = a + under.a * (1 - a);
    if (out <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / out; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), out};
}

// The icon in units of 0..1; shapes edge-smoothed over one pixel.
Picture Draw(int size, bool maskable) {
    Picture pic{size, std::vector<Color>(size_t(size) * size, Color(0, 0, 0, 0))};
    const float s = float(size), px = 1.0f / s;
    // The board: a white square of 3 x 3 tiles, one of them in the digit colour.
    const float board = maskable ? 0.56f : 0.66f;  // maskable: its corners inside the 40 % circle
    const float gap = board * 0.045f, tile = (board - 4 * gap) / 3;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / s, v = (float(y) + 0.5f) / s;
            auto cover = [&](float d) { return std::clamp(0.5f - d / px, 0.0f, 1.0f); };
            Color c(0, 0, 0, 0);
            const float back = maskable ? -1.0f : RoundedBox(u, v, 0.5f, 0.5f, 0.5f, 0.19f);
            c = Over(StyleColors::InitialPanelColor, cover(back), c);
            c = Over(StyleColors::InitialZoneColor, cover(RoundedBox(u, v, 0.5f, 0.5f, board / 2, board * 0.12f)), c);
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    const float cx = 0.5f - board / 2 + gap + tile / 2 + float(k) * (tile + gap);
                    const float cy = 0.5f - board / 2 + gap + tile / 2 + float(r) * (tile + gap);
                    const Color fill = (r == 1 && k == 1) || (r == 0 && k == 2) || (r == 2 && k == 0)
                                           ? StyleColors::InitialNumColor
                                           : StyleColors::InitialHighLightColor;
                    c = Over(fill, cover(RoundedBox(u, v, cx, cy, tile / 2, tile * 0.18f)), c);
                }
            pic.px[size_t(y) * size + x] = c;
        }
    return pic;
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    auto be32 = [&](uint32_t v) {
        for (int i = 3; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
    };
    be32(uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

bool WritePng(const Picture& pic, const std::string& path) {
    std::string raw;
    raw.reserve(size_t(pic.size) * (size_t(pic.size) * 4 + 1));
    auto byte = [](float v) { return char(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int y = 0; y < pic.size; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < pic.size; ++x) {
            const Color& c = pic.px[size_t(y) * pic.size + x];
            raw += byte(c.r), raw += byte(c.g), raw += byte(c.b), raw += byte(c.a);
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(packedSize);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    for (uint32_t v : {uint32_t(pic.size), uint32_t(pic.size)})
        for (int i = 3; i >= 0; --i) header += char((v >> (8 * i)) & 0xFF);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    std::ofstream f(path, std::ios::binary);
    f << png;
    return bool(f.flush());
}

std::string Hex(Color c) {
    char buf[8];
    auto b = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
    return buf;
}

bool Site(const std::string& dir) {
    struct Icon {
        int size;
        bool maskable;
        const char* file;
    };
    const Icon icons[] = {{192, false, "icon-192.png"}, {512, false, "icon-512.png"},
                          {512, true, "icon-maskable-512.png"}};
    for (const Icon& i : icons)
        if (!WritePng(Draw(i.size, i.maskable), dir + "/" + i.file)) {
            std::cerr << "tessaroo-icon: cannot write " << dir << "/" << i.file << "\n";
            return false;
        }
    const std::string theme = Hex(StyleColors::InitialPanelColor);
    std::ofstream m(dir + "/manifest.json");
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
         "    {\"src\": \"icon-maskable-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", \"purpose\": \"maskable\"}\n"
         "  ]\n"
         "}\n";
    if (!m.flush()) {
        std::cerr << "tessaroo-icon: cannot write " << dir << "/manifest.json\n";
        return false;
    }
    // The page's own colours, so that nothing flashes before the first frame.
    const std::string page = dir + "/index.html";
    std::ifstream in(page, std::ios::binary);
    if (!in) return true;
    std::stringstream text;
    text << in.rdbuf();
    std::string html = text.str();
    for (const char* key : {"@THEME_COLOR@", "@BACKGROUND_COLOR@"})
        for (size_t at; (at = html.find(key)) != std::string::npos;) html.replace(at, std::string(key).size(), theme);
    in.close();
    std::ofstream out(page, std::ios::binary);
    out << html;
    return bool(out.flush());
}

int Usage() {
    std::cerr << "usage: tessaroo-icon png SIZE FILE [--maskable]\n"
                 "       tessaroo-icon site DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "site") return Site(a[1]) ? 0 : 1;
    if ((a.size() == 3 || (a.size() == 4 && a[3] == "--maskable")) && a[0] == "png") {
        const int size = std::atoi(a[1].c_str());
        if (size < 16 || size > 4096) return Usage();
        if (!WritePng(Draw(size, a.size() == 4), a[2])) {
            std::cerr << "tessaroo-icon: cannot write " << a[2] << "\n";
            return 1;
        }
        return 0;
    }
    return Usage();
}
