/*
 * Runs scripts of one command per line against the Runtime and turns the outcome into an exit
 * code. RunFile reads a file and passes its text to Run, which parses every line before it
 * executes the first; RunLine does the same for a single line. Both look commands up in one table
 * shared by the whole process, which starts with the built-in commands and grows through
 * RegisterCommand, so a command must be registered before a line that names it is parsed. Execute
 * then gives the command a new ScriptContext and writes a failure to the error stream.
 */
#include "app/ScriptRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/KeyNames.h"
#include "platform/Number.h"
#include "platform/MemoryStore.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "platform/Widgets.h"

namespace tess {

namespace {

// The transparent std::less<> lets HasCommand search with a string_view without building a string
// first.
std::map<std::string, ScriptRunner::Command, std::less<>>& Table();

// The carriage return counts as blank, so scripts with Windows line ends parse the same. The
// result is a view into s and is valid only as long as that text is.
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

// The last line stands for "it must be a string": std::get throws if the variant ever holds
// another type, so a new type needs its own case here and in StoreMatches.
std::string StoreText(const StoreValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return FloatText(*f);
    return std::get<std::string>(v);
}

// The stored type decides how the expected text is read, so a stored 7 matches "007" but a stored
// string "7" does not. Text that is no number never matches a number.
bool StoreMatches(const StoreValue& v, const std::string& expected) {
    if (auto* i = std::get_if<int32_t>(&v)) {
        auto e = ScriptContext::ParseInt(expected);
        return e && *e == *i;
    }
    if (auto* f = std::get_if<float>(&v)) {
        auto e = ScriptContext::ParseFloat(expected);
        // The tolerance grows with the expected value: 0.00001 up to 1, and 0.02 for 2000. A float
        // that was rounded when printed can thus still be matched.
        return e && std::fabs(*e - *f) <= 1e-5f * std::max(1.0f, std::fabs(*e));
    }
    return std::get<std::string>(v) == expected;
}

// The Text of an object, or the first one below it (a button's label).
Text* TextOf(SceneObject* o) {
    if (Text* t = o->Get<Text>()) return t;
    auto below = o->GetAllBelow<Text>();
    // Null when neither the object nor anything below it has a Text; the commands that call this
    // report it as Malformed.
    return below.empty() ? nullptr : below.front();
}

// The common path of tap, down and move. The callback is called before this returns, so the
// lambdas passed in may capture by reference.
ScriptResult WithObject(ScriptContext& s, const std::string& path, const std::function<void(SceneObject*)>& act) {
    SceneObject* o = s.Find(path);
    if (!o) return ScriptContext::UnknownPath(path);
    // A hidden object gives Fail and not Malformed: the path is right, but the game is not in the
    // state the script expected.
    if (!o->ActiveInHierarchy()) return ScriptResult::Fail(path + " is not shown");
    act(o);
    // The frame runs after the action, so the next line finds the game one frame on.
    s.GetRuntime().RunFrames(1);
    return ScriptResult::Ok();
}

// Fills the map it is given and must not call Table() or RegisterCommand: it runs while Table's
// static is being initialised, and entering that initialisation again is undefined. Entries put in
// this way also skip RegisterCommand's checks.
void RegisterBuiltIns(std::map<std::string, ScriptRunner::Command, std::less<>>& t) {
    using Args = std::vector<std::string>;
    t["tap"] = {1, 1, false, "tap PATH", [](ScriptContext& s, const Args& a) {
                    return WithObject(s, a[0], [&](SceneObject* o) { s.GetRuntime().Tap(o); });
                }};
    t["down"] = {1, 1, false, "down PATH", [](ScriptContext& s, const Args& a) {
                     return WithObject(s, a[0], [&](SceneObject* o) { s.GetRuntime().Press(o); });
                 }};
    t["move"] = {1, 1, false, "move PATH", [](ScriptContext& s, const Args& a) {
                     return WithObject(s, a[0], [&](SceneObject* o) { s.GetRuntime().MoveTo(o); });
                 }};
    // Takes no path: it releases the pointer that `down` or `down-cell` pressed, wherever a `move`
    // has since taken it.
    t["up"] = {0, 0, false, "up", [](ScriptContext& s, const Args&) {
                   s.GetRuntime().Release();
                   s.GetRuntime().RunFrames(1);
                   return ScriptResult::Ok();
               }};
    t["wait"] = {1, 1, false, "wait SECONDS", [](ScriptContext& s, const Args& a) {
                     auto seconds = ScriptContext::ParseFloat(a[0]);
                     // The bounds keep a mistyped number from holding up a run for hours of game
                     // time.
                     if (!seconds || *seconds < 0 || *seconds > 3600)
                         return ScriptResult::Malformed("wait wants seconds from 0 to 3600, got '" + a[0] + "'");
                     s.GetRuntime().RunFor(*seconds);
                     return ScriptResult::Ok();
                 }};
    t["key"] = {1, 1, false, "key NAME", [](ScriptContext& s, const Args& a) {
                    auto k = KeyNamed(a[0]);
                    if (!k)
                        return ScriptResult::Malformed("unknown key '" + a[0] +
                                                       "' (1-9, shift+1..9, up, down, left, right, backspace, "
                                                       "delete, escape, enter, ctrl+z, ctrl+y, ctrl+v, h, shift+h, alt+r, alt+c, alt+b, alt+n)");
                    s.GetRuntime().Key(*k);
                    s.GetRuntime().RunFrames(1);
                    return ScriptResult::Ok();
                }};
    // The `true` makes the last argument the rest of the line, so a file name may contain spaces.
    t["screenshot"] = {1, 1, true, "screenshot FILE", [](ScriptContext& s, const Args& a) {
                           if (!s.Screenshot(a[0])) return ScriptResult::Broken("cannot write the screenshot " + a[0]);
                           return ScriptResult::Ok();
                       }};
    t["print-store"] = {1, 1, false, "print-store KEY", [](ScriptContext& s, const Args& a) {
                            auto v = PreferenceStore::Get(a[0]);
                            // A missing key is a valid answer here and the script goes on;
                            // expect-store is the command that fails on it.
                            if (v)
                                s.Out() << a[0] << '=' << StoreText(*v) << '\n';
                            else
                                s.Out() << a[0] << " missing\n";
                            s.Out().flush();  // read while the game runs on (tests/e2e)
                            return ScriptResult::Ok();
                        }};
    t["print-writes"] = {0, 0, false, "print-writes", [](ScriptContext& s, const Args&) {
                             s.Out() << "writes=" << PreferenceStore::WriteCount() << '\n';
                             return ScriptResult::Ok();
                         }};
    t["store-fail"] = {1, 1, false, "store-fail on|off", [](ScriptContext&, const Args& a) {
                           MemoryStore* memory = PreferenceStore::Memory();
                           // Memory() gives null when the store is not the in-memory one, and then
                           // there is nothing to set failing.
                           if (!memory) return ScriptResult::Malformed("store-fail needs the in-memory store (no --data-dir)");
                           if (a[0] != "on" && a[0] != "off") return ScriptResult::Malformed("store-fail on or off, got '" + a[0] + "'");
                           memory->SetFailing(a[0] == "on");
                           return ScriptResult::Ok();
                       }};
    t["print-text"] = {1, 1, false, "print-text PATH", [](ScriptContext& s, const Args& a) {
                           // Unlike rect, this does not ask whether the object is shown, so the
                           // text of a hidden label can be read too.
                           SceneObject* o = s.Find(a[0]);
                           if (!o) return ScriptContext::UnknownPath(a[0]);
                           Text* text = TextOf(o);
                           if (!text) return ScriptResult::Malformed(a[0] + " has no text");
                           s.Out() << a[0] << '=' << text->text << '\n';
                           return ScriptResult::Ok();
                       }};
    t["rect"] = {1, 1, false, "rect PATH", [](ScriptContext& s, const Args& a) {
                     SceneObject* o = s.Find(a[0]);
                     if (!o) return ScriptContext::UnknownPath(a[0]);
                     if (!o->ActiveInHierarchy()) return ScriptResult::Fail(a[0] + " is not shown");
                     // The rectangle goes from world units to pixels and then, in points below, to
                     // window points: an x of 270 pixels at 2 pixels per point prints as 135.
                     const PixelRect r = s.GetRuntime().Mapping().ToPixels(o->WorldRect());
                     // Tenths of a point, as plain decimals: enough to aim a finger, stable across runs.
                     auto points = [&](float px) { return OneDecimal(px / s.PixelsPerPoint()); };
                     s.Out() << a[0] << " x=" << points(r.x) << " y=" << points(r.y) << " w=" << points(r.w)
                             << " h=" << points(r.h) << '\n';
                     return ScriptResult::Ok();
                 }};
    // The value is the rest of the line: `expect-store name a b` compares the key name with "a b".
    t["expect-store"] = {2, 2, true, "expect-store KEY VALUE", [](ScriptContext&, const Args& a) {
                             auto v = PreferenceStore::Get(a[0]);
                             if (!v) return ScriptResult::Fail("expected " + a[0] + "=" + a[1] + ", but it is missing");
                             if (!StoreMatches(*v, a[1]))
                                 return ScriptResult::Fail("expected " + a[0] + "=" + a[1] + ", got " + StoreText(*v));
                             return ScriptResult::Ok();
                         }};
    // ParseLine trims the line and never makes an empty argument, so an empty text could not be
    // written without the pair of quotes handled below.
    t["expect-text"] = {2, 2, true, "expect-text PATH TEXT", [](ScriptContext& s, const Args& a) {
                            SceneObject* o = s.Find(a[0]);
                            if (!o) return ScriptContext::UnknownPath(a[0]);
                            Text* text = TextOf(o);
                            if (!text) return ScriptResult::Malformed(a[0] + " has no text");
                            // Two quote characters stand for the empty text.
                            const std::string expected = a[1] == "\"\"" ? std::string() : a[1];
                            if (text->text != expected)
                                return ScriptResult::Fail("expected " + a[0] + " to show \"" + expected +
                                                          "\", it shows \"" + text->text + "\"");
                            return ScriptResult::Ok();
                        }};
    // Run looks for this command's name before it starts and switches the counting of draws on, so
    // the figures cover the script from its first line.
    t["print-frame-stats"] = {0, 0, false, "print-frame-stats", [](ScriptContext& s, const Args&) {
                                  s.Out() << s.GetRuntime().FrameStatsLine(true) << '\n';
                                  return ScriptResult::Ok();
                              }};
    // Only marks the screen as needing a draw; no frame is run here, so the effect comes with the
    // next command that runs one.
    t["redraw"] = {0, 0, false, "redraw", [](ScriptContext& s, const Args&) {
                       s.GetRuntime().Invalidate();
                       return ScriptResult::Ok();
                   }};
    t["quit"] = {0, 0, false, "quit", [](ScriptContext&, const Args&) { return ScriptResult::Quit(); }};
}

std::map<std::string, ScriptRunner::Command, std::less<>>& Table() {
    // Built on first use, so commands registered from other files' static
    // initialisers never meet an unconstructed table.
    static std::map<std::string, ScriptRunner::Command, std::less<>> table = [] {
        std::map<std::string, ScriptRunner::Command, std::less<>> t;
        // The built-ins are in the table before the first registered command arrives, and emplace
        // never replaces an entry, so a command registered as "tap" is refused.
        RegisterBuiltIns(t);
        return t;
    }();
    return table;
}

// A line that has been checked and is ready to run. The number counts from 1 for messages, and
// command is null for a blank or comment line. The pointer leads into the table and stays valid
// when more commands are added, because a std::map does not move its elements.
struct ParsedLine {
    int number;
    const ScriptRunner::Command* command;
    std::string name;
    std::vector<std::string> args;
};

}  // namespace

// The qualifier picks the free function; a plain Find would call this member again without end.
// ParseFloat below needs it for the same reason.
SceneObject* ScriptContext::Find(const std::string& path) const { return tess::Find(path); }

ScriptResult ScriptContext::UnknownPath(const std::string& path) {
    return ScriptResult::Malformed("no object at path '" + path + "'");
}

// The whole word must be an int: from_chars accepts no blanks or plus sign, "5a" leaves characters
// unread, and a number outside the range of int sets an error instead of wrapping.
std::optional<int> ScriptContext::ParseInt(std::string_view word) {
    int v = 0;
    auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size() || word.empty()) return std::nullopt;
    return v;
}

