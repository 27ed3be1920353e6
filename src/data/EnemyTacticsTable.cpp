// The shared enemy tactics sets: the 64 numbered sets a rule can switch an
// enemy to in battle. Rows 0 to 51 are filled here; 52 to 63 stay empty.
//
// Rows 0, 1, 3, 6 and 17 are designed sets, typed exactly. Every other filled
// row is built from its line in kFilledRows (rule count, control count, the
// changes of tactics it makes and the usable items it uses) by these rules,
// in this order of rules within the set:
//
//  1. Changes of tactics, each on self: a change to the enemy's own set
//     (action 3000, value 64) under "もしＭＰ＝100％ なら" (209), a change to a
//     numbered phase set under "もしＨＰ＜65％ なら" (444), or under the
//     row's own condition where it names one (the angels' chief leaves 18,
//     entered at 65 percent, for her last phase 19 under "もしＨＰ＜30％ なら",
//     192); a second and third
//     change of the same row fall to "20％の確率で" (291) and "30％の確率で"
//     (292).
//  2. Controls. The controls of the whole table, counted across the filled
//     rows in row order, repeat the cycle
//       "のみ" on both sides after "たくさんダメージを与えた順で" (334, 2, 2001, 1),
//       "７行目へ" on self at 30 % (292, 3, 2021, 1),
//       "かつ" for allies that are no hunt boss (176, 0, 2003, 1),
//       "かつ" for enemies with an ill status (110, 1, 2003, 1),
//       "除く" on self, unconditional (0, 3, 2002, 0),
//       "かつ" for enemies that cast (105, 1, 2003, 1).
//  3. Usable items at 30 % (292): the ones that harm (the bomb, the binding
//     vine, the rage pepper, the stone flower) aimed at enemies, the others
//     at allies; value 0.
//  4. Skills fill the rest. The skills of all filled rows, counted in row
//     order, are spread over the three targets evenly: 51 of the 452 aim at
//     allies and 103 of the remaining 401 at self, each by an even spread
//     (skill k takes the target when floor((k + 1) * n / total) steps up);
//     the rest aim at enemies. Each target takes its skills in turn from its
//     own pool below, the pool cursor running on through the table. The
//     conditions cycle through the probability and action conditions below,
//     the set's last rule is unconditional.
//
// The rows' counts, the control cycle and the spreads give the table the
// design's totals: 636 rules, 484 skills, 9 usable items, 90 controls and 53
// changes of tactics; 356 rules aim at enemies, 193 at self, 71 at allies
// and 16 at both sides. With the designed sets' thirteen controls the
// cycle's 77 rank the controls as the design gives them: "かつ" 38, "のみ" 16,
// "７行目へ" 15, "除く" 14, "無視" 3, "１３行目へ" and "１１行目へ" 2 each.
// The skills are those of the designed sets, at their levels,
// but in the phoenix's phases 7 to 15 (it moves through 6 to 15 by the count
// of its kills): there each target takes from the phoenix's own pools (fire
// breath, lava, feathers, fire spells at enemies; the phoenix flame and the
// swift wings on itself and its side), the table's cursors standing still;
// and in the angels' chief's phases 18 and 19, where each target takes her
// own moves (light struck, shot and cast at her foes: 閃空斬, ディバインアロー,
// ホーリーライト, 天罰, ジャッジメント and her feathers; the angels' powers on
// herself; rescue and healing, 救い and 癒し, for her side), each waiting for
// what the move does as a kind's own list does (her strikes at 30 %, her
// powers at 20 %, her heals for one of her side under half HP), the table's
// cursors running on beneath them.
//
// Who reaches which set: the phoenix 6 to 15; the angels' chief switches to
// 17 at two thirds of her HP, calls her two wings there and goes on to 18 and
// 19; the god of nothing turns to 0, whose last word is its own
// "マインドバースト", and returns to its own set. The other sets are reached
// by no kind: they mix the moves of many (kendo strikes with sword arts, the
// black tortoise's shell with the first emperor's ban, the chains built of
// the table-wide pools) and no kind's name fits one whole; they stay as the
// design fills them, for a rule that may switch to them.
// The numbers shown for changes (action - 3000) are the phase a set is in a
// chain: 3001 the first phase, 3002 to 3004 the later ones; the big bosses'
// sets 40, 41, 45, 49 and 50 count 3008 to 3011.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyJobTactics.h"
#include "game/catalogue/TacticsData.h"

