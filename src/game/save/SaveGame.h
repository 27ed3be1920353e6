#pragma once
// Save slots: the ten files "save\00" .. "save\09", each the whole game record
// in the current layout (version 4, ending with the bench) closed by the
// 64-bit additive checksum.
//
// The head (offsets in bytes): 0 version, 4 clock, 8 village level (stored
// number), 17 the job of each party slot (-1 empty), 37 sixteen array lengths,
// 101 the spare number, 110 village experience, 119 mine level, 128 the 160
// event variables, 768 option words 1..12 as bytes; the records follow from
// 780 in a fixed order (SaveGame.cpp lists them).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

class CGameRecord;

inline constexpr int kSaveSlotCount = 10;
// The layout every save is written in. Earlier builds of this game wrote
// versions 5 and 6, the same with a few values after the bench; they are
// still read.
inline constexpr std::int32_t kCurrentSaveVersion = 4;
inline constexpr std::int32_t kLastReadSaveVersion = 6;
inline constexpr int kSaveLengthCount = 16;
inline constexpr int kSavedOptionWordsLow = 12;  // words 1..12 in the head
inline constexpr int kAutoSaveSlotWord = 21;
// Save files larger than this are refused unread. A save holds the record's
// fixed arrays (some tens of kilobytes) and its lists, which no play-through
// grows past a few megabytes.
inline constexpr std::size_t kMaxSaveSlotBytes = std::size_t{16} << 20;

// The head's array lengths as this layout writes them: they are the sizes of
// the record's arrays, and an older file may give smaller ones.
inline constexpr std::array<std::int32_t, kSaveLengthCount> kSaveLengths = {
    160, 1024, 320, 512, 32, 352, 48, 600, 1024, 96, 512, 320, 512, 14, 14, 10};

// "save\NN" for slot NN.
std::string SaveSlotName(int slot);

// The file's bytes for the record, checksum included.
std::vector<std::uint8_t> MakeSaveFile(const CGameRecord& record);

// Saves the game into `slot` (0..9): the record remembers the slot for the
// autosave and restarts its frames-since-save count, then the file is written
// through a temporary file and a rename (the "save" folder made when missing),
// so a failed or interrupted save leaves the old file whole. False, with a log
// line, when the file could not be written or the slot is out of range.
bool SaveGame(CGameRecord& record, std::int32_t slot);

// What the save and load lists show of a slot without reading all of it.
struct SaveSlotHead {
    std::int32_t version = 0;
    std::int32_t clock = 0;          // game ticks
    std::int32_t villageLevel = 0;
    std::array<std::int32_t, 5> partyJobs{};  // -1: the slot is empty
};

// The head of a slot's file; nothing for a missing slot or one whose
// checksum does not match.
std::optional<SaveSlotHead> ReadSaveSlotHead(int slot);
std::optional<SaveSlotHead> ParseSaveSlotHead(std::span<const std::uint8_t> file);

// The head as the save and load lists show it, from the file's first bytes
// only: a slot whose body is damaged still shows what it holds (loading it
// then fails). Nothing for a missing slot or a file too short for the head; a
// party job outside the job table reads as an empty slot.
std::optional<SaveSlotHead> ReadSaveSlotHeader(int slot);

}  // namespace qm
