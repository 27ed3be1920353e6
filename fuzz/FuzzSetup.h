#pragma once
// What the fuzz targets over the game model share: a silent log, the game
// started in an empty folder of its own, and inputs closed by a save slot's
// checksum. Compiled by clang without CP932 literals, like the targets.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm::fuzz {

// Most inputs are broken; the log lines would only slow the run.
void SilenceLog();

// Silences the log and starts the game as start-up does, in an empty
// temporary game folder (so that files the target writes land nowhere
// else), with the catalogue filled and an empty record.
void StartGame();

// The bytes, closed by their checksum as a save slot's body is, so that the
// fuzzer reaches the records rather than stopping at the sum.
std::vector<std::uint8_t> WithChecksum(const std::uint8_t* bytes, std::size_t size);

}  // namespace qm::fuzz
