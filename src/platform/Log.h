#pragma once
// The log, to stderr unless a sink is installed. Debug lines (what the game
// traces while it plays) reach stderr only when verbose: --verbose or
// TESSAROO_LOG=debug in the environment. Information (what the player asked
// for: a screenshot written), warnings (something degraded, play goes on)
// and errors always do. A sink gets every line, debug lines included.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Whether debug lines reach stderr; at first from TESSAROO_LOG.
    static void SetVerbose(bool verbose);
    static bool Verbose();
    // Replaces the sink (nullptr restores stderr). Returns the previous one.
    using Sink = std::function<void(const LogLine&)>;
    static Sink SetSink(Sink sink);
};

// Collects every line written while it lives (tests); restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text, LogLevel level) const;  // a line equal to text
    bool Contains(std::string_view text) const;                  // either level
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace tess
