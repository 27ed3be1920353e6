#pragma once
// The names a new member is given: drawn from the name sets by the job's name
// word, with the record's year counters mixing in the sets of the jobs that
// have served long, and never a name a party member already bears.
#include <cstdint>
#include <string>

#include "game/record/GameRecord.h"

namespace qm {

// The set one draw takes for a job of name word `nameWord`.
std::int32_t ChooseNameSet(std::uint32_t nameWord, const CGameRecord& record);
// A given name no member in use bears (bounded retries; see GenerateGivenName).
// Machines are numbered by the record's name serial.
std::string MakeDefaultName(const CGameRecord& record, std::uint32_t nameWord);
// The second name: a family name, or made up by rule for the sets that have none.
std::string MakeDefaultSubName(const CGameRecord& record, std::uint32_t nameWord);

}  // namespace qm