namespace qm {
namespace {

constexpr std::int32_t kSelf = 3;
constexpr std::int32_t kEnemies = 1;
constexpr std::int32_t kAllies = 0;
constexpr std::int32_t kOwnSet = 64;
constexpr std::int32_t kOwnSetChange = 3000;

struct Change {
    std::int32_t action = kOwnSetChange;
    std::int32_t set = kOwnSet;
    std::int32_t condition = 0;  // 0: the rule's own (below)
};

constexpr std::int32_t kLastPhaseHp = 192;  // "もしＨＰ＜30％ なら": a chain's last phase

struct FilledRow {
    int row;
    int rules;
    int controls;
    std::vector<Change> changes;
    std::vector<std::int32_t> items;
};

const Change kOwn{};

// Row, rules, controls, changes, items.
const std::vector<FilledRow>& FilledRows() {
    static const std::vector<FilledRow> rows = {
        {2, 16, 2, {kOwn, kOwn}, {}},
        {4, 10, 1, {kOwn, kOwn}, {587, 599, 600}},
        {5, 9, 1, {kOwn, kOwn}, {602}},
        {7, 6, 1, {}, {}},
        {8, 6, 1, {}, {}},
        {9, 5, 0, {}, {}},
        {10, 8, 1, {}, {}},
        {11, 7, 1, {}, {}},
        {12, 8, 1, {}, {}},
        {13, 11, 1, {}, {}},
        {14, 4, 0, {}, {}},
        {15, 14, 2, {}, {}},
        {16, 15, 2, {{3002, 17}}, {594}},
        {18, 16, 2, {{3004, 19, kLastPhaseHp}}, {}},
        {19, 16, 2, {}, {593, 594}},
        {20, 15, 2, {{3002, 21}, {3003, 22}}, {}},
        {21, 14, 2, {{3001, 20}, {3003, 22}}, {}},
        {22, 16, 3, {}, {}},
        {23, 15, 2, {{3002, 24}, {3003, 25}, {3004, 26}}, {}},
        {24, 14, 2, {{3001, 23}}, {}},
        {25, 14, 2, {{3001, 23}}, {}},
        {26, 14, 2, {{3001, 23}}, {}},
        {27, 13, 2, {{3002, 28}}, {}},
        {28, 16, 2, {{3003, 29}}, {}},
        {29, 16, 3, {}, {}},
        {30, 16, 2, {{3002, 31}}, {}},
        {31, 16, 3, {}, {}},
        {32, 12, 2, {{3002, 33}}, {}},
        {33, 11, 1, {{3003, 34}}, {}},
        {34, 11, 1, {{3004, 35}}, {}},
        {35, 10, 1, {}, {}},
        {36, 12, 2, {{3002, 37}}, {}},
        {37, 13, 2, {{3003, 38}}, {}},
        {38, 10, 1, {{3004, 39}}, {}},
        {39, 15, 3, {}, {}},
        {40, 16, 2, {{3008, 47}}, {}},
        {41, 16, 2, {{3009, 48}}, {}},
        {42, 16, 2, {kOwn, kOwn}, {}},
        {43, 16, 2, {kOwn, kOwn}, {}},
        {44, 16, 2, {kOwn, kOwn}, {}},
        {45, 8, 1, {{3010, 49}}, {}},
        {46, 13, 2, {kOwn, kOwn}, {}},
        {47, 16, 2, {kOwn, kOwn}, {}},
        {48, 16, 2, {kOwn, kOwn}, {}},
        {49, 5, 0, {{3011, 50}}, {}},
        {50, 11, 1, {{3010, 49}, kOwn}, {}},
        {51, 10, 1, {kOwn, kOwn}, {}},
    };
    return rows;
}

const TacticsEntry kControlCycle[] = {
    {334, 2, 2001, 1}, {292, kSelf, 2021, 1}, {176, kAllies, 2003, 1},
    {110, kEnemies, 2003, 1}, {0, kSelf, 2002, 0}, {105, kEnemies, 2003, 1},
};

struct PooledSkill {
    std::int32_t skill;
    std::int32_t level;
};

const PooledSkill kEnemySkills[] = {
    {368, 3}, {369, 3}, {170, 3}, {358, 1}, {50, 1}, {139, 3}, {12, 1},  {11, 1},  {192, 2}, {194, 1},
    {271, 3}, {329, 3}, {63, 2},  {61, 3},  {60, 3}, {411, 3}, {24, 3},  {206, 3}, {19, 3},  {229, 2},
};
const PooledSkill kSelfSkills[] = {{357, 1}, {252, 1}};
const PooledSkill kAllySkills[] = {{145, 3}, {331, 3}};

// The phoenix's phases, the sets it moves through by the count of its kills,
// take what a phoenix does: fire breathed and poured, lava, its feathers, and
// the phoenix flame and swift wings on itself and its side.
constexpr int kFirstPhoenixRow = 7, kLastPhoenixRow = 15;
const PooledSkill kPhoenixEnemySkills[] = {{209, 3}, {411, 3}, {186, 1}, {94, 3}, {98, 3}, {114, 3}};
const PooledSkill kPhoenixOwnSkills[] = {{171, 3}, {176, 3}};

// The angels' chief's last phases, 18 and 19, take her own moves: light
// struck, shot and cast at her foes and her feathers, the seven angels'
// powers on herself, rescue and healing for her side. The table's cursors
// run on under them, so the sets after hers stay as they were.
constexpr int kFirstAngelRow = 18, kLastAngelRow = 19;
const PooledSkill kAngelEnemySkills[] = {{368, 3}, {369, 3}, {207, 3}, {167, 1}, {423, 1}, {252, 1}};
const PooledSkill kAngelOwnSkills[] = {{467, 1}, {461, 1}, {462, 1}, {463, 1}, {464, 1}, {465, 1}, {466, 1}};
const PooledSkill kAngelAllySkills[] = {{74, 3}, {73, 3}};

const std::int32_t kSkillConditions[] = {291, 292, 293, 105, 100, 96, 15, 239, 360, 97};

constexpr int kFilledSkills = 452;
constexpr int kAllySkillShare = 51;
constexpr int kSelfSkillShare = 103;  // of the skills not aimed at allies

std::int32_t ItemTarget(std::int32_t item) {
    constexpr std::int32_t kHarmful[] = {587, 599, 600, 602};
    return std::find(std::begin(kHarmful), std::end(kHarmful), item) != std::end(kHarmful) ? kEnemies : kAllies;
}

// True when the k-th of `total` takes one of `share` places spread evenly.
bool TakesSpreadPlace(int k, int share, int total) { return (k + 1) * share / total > k * share / total; }

// Walks the filled rows in order, carrying the cycles and spreads that run
// through the whole table.
class FilledSetWriter {
public:
    void Write(const FilledRow& row, CTacticsSet& set) {
        entries_.clear();
        phoenix_ = row.row >= kFirstPhoenixRow && row.row <= kLastPhoenixRow;
        angel_ = row.row >= kFirstAngelRow && row.row <= kLastAngelRow;
        AddChanges(row.changes);
        for (int i = 0; i < row.controls; ++i)
            entries_.push_back(kControlCycle[controls_++ % std::size(kControlCycle)]);
        for (std::int32_t item : row.items) entries_.push_back({292, ItemTarget(item), item, 0});
        int condition = 0;
        while (static_cast<int>(entries_.size()) < row.rules) {
            const bool last = static_cast<int>(entries_.size()) + 1 == row.rules;
            AddSkill(last ? 0 : kSkillConditions[condition++ % std::size(kSkillConditions)]);
        }
        set.Reset();
        for (std::size_t i = 0; i < entries_.size() && i < set.slots.size(); ++i) {
            const TacticsEntry& e = entries_[i];
            set.slots[i] = {
                .enabled = 1, .condition = e.condition, .target = e.target, .action = e.action, .value = e.value};
        }
    }

private:
    void AddChanges(const std::vector<Change>& changes) {
        static const std::int32_t kLaterConditions[] = {291, 292};
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const Change& change = changes[i];
            const std::int32_t first = change.set == kOwnSet ? 209 : 444;
            const std::int32_t condition =
                change.condition != 0 ? change.condition : i == 0 ? first : kLaterConditions[(i - 1) % 2];
            entries_.push_back({condition, kSelf, change.action, change.set});
        }
    }