std::optional<float> ScriptContext::ParseFloat(std::string_view word) { return tess::ParseFloat(word); }

// Returns false for a command that could never run (no name, no function, impossible argument
// limits) and for a name already taken, in which case the first registration stays.
bool ScriptRunner::RegisterCommand(std::string name, Command command) {
    if (name.empty() || !command.run || command.minArgs < 0 || command.maxArgs < command.minArgs) return false;
    return Table().emplace(std::move(name), std::move(command)).second;
}

bool ScriptRunner::HasCommand(std::string_view name) { return Table().find(name) != Table().end(); }

ScriptRunner::ScriptRunner(Runtime& runtime, std::ostream& out, std::ostream& err)
    : runtime_(runtime), out_(out), err_(err) {}

int ScriptRunner::RunFile(const std::string& path) {
    // Opened without blocking and checked before reading: a FIFO would wait
    // for a writer for ever, a device need never end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err_ << path << ": cannot read the script\n";
        return int(ScriptStatus::Malformed);
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file that is checked is the one that is
    // read even if the path changes in between.
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        ::close(fd);
        err_ << path << (statted && S_ISDIR(st.st_mode) ? ": a folder, not a script\n"
                                                        : ": not a regular file (a FIFO, socket or device), not a script\n");
        return int(ScriptStatus::Malformed);
    }
    // Read one byte past the limit: the file may grow while it is read.
    std::string text(kMaxScriptBytes + 1, '\0');
    size_t got = 0;
    bool bad = false;
    while (got < text.size()) {
        // A read may return less than was asked for, so the loop goes on until the buffer is full
        // or a read returns 0 at the end of the file.
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        // A signal can interrupt a read before it delivers anything; that is no failure, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) bad = true;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // Cuts off the zero bytes the buffer was filled with. This must come before the size test, as
    // the buffer itself is always one byte over the limit.
    text.resize(got);
    if (bad) {
        err_ << path << ": cannot read the script\n";
        return int(ScriptStatus::Malformed);
    }
    if (text.size() > kMaxScriptBytes) {
        err_ << path << ": longer than " << kMaxScriptBytes / (1024 * 1024) << " MB, not a script\n";
        return int(ScriptStatus::Malformed);
    }
    return Run(text, path);
}

