// One whole battle on the first field, frame by frame, against a committed
// transcript (QM_UPDATE_GOLDENS=1 rewrites it): five party members against
// three enemies with a fixed seed at noon, zoom 1.0 and the default options.
// Each frame lists the rules committed (unit, rule, target, action, level),
// the actions started, the HP that changed, the pop-ups shown (text,
// position, colour), the map-log lines written (text, colour, the two
// values), the sounds played and, when it changes, the number of objects in
// the draw list. Running the frames with and without drawing gives the same
// transcript, and so does running them with the sound effects off, but for
// the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/records/MapLogMenu.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/SampleMapFiles.h"
#include "support/ScriptTestController.h"
#include "support/SoundLibraryLog.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr std::int32_t kArea = 5;
constexpr std::int32_t kGoldenStrike = 500;  // a skill row the tables leave unused
constexpr std::int32_t kNearestRow = 500;    // a condition row the tables leave unused
constexpr std::int32_t kNoon = 1800;         // (1800 / 300 + 6) = hour 12
constexpr std::uint32_t kSeed = 20240;
constexpr int kFrameLimit = 6000;

// The catalogue rows of the battle: one strike (a tenth-second charge, reach
// two tiles, no cost) that every unit uses on the nearest unit of the other
// side, three enemy kinds of 150, 180 and 200 HP, and the party's jobs 0 to 4.
class BattleGolden : public ::testing::Test {
protected:
    BattleGolden() {
        // The game as it starts, layers linked: what an earlier test left
        // (a link set or not) must not change the fight.
        test::ResetGlobals();
        g_Input = &g_GlobalInput;
        InitAutoSkillTable();
        InitStatusTable();
        InitPlayerJobTable();
        InitWeaponTable();
        InitArmorTable();
        InitAccessoryTable();
        test::InitEnemyJobTableAndItsSources();

        CComSkillData& strike = g_ComSkillTable[kGoldenStrike];
        strike = CComSkillData{};
        strike.targetRule = CComSkillData::kSideEnemies;
        strike.effectMask = 0x1;
        strike.levelCount = 1;
        strike.levels[0].chargeTime = 10;
        strike.levels[0].actionTime = 5;
        strike.levels[0].minRange = 0;
        strike.levels[0].maxRange = 2;
        // Damage: the user's strength at full power, no element, no option,
        // no hit sound.
        strike.levels[0].effectParams[0x1] = SkillEffect{0, {100, 0x100, 0, 0, -1}};
        CTacticsData& nearest = g_TacticsDataTable[kNearestRow];
        nearest.conditionType = 2;  // nearest first
        nearest.parameters = {0, 0};

        tactics.slots[0] = TacticsSlot{.enabled = 1, .condition = kNearestRow, .target = 1, .action = kGoldenStrike, .value = 1};
        const std::array<std::int32_t, 3> hp{150, 180, 200};
        for (std::size_t kind = 0; kind < hp.size(); ++kind) {
            CEnemyJobData& row = g_EnemyJobTable[kind];
            row.appearance = {kAppearAlways, 0, 0};
            row.specialDropCondition = {};
            row.uniqueNumber = -1;
            row.rareEntry = -1;
            row.normalDrop = row.specialDrop = row.rareDrop = kNoDrop;
            row.maxHp = hp[kind];
            row.maxMp = 0;
            row.strength = 40;
            row.magic = 1;
            row.speed = 40;
            row.move = 0.2;
            row.range = 2;
            row.attributes.clear();
            row.tactics = tactics;
        }
        EXPECT_TRUE(test::WriteSampleMapFiles(kArea));
        test::ClearCreatedActions();
    }
    ~BattleGolden() override {
        map->ResetToStart();
        DestroyTextureCache();
        g_Framework.Reset();
        g_GameRecord = *std::make_unique<CGameRecord>();
        test::ClearCreatedActions();
        test::ResetGlobals();
    }

