#pragma once
// A new game on g_GameRecord with a few jobs of its own, the map log and the
// menus opened captured, and the map's units answered by the test: enough to
// run the party rules without the field. Everything is put back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/TempGameFolder.h"

namespace qm::test {

struct OpenedMenu {
    std::int32_t id;
    std::int32_t param;
    bool operator==(const OpenedMenu&) const = default;
};

struct LoggedMapLine {
    std::string text;  // CP932
    std::uint32_t colour;
};

// Job rows of the rig: an ordinary job (kind 0), a second one of kind 3, a
// machine (its job word 7) and one whose members keep no roster card.
inline constexpr int kPlainJob = 0;
inline constexpr int kOtherKindJob = 1;
inline constexpr int kMachineJob = 22;
inline constexpr int kNoCardJob = 29;

class PartyRig : public ::testing::Test {
protected:
    PartyRig();
    ~PartyRig() override;

    // What the map answers: whether party units stand on it and are exempt.
    static inline bool unitsOnMap = true;
    static inline bool unitsExempt = false;
    static inline bool fastTime = false;
    static inline std::int32_t place = -1;
    static inline std::vector<OpenedMenu> menus;
    static inline std::vector<LoggedMapLine> mapLog;

    // How many lines of the map log hold `text`.
    static int LogLines(const std::string& text);
    static int MenusOpened(std::int32_t id);

    CGameRecord& record = g_GameRecord;

private:
    TempGameFolder folder_;
    CatalogueSnapshot tables_;
};

}  // namespace qm::test
