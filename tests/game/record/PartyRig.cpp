/*
 * Sets up and clears away the state that party tests run on: the constructor resets the globals,
 * fills four job rows and installs callbacks that answer map questions from the rig's static
 * fields and note down log lines and menus asked for. A test changes those fields and then reads
 * the lists, by hand or through LogLines and MenusOpened.
 */
#include "PartyRig.h"

#include <algorithm>

#include "game/record/MapLinks.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm::test {
namespace {

// The rig's jobs differ in id and job word only, so a difference in how two of them are treated
// comes from those.
PlayerJobDefinition TestJob(std::int32_t id, std::int32_t jobWord) {
    return {.id = id,
            .name = "試験職",
            .picture = {},
            .sexAndClass = jobWord,
            .jobLevel = 1,
            .base = {200, 5, 10},
            .target = {7500, 140, 200},
            .baseMp = 30,
            .speed = 100,
            .movement = 4.0,
            .equipmentMask = 0x721};
}

}  // namespace

PartyRig::PartyRig() {
    ResetGlobals();
    g_PlayerJobTable[kPlainJob] = CPlayerJobData(TestJob(kPlainJob, 0x100), {});
    g_PlayerJobTable[kOtherKindJob] = CPlayerJobData(TestJob(kOtherKindJob, 0x103), {});
    g_PlayerJobTable[kMachineJob] = CPlayerJobData(TestJob(kMachineJob, 0x7), {});
    g_PlayerJobTable[kNoCardJob] = CPlayerJobData(TestJob(kNoCardJob, 0x1009), {});
    // These fields are static and outlive each test's fixture, so every one is put back here.
    unitsOnMap = true;
    unitsExempt = false;
    fastTime = false;
    place = -1;
    menus.clear();
    mapLog.clear();
    RecordMapLinks links;
    links.fastTime = [] { return fastTime; };
    links.addMapLog = [](std::string_view text, std::uint32_t colour) { mapLog.push_back({std::string(text), colour}); };
    links.memberUnitInUse = [](int) { return unitsOnMap; };
    links.memberUnitExempt = [](int) { return unitsExempt; };
    links.currentPlace = [] { return place; };
    SetRecordMapLinks(links);
    MenuChainLinks chain;
    chain.createMenu = [](std::int32_t id, std::int32_t param) -> std::unique_ptr<CMenuData> {
        // Only the request is kept; no menu object is made.
        menus.push_back({id, param});
        return nullptr;
    };
    SetMenuChainLinks(chain);
    record.Reset();
}

PartyRig::~PartyRig() { ResetGlobals(); }

int PartyRig::LogLines(const std::string& text) {
    // A line counts only if its whole text equals the one given; its colour plays no part.
    return static_cast<int>(std::ranges::count(mapLog, text, &LoggedMapLine::text));
}

int PartyRig::MenusOpened(std::int32_t id) {
    return static_cast<int>(std::ranges::count(menus, id, &OpenedMenu::id));
}

}  // namespace qm::test