    CBattleObj* UnitAt(std::int32_t slot) const {
        return dynamic_cast<CBattleObj*>(map->unitTable[static_cast<std::size_t>(slot)]);
    }
    bool EnemiesFallen() const {
        for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + 3; ++slot) {
            const CBattleObj* unit = UnitAt(slot);
            if (unit == nullptr || unit->active != 0 || unit->GetHP() > 0) return false;
        }
        return true;
    }

    // The sounds played since the last call, one line each, from the sound
    // library's log (the test loads no sound, so every play is logged).
    std::string NewSounds(std::int32_t frame) {
        static const std::string kPlay = "GGSound_Play: Warning! サウンド番号";
        std::string text;
        const std::vector<std::string> lines = sounds.Lines();
        for (; soundLinesSeen < lines.size(); ++soundLinesSeen) {
            const std::string& line = lines[soundLinesSeen];
            if (line.rfind(kPlay, 0) != 0) continue;
            text += std::to_string(frame) + " sound " + std::to_string(std::atoi(line.c_str() + kPlay.size())) + "\n";
        }
        return text;
    }

    // The battle from the map's entry until the enemies have fallen and the
    // battle has ended; with `draw` every frame is drawn too. A sound option
    // of 0 or more replaces the default one. With `formerCard` the roster
    // holds one card before the party's, so no member's card is its slot.
    std::string Run(bool draw, std::int32_t soundOption = -1, bool formerCard = false) {
        g_GameRecord = *std::make_unique<CGameRecord>();
        for (int job = 0; job < 5; ++job) g_GameRecord.jobTactics[static_cast<std::size_t>(job)] = tactics;
        g_GameRecord.clock = kNoon;
        if (soundOption >= 0) g_GameRecord.OptionWord(kSeVolumeWord) = soundOption;
        sounds.Clear();
        soundLinesSeen = 0;
        if (formerCard) g_GameRecord.roster.emplace_back("ガレス", 0, "", 0, 975, 1000, 24);
        for (int job = 0; job < 5; ++job) AddPartyMember(g_GameRecord, 10, job, 20, false);
        // Seeded after the party joins: a joining member is also put on the
        // game's own map when the layers are linked, which may draw.
        SeedRandomState(g_GlobalInput.random, kSeed);
        test::ClearCreatedActions();
        map = std::make_unique<CMapMode>();
        if (draw) g_Framework.device = &device;
        map->Setup(false);
        map->zoom = 1.0;
        map->EnterMap(kArea, 0);
        // The field's three enemies wait in a corner: they are brought a few
        // tiles east of where the party comes in.
        const std::array<std::array<std::int32_t, 2>, 3> near{{{12, 17}, {14, 20}, {10, 21}}};
        for (std::size_t i = 0; i < near.size(); ++i) {
            auto* enemy = dynamic_cast<CEnemyObj*>(UnitAt(kFirstEnemySlot + static_cast<std::int32_t>(i)));
            if (enemy == nullptr) continue;
            enemy->x = enemy->goalX = enemy->homeX = near[i][0] * 32;
            enemy->y = enemy->goalY = enemy->homeY = near[i][1] * 32;
        }
        std::string text;
        char line[256];
        for (std::int32_t slot = 0; slot < kFirstEnemySlot + 3; ++slot) {
            const CBattleObj* unit = UnitAt(slot);
            if (unit == nullptr || unit->active == 0) continue;
            std::snprintf(line, sizeof line, "unit %d at %d,%d hp %d\n", slot, static_cast<int>(unit->x),
                          static_cast<int>(unit->y), unit->GetHP());
            text += line;
        }
        struct Seen {
            std::int32_t state = 0, action = -1, target = -1, hp = 0;
        };
        std::array<Seen, kUnitSlotCount> seen{};
        std::size_t started = test::CreatedActions().size();
        int lastDraws = -1;
        int endedAt = -1;
        std::uint64_t popupsSeen = map->popups.Added();
        std::uint64_t logSeen = map->log.Added();
        text += NewSounds(-1);
        const std::int32_t ringBefore = g_GameRecord.battleTotalsIndex;
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
                if (const CBattleObj* unit = UnitAt(slot))
                    seen[static_cast<std::size_t>(slot)] = {unit->actionState, unit->actionNumber, unit->targetSlot,
                                                            unit->GetHP()};
            }
            map->Update();
            if (draw) {
                map->Draw();
                device.ClearRecord();
            }
            const std::int32_t f = map->mapFrameCounter;
            for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
                const CBattleObj* unit = UnitAt(slot);
                if (unit == nullptr) continue;
                const Seen& before = seen[static_cast<std::size_t>(slot)];
                if (unit->actionState == 1 && (before.state != 1 || before.action != unit->actionNumber ||
                                               before.target != unit->targetSlot)) {
                    std::snprintf(line, sizeof line, "%d commit unit %d rule %d target %d action %d level %d\n", f,
                                  slot, unit->ruleIndex, unit->targetSlot, unit->actionNumber, unit->levelBlock);
                    text += line;
                }
                if (unit->GetHP() != before.hp) {
                    std::snprintf(line, sizeof line, "%d hp unit %d %d -> %d\n", f, slot, before.hp, unit->GetHP());
                    text += line;
                }
            }
            const auto& actions = test::CreatedActions();
            for (; started < actions.size(); ++started) {
                const CreatedAction& a = actions[started];
                const std::string cls(ActionClassName(a.cls));
                std::snprintf(line, sizeof line, "%d start unit %d action %d level %d target %d %s\n", a.frame,
                              a.actorSlot, a.number, a.level, a.targetSlot, cls.c_str());
                text += line;
            }
            // Pop-ups and log lines of the frame, oldest first.
            const std::uint64_t newPopups = map->popups.Added() - popupsSeen;
            popupsSeen = map->popups.Added();
            EXPECT_LE(newPopups, map->popups.size()) << "a pop-up ended on the frame it came";
            for (std::size_t i = map->popups.size() - std::min<std::size_t>(newPopups, map->popups.size());
                 i < map->popups.size(); ++i) {
                const CBattleMessage& popup = *map->popups[i];
                std::snprintf(line, sizeof line, "%d popup \"%s\" at %d,%d colour %08x\n", f, popup.text.c_str(),
                              popup.x, popup.y, popup.colour);
                text += line;
            }
            const std::uint64_t newLines = map->log.Added() - logSeen;
            logSeen = map->log.Added();
            EXPECT_LE(newLines, map->log.size()) << "more log lines in a frame than the log keeps";
            for (std::size_t i = std::min<std::size_t>(newLines, map->log.size()); i-- > 0;) {
                const CBattleLog& entry = map->log[i];
                text += std::to_string(f) + " log \"" + Cp932ToUtf8(entry.message) + "\"";
                std::snprintf(line, sizeof line, " colour %08x values %d %d\n", entry.colour, entry.id, entry.value2);
                text += line;
            }
            text += NewSounds(f);
            int draws = 0;
            for (const CMapObj* object : map->drawList)
                if (object != nullptr && object->active != 0) ++draws;
            if (draws != lastDraws) {
                std::snprintf(line, sizeof line, "%d draws %d\n", f, draws);
                text += line;
                lastDraws = draws;
            }
            if (endedAt < 0 && EnemiesFallen()) endedAt = frame;
            if (endedAt >= 0 && g_GameRecord.battleTotalsIndex != ringBefore) break;
        }
        EXPECT_GE(endedAt, 0) << "the enemies did not fall";
        const CBattleTotals& record =
            g_GameRecord.battleTotals[static_cast<std::size_t>(g_GameRecord.battleTotalsIndex)];
        EXPECT_NE(g_GameRecord.battleTotalsIndex, ringBefore) << "the battle's record is in the ring";
        std::snprintf(line, sizeof line, "ended; ring slot %d, length %d\n", g_GameRecord.battleTotalsIndex,
                      record.frames);
        text += line;
        if (draw) g_Framework.device = nullptr;
        return text;
    }

    test::TempGameFolder folder;
    test::SoundLibraryLog sounds{folder.Path() / "sound.log"};
    std::size_t soundLinesSeen = 0;
    test::CatalogueSnapshot tables;
    test::RecordingGraphicsDevice device;
    CTacticsSet tactics;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

