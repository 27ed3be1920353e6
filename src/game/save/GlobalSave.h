#pragma once
// "save\global": the music and sound-effect volumes, kept between games and
// between runs. Eight bytes: the two volumes as 32-bit little-endian integers.
#include <cstdint>
#include <span>

namespace qm {

inline constexpr std::int32_t kDefaultVolume = 100;

struct GlobalSettings {
    std::int32_t musicVolume = kDefaultVolume;  // percent, 0 = off
    std::int32_t seVolume = kDefaultVolume;
};

// Reads the file's bytes. A volume the file does not hold whole keeps its
// default; volumes are clamped to 0..100. Files written in a text mode that
// stored each 0x0A byte as 0D 0A read back as written.
GlobalSettings ParseGlobalSave(std::span<const std::uint8_t> bytes);
// Reads "save\global"; defaults when it is missing.
GlobalSettings ReadGlobalSave();
// Writes "save\global" (creating "save" as needed) so that a failed write
// leaves the old file whole. False on failure.
bool WriteGlobalSave(const GlobalSettings& settings);

}  // namespace qm
