/*
 * Turns the stored number of a macro or schedule parameter into display text, and opens the menu
 * that edits it. GetMacroParamInterface maps a parameter kind to one shared object. List kinds
 * only supply a choice list, and the base class reads a value as an index into it. The member,
 * status and action kinds decode the number themselves, as bit sets or as an offset number. Lists
 * point into tables that live as long as the program, so a returned text or choice outlives the
 * temporary list it was found through.
 */
#include "game/macro/MacroParamInterface.h"

#include <array>
#include <cstdio>
#include <limits>
#include <memory>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/OptionSettingData.h"
#include "game/catalogue/StatusData.h"
#include "game/macro/MacroData.h"
#include "game/record/GameRecord.h"
#include "sound/SoundIds.h"
#include "ui/MenuData.h"

namespace qm {

namespace {

// Slots take bits 0 to 4 and jobs bits 5 to 29 of a stored member set. Changing either count moves
// the meaning of values already stored.
constexpr int kMemberSlotBits = 5;
constexpr int kMemberJobBits = 25;  // jobs 0..24 after the slot bits
constexpr int kListedEntries = 5;   // a built list shows at most this many
constexpr int kAilmentBits = 29;    // statuses 0..28 on bits 0..28
constexpr int kRaisedStatusBit = 29;
constexpr int kRaisedStatusShift = 3;  // statuses 32..63 on bits 29..60
constexpr int kSpecialStatusBit = 61;  // any status from 64 on
constexpr int kFirstItemAction = 572;

// Pointers to each element of a list, for MacroChoiceList.
template <typename Element, std::size_t N>
std::array<const CElement*, N> Pointers(const std::array<Element, N>& rows) {
    // The result holds addresses into `rows`, so the array passed in must outlive every list built
    // from it. The callers here pass function statics or a global table.
    std::array<const CElement*, N> pointers{};
    for (std::size_t i = 0; i < N; ++i) pointers[i] = &rows[i];
    return pointers;
}

// For a count of 4 this gives 0, 1, 2, 3. The vector is new on each call, so a caller may trim its
// own copy.
std::vector<std::int32_t> AllOffered(std::size_t count) {
    std::vector<std::int32_t> offered(count);
    for (std::size_t i = 0; i < count; ++i) offered[i] = static_cast<std::int32_t>(i);
    return offered;
}

// The returned list only views `pointers`. Callers therefore keep that array in a static; a local
// one would leave the span dangling once the caller returned.
template <std::size_t N>
MacroChoiceList WholeList(const std::array<const CElement*, N>& pointers) {
    return {pointers, AllOffered(N)};
}

// Joins entries with ",", showing at most five and marking the rest "...".
class EntryList {
public:
    // The text is built directly in the caller's string, which must outlive this object. Clearing
    // it first drops the text of the previous value.
    explicit EntryList(std::string& out) : out_(out) { out_.clear(); }