namespace {

// One line as a command and its arguments. False with *error for a line that
// does not parse; a blank or comment line gives an empty name.
bool ParseLine(std::string_view text, ParsedLine& line, std::string* error) {
    text = Trim(text);
    // Success with line.command still null; Run and RunLine go by that pointer to pass over the
    // line.
    if (text.empty() || text.front() == '#') return true;
    size_t cut = text.find_first_of(" \t");
    line.name = std::string(text.substr(0, cut));
    std::string_view rest = cut == std::string_view::npos ? std::string_view() : Trim(text.substr(cut));
    auto it = Table().find(line.name);
    if (it == Table().end()) {
        *error = "unknown command '" + line.name + "'";
        return false;
    }
    const ScriptRunner::Command& c = it->second;
    while (!rest.empty()) {
        // When only the last argument is still to come, it takes all that is left, inner spaces
        // included. For `expect-text Menu/Title New game` the limit is 2, so after the path the
        // rest becomes the one argument "New game".
        if (c.restOfLine && int(line.args.size()) == c.maxArgs - 1) {
            line.args.emplace_back(rest);
            break;
        }
        size_t space = rest.find_first_of(" \t");
        line.args.emplace_back(rest.substr(0, space));
        // Trimming here makes a run of blanks count as one separator, so no empty arguments arise.
        rest = space == std::string_view::npos ? std::string_view() : Trim(rest.substr(space));
    }
    // Surplus words are all collected before this test, so too many and too few arguments both end
    // in the usage line.
    if (int(line.args.size()) < c.minArgs || int(line.args.size()) > c.maxArgs) {
        *error = "usage: " + c.usage;
        return false;
    }
    line.command = &c;
    return true;
}

}  // namespace

