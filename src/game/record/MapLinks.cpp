/*
 * Forwards the record's calls to the map mode through one shared table of function pointers,
 * testing each pointer before its call, so a partly filled table works too.
 */
#include "game/record/MapLinks.h"

namespace qm {
namespace {

RecordMapLinks g_Links;

}  // namespace

// Replaces the whole table: a pointer left null in `links` drops the one set before.
void SetRecordMapLinks(const RecordMapLinks& links) { g_Links = links; }
const RecordMapLinks& LinkedRecordMap() { return g_Links; }

bool MapFastTime() { return g_Links.fastTime != nullptr && g_Links.fastTime(); }

void AddMapLogLine(std::string_view text, std::uint32_t colour) {
    if (g_Links.addMapLog) g_Links.addMapLog(text, colour);
}

void PlacePartyMemberOnMap(int slot) {
    if (g_Links.placePartyMember) g_Links.placePartyMember(slot);
}

bool MemberUnitInUse(int slot) { return g_Links.memberUnitInUse != nullptr && g_Links.memberUnitInUse(slot); }

bool MemberUnitExempt(int slot) { return g_Links.memberUnitExempt != nullptr && g_Links.memberUnitExempt(slot); }

std::int32_t CurrentMapPlace() { return g_Links.currentPlace ? g_Links.currentPlace() : -1; }

}  // namespace qm
