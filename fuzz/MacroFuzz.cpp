// Reads arbitrary bytes as the macros and schedules of a damaged record, in
// their save form through the game's binary reader (a cut reads as zeros
// from there on), then runs every macro and checks every schedule for 120
// frames over the filled catalogue and a party of five, on the map the game
// links when none is there. Any function number, parameter, alarm or macro
// index a file gives must be read and run without reading or writing outside
// the record's tables, and a schedule's start or end macro must not run
// without end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzSetup.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/macro/Macro.h"
#include "game/record/BinaryIO.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "ui/MenuData.h"

namespace {

constexpr int kFrames = 120;

void JoinParty(qm::CGameRecord& record) {
    for (std::size_t slot = 0; slot < record.party.size(); ++slot) {
        qm::CPlayerCharacter& member = record.party[slot];
        member.inUse = 1;
        member.playerJob = &qm::g_PlayerJobTable[slot];
        member.jobRecord = member.playerJob;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::StartGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::CGameRecord& record = qm::g_GameRecord;
    record.Reset();
    JoinParty(record);
    qm::BinaryReader in(std::span<const std::uint8_t>(data, size), "fuzz input");
    for (qm::CMacro& macro : record.macros) macro.Load(in);
    for (qm::CSchedule& schedule : record.schedules) schedule.Load(in);
    for (int index = -1; index <= qm::kMacroCount; ++index) qm::RunMacro(record, index);
    for (int frame = 0; frame < kFrames; ++frame) {
        ++record.clock;
        for (int index = 0; index < qm::kScheduleCount; ++index)
            qm::CheckScheduleAlarm(record, record.schedules[static_cast<std::size_t>(index)], index);
    }
    qm::ResetMenuChain();
    return 0;
}
