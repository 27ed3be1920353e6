#pragma once
// Diagnostics. Everything goes to standard error with a level prefix; the
// game's "debugger output" lines (device error names, "ChangeMap") are Debug.
#include <cstdarg>

namespace qm {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void LogV(LogLevel level, const char* format, std::va_list args);

// Debug lines are hidden unless QM_DEBUG_OUTPUT is set or a test asks for them.
// A test hook: the game leaves it to the environment variable.
void SetDebugOutput(bool enabled);

// Tests capture log lines instead of letting them reach standard error; a
// test hook, unset in the game (its lines go to standard error).
using LogSink = void (*)(LogLevel level, const char* line, void* context);
void SetLogSink(LogSink sink, void* context);

}  // namespace qm
