// The order-wide traits: row n names trait flag n, the flag that a learned
// order-wide upgrade (an auto skill of effect key 0x25800) sets with its
// first value. Rows 0 to 58 are named, rows 59 to 63 stay default rows.
//
// Rule: a trait is called by the upgrade that sets it, without the tier word
// ("の助言", "の法則", "の定理") that ends the upgrade's name: flag 31 is set by
// "誘導の法則", so row 31 is "誘導". The row's id is its number. A test holds
// every row to the auto-skill table, so the two cannot drift apart.
#include <cstdint>

#include "data/DataTables.h"
#include "game/catalogue/NameLists.h"

namespace qm {
namespace {

constexpr const char* kNames[kTraitNameRows] = {
    "免疫強化", "望遠",     "撃墜",     "収集",     "脱兎",     "成金",   "採集",     "詰め込み",
    "携行栽培", "徒手空拳", "裸一貫",   "孤高",     "斥候",     "万端",   "先取り",   "炙り出し",
    "救護",     "活力",     "神聖",     "殲滅",     "精霊魔術", "荒野",   "森羅万象", "船頭",
    "秘宝",     "雁字搦め", "水泳",     "迷彩",     "複製",     "教導",   "勉学",     "誘導",
    "大学",     "重装",     "不死鳥",   "超回復",   "背教",     "堕落",   "制心",     "両手武器",
    "快心",     "一刀両断", "疾風迅雷", "蠱毒",     "免疫不全", "八百万", "竜鱗",     "調教",
    "神啓",     "古代文字", "不朽",     "耐久",     "復活",     "身嗜み", "お色直し", "伝説",
    "受勲",     "名誉",     "栄光",
};

}  // namespace

void InitTraitNameList() {
    g_TraitNameList = {};
    for (std::int32_t row = 0; row < kTraitNameRows; ++row)
        g_TraitNameList[static_cast<std::size_t>(row)] = CElement(kNames[row], row);
}

}  // namespace qm
