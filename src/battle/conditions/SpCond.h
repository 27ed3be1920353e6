#pragma once
// The special conditions an enemy kind carries: the special-drop condition
// decides whether a defeat pays the special drop, the appearance condition
// whether a waiting enemy shows up. A condition is made from a type (0..71)
// and two parameters, hears battle events, answers whether it holds and
// writes its requirement as help markup.
//
// Each condition is built in two steps shared by every path: Store keeps the
// parameters, Decide sets the start value from the game. The describe-only
// path runs Store alone, so a text never draws a random number, never writes
// the record and never reads the record or the map; the enemy screen and the
// export's worker thread need no unit for it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class CEnemyObj;
class CGameRecord;
class CHelpText;
class CMapMode;
struct HelpPen;

// What a condition reads: the map and the game record. A display answer (the
// enemy screen asking an appearance condition) reads and never writes; a
// description reads nothing.
struct SpCondWorld {
    enum class Mode : std::uint8_t { kPlay, kDisplay, kDescribe };
    CMapMode* map = nullptr;
    CGameRecord* record = nullptr;
    Mode mode = Mode::kPlay;
    std::int32_t kind = -1;  // the enemy kind, when the condition has no unit
};
// The running game's map and record.
SpCondWorld GameSpCondWorld();

// A condition's text, built piece by piece: literals, numbers in plain
// decimal and names, with a break between two lines.
class SpCondText {
public:
    SpCondText& Lit(std::string_view text);
    SpCondText& Num(std::int32_t number);
    SpCondText& Break();
    // The finished lines (the last one too, when it is not empty or is the only one).
    std::vector<std::string> Lines() const;

private:
    std::vector<std::string> done_;
    std::string line_;
};

// Names from the catalogue for a text; a number outside its table names
// nothing and shows " - - - ".
inline constexpr const char* kNoName = " - - - ";
const char* ActionName(std::int32_t action);
const char* EnemyName(std::int32_t kind);
const char* ItemName(std::int32_t item);
const char* JobName(std::int32_t job);
const char* StatusNameOf(std::int32_t status);
const char* AutoSkillName(std::int32_t autoSkill);
const char* AreaName(std::int32_t area);

class CSpCond;
// One event reaction: on `event`, when `test` holds (no test: always), the
// effect: turn true, turn false, set to the test's answer, or take the
// class's preset value.
enum class SpEffect : std::uint8_t { kTurnTrue, kTurnFalse, kSetToTest, kSetPreset };
using SpTest = bool (*)(const CSpCond& self, std::int32_t value);
struct SpReaction {
    std::int32_t event = 0;
    SpTest test = nullptr;
    SpEffect effect = SpEffect::kTurnTrue;
};

// Always satisfied, text "無条件" (types 0, 2, 3, 6; 4 and 5 with a parameter).
class CSpCond {
public:
    CSpCond() = default;
    virtual ~CSpCond() = default;
    CSpCond(const CSpCond&) = delete;
    CSpCond& operator=(const CSpCond&) = delete;

    void Init(std::int32_t param1, std::int32_t param2) {
        Store(param1, param2);
        Decide();
    }
    // Walks the class's reactions in order.
    virtual void Notify(std::int32_t event, std::int32_t value);
    virtual bool IsSatisfied() const { return satisfied; }
    // Hands each line to the help text: Layout(-1, position, line, flag, 1).
    void Describe(CHelpText* help, HelpPen& position, bool flag) const;
    std::vector<std::string> TextLines() const;

    // The parts of Init, and the text.
    virtual void Store(std::int32_t /*param1*/, std::int32_t /*param2*/) {}
    virtual void Decide() { satisfied = true; }
    virtual void Write(SpCondText& text) const;
    virtual std::span<const SpReaction> Reactions() const { return {}; }
    // The value a kSetPreset reaction gives.
    virtual bool Preset() const { return true; }

    // The enemy kind of the owner (or of the displaying screen).
    std::int32_t OwnerKind() const;
    bool Playing() const { return world.mode == SpCondWorld::Mode::kPlay; }

    CEnemyObj* owner = nullptr;
    bool satisfied = false;
    SpCondWorld world;
};

// Never satisfied, text "不可能" (types 1 and 7, and every type outside 0..71).
class CSPCFail : public CSpCond {
public:
    void Decide() override { satisfied = false; }
    void Write(SpCondText& text) const override;
};

inline constexpr std::int32_t kSpCondTypeCount = 72;

// The hour of the game clock: 7200 ticks a day from 06:00, 300 an hour.
inline constexpr std::int32_t ClockHour(std::int32_t clock) {
    const std::int32_t inDay = ((clock % 7200) + 7200) % 7200;
    return (inDay / 300 + 6) % 24;
}

// The condition of `type` for `owner`, made, preset and initialised; never null.
std::unique_ptr<CSpCond> CreateSpCond(std::int32_t type, CEnemyObj* owner, std::int32_t param1, std::int32_t param2,
                                      const SpCondWorld& world = GameSpCondWorld());
// The class and presets alone, before Init (the describe-only path's start).
std::unique_ptr<CSpCond> MakeSpCondClass(std::int32_t type, std::int32_t param1);
// The condition of `type` for `owner` made only to describe it: its
// parameters kept, nothing decided (it does not hold), so making it draws no
// random number and reads or writes nothing of the game.
std::unique_ptr<CSpCond> CreateSpCondToDescribe(std::int32_t type, CEnemyObj* owner, std::int32_t param1,
                                                std::int32_t param2);

// The text of a condition from its parameters alone: no random draw, no
// write, no read of the record or the map, no unit. Safe on a worker thread.
void DescribeSpCond(std::int32_t type, std::int32_t param1, std::int32_t param2, CHelpText* help, HelpPen& position,
                    bool flag);
std::vector<std::string> SpCondTextLines(std::int32_t type, std::int32_t param1, std::int32_t param2);

// The enemy screen's answer for an appearance condition: reads the record and
// the map and writes nothing (the lost angel only compares, chance answers no).
bool SpCondDisplayAnswer(std::int32_t type, std::int32_t param1, std::int32_t param2, std::int32_t enemyKind,
                         CMapMode* map, CGameRecord& record);

}  // namespace qm
