/*
 * Passes each line through Write, which under one mutex hands it to the installed sink or prints
 * it to stderr. The mutex, sink and verbose flag are function-local statics, created at first use,
 * so logging also works while other statics are being initialised. LogCapture installs itself as
 * the sink and puts the previous one back when it ends.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace tess {

namespace {
// Recursive because Write calls the sink with the lock held: a sink that logs would deadlock on a
// plain mutex.
std::recursive_mutex& LogMutex() {
    static std::recursive_mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& VerboseFlag() {
    // The environment is read once, at first use; SetVerbose overrides it from then on.
    static bool verbose = [] {
        const char* v = std::getenv("TESSAROO_LOG");
        return v && std::strcmp(v, "debug") == 0;
    }();
    return verbose;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
void Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    if (auto& sink = CurrentSink()) {
        sink(LogLine{level, std::string(text)});
        return;
    }
    if (level == LogLevel::Debug && !VerboseFlag()) return;
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
}
}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetVerbose(bool verbose) {
    std::lock_guard lock(LogMutex());
    VerboseFlag() = verbose;
}

bool Log::Verbose() {
    std::lock_guard lock(LogMutex());
    return VerboseFlag();
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink holds this, so nested captures must end in reverse order of creation.
    previous_ = Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text == text) ++n;
    return n;
}

}  // namespace tess