    void AddSkill(std::int32_t condition) {
        const int k = skills_++;
        if (TakesSpreadPlace(k, kAllySkillShare, kFilledSkills)) {
            if (phoenix_) Add(condition, kAllies, kPhoenixOwnSkills[phoenixOwnCursor_++ % std::size(kPhoenixOwnSkills)]);
            else Add(condition, kAllies, kAllySkills[allyCursor_++ % std::size(kAllySkills)]);
            return;
        }
        const int other = others_++;
        if (TakesSpreadPlace(other, kSelfSkillShare, kFilledSkills - kAllySkillShare)) {
            if (phoenix_) Add(condition, kSelf, kPhoenixOwnSkills[phoenixOwnCursor_++ % std::size(kPhoenixOwnSkills)]);
            else Add(condition, kSelf, kSelfSkills[selfCursor_++ % std::size(kSelfSkills)]);
        } else if (phoenix_) {
            Add(condition, kEnemies, kPhoenixEnemySkills[phoenixEnemyCursor_++ % std::size(kPhoenixEnemySkills)]);
        } else {
            Add(condition, kEnemies, kEnemySkills[enemyCursor_++ % std::size(kEnemySkills)]);
        }
    }

    // The angels' chief's phases wait for what each move does: her strikes
    // now and then, her powers on herself at times, her heals for a wounded
    // one of her side; a last unconditional rule stays unconditional.
    void Add(std::int32_t condition, std::int32_t target, const PooledSkill& skill) {
        if (!angel_) {
            entries_.push_back({condition, target, skill.skill, skill.level});
            return;
        }
        const PooledSkill used = AngelSkill(target);
        const TacticsEntry rule = RuleByWhatItDoes(used.skill, used.level);
        entries_.push_back({condition == 0 ? 0 : rule.condition, rule.target, used.skill, used.level});
    }