    // With seven entries, the first five are joined by commas, the sixth appends "..." and sets
    // `cut_`, and the seventh changes nothing. The entry is copied, so the caller may reuse its
    // buffer.
    void Add(const char* entry) {
        if (count_ == kListedEntries) {
            if (!cut_) out_ += "...";
            cut_ = true;
            return;
        }
        if (count_ > 0) out_ += ",";
        out_ += entry;
        ++count_;
    }
    bool Empty() const { return count_ == 0; }

private:
    std::string& out_;
    int count_ = 0;
    bool cut_ = false;
};

// The set is shifted as unsigned, so a negative value does not drag its sign into the result.
// `bit` must lie in 0 to 63.
bool HasBit(std::int64_t set, int bit) { return ((static_cast<std::uint64_t>(set) >> bit) & 1u) != 0; }

// There is no range check here: both callers keep `job` within 0 to 24 before asking.
const char* JobName(int job) { return g_PlayerJobTable[static_cast<std::size_t>(job)].GetText(); }

// ---- kinds without a list -------------------------------------------------

class CMPI_None final : public CMPInterface {
public:
    const char* GetValueText(std::int64_t) const override { return ""; }
    // Nothing to choose: a refusal.
    void OpenChooser(std::int32_t) const override { PlayMenuSound(kSoundRefused); }
};

// Shows a set of party slots and jobs packed into one number. The value 0x22 has bits 1 and 5 set,
// so it reads "2番" followed by the name of job 0. Bits above 29 are ignored.
class CMPI_Character final : public CMPInterface {
public:
    const char* GetValueText(std::int64_t value) const override {
        EntryList entries(text_);
        for (int slot = 0; slot < kMemberSlotBits; ++slot) {
            if (!HasBit(value, slot)) continue;
            char entry[16];
            std::snprintf(entry, sizeof entry, "%d番", slot + 1);
            entries.Add(entry);
        }
        // Jobs come after the slots and share the same limit of five entries. When all five slots
        // are chosen, any chosen job shows only as "...".
        for (int job = 0; job < kMemberJobBits; ++job)
            if (HasBit(value, kMemberSlotBits + job)) entries.Add(JobName(job));
        // Emptiness is judged by the entries added, not by the value, so a value with only unused
        // bits set also gets this text.
        if (entries.Empty()) text_ = "キャラクターが選択されていません";
        return text_.c_str();
    }

protected:
    std::int32_t EditorMenuId() const override { return kMacroMemberMenuId; }

private:
    mutable std::string text_;
};

class CMPI_CharacterSingle final : public CMPInterface {
public:
    const char* GetValueText(std::int64_t value) const override {
        // Here the value is the job number itself, not a bit set, so 0 is a real choice (the first
        // job) and a negative number gives the placeholder.
        if (value < 0 || value >= kMemberJobBits) return g_PlaceholderElement.GetText();
        return JobName(static_cast<int>(value));
    }

protected:
    std::int32_t EditorMenuId() const override { return kMacroMembersMenuId; }
};

class CMPI_Status final : public CMPInterface {
public:
    const char* GetValueText(std::int64_t value) const override {
        EntryList entries(text_);
        for (int bit = 0; bit < kSpecialStatusBit; ++bit) {
            if (!HasBit(value, bit)) continue;
            // Bit 28 is status 28, but bit 29 becomes 29 + 3 = 32 and bit 60 becomes 63. Statuses
            // 29 to 31 have no bit, so they cannot appear in this text.
            const int status = bit < kRaisedStatusBit ? bit : bit + kRaisedStatusShift;
            entries.Add(g_StatusTable[static_cast<std::size_t>(status)].GetText());
        }
        // One bit stands for the whole group of special statuses, so a fixed word is shown instead
        // of a table name. It is added last and counts towards the five entries too.
        if (HasBit(value, kSpecialStatusBit)) entries.Add("特殊異常");
        if (entries.Empty()) text_ = "ST異常が選択されていません";
        return text_.c_str();
    }

protected:
    std::int32_t EditorMenuId() const override { return kMacroMemberStatusMenuId; }

private:
    mutable std::string text_;
};

class CMPI_Action final : public CMPInterface {
public:
    const char* GetValueText(std::int64_t value) const override {
        // The stored value is the action number plus one, which leaves 0 free for "nothing
        // chosen". The upper bound is tested before the cast so that no larger number is cut down
        // to a valid-looking action.
        if (value <= 0 || value > std::numeric_limits<std::int32_t>::max()) return g_PlaceholderElement.GetText();
        const auto action = static_cast<std::int32_t>(value - 1);
        // A stored 1 is command skill 0 and a stored 573 is action 572, the first item. The skill
        // table has its own bound, so a number below 572 but past its end gives the placeholder.
        if (action < kFirstItemAction) {
            if (action >= kComSkillCount) return g_PlaceholderElement.GetText();
            return g_ComSkillTable[static_cast<std::size_t>(action)].GetText();
        }
        // Items are looked up by the full action number, without subtracting 572. A number that
        // has no item row falls back to the placeholder.
        const CItemData* item = action < kItemCount ? FindItem(action) : nullptr;
        return item != nullptr ? item->GetText() : g_PlaceholderElement.GetText();
    }

protected:
    std::int32_t EditorMenuId() const override { return kMacroMemberActionMenuId; }
};

// Chosen in the list editor, but has no choices of its own.
class CMPI_Schedule final : public CMPInterface {};

// ---- list kinds -----------------------------------------------------------

const std::array<CElement, 4>& BookmarkRows() {
    // Each id equals the row's position, because a stored value is used as an index. New rows must
    // keep that order or saved parameters would change meaning.
    static const std::array<CElement, 4> rows{{{"お気に入り・ファイル１", 0},
                                               {"お気に入り・ファイル２", 1},
                                               {"お気に入り・ファイル３", 2},
                                               {"前回の変更", 3}}};
    return rows;
}

class CMPI_Bookmark : public CMPInterface {
public:
    MacroChoiceList GetChoiceList() const override {
        static const auto pointers = Pointers(BookmarkRows());
        return WholeList(pointers);
    }
};

// The last bookmark is the one the game keeps by itself: it cannot be saved into.
class CMPI_BookmarkSave final : public CMPI_Bookmark {
public:
    MacroChoiceList GetChoiceList() const override {
        // The base version is named explicitly; a plain call would be virtual and come straight
        // back here.
        MacroChoiceList list = CMPI_Bookmark::GetChoiceList();
        // Both parts are shortened together: the span loses its last element and the offered ids
        // lose 3. Only this copy changes, so the plain bookmark kind still lists all four, while a
        // stored 3 shows the placeholder here.
        list.elements = list.elements.first(list.elements.size() - 1);
        list.offered.pop_back();
        return list;
    }
};

class CMPI_Switch final : public CMPInterface {
public:
    MacroChoiceList GetChoiceList() const override {
        static const std::array<CElement, 3> rows{{{"する", 0}, {"しない", 1}, {"切り替え", 2}}};
        static const auto pointers = Pointers(rows);
        return WholeList(pointers);
    }
};

class CMPI_Zoom final : public CMPInterface {
public:
    // The stored value is the row index, which here equals the zoom step named in the text, 0 to
    // 10.
    MacroChoiceList GetChoiceList() const override {
        static const std::array<CElement, 11> rows{{{"０（最遠）", 0},
                                                    {"１", 1},
                                                    {"２", 2},
                                                    {"３", 3},
                                                    {"４", 4},
                                                    {"５", 5},
                                                    {"６", 6},
                                                    {"７", 7},
                                                    {"８", 8},
                                                    {"９", 9},
                                                    {"１０（最近）", 10}}};
        static const auto pointers = Pointers(rows);
        return WholeList(pointers);
    }
};

class CMPI_Option final : public CMPInterface {
public:
    MacroChoiceList GetChoiceList() const override {
        // The choices are the option table's own rows, so a stored value is a position in that
        // table and its length fixes the number of choices.
        static const auto pointers = Pointers(g_OptionTable);
        return WholeList(pointers);
    }
};

class CMPI_Time final : public CMPInterface {
public:
    MacroChoiceList GetChoiceList() const override {
        static const auto pointers = TimePointers();
        return WholeList(pointers);
    }

private:
    // A span of CParamElement cannot serve as a span of CElement, since the derived rows are
    // larger. A table of base pointers bridges the two.
    static std::array<const CElement*, kTimeChoiceCount> TimePointers() {
        std::array<const CElement*, kTimeChoiceCount> pointers{};
        const std::span<const CParamElement> rows = TimeChoices();
        for (std::size_t i = 0; i < pointers.size(); ++i) pointers[i] = &rows[i];
        return pointers;
    }
};

// The pointer table is filled once, on the first call, and then shared by the plain ratio kind and
// both tactics kinds.
std::span<const CElement* const> RatioPointers() {
    static const auto pointers = [] {
        std::array<const CElement*, kRatioChoiceCount> list{};
        const std::span<const CParamElement> rows = RatioChoices();
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = &rows[i];
        return list;
    }();
    return pointers;
}

class CMPI_Ratio : public CMPInterface {
public:
    MacroChoiceList GetChoiceList() const override { return {RatioPointers(), AllOffered(kRatioChoiceCount)}; }
};

// Offers "not chosen" and only the ratios whose tactics condition the player
// knows. A stored value still indexes the whole list.
class CMPI_Ratio_Tact final : public CMPI_Ratio {
public:
    // `firstTactics` is where this kind's run of 20 tactics entries begins, one entry for each
    // ratio except "not chosen".
    explicit CMPI_Ratio_Tact(int firstTactics) : firstTactics_(firstTactics) {}

