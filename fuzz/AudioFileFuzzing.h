#pragma once
// What the audio readers' fuzz targets share: the readers open game paths, so
// each input is written to a file, which is then opened and read from every
// kind of position, checking that a read never delivers more than it was asked for.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/sound/AudioFile.h"

namespace qm::fuzz {

// The input lives in a memory file, reached as a game path through
// /proc/self/fd, so the run leaves nothing on disk.
inline int g_inputFile = -1;
inline std::string g_inputName;

inline void StartAudioFuzzing() {
    // Refusal is the outcome of most inputs; its log lines would only slow the run.
    SetLogSink([](LogLevel, const char*, void*) {}, nullptr);
    g_inputFile = memfd_create("input", 0);
    if (g_inputFile < 0) std::abort();
    SetGameFolder("/proc/self/fd");
    g_inputName = std::to_string(g_inputFile);
}

inline void WriteInput(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(g_inputFile, 0) != 0 || pwrite(g_inputFile, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
}

template <typename Reader>
void FuzzReader(const std::uint8_t* data, std::size_t size) {
    WriteInput(data, size);
    Reader reader;
    if (!reader.Open(g_inputName.c_str())) return;
    const WaveFormat& format = reader.GetFormat();
    if (format.blockAlign == 0 || format.avgBytesPerSec == 0) std::abort();
    reader.GetLengthMs();

    constexpr std::uint32_t kPiece = 4096;
    std::vector<std::uint8_t> piece(kPiece);  // exactly the size asked: a longer read trips the sanitizer
    for (const std::int32_t position : {kReadFromStart, kReadOn, 0, kReadOn, 1, 750, 3600000, kReadOn, -7}) {
        std::uint32_t length = kPiece;
        reader.Read(position, piece.data(), length);
        if (length > kPiece) std::abort();
    }
    reader.Close();
}

}  // namespace qm::fuzz
