#pragma once
// A new game on g_GameRecord over the filled catalogue, in a game folder of
// its own, with the file helpers the save tests share. Everything is put back
// afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "app/GlobalObjects.h"
#include "game/record/GameRecord.h"
#include "game/save/SaveGame.h"
#include "platform/Files.h"
#include "support/GameHarness.h"
#include "support/TempGameFolder.h"

namespace qm::test {

class SaveRig : public ::testing::Test {
protected:
    SaveRig() {
        ResetGlobals();
        FillCatalogue();
        record.Reset();
    }
    ~SaveRig() override { ResetGlobals(); }

    static std::vector<std::uint8_t> SlotBytes(int slot) {
        return ReadGameFile(SaveSlotName(slot).c_str()).value_or(std::vector<std::uint8_t>{});
    }
    static void PutSlot(int slot, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(WriteGameFile(SaveSlotName(slot).c_str(), bytes));
    }

    TempGameFolder folder;  // made before the reset reads "save\global"
    CGameRecord& record = g_GameRecord;
};

// The little-endian int at `offset`.
inline std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 |
                                     static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24);
}

}  // namespace qm::test