int ScriptRunner::Run(std::string_view script, const std::string& name) {
    // Check every line first: a typo on line 40 is reported before line 1 runs.
    std::vector<ParsedLine> lines;
    int number = 0;
    size_t start = 0;
    // The `<=` gives the last line its turn when no newline ends it. After a final newline it
    // yields one more, empty line, which is passed over; start then lies past the end and the loop
    // stops.
    while (start <= script.size()) {
        size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        ParsedLine line{++number, nullptr, {}, {}};
        std::string error;
        // Tested before parsing, so an overlong line is never split into words.
        if (end - start > kMaxLineBytes) {
            err_ << name << ':' << number << ": a line longer than " << kMaxLineBytes / 1024 << " KB\n";
            return int(ScriptStatus::Malformed);
        }
        if (!ParseLine(script.substr(start, end - start), line, &error)) {
            err_ << name << ':' << number << ": " << error << '\n';
            return int(ScriptStatus::Malformed);
        }
        start = end + 1;
        // Blank and comment lines are dropped, but they have been counted, so the numbers in
        // messages match the file.
        if (line.command) lines.push_back(std::move(line));
    }

    // Counting the frames a window would draw costs a walk of the scene per
    // frame, so a script pays for it only when it prints the figures.
    for (const ParsedLine& line : lines)
        if (line.name == "print-frame-stats") runtime_.SetCountDrawsWhileStepping(true);

    for (const ParsedLine& line : lines) {
        // The place is given as name:number, so a failure reads like "demo.txt:12: tap: " followed
        // by the message.
        const ScriptStatus status = Execute(line.command, line.name, line.args, name + ':' + std::to_string(line.number));
        if (status == ScriptStatus::Quit) break;
        // The first line that does not succeed ends the script, and its status becomes the exit
        // code; a quit, by contrast, leaves the loop and counts as success.
        if (status != ScriptStatus::Ok) return int(status);
    }
    out_.flush();
    return 0;
}