    PooledSkill AngelSkill(std::int32_t target) {
        if (target == kAllies) return kAngelAllySkills[angelAllyCursor_++ % std::size(kAngelAllySkills)];
        if (target == kSelf) return kAngelOwnSkills[angelOwnCursor_++ % std::size(kAngelOwnSkills)];
        return kAngelEnemySkills[angelEnemyCursor_++ % std::size(kAngelEnemySkills)];
    }

    std::vector<TacticsEntry> entries_;
    std::size_t controls_ = 0;
    int skills_ = 0;
    int others_ = 0;
    std::size_t allyCursor_ = 0;
    std::size_t selfCursor_ = 0;
    std::size_t enemyCursor_ = 0;
    bool phoenix_ = false;
    std::size_t phoenixOwnCursor_ = 0;
    std::size_t phoenixEnemyCursor_ = 0;
    bool angel_ = false;
    std::size_t angelAllyCursor_ = 0;
    std::size_t angelOwnCursor_ = 0;
    std::size_t angelEnemyCursor_ = 0;
};

CTacticsSet& Row(int row) { return g_EnemyTacticsTable[static_cast<std::size_t>(row)]; }

void WriteDesignedRows() {
    // A boss that spends its MP or loses patience returns to its own set;
    // from rule 4 the jumps skip to the rules for its HP band.
    Row(0).SetFromList({{209, 3, 3000, 64},
                        {291, 3, 3000, 64},
                        {334, 2, 2001, 3},
                        {292, 3, 2021, 1},
                        {300, 1, 368, 3},
                        {293, 1, 369, 3},
                        {110, 1, 2000, 3},
                        {187, 3, 2027, 1},
                        {183, 3, 2025, 1},
                        {291, 1, 170, 3},
                        {96, 1, 358, 1},
                        {15, 1, 50, 1},
                        {239, 1, 139, 3},
                        {105, 1, 12, 1},
                        {100, 1, 11, 1},
                        {0, 3, 357, 1}});
    Row(1).SetFromList({{209, 3, 3000, 64},
                        {291, 3, 3000, 64},
                        {335, 2, 2001, 3},
                        {292, 3, 2021, 1},
                        {300, 1, 368, 3},
                        {293, 1, 369, 3},
                        {110, 1, 2000, 3},
                        {187, 3, 2027, 1},
                        {183, 3, 2025, 1},
                        {291, 1, 192, 2},
                        {96, 1, 194, 1},
                        {15, 1, 271, 3},
                        {239, 1, 329, 3},
                        {294, 1, 63, 2},
                        {105, 1, 61, 3},
                        {100, 1, 60, 3}});
    Row(3).SetFromList({{187, 3, 3000, 64}, {0, 3, 576, 0}});
    Row(6).SetFromList({{293, 1, 411, 3}, {293, 1, 24, 3}, {105, 1, 206, 3}, {0, 1, 19, 3}});
    // The second phase of the chain 16 to 19.
    Row(17).SetFromList({{398, 3, 413, 2},
                         {444, 3, 3003, 18},
                         {176, 0, 2000, 1},
                         {334, 2, 2001, 1},
                         {360, 1, 229, 2},
                         {292, 1, 368, 3},
                         {291, 0, 145, 3},
                         {0, 3, 2002, 0},
                         {292, 0, 593, 0},
                         {97, 1, 358, 1},
                         {100, 1, 60, 3},
                         {105, 1, 61, 3},
                         {0, 0, 331, 3},
                         {292, 3, 252, 1},
                         {0, 1, 229, 2}});
}

}  // namespace

void InitEnemyTacticsTable() {
    for (CTacticsSet& set : g_EnemyTacticsTable) set.Reset();
    WriteDesignedRows();
    FilledSetWriter writer;
    for (const FilledRow& row : FilledRows()) writer.Write(row, Row(row.row));
}

}  // namespace qm
