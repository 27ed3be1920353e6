// Reads arbitrary bytes as the body of a save slot, over the filled catalogue;
// the driver closes the body with its checksum, so that the fuzzer reaches the
// records rather than stopping at the sum. The reader never reads past the end
// and never accepts a file it cannot keep: a record it returns must save again
// and read back.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"

namespace {

bool Within(double value, double low, double high) { return value >= low && value <= high; }

bool WithinReach(const qm::CGameRecord& record) {
    using namespace qm;
    constexpr double kEarliestBirthYear = kFirstYear - 200;
    if (record.clock < kNewGameClock) return false;
    const double year = GameYear(record.clock);
    for (const CPlayerCharacter& member : record.party)
        if (member.inUse != 0 && !Within(member.birthYear.Get(), year - 200, year)) return false;
    for (const CBenchRecord& stored : record.bench)
        if (stored.inUse != 0 && !Within(stored.birthYear.Get(), year - 200, year)) return false;
    for (const CPersonalHistory& card : record.roster)
        if (!Within(card.birthYear, kEarliestBirthYear, kLastYear) || !Within(card.startYear, kFirstYear, kLastYear) ||
            (card.endYear != -1 && !Within(card.endYear, card.startYear, kLastYear)))
            return false;
    for (const CNumber& count : record.stock)
        if (!Within(count.Get(), 0, kMaxStockCount)) return false;
    for (const auto& [id, entry] : record.achievements)
        if (!Within(entry.clock.Get(), kNewGameClock, 2147483647.0)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::StartGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    const std::vector<std::uint8_t> file = fuzz::WithChecksum(bytes, size);
    std::string error;
    const std::unique_ptr<CGameRecord> record = ReadSaveFile(file, error);
    if (!record) return 0;
    if (!WithinReach(*record)) std::abort();
    const std::vector<std::uint8_t> again = MakeSaveFile(*record);
    if (!ReadSaveFile(again, error)) std::abort();
    return 0;
}
