/*
 * Turns the program's argument words into a CommandLine, or into one message about the first
 * problem met, and holds the help text. Parse walks the words once from left to right, and an
 * option that needs a value takes the following word with it. A problem ends the walk at once with
 * nullopt and the half-filled options are dropped. Rules that tie one option to another are
 * applied after the walk, so the order in which options are given does not matter to them. Nothing
 * is printed here; that is left to the caller.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace tess {

namespace {

// Splits at the first x and wants a whole number from 64 to 8192 on each side. "540x960" gives 540
// and 960, while "540x960x2" fails because "960x2" is not read to its end. On failure *w may
// already be changed, which does no harm as Parse then drops the options.
bool ParseSize(const std::string& text, int* w, int* h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // from_chars skips no blanks and stops at the first character that does not fit, so comparing
    // r.ptr with the end is what refuses trailing text. The range is tested last, once *out is
    // known to hold a parsed number.
    auto number = [](std::string_view s, int* out) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
        return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && *out >= 64 && *out <= 8192;
    };
    std::string_view s(text);
    // For "540x" the second substr starts exactly at the end, which is allowed and gives an empty
    // view; number then refuses it.
    return number(s.substr(0, x), w) && number(s.substr(x + 1), h);
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    // Each failure goes through here, so *error is set whenever nullopt is returned. The return
    // type is spelled out because nullopt alone would not give an optional.
    auto fail = [&](std::string message) -> std::optional<CommandLine> {
        *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures i by reference and moves it on to the value, so the loop's own ++i then steps
        // past both words. The next word is taken whatever it looks like, even with leading
        // dashes; a missing or empty one counts as no value.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Only a flag is set and the walk goes on, so an unknown option after --help is still
            // an error.
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frame-stats") {
            cl.frameStats = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--data-dir" || a == "--script" || a == "--screenshot" || a == "--scene" ||
                   a == "--size" || a == "--export-clips" || a == "--seed" || a == "--renderer" || a == "--open") {
            // The value is fetched once for the whole group, and the tests below pick the field by
            // the option's name. An option given twice keeps its last value.
            if (!value(&v)) return fail("tessaroo: " + a + " needs a value (see --help)");
            if (a == "--data-dir") cl.dataDir = v;
            if (a == "--script") cl.script = v;
            if (a == "--screenshot") cl.screenshot = v;
            if (a == "--scene") cl.scene = v;
            if (a == "--export-clips") cl.exportClips = v;
            if (a == "--renderer" && v != "auto" && v != "gpu" && v != "software")
                return fail("tessaroo: --renderer wants auto, gpu or software, not '" + v + "'");
            if (a == "--renderer") cl.renderer = v;
            if (a == "--open") cl.open = v;
            if (a == "--size") cl.sizeGiven = true;
            if (a == "--size" && !ParseSize(v, &cl.width, &cl.height))
                return fail("tessaroo: --size wants WIDTHxHEIGHT from 64 to 8192, e.g. 540x960, not '" + v + "'");
            // Reading into an unsigned type makes from_chars refuse a minus sign, and a number
            // above 18446744073709551615 sets r.ec. So "-1", "12a" and a number that is too large
            // all fail instead of giving some other seed.
            if (a == "--seed") {
                uint64_t seed = 0;
                auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
                if (r.ec != std::errc() || r.ptr != v.data() + v.size())
                    return fail("tessaroo: --seed wants a whole number, not '" + v + "'");
                cl.seed = seed;
            }
        } else {
            return fail("tessaroo: unknown option '" + a + "' (see --help)");
        }
    }
    // Must come before the screenshot rule: with --script and --screenshot but no --headless, the
    // rule passes only because headless has been set here.
    if (!cl.script.empty()) cl.headless = true;
    if (!cl.screenshot.empty() && !cl.headless)
        return fail("tessaroo: --screenshot works with --headless (in the window, F12 takes one)");
    return cl;
}

std::string CommandLine::Usage() {
    // Plain text, not built from the fields: a changed default in CommandLine or a new option in
    // Parse has to be written here as well.
    return "Usage: tessaroo [options]\n"
           "  Tessaroo, a Sudoku game. Without options it opens the game's window.\n"
           "\n"
           "  --data-dir DIR      keep the saved game (tessaroo.db) in DIR instead of the user's data folder\n"
           "  --headless          run without a window and without sound (memory store unless --data-dir)\n"
           "  --script FILE       play the actions in FILE headless (implies --headless)\n"
           "  --screenshot FILE   headless: write the last screen as PNG\n"
           "  --open FILE|CODE    open a puzzle (a code, a link, .sdm, .sdk, .opensudoku), a position or a backup\n"
           "  --size WxH          window size in points (default 540x960, smaller on a small display)\n"
           "  --renderer NAME     the window's renderer: auto (default: software when the GL driver draws\n"
           "                      on the CPU), gpu (SDL's accelerated renderer) or software\n"
           "  --frame-stats       at exit, print frames=N drawn=D screens=S idle_ms=I p50_ms=A p99_ms=B max_ms=C\n"
           "                      (CPU time per frame of update + draw)\n"
           "  --verbose           also print the game's debug lines (as TESSAROO_LOG=debug does)\n"
           "  --scene NAME        developer option: start in scene NAME (Main, Demo)\n"
           "  --seed N            developer option: a fixed random seed\n"
           "  --export-clips DIR  write the game's sounds as WAV files into DIR\n"
           "  --version           print the version and exit\n"
           "  -h, --help          this text\n"
           "\n"
           "Exit codes: 0 ok; 1 a script expectation failed; 2 a bad option, script line or path;\n"
           "3 the run failed (no video, a screenshot not written).\n";
}

}  // namespace tess
