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
    "免疫強化", "両手武器", "重装", "脱兎", "徒手空拳", "裸一貫", "孤高", "教導",
    "撃墜", "収集", "採集", "成金", "超回復", "疾風迅雷", "先取り", "望遠",
    "殲滅", "救護", "古代文字", "活力", "炙り出し", "神聖", "森羅万象", "船頭",
    "水泳", "精霊魔術", "雁字搦め", "迷彩", "免疫不全", "不死鳥", "複製", "誘導",
    "八百万", "大学", "背教", "耐久", "お色直し", "堕落", "万端", "制心",
    "快心", "荒野", "一刀両断", "蠱毒", "竜鱗", "詰め込み", "携行栽培", "調教",
    "神啓", "勉学", "復活", "身嗜み", "斥候", "伝説", "秘宝", "不朽",
    "受勲", "名誉", "栄光",
};

}  // namespace

void InitTraitNameList() {
    g_TraitNameList = {};
    for (std::int32_t row = 0; row < kTraitNameRows; ++row)
        g_TraitNameList[static_cast<std::size_t>(row)] = CElement(kNames[row], row);
}

}  // namespace qm
