// The condition base, the names a text inserts, and the factory's type table.
#include "battle/conditions/SpCond.h"

#include <array>
#include <string>

#include "battle/conditions/DefeatConditions.h"
#include "battle/conditions/ExpeditionConditions.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "ui/HelpText.h"

namespace qm {

// Serves as the default world of CreateSpCond. Its kind is -1 because a condition in play normally
// takes the kind from its owner; one made without an owner gets -1 from OwnerKind.
SpCondWorld GameSpCondWorld() { return SpCondWorld{&g_MapMode, &g_GameRecord, SpCondWorld::Mode::kPlay, -1}; }

// --- text ------------------------------------------------------------------------

SpCondText& SpCondText::Lit(std::string_view text) {
    line_ += text;
    return *this;
}

SpCondText& SpCondText::Num(std::int32_t number) {
    line_ += std::to_string(number);
    return *this;
}

// The line is stored even when it is empty, so two breaks in a row leave a blank line in the text.
SpCondText& SpCondText::Break() {
    done_.push_back(line_);
    line_.clear();
    return *this;
}

std::vector<std::string> SpCondText::Lines() const {
    std::vector<std::string> lines = done_;
    // A trailing break adds no blank line: "a", break gives one line, while "a", break, "b" gives
    // two. A text with nothing written still yields one empty line, so the result is never an
    // empty list.
    if (!line_.empty() || lines.empty()) lines.push_back(line_);
    return lines;
}

// --- names -----------------------------------------------------------------------

namespace {

// Works for a table whose rows are objects with GetText. The item table holds pointers and needs
// its own check, see ItemName.
template <typename Table>
const char* RowName(const Table& table, std::int32_t row) {
    // Row 0 is valid and the table's size is the first row refused: in a table of 10 rows, 9 is
    // looked up while 10 and -1 both give kNoName.
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return kNoName;
    return table[static_cast<std::size_t>(row)].GetText();
}

}  // namespace

const char* ActionName(std::int32_t action) { return RowName(g_ComSkillTable, action); }
const char* EnemyName(std::int32_t kind) { return RowName(g_EnemyJobTable, kind); }
const char* JobName(std::int32_t job) { return RowName(g_PlayerJobTable, job); }
const char* StatusNameOf(std::int32_t status) { return RowName(g_StatusTable, status); }
const char* AutoSkillName(std::int32_t autoSkill) { return RowName(g_AutoSkillTable, autoSkill); }
const char* AreaName(std::int32_t area) { return RowName(g_AreaTable, area); }

// An item number inside the range can still have no record, so both a bad number and a null entry
// end in kNoName. The bound is kItemCount, which the table has to cover.
const char* ItemName(std::int32_t item) {
    if (item < 0 || item >= kItemCount) return kNoName;
    const CItemData* record = g_ItemTable[static_cast<std::size_t>(item)];
    return record != nullptr ? record->GetText() : kNoName;
}

// --- base --------------------------------------------------------------------------

void CSpCond::Notify(std::int32_t event, std::int32_t value) {
    // There is no early exit: each row for this event runs, and a later one can overwrite an
    // earlier result. If a kTurnTrue row and then a kTurnFalse row both hold, the condition ends
    // up false. A test receives the condition as the earlier rows left it, so the order of a
    // class's rows is part of its rule.
    for (const SpReaction& row : Reactions()) {
        if (row.event != event) continue;
        // A row without a test counts as holding, so kSetToTest without one sets the condition to
        // true.
        const bool holds = row.test == nullptr || row.test(*this, value);
        switch (row.effect) {
        case SpEffect::kTurnTrue:
            if (holds) satisfied = true;
            break;
        case SpEffect::kTurnFalse:
            if (holds) satisfied = false;
            break;
        // This is the one effect that also writes when the test fails; the other three then leave
        // the former value alone.
        case SpEffect::kSetToTest: satisfied = holds; break;
        case SpEffect::kSetPreset:
            // The value comes from the virtual Preset, so the same effect can turn a condition
            // true in one class and false in another.
            if (holds) satisfied = Preset();
            break;
        }
    }
}

// A derived class that does not override Write shows this text too, whatever its own rule for
// holding is.
void CSpCond::Write(SpCondText& text) const { text.Lit("無条件"); }

std::vector<std::string> CSpCond::TextLines() const {
    // The text is built afresh on each call, so Write must add the whole requirement and can be
    // run repeatedly without lines piling up.
    SpCondText text;
    Write(text);
    return text.Lines();
}

void CSpCond::Describe(CHelpText* help, HelpPen& position, bool flag) const {
    if (help == nullptr) return;
    for (const std::string& line : TextLines()) help->Layout(-1, position, line, flag, true);
}

// The owner takes precedence over the world's kind. SpCondDisplayAnswer passes no owner, so there
// the answer is the enemyKind it was given.
std::int32_t CSpCond::OwnerKind() const { return owner != nullptr ? owner->enemyKind : world.kind; }

void CSPCFail::Write(SpCondText& text) const { text.Lit("不可能"); }

// --- factory -----------------------------------------------------------------------

namespace {

using Maker = std::unique_ptr<CSpCond> (*)(std::int32_t param1);

// The parameter is ignored and exists only to fit the Maker signature. The condition receives its
// parameters later, through Store.
template <typename T>
std::unique_ptr<CSpCond> Make(std::int32_t) {
    return std::make_unique<T>();
}
// The preset is a template argument, so each table entry remains a plain function pointer while
// one class serves two types. Types 47 and 48, for example, both build CSPDCKillSkill, once with
// true and once with false.
template <typename T, auto kPreset>
std::unique_ptr<CSpCond> MakePreset(std::int32_t) {
    return std::make_unique<T>(kPreset);
}
// Types 4 and 5: the first defeat only, without a parameter; else always.
std::unique_ptr<CSpCond> MakeFirstKillOrPlain(std::int32_t param1) {
    // This is the one maker that reads param1, because here the parameter picks the class itself
    // and not just its behaviour. It is the reason the value travels through the makers before
    // Store sees it.
    if (param1 == 0) return std::make_unique<CSPDCFirstKill>();
    return std::make_unique<CSpCond>();
}

// By type, 0..71.
constexpr std::array<Maker, kSpCondTypeCount> kTypeTable{
    Make<CSpCond>,                            // 0
    Make<CSPCFail>,                           // 1
    Make<CSpCond>,                            // 2
    Make<CSpCond>,                            // 3
    MakeFirstKillOrPlain,                     // 4
    MakeFirstKillOrPlain,                     // 5
    Make<CSpCond>,                            // 6
    Make<CSPCFail>,                           // 7
    Make<CSPCMonth>,                          // 8
    Make<CSPCInTime>,                         // 9
    Make<CSPCChain>,                          // 10
    Make<CSPCGetItem>,                        // 11
    Make<CSPCItem>,                           // 12
    Make<CSPCUseAction>,                      // 13
    Make<CSPCUseActionEnemy>,                 // 14
    Make<CSPCUseSong>,                        // 15
    Make<CSPCUseElement>,                     // 16
    Make<CSPCJob>,                            // 17
    Make<CSPCRegKillNo>,                      // 18
    Make<CSPCEscape>,                         // 19
    Make<CSPCTresure>,                        // 20
    Make<CSPCNearTresure>,                    // 21
    Make<CSPCDeath>,                          // 22
    Make<CSPCNearDestroy>,                    // 23
    Make<CSPCNearDestroyFriend>,              // 24
    Make<CSPCAllDestroy>,                     // 25
    Make<CSPCKillEnemyType>,                  // 26
    Make<CSPCOnlyMale>,                       // 27
    Make<CSPCEquip>,                          // 28
    Make<CSPCGodEquip>,                       // 29
    Make<CSPCInFrom>,                         // 30
    Make<CSPCJobAll>,                         // 31
    Make<CSPCDropSword>,                      // 32
    Make<CSPCLostAngel>,                      // 33
    Make<CSPCMemberNo>,                       // 34
    Make<CSPCPartyAttack>,                    // 35
    Make<CSPCDeathNo>,                        // 36
    Make<CSPCAllJob>,                         // 37
    Make<CSPCEvent>,                          // 38
    Make<CSPDCOnSteal>,                       // 39
    Make<CSPDCOnStone>,                       // 40
    Make<CSPDCNoElement>,                     // 41
    Make<CSPDCKillElement>,                   // 42
    Make<CSPDCKillMultiElement>,              // 43
    Make<CSPDCNoType>,                        // 44
    Make<CSPDCDoType>,                        // 45
    Make<CSPDCKillType>,                      // 46
    MakePreset<CSPDCKillSkill, true>,         // 47: with
    MakePreset<CSPDCKillSkill, false>,        // 48: without
    MakePreset<CSPDCStatus, 0>,               // 49: first status 0
    Make<CSPDCNoBadStatus>,                   // 50
    MakePreset<CSPDCStatus, 32>,              // 51: first status 32
    Make<CSPDCSetStatus>,                     // 52
    Make<CSPDCKillCrt>,                       // 53
    MakePreset<CSPDCKillDamage, true>,        // 54: at least
    MakePreset<CSPDCKillDamage, false>,       // 55: below
    Make<CSPDCOneTurnKill>,                   // 56
    Make<CSPDCNotKillDmg>,                    // 57
    Make<CSPDCNotDmg>,                        // 58
    Make<CSPDCFirstKill>,                     // 59
    Make<CSPDCKillNo>,                        // 60
    Make<CSPDCMPRatio>,                       // 61
    MakePreset<CSPDCUseSkill, true>,          // 62: do
    MakePreset<CSPDCUseSkill, false>,         // 63: do not
    Make<CSPDCMimicry>,                       // 64
    Make<CSPDCMapOption>,                     // 65
    Make<CSPDCProbability>,                   // 66
    Make<CSPDCIceBlock>,                      // 67
    Make<CSPDCFall>,                          // 68
    Make<CSPDCASkill>,                        // 69
    Make<CSPDCNight>,                         // 70
    Make<CSPDCPlayerStatus>,                  // 71
};

}  // namespace

// The type is the index into kTypeTable, so the order of the entries is the numbering: an entry
// inserted in the middle shifts the types after it. Removing one would still compile, but the
// array would end in a null function pointer that crashes when called. Types such as -1 and 72
// never reach the table and become CSPCFail.
std::unique_ptr<CSpCond> MakeSpCondClass(std::int32_t type, std::int32_t param1) {
    if (type < 0 || type >= kSpCondTypeCount) return std::make_unique<CSPCFail>();
    return kTypeTable[static_cast<std::size_t>(type)](param1);
}

// The owner and the pointers inside the world are stored as they are and not owned, so they must
// stay valid for as long as the condition uses them.
std::unique_ptr<CSpCond> CreateSpCond(std::int32_t type, CEnemyObj* owner, std::int32_t param1, std::int32_t param2,
                                      const SpCondWorld& world) {
    std::unique_ptr<CSpCond> condition = MakeSpCondClass(type, param1);
    condition->owner = owner;
    condition->world = world;
    // Init has to come last: it runs Decide, which may consult the owner, the kind or the mode.
    // Run earlier, it would see a null owner and a default world.
    condition->Init(param1, param2);
    return condition;
}

// param1 is used twice, first to choose the class and then as a stored parameter, so both calls
// must get the same value or the text would describe another condition.
std::unique_ptr<CSpCond> CreateSpCondToDescribe(std::int32_t type, CEnemyObj* owner, std::int32_t param1,
                                                std::int32_t param2) {
    std::unique_ptr<CSpCond> condition = MakeSpCondClass(type, param1);
    condition->owner = owner;
    condition->world = SpCondWorld{nullptr, nullptr, SpCondWorld::Mode::kDescribe, -1};
    // Store replaces Init, so Decide never runs and satisfied keeps its initial false. That
    // applies even to the unconditional base class, so the result is good for its text but not for
    // its answer.
    condition->Store(param1, param2);
    return condition;
}

// The condition is a temporary that dies with this statement; the lines are returned by value and
// outlive it.
std::vector<std::string> SpCondTextLines(std::int32_t type, std::int32_t param1, std::int32_t param2) {
    return CreateSpCondToDescribe(type, nullptr, param1, param2)->TextLines();
}

void DescribeSpCond(std::int32_t type, std::int32_t param1, std::int32_t param2, CHelpText* help, HelpPen& position,
                    bool flag) {
    if (help == nullptr) return;
    // The condition behind these lines has no owner and its world's kind is -1, so a text that
    // asks OwnerKind gets -1 on this path.
    for (const std::string& line : SpCondTextLines(type, param1, param2)) help->Layout(-1, position, line, flag, true);
}

bool SpCondDisplayAnswer(std::int32_t type, std::int32_t param1, std::int32_t param2, std::int32_t enemyKind,
                         CMapMode* map, CGameRecord& record) {
    const SpCondWorld world{map, &record, SpCondWorld::Mode::kDisplay, enemyKind};
    // The full Init runs here, with Playing() answering false so that a class can hold back what
    // belongs to play. No event is ever sent to this condition, so the answer is the start value
    // that Decide set.
    return CreateSpCond(type, nullptr, param1, param2, world)->IsSatisfied();
}

}  // namespace qm
