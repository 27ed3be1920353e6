/*
 * Unpacks the word a parameter editor is opened with and finds the parameter it names in the game
 * record. DecodeMacroParamWord fills a local target, checks its ranges, then reads the kind
 * through Holder and the type row and compares the editor for that kind with the asking menu. The
 * accessors index the record without checks, so they rely on a target that has passed this
 * decoding.
 */
#include "menus/macros/MacroParamTarget.h"

#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/GameRecord.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

// Owner in bits 16 to 23, command in bits 24 to 27, first-parameter flag in bit 28. So 0x03020000
// is the second parameter of command 3 of macro 2, and 0x100C0000 the first parameter of schedule
// 2 (owner 12).
constexpr std::uint32_t kMacroParamTargetOwnerShift = 16, kOwnerMask = 0xff;
constexpr std::uint32_t kMacroParamTargetFunctionShift = 24, kFunctionMask = 0xf;
constexpr std::uint32_t kMacroParamTargetFirstParameterBit = 1u << 28;
// Bits no menu ever sets: a word with any of them names nothing.
constexpr std::uint32_t kUnusedBits = ~((kOwnerMask << kMacroParamTargetOwnerShift) | (kFunctionMask << kMacroParamTargetFunctionShift) |
                                        kMacroParamTargetFirstParameterBit);
constexpr std::int32_t kFirstScheduleOwner = kMacroCount;

}  // namespace

bool MacroParamTarget::IsSchedule() const { return owner >= kFirstScheduleOwner; }

// Precondition: owner and function are in range, as nothing is checked here. A schedule is handed
// out as its CMacroFunction base, so callers treat both holders alike.
CMacroFunction& MacroParamTarget::Holder() const {
    if (IsSchedule()) return g_GameRecord.schedules[static_cast<std::size_t>(owner - kFirstScheduleOwner)];
    return g_GameRecord.macros[static_cast<std::size_t>(owner)].functions[static_cast<std::size_t>(function)];
}

std::int64_t& MacroParamTarget::Slot() const {
    CMacroFunction& holder = Holder();
    return firstParameter ? holder.firstParameter : holder.secondParameter;
}

std::int32_t MacroParamTarget::Kind() const {
    const CMacroData& row = Holder().GetInfo();
    return firstParameter ? row.firstKind : row.secondKind;
}

// Many kinds share the list menu, so that editor must still look at the kind to know which rows to
// offer.
std::int32_t MacroParamEditorMenu(std::int32_t kind) {
    switch (kind) {
        case kParamMembers: return kMacroMemberMenuId;
        case kParamOneMember: return kMacroMembersMenuId;
        case kParamStatuses: return kMacroMemberStatusMenuId;
        case kParamAction: return kMacroMemberActionMenuId;
        case kParamBookmark:
        case kParamBookmarkToSave:
        case kParamSwitch:
        case kParamZoom:
        case kParamSchedule:
        case kParamOption:
        case kParamTime:
        case kParamRatio:
        case kParamHpRatio:
        case kParamMpRatio: return kMacroMemberListMenuId;
        default: return -1;
    }
}

bool DecodeMacroParamWord(std::int32_t word, std::int32_t menuId, MacroParamTarget& target) {
    const auto bits = static_cast<std::uint32_t>(word);
    if ((bits & kUnusedBits) != 0) return false;
    MacroParamTarget decoded;
    decoded.owner = static_cast<std::int32_t>((bits >> kMacroParamTargetOwnerShift) & kOwnerMask);
    decoded.function = static_cast<std::int32_t>((bits >> kMacroParamTargetFunctionShift) & kFunctionMask);
    decoded.firstParameter = (bits & kMacroParamTargetFirstParameterBit) != 0;
    // The fields can hold more than the record does (owner up to 255, command up to 15), so both
    // range checks must come before Kind(), which indexes the arrays with them.
    if (decoded.owner >= kFirstScheduleOwner + kScheduleCount) return false;
    // A schedule has one type and so only command 0.
    const std::int32_t functions = decoded.IsSchedule() ? 1 : kMacroFunctionCount;
    if (decoded.function >= functions) return false;
    if (MacroParamEditorMenu(decoded.Kind()) != menuId) return false;
    // Written only on success: after a refusal the caller's target is unchanged.
    target = decoded;
    return true;
}

}  // namespace qm