TEST_F(BattleGolden, ThreeEnemiesFallToThePartyOnTheFirstField) {
    const std::string transcript = Run(false);
    test::ExpectGoldenFile("field/units/goldens/battle.trace", transcript);
}

// The fight as the log screen shows it: the latest battle's page names each
// member by its roster card and the party's blows and the hits it took are
// counted.
TEST_F(BattleGolden, TheLogScreenShowsTheFightsFiguresUnderTheMembersNames) {
    Run(false, -1, true);
    const CBattleTotals& fought =
        g_GameRecord.battleTotals[static_cast<std::size_t>(g_GameRecord.battleTotalsIndex)];
    std::int32_t dealt = 0, taken = 0;
    for (std::size_t slot = 0; slot < fought.member.size(); ++slot) {
        const BattleMemberTotals& figures = fought.member[slot];
        EXPECT_EQ(figures.member, static_cast<std::int32_t>(slot) + 1) << "the card after the former one";
        EXPECT_EQ(figures.member, g_GameRecord.party[slot].historyIndex) << slot;
        dealt += figures.dealt;
        taken += figures.taken;
        EXPECT_LE(figures.dealtEffective, figures.dealt) << slot;
    }
    EXPECT_GT(dealt, 0);
    EXPECT_GT(taken, 0);

    // The log screen's page of the latest battle is this record, each slot
    // under the name of the member who stood there (its roster card).
    CMapLogMenu menu;
    const auto press = [&](int button) {
        g_GlobalInput.buttons[static_cast<std::size_t>(button)] = 1;
        menu.Update();
        g_GlobalInput.buttons[static_cast<std::size_t>(button)] = 0;
    };
    press(Button::Right);  // the totals
    press(Button::Down);   // "直前の戦闘"
    const CElement* row = menu.battleList().GetSelectedElement();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->id, 0);
    const CBattleTotals* shown = menu.TotalsOf(row->id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->frames, fought.frames);
    for (std::size_t slot = 0; slot < shown->member.size(); ++slot) {
        const std::int32_t card = shown->member[slot].member;
        ASSERT_GE(card, 0);
        ASSERT_LT(static_cast<std::size_t>(card), g_GameRecord.roster.size());
        EXPECT_EQ(g_GameRecord.roster[static_cast<std::size_t>(card)].name, g_GameRecord.party[slot].name) << slot;
        EXPECT_EQ(shown->member[slot].dealt, fought.member[slot].dealt) << slot;
    }
}

TEST_F(BattleGolden, DrawingTheFramesChangesNothing) {
    const std::string updateOnly = Run(false);
    const std::string drawn = Run(true);
    EXPECT_EQ(updateOnly, drawn);
}

// The sound option silences the sounds and nothing else: no draw, no result
// and no picture depends on it.
TEST_F(BattleGolden, SoundOptionChangesOnlyTheSounds) {
    auto withoutSounds = [](const std::string& transcript, int& soundLines) {
        std::istringstream in(transcript);
        std::string kept;
        soundLines = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.find(" sound ") != std::string::npos) ++soundLines;
            else kept += line + '\n';
        }
        return kept;
    };
    int silentSounds = 0, heardSounds = 0;
    const std::string silent = withoutSounds(Run(true, 0), silentSounds);
    const std::string heard = withoutSounds(Run(true, 1), heardSounds);
    EXPECT_EQ(silentSounds, 0);
    EXPECT_GT(heardSounds, 0);
    EXPECT_EQ(silent, heard);
}

}  // namespace
}  // namespace qm
