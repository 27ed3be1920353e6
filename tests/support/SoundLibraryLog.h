#pragma once
// Switches the sound library's own log on, into a file of its own, while it
// lives, so a test can read the lines (CP932 bytes) the library wrote.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/sound/GGSound.h"

namespace qm::test {

class SoundLibraryLog {
public:
    explicit SoundLibraryLog(std::filesystem::path file) : file_(std::move(file)) {
        CGGSound::GetInstance().SetLogFile(file_);
        CGGSound::GetInstance().SetLogging(true);
    }
    ~SoundLibraryLog() { CGGSound::GetInstance().SetLogging(false); }
    SoundLibraryLog(const SoundLibraryLog&) = delete;
    SoundLibraryLog& operator=(const SoundLibraryLog&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(file_, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The whole log in UTF-8, for failure messages.
    std::string Readable() const {
        std::string text;
        for (const std::string& line : Lines()) text += Cp932ToUtf8(line) + '\n';
        return text;
    }

    void Clear() const { std::filesystem::remove(file_); }

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace qm::test
