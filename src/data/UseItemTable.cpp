// Usable items (item ids 572..603): herbs, mushrooms, tomatoes to throw and
// the other things a unit uses in battle through its tactics.
//
// Every row is fixed: typed as designed, nothing generated; id 590 keeps its
// default record. A row gives the grade (0..3: the stock is refilled to 100,
// 75, 50 or 30 percent), the icon column (31 restoring HP, 32 curing, 33
// thrown, 34 strengthening, 35 weakening, 36 the weapon-skill row), the
// command skill the item performs at level 1, the two values that skill takes
// from the item, the percentage of a full stock one use takes, and the recipe
// of materials.
//
// 572 is no item: in a tactics list it stands for the unit's own choice of
// action, so it has neither recipe nor use cost.
#include "data/UseItemTable.h"

#include <vector>

#include "data/DataTables.h"

namespace qm {
namespace {

// The two values go to the skill as they stand, at the places its item-use
// entry names; for the curing skills (29, 32) the power is the mask of the
// statuses cured, which is why 582 and 583 carry such large numbers.
const std::vector<UseItemRow>& Rows() {
    static const std::vector<UseItemRow> rows = {
        // id, grade, reading, {name, icon, action, power, second, use cost, recipe}
        {572, 0, "ﾌﾞｷｺﾕｳﾜｻﾞ",    {"【 武器固有技 】",   36,   0,           0,   0,   0, {}}},
        {573, 0, "ﾔｸｿｳ",         {"薬草",               31,  27,         200,   0,  20, {{684, 5}}}},
        {574, 1, "ｲﾔｼｷﾉｺ",       {"癒しキノコ",         31,  27,         800,   0,  20, {{736, 10}}}},
        {575, 2, "ｲﾉﾁﾉｷﾉｺ",      {"命のキノコ",         31,  27,        4000,   0,  20, {{785, 10}}}},
        {576, 3, "ｼﾝﾋﾟﾉｷﾉｺ",     {"神秘のキノコ",       31,  27,       99999,   0,  20, {{836, 10}}}},
        {577, 1, "ﾋｰﾙﾀﾝﾎﾟﾎﾟ",    {"ヒールタンポポ",     31,  33,         800,   0,  30, {{741, 20}, {778, 5}}}},
        {578, 3, "ﾘｶﾊﾞﾘｰﾀﾝﾎﾟﾎﾟ", {"リカバリータンポポ", 31,  33,        6000,   0,  30, {{695, 10}, {694, 5}}}},
        {579, 0, "ﾄﾞｸｹｼﾊｰﾌﾞ",    {"毒消しハーブ",       32,  29,          24,   0,  10, {{692, 10}}}},
        {580, 0, "ﾉﾄﾞｱﾒﾉﾐ",      {"のど飴の実",         32,  29,          32,   0,  20, {{684, 10}, {717, 2}}}},
        {581, 1, "ﾔﾜﾗｶｺﾝﾆｬｸ",    {"柔らかコンニャク",   32,  32,        1024,   0,  30, {{777, 10}, {741, 5}}}},
        {582, 2, "ｹﾞﾝｷﾉｸｻ",      {"元気の草",           32,  29,   269419519,   0,  20, {{806, 2}, {837, 5}}}},
        {583, 3, "ｷｭｳﾒｲﾉｸｻ",     {"救命の草",           32,  29,     1050624,   0, 100, {{838, 20}, {816, 10}}}},
        {584, 3, "ﾌｯｶﾂﾉｸｻ",      {"復活の草",           32,  34,           1,   0, 100, {{690, 10}}}},
        {585, 0, "ｲｼｺﾛ",         {"石ころ",             33,  28,         200,   0,   2, {{704, 1}}}},
        {586, 0, "ｻｸﾚﾂﾄﾏﾄ",      {"炸裂トマト",         33,  30,         300,   0,  20, {{712, 10}}}},
        {587, 1, "ﾊﾞｸﾚﾂﾄﾏﾄ",     {"爆裂トマト",         33,  30,        1000,   0,  20, {{758, 10}}}},
        {588, 2, "ﾀｲﾊﾞｸﾄﾏﾄ",     {"大爆トマト",         33,  30,        5000,   0,  20, {{809, 10}}}},
        {589, 3, "ﾄｸﾊﾞｸﾄﾏﾄ",     {"特爆トマト",         33,  30,       15000,   0,  20, {{691, 10}}}},
        {591, 0, "ﾊﾟﾜﾌﾙｲﾓ",      {"パワフル芋",         34, 277,           3,   0,  20, {{729, 3}, {715, 3}}}},
        {592, 1, "ﾊﾝｹﾞｷｻﾎﾞﾃﾝ",   {"反撃サボテン",       34, 278,          60, 100,  20, {{701, 10}, {815, 5}}}},
        {593, 2, "ﾋｯｻﾂﾛｰｽﾞ",     {"必殺ローズ",         34, 279,          10,   0,  20, {{757, 3}}}},
        {594, 2, "ｶﾞﾗｽﾉﾊﾅ",      {"ガラスの花",         34, 280,           3,   0, 100, {{759, 5}, {801, 3}}}},
        {595, 3, "ﾒﾝｴｷｲﾁｺﾞ",     {"免疫いちご",         34, 281,          30,   0,  50, {{806, 2}, {830, 30}}}},
        {596, 3, "ｵｵﾀﾞﾃﾊｽ",      {"大盾ハス",           34, 282,        2000,   0, 100, {{816, 15}, {773, 15}}}},
        {597, 0, "ﾄﾞｸｿｳ",        {"毒草",               35, 283,          60,   0,  15, {{698, 5}}}},
        {598, 0, "ﾌｨｱﾌﾙｲﾓ",      {"フィアフル芋",       35, 284,           0,   0,  25, {{734, 5}, {715, 3}}}},
        {599, 1, "ｷﾝﾊﾞｸﾉﾂﾀ",     {"緊縛のツタ",         35, 285,           0,   0,  25, {{756, 5}}}},
        {600, 1, "ｹﾞｯｺｳﾄｳｶﾞﾗｼ",  {"激昂トウガラシ",     35, 286,           0,   0,  25, {{722, 10}, {713, 2}}}},
        {601, 2, "ｶｲｼﾞｭﾉｽｽﾞﾗﾝ",  {"解呪の鈴蘭",         35, 287,           0,   0,  25, {{806, 2}, {828, 10}}}},
        {602, 3, "ｲｼｶﾞﾚﾉﾊﾅ",     {"石枯の花",           35, 288,           0,   0,  30, {{818, 5}, {837, 5}}}},
        {603, 0, "ﾒｶﾞﾈｸﾞｻ",      {"めがね草",           34,  31, -1073741824,   2,   5, {{700, 5}, {718, 1}}}},
    };
    return rows;
}

CUseItemData& Slot(std::int32_t itemId) { return g_UseItemTable[static_cast<std::size_t>(itemId - kFirstUseItemId)]; }

}  // namespace

std::span<const UseItemRow> UseItemRows() { return Rows(); }

void InitUseItemTable() {
    g_UseItemTable.fill(CUseItemData{});
    for (const UseItemRow& row : Rows()) Slot(row.id).Set(row.id, row.grade, row.reading, row.item);
}

}  // namespace qm
