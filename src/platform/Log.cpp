/*
 * Formats printf-style messages and hands each, under one lock, either to the installed sink or to
 * standard error, never both.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace qm {
namespace {

// Only the variable's presence counts: even a value of 0 turns debug lines on.
bool g_debugOutput = std::getenv("QM_DEBUG_OUTPUT") != nullptr;
LogSink g_sink = nullptr;
void* g_sinkContext = nullptr;
// Worker threads log too (the music loader, the export's file writer): one
// line at a time, and the sink is changed only between lines.
std::mutex g_logLock;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void SetDebugOutput(bool enabled) {
    const std::lock_guard<std::mutex> hold(g_logLock);
    g_debugOutput = enabled;
}

void SetLogSink(LogSink sink, void* context) {
    const std::lock_guard<std::mutex> hold(g_logLock);
    g_sink = sink;
    g_sinkContext = context;
}

void LogV(LogLevel level, const char* format, std::va_list args) {
    const std::lock_guard<std::mutex> hold(g_logLock);
    // A sink gets debug lines even while debug output is off.
    if (level == LogLevel::Debug && !g_debugOutput && g_sink == nullptr) return;
    // Longer messages are cut to 1023 characters plus the terminator.
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    if (g_sink != nullptr) {
        // The lock is still held here, so a sink must not log or call the setters; `line` lives
        // only until LogV returns, so a sink that keeps the text must copy it.
        g_sink(level, line, g_sinkContext);
        return;
    }
    std::fprintf(stderr, "quillmarch %s: %s\n", Prefix(level), line);
}

void Log(LogLevel level, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    LogV(level, format, args);
    va_end(args);
}

}  // namespace qm
