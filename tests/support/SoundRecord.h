#pragma once
// The sound numbers the game asked the sound library to play, read from the
// library's own log: in a test folder no number holds a sound, so every play
// leaves its warning line with the number.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SoundLibraryLog.h"

namespace qm::test {

class SoundRecord {
public:
    explicit SoundRecord(std::filesystem::path file) : log_(std::move(file)) { log_.Clear(); }

    // The numbers played since the last Take, in order.
    std::vector<int> Take() {
        const std::string play = "GGSound_Play:";
        const std::string mark = "サウンド番号";
        std::vector<int> numbers;
        for (const std::string& line : log_.Lines()) {
            if (line.find(play) == std::string::npos) continue;
            const std::size_t at = line.find(mark);
            if (at != std::string::npos) numbers.push_back(std::atoi(line.c_str() + at + mark.size()));
        }
        log_.Clear();
        return numbers;
    }

private:
    SoundLibraryLog log_;
};

}  // namespace qm::test