    MacroChoiceList GetChoiceList() const override {
        // Elements stay complete while the offered ids start with 0 alone. A macro that already
        // holds a ratio the player does not know therefore still shows its text.
        MacroChoiceList list{RatioPointers(), {0}};
        for (int choice = 1; choice < kRatioChoiceCount; ++choice) {
            // Choice 1 uses the first entry itself, hence the minus one. For HP the run is 56 to
            // 75 and for MP 76 to 95, so choice 11 (below 10％) of the MP kind reads help flag 86.
            const auto entry = static_cast<std::size_t>(firstTactics_ + choice - 1);
            if (g_GameRecord.helpFlags[entry] != 0) list.offered.push_back(choice);
        }
        return list;
    }

private:
    int firstTactics_;
};

}  // namespace

// This default serves the list kinds. GetChoice asks the virtual GetChoiceList, so a kind that
// overrides only the list gets its texts without further code.
const char* CMPInterface::GetValueText(std::int64_t value) const {
    return GetChoice(static_cast<std::int32_t>(value)).GetText();
}

void CMPInterface::OpenChooser(std::int32_t argument) const { OpenMenu(&g_MenuRoot, EditorMenuId(), argument); }

// A kind without a list has zero elements, so any index gives the placeholder. The returned
// reference stays valid after `list` is gone, because the rows it points to are not owned by it.
const CElement& CMPInterface::GetChoice(std::int64_t index) const {
    const MacroChoiceList list = GetChoiceList();
    if (index < 0 || index >= static_cast<std::int64_t>(list.elements.size())) return g_PlaceholderElement;
    return *list.elements[static_cast<std::size_t>(index)];
}

std::int32_t CMPInterface::EditorMenuId() const { return kMacroMemberListMenuId; }

// The objects are built on the first call and live until the program ends, so callers may keep the
// reference. Each kind has a single object, so all users of the member or status kind share its
// text buffer.
const CMPInterface& GetMacroParamInterface(std::int32_t kind) {
    static const CMPI_Character members;
    static const CMPI_CharacterSingle oneMember;
    static const CMPI_Bookmark bookmark;
    static const CMPI_BookmarkSave bookmarkToSave;
    static const CMPI_Switch switchChoice;
    static const CMPI_Zoom zoom;
    static const CMPI_Schedule schedule;
    static const CMPI_Option option;
    static const CMPI_None nothing;
    static const CMPI_Time time;
    static const CMPI_Status statuses;
    static const CMPI_Ratio ratio;
    static const CMPI_Ratio_Tact hpRatio(kHpRatioTactics);
    static const CMPI_Ratio_Tact mpRatio(kMpRatioTactics);
    static const CMPI_Action action;
    static const CMPI_None unknown;
    switch (kind) {
        case kParamMembers: return members;
        case kParamOneMember: return oneMember;
        case kParamBookmark: return bookmark;
        case kParamBookmarkToSave: return bookmarkToSave;
        case kParamSwitch: return switchChoice;
        case kParamZoom: return zoom;
        case kParamSchedule: return schedule;
        case kParamOption: return option;
        case kParamNothing: return nothing;
        case kParamTime: return time;
        case kParamStatuses: return statuses;
        case kParamRatio: return ratio;
        case kParamHpRatio: return hpRatio;
        case kParamMpRatio: return mpRatio;
        case kParamAction: return action;
        // A kind number outside the list, such as one from damaged data, gets an object that shows
        // no choice and refuses to open, so callers need no null check.
        default: return unknown;
    }
}

// The third number is the length in minutes, so "２時間" carries 120. Steps are ten minutes up to 90
// and then whole hours, so the minutes cannot be computed from the index.
std::span<const CParamElement> TimeChoices() {
    static const std::array<CParamElement, kTimeChoiceCount> rows{{{"１０分", 0, 10},
                                                                  {"２０分", 1, 20},
                                                                  {"３０分", 2, 30},
                                                                  {"４０分", 3, 40},
                                                                  {"５０分", 4, 50},
                                                                  {"６０分", 5, 60},
                                                                  {"７０分", 6, 70},
                                                                  {"８０分", 7, 80},
                                                                  {"９０分", 8, 90},
                                                                  {"２時間", 9, 120},
                                                                  {"３時間", 10, 180},
                                                                  {"４時間", 11, 240}}};
    return rows;
}

// Choices 1 to 10 carry the plain percentage and 11 to 20 add kRatioBelow. Choice 13 (below 30％)
// holds 256 + 30 = 286; as no percentage reaches 256, the two groups cannot be confused. The order
// also matches the tactics entries that CMPI_Ratio_Tact counts through.
std::span<const CParamElement> RatioChoices() {
    static const std::array<CParamElement, kRatioChoiceCount> rows{{
        {"選択されていません", 0, kRatioNotChosen},
        {"≧10％", 1, 10},
        {"≧20％", 2, 20},
        {"≧30％", 3, 30},
        {"≧40％", 4, 40},
        {"≧50％", 5, 50},
        {"≧60％", 6, 60},
        {"≧70％", 7, 70},
        {"≧80％", 8, 80},
        {"≧90％", 9, 90},
        {"＝100％", 10, 100},
        {"＜10％", 11, kRatioBelow + 10},
        {"＜20％", 12, kRatioBelow + 20},
        {"＜30％", 13, kRatioBelow + 30},
        {"＜40％", 14, kRatioBelow + 40},
        {"＜50％", 15, kRatioBelow + 50},
        {"＜60％", 16, kRatioBelow + 60},
        {"＜70％", 17, kRatioBelow + 70},
        {"＜80％", 18, kRatioBelow + 80},
        {"＜90％", 19, kRatioBelow + 90},
        {"＜100％", 20, kRatioBelow + 100},
    }};
    return rows;
}

}  // namespace qm
