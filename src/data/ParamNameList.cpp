// The parameter names: rows 0 to 11 name the parameter keys (and the
// parameters' basic-term help entries); every row n up to 83 titles basic-term
// help entry n, the entry that the "<hbN>" links of the generated help texts
// open. Rows 84 to 95 stay default rows (no name, id -1).
//
// Typed as designed: rows 0 to 11, and each row that a generated text links
// under a name (13 "属性", 25 "威力", 80 "必中", ...). The row's id is its
// number. Rules for what the design leaves open:
// - The status help links the kinds to 45 "悪性異常", 46 "良性異常" and 47
//   "特殊異常".
// - An entry linked under several names takes the general one: 13 "属性"
//   (also "属性付与"), 14 "属性防御" (also "属性弱点", "属性効果"), 19 "CT"
//   (also "CT変更"), 33 "追加消費" (linked as "MP追加消費", "HP追加消費" and
//   "最大MP（pt）"), 34 "回避可能" (also "最終命中率半減").
// - 31 and 32 are the "…依存" links of a hit rate that depends on the user's
//   own figures (HP, MP, strength, magic, speed) and on the target's:
//   "使用者依存" and "対象依存".
// - A row that no text names is titled "用語" with its number ("用語12").
#include <cstdint>
#include <array>
#include <string>

#include "data/DataTables.h"
#include "game/catalogue/NameLists.h"

namespace qm {
namespace {

struct NamedRow {
    std::int32_t row;
    const char* name;
};

constexpr NamedRow kRows[] = {
    {0, "HP"},
    {1, "MP"},
    {2, "攻撃倍率"},
    {3, "防御力"},
    {4, "腕力"},
    {5, "魔力"},
    {6, "素早さ"},
    {7, "命中"},
    {8, "回避"},
    {9, "クリティカル"},
    {10, "移動力"},
    {11, "射程"},
    {13, "属性"},
    {14, "属性防御"},
    {15, "属性ブースト"},
    {16, "追加効果"},
    {17, "異常耐性"},
    {18, "実行時間"},
    {19, "CT"},
    {20, "AT"},
    {21, "範囲"},
    {22, "対象"},
    {23, "物理攻撃"},
    {24, "魔法攻撃"},
    {25, "威力"},
    {26, "時間効率"},
    {27, "MP効率"},
    {28, "命中判定スキップ"},
    {29, "武器性能無視"},
    {30, "ST異常"},
    {31, "使用者依存"},
    {32, "対象依存"},
    {33, "追加消費"},
    {34, "回避可能"},
    {37, "作物レベル"},
    {38, "月"},
    {39, "飛行に無効"},
    {41, "魔力防御"},
    {42, "チェイン"},
    {43, "召喚"},
    {45, "悪性異常"},
    {46, "良性異常"},
    {47, "特殊異常"},
    {50, "防御力無視"},
    {51, "復讐攻撃"},
    {52, "威力低下（経験値依存）"},
    {54, "ダメージ上限 - 現在値"},
    {55, "「盗み」限定"},
    {56, "使用後、死亡"},
    {57, "トドメ不能"},
    {58, "レジスト・ブースト不可"},
    {60, "視覚必須"},
    {61, "反撃扱い"},
    {62, "治療"},
    {63, "チャージ中無敵"},
    {64, "消耗品残量"},
    {65, "消耗品消滅"},
    {66, "エスケープモード"},
    {67, "取り消し不可"},
    {68, "地形ダメージ倍増"},
    {69, "8ビット制限"},
    {71, "遺失物"},
    {72, "オプション射出"},
    {73, "日中回復量アップ"},
    {74, "時間加速"},
    {75, "MPダメージ"},
    {76, "移動力低下"},
    {80, "必中"},
    {83, "MP回復無効"},
};

// The titles of the rows no text names ("用語12"), kept for the whole run as
// the rows point at them.
std::array<std::string, kParamNameRows> g_numberedTitles;

}  // namespace

void InitParamNameList() {
    g_ParamNameList = {};
    for (std::int32_t row = 0; row < kParamNameRows; ++row) {
        std::string& title = g_numberedTitles[static_cast<std::size_t>(row)];
        title = "用語" + std::to_string(row);
        g_ParamNameList[static_cast<std::size_t>(row)] = CElement(title.c_str(), row);
    }
    for (const NamedRow& named : kRows) g_ParamNameList[static_cast<std::size_t>(named.row)].text = named.name;
}

}  // namespace qm