// Runs a single line outside a file: its messages carry no name or line number, and quit gives 0
// as it does in Run.
int ScriptRunner::RunLine(std::string_view text) {
    ParsedLine line{1, nullptr, {}, {}};
    std::string error;
    if (!ParseLine(text, line, &error)) {
        err_ << error << '\n';
        return int(ScriptStatus::Malformed);
    }
    if (!line.command) return 0;
    const ScriptStatus status = Execute(line.command, line.name, line.args, {});
    out_.flush();
    return status == ScriptStatus::Quit ? 0 : int(status);
}

// Each command gets its own context, so nothing a command sets on it carries over to the next
// line; what lasts is in the runtime and the runner's own fields.
ScriptStatus ScriptRunner::Execute(const Command* command, const std::string& commandName,
                                   const std::vector<std::string>& args, const std::string& where) {
    ScriptContext context(runtime_, out_, screenshot_, renderer_);
    context.SetPixelsPerPoint(pixelsPerPoint_);
    ScriptResult r = command->run(context, args);
    out_.flush();  // what a line printed is there at once for whoever watches the run
    // The game asking to quit ends the script as `quit` would.
    if (r.status == ScriptStatus::Quit || (r.status == ScriptStatus::Ok && Application::QuitRequested()))
        return ScriptStatus::Quit;
    // Reached also when a command failed while the game was asking to quit: a quit request
    // replaces only an Ok result, so the failure is still reported and returned.
    if (r.status != ScriptStatus::Ok)
        err_ << (where.empty() ? "" : where + ": ") << commandName << ": " << r.message << '\n';
    return r.status;
}

}  // namespace tess
