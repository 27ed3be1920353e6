/*
 * Turns the stored bytes of a script argument into a chain of terms and works out its value
 * whenever a command asks for it. Read swaps each stored word that names a variable for its table
 * row and recurses for an index; Evaluate later folds the terms through ApplyEventOperator,
 * fetching variables through GetEventVariable, which evaluates the index in turn. Values come from
 * the game record, the running thread, the script world and the two globals here, so one
 * expression can differ between runs. g_ScriptWorld must be set before a variable is looked up,
 * because it is dereferenced even for variables that do not use it.
 */
#include "field/script/EventExpr.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "data/EventVariableTable.h"
#include "field/script/EventController.h"
#include "field/script/ScriptWorld.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "platform/Random.h"

namespace qm {

std::int32_t g_EventCommandIndex = 0;
std::int32_t g_EventRet = 0;

bool ScriptByteReader::ReadInt32(std::int32_t& value) {
    // position_ never passes the end, since Seek clamps it and each read checks first, so this
    // unsigned subtraction cannot wrap. A failed read consumes nothing.
    if (bytes_.size() - position_ < 4) return false;
    std::uint32_t raw = 0;
    // Starts at the highest byte: 10 01 00 00 (hex) builds up as 0, 0, 1 and then 0x110, which is
    // 272.
    for (int i = 3; i >= 0; --i) raw = (raw << 8) | bytes_[position_ + static_cast<std::size_t>(i)];
    value = static_cast<std::int32_t>(raw);
    position_ += 4;
    return true;
}

bool ScriptByteReader::ReadByte(std::uint8_t& value) {
    if (position_ >= bytes_.size()) return false;
    value = bytes_[position_++];
    return true;
}

bool ScriptByteReader::Skip(std::size_t count) {
    if (bytes_.size() - position_ < count) return false;
    position_ += count;
    return true;
}

bool CEventExpr::Read(ScriptByteReader& reader, int depth) {
    // The argument itself is depth 0, so 32 levels of index pass and the 33rd fails. This bounds
    // the recursion on damaged data.
    if (depth > kMaxIndexDepth) return false;
    for (;;) {
        CEventExprTerm term;
        if (!reader.ReadInt32(term.value)) return false;
        const int row = FindEventVariable(term.value);
        if (row >= 0) {
            term.variable = 1;
            term.value = row;
            if (g_EventVariableTable[static_cast<std::size_t>(row)].indexed != 0) {
                term.index = std::make_unique<CEventExpr>();
                // The index is stored between the variable's word and the variable's own operator
                // byte, and ends with a zero operator of its own. Reading the operator first would
                // lose step with the data.
                if (!term.index->Read(reader, depth + 1)) return false;
            }
        }
        std::uint8_t op = 0;
        if (!reader.ReadByte(op)) return false;
        term.op = op;
        terms.push_back(std::move(term));
        // A zero operator closes the chain. When a read fails before that, the terms already
        // pushed stay in place.
        if (op == 0) return true;
    }
}

std::optional<std::int32_t> ApplyEventOperator(std::int32_t op, std::int32_t acc, std::int32_t value) {
    // Addition, subtraction and multiplication go through unsigned values because signed overflow
    // is undefined.
    const auto a = static_cast<std::uint32_t>(acc);
    const auto b = static_cast<std::uint32_t>(value);
    switch (op) {
        case 1: return static_cast<std::int32_t>(a + b);
        case 2: return static_cast<std::int32_t>(a - b);
        case 3: return static_cast<std::int32_t>(a * b);
        case 4:
            if (value == 0) return 0;
            if (acc == INT_MIN && value == -1) return INT_MIN;
            return acc / value;
        case 5:
            // Any remainder by -1 is 0, and answering it here avoids INT_MIN % -1, which is
            // undefined.
            if (value == 0 || value == -1) return 0;
            return acc % value;
        case 6: return acc | value;
        case 7: return acc & value;
        case 8: return acc ^ value;
        default: return std::nullopt;
    }
}

std::int32_t CEventExpr::Evaluate() {
    std::int32_t acc = 0;
    // The first term is added to 0. A chain 2 + 3 * 4 runs 0 + 2 = 2, 2 + 3 = 5, 5 * 4 = 20.
    std::int32_t op = 1;
    for (CEventExprTerm& term : terms) {
        std::int32_t value = term.value;
        if (term.variable != 0) GetEventVariable(term, &value);
        const std::optional<std::int32_t> result = ApplyEventOperator(op, acc, value);
        // An unknown operator keeps the value so far and drops the rest, but the term after it has
        // already been fetched, so a Fix there has taken effect.
        if (!result) return acc;
        acc = *result;
        op = term.op;
    }
    return acc;
}

namespace {

std::int32_t ByteFlag(bool set) { return set ? 1 : 0; }

std::int32_t KillCount(std::int32_t enemy) {
    if (enemy < 0 || enemy >= kEnemyRecordCount) return 0;
    return g_GameRecord.enemyInfo[static_cast<std::size_t>(enemy)].defeatCount;
}

// Counts the living only, whereas MembersPresent also counts members with no hit points left.
std::int32_t MembersOfJob(std::int32_t job) {
    std::int32_t count = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0 && member.hp.Get() > 0 && member.JobNumber() == job) ++count;
    return count;
}

std::int32_t MembersPresent() {
    std::int32_t count = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0) ++count;
    return count;
}

