#pragma once
// Collects the log lines written while it lives, instead of letting them reach
// standard error, so a test can check that a refusal was reported.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace qm::test {

struct LoggedLine {
    LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture() { SetLogSink(&LogCapture::Collect, this); }
    ~LogCapture() { SetLogSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a line of `level` or above contains `text`.
    bool Contains(LogLevel level, std::string_view text) const {
        for (const LoggedLine& line : lines)
            if (line.level >= level && line.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Lines of `level` or above (a missing picture is named at debug level
    // only, once per file whichever test asks first).
    std::size_t CountAtLeast(LogLevel level) const {
        std::size_t count = 0;
        for (const LoggedLine& line : lines) count += line.level >= level ? 1 : 0;
        return count;
    }

    // Every line, one a line, for a failure message.
    std::string Text() const {
        std::string text;
        for (const LoggedLine& line : lines) text += line.text + "\n";
        return text;
    }

    std::vector<LoggedLine> lines;

private:
    static void Collect(LogLevel level, const char* line, void* self) {
        static_cast<LogCapture*>(self)->lines.push_back({level, line});
    }
};

}  // namespace qm::test
