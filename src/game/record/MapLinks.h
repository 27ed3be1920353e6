#pragma once
// What the party rules ask of the map mode, which sits above the record: the
// game links these at start-up (LinkLayers). Unlinked, time never runs fast,
// log lines are dropped, no unit is placed and the party is on no place.
#include <cstdint>
#include <string_view>

namespace qm {

struct RecordMapLinks {
    // True while the map mode's fast-time flag is set.
    bool (*fastTime)() = nullptr;
    // Appends a line to the map log.
    void (*addMapLog)(std::string_view text, std::uint32_t colour) = nullptr;
    // Places the unit of a party slot again, or removes it once the slot is empty.
    void (*placePartyMember)(int slot) = nullptr;
    // Whether the unit of a party slot is in use on the map, and whether it is
    // exempt from the lifespan and hit-point tests.
    bool (*memberUnitInUse)(int slot) = nullptr;
    bool (*memberUnitExempt)(int slot) = nullptr;
    // The place the party is on, -1 none.
    std::int32_t (*currentPlace)() = nullptr;
};

void SetRecordMapLinks(const RecordMapLinks& links);
const RecordMapLinks& LinkedRecordMap();

bool MapFastTime();
void AddMapLogLine(std::string_view text, std::uint32_t colour);
void PlacePartyMemberOnMap(int slot);
bool MemberUnitInUse(int slot);
bool MemberUnitExempt(int slot);
std::int32_t CurrentMapPlace();

}  // namespace qm