// Clamps a double to int32 before truncating, so that no value is undefined.
std::int32_t Truncate(double value) {
    // The negated test is also true for NaN, which compares false with everything; NaN then gives
    // 0 and values too low give INT_MIN.
    if (!(value > -2147483648.0)) return value != value ? 0 : INT_MIN;
    if (value >= 2147483647.0) return INT_MAX;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t* GetEventVariable(CEventExprTerm& term, std::int32_t* out) {
    if (out == nullptr) return nullptr;
    if (term.variable == 0) return out;
    if (term.value < 0 || term.value >= kEventVariableRowCount) {
        *out = 0;
        return out;
    }
    const EventVariableRow& row = g_EventVariableTable[static_cast<std::size_t>(term.value)];
    std::int32_t i = 0;
    if (row.indexed != 0) {
        i = term.index != nullptr ? term.index->Evaluate() : 0;
        // K and Fix hand back the index as a number, so it may stay negative. For the others it is
        // a subscript and is clamped here once: with a bound of 100, -3 becomes 0 and 150 becomes
        // 99.
        const bool keepsNegative = term.value == EventVariable::K || term.value == EventVariable::Fix;
        if (i < 0 && !keepsNegative) i = 0;
        if (i >= row.bound) i = row.bound - 1;
    }
    const auto at = static_cast<std::size_t>(i);
    IScriptWorld& world = *g_ScriptWorld;
    CEventThread* thread = nullptr;
    switch (term.value) {
        case EventVariable::Rand: *out = RandInt(32767); return out;
        case EventVariable::Current: *out = g_EventCommandIndex; return out;
        case EventVariable::Ret: *out = g_EventRet; return out;
        case EventVariable::ParamA:
        case EventVariable::ParamB:
        case EventVariable::EventID:
            thread = world.RunningThread();
            // Without a running thread these read as -1 and no cell is returned, so
            // EventDestination finds nothing to write to.
            if (thread == nullptr) {
                *out = -1;
                return out;
            }
            if (term.value == EventVariable::EventID) {
                *out = thread->id;
                return out;
            }
            {
                std::int32_t& cell = term.value == EventVariable::ParamA ? thread->paramA : thread->paramB;
                *out = cell;
                return &cell;
            }
        case EventVariable::VLv: *out = GetVillageLevel(g_GameRecord); return out;
        case EventVariable::MineLv: *out = Truncate(g_GameRecord.mineLevel.Get()); return out;
        case EventVariable::PartyNo: *out = MembersPresent(); return out;
        case EventVariable::MoveIn: *out = world.MoveIn(); return out;
        case EventVariable::Age: *out = g_GameRecord.clock / 43200; return out;
        case EventVariable::CamX: *out = Truncate(world.CameraCentreX() / 32); return out;
        case EventVariable::CamY: *out = Truncate(world.CameraCentreY() / 32); return out;
        case EventVariable::Month: *out = GetCurrentMonth(g_GameRecord); return out;
        case EventVariable::K: *out = i; return out;
        case EventVariable::Fix:
            // Later runs of the command reuse the number without the index.
            term.variable = 0;
            term.value = i;
            term.index.reset();
            *out = i;
            return out;
        // Only the low five bits of the index count, and the shift is unsigned so that 31 can
        // reach the sign bit. An index of 5 gives 32.
        case EventVariable::Shift: *out = static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(i) & 31u)); return out;
        case EventVariable::Flag:
            *out = g_GameRecord.eventVariables[at];
            return &g_GameRecord.eventVariables[at];
        case EventVariable::ObjDir:
            // 93 + index reaches past the 221-slot table from index 128 on.
            *out = kFirstScriptObjectSlot + i < kMapObjectSlotCount ? world.ObjectDirection(kFirstScriptObjectSlot + i) : 0;
            return out;
        case EventVariable::MFlag: {
            std::int32_t* flags = world.MapFlags();
            if (flags == nullptr) {
                *out = 0;
                return out;
            }
            *out = flags[at];
            return &flags[at];
        }
        // The obtained flags of the tactics lists: conditions, then controls.
        case EventVariable::LTact: *out = ByteFlag(g_GameRecord.helpFlags[at] != 0); return out;
        case EventVariable::LTCtrl: *out = ByteFlag(g_GameRecord.eventFlags[at] != 0); return out;
        case EventVariable::Friend: *out = ByteFlag(g_GameRecord.jobUnlocked[at] != 0); return out;
        case EventVariable::JobNo: *out = MembersOfJob(i); return out;
        case EventVariable::Tresure: *out = ByteFlag(g_GameRecord.placeFlags[at] != 0); return out;
        case EventVariable::Item: *out = GetStockCount(g_GameRecord, i); return out;
        case EventVariable::KillNo: *out = KillCount(i); return out;
        case EventVariable::Quest: *out = GetStockCount(g_GameRecord, kFirstHuntEntryId + i); return out;
        case EventVariable::QuestKill: {
            // An unwritten request targets nobody.
            const CRareInfoData& quest = g_RareInfoTable[at];
            *out = quest.IsWritten() ? KillCount(quest.enemyIndex) : 0;
            return out;
        }
        case EventVariable::ItemGet: *out = ByteFlag(g_GameRecord.obtainedFlags[at] != 0); return out;
        default: *out = 0; return out;  // ObjX, ObjY, ObjChipX, ObjChipY: no source
    }
}

}  // namespace qm
