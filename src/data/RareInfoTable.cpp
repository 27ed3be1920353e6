// The hunting requests, item ids 928..1012, each naming its target enemy by
// name (looked up in the enemy names, so no row counts enemy indexes), its
// own title or none, its flags and its rewards; slots 85..95 (ids 1013..1023)
// stay empty records.
//
// Rows given in full by the design: 928, 929, 930, 932, 937, 950, 951, 973,
// 988, 992 and 1012, and the flags of 955 and 986 (information, hidden
// region) and 960 (hidden region). Every target and title is the design's.
//
// The other rows follow these rules:
// - Flags: a titled request ("【？】...") is an information request (the
//   rumour tells where the enemy is met, nothing is paid); an untitled one is
//   a plain hunt that is reported back for its rewards.
// - Rewards of a plain hunt: one prize weapon and a purse.
//   - Prize weapons are the finds: the weapons that no recipe makes (their
//     first stage asks for nothing), of every kind that strikes, less the
//     two that are no arms (the spell book 203, which has no attack, and the
//     test piece 205) and the finds the rows given in full pay. There are 39
//     of them for 40 hunts; the crafted weapon of base level 2 with the
//     highest id (189) makes up the number. The weapons are ranked weakest
//     first by (base level, stage count, id) and paid in order of the
//     target's recommended level (ties by id): the stronger the target, the
//     better the prize, from the base-2 finds for the level-15 targets to
//     the base-4 finds for the level-60 ones (the rows given in full pay
//     base-3 finds to targets of levels 5 to 55 alike). None of them is
//     given by another request.
//   - Purse by target level: below 30, 5 "小判" (835); 30..44, 10 "魔界の
//     貨幣" (840); 45..54, 20 of them; 55 and up, 30 of them.
//   - The leader of the four gods (984) also gives its "白銀の毛皮" (872).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "data/WeaponTable.h"
#include "game/catalogue/RareInfoData.h"

namespace qm {
namespace {

using namespace RareInfoFlag;
constexpr std::int32_t kHunt = 0;

// The rewards of a row: given as they are, or a prize and a purse by rule.
struct PrizeTag {};
constexpr PrizeTag kPrized;

struct Rewards {
    Rewards() = default;
    Rewards(std::initializer_list<ItemAmount> given) : items(given) {}
    Rewards(PrizeTag) : prized(true) {}  // implicit: rows read "kPrized"
    std::vector<ItemAmount> items;
    bool prized = false;
};

struct RequestRow {
    std::int32_t itemId;
    const char* ownName;  // null: listed under the target's name
    const char* target;
    std::int32_t flags;
    Rewards rewards;
};

const std::vector<RequestRow>& Requests() {
    static const std::vector<RequestRow> rows = {
        {928, "【？】スライムのお化け", "ジャイアントスライム", kHunt, {{191, 1}, {692, 20}, {712, 10}}},
        {929, "【？】騒がしいニワトリ", "黄金トサカ", kHunt, {{156, 1}, {752, 15}, {770, 1}}},
        {930, nullptr, "草狼の長フェンリル", kInformation, {}},
        {931, "【？】すごい偉大な馬", "セキト", kInformation, {}},
        {932, "【？】ランスロット様？", "伝説の騎士ランスロット", kNoReport, {{689, 5}, {729, 3}}},
        {933, "【？】遺品の埋もれた泥", "マッドキング", kInformation, {}},
        {934, "【？】悪しき魔力の淀み", "魔女の祭典ワルプルギス", kInformation, {}},
        {935, "【？】鉄塊野郎", "アイアンバロン", kInformation, {}},
        {936, "【？】宝を守るもの", "アグリアス", kInformation, {}},
        {937, "【？】ルシファーの眷属", "堕天の眷属ベルゼビュート", kInformation | kHiddenRegion, {}},
        {938, nullptr, "マジックハンター", kHunt, kPrized},
        {939, "【？】水の妖精の集い", "オンディーナ", kInformation, {}},
        {940, "【？】双剣を携えた妖精", "泉の妖精ティターニア", kInformation, {}},
        {941, nullptr, "バーサークウォーリア", kHunt, kPrized},
        {942, nullptr, "スカベンジャー", kHunt, kPrized},
        {943, nullptr, "不沈魔獣アトラス", kHunt, kPrized},
        {944, nullptr, "メタルクロボー", kHunt, kPrized},
        {945, "【？】恐ろしい何か", "這い寄る混沌ナイアーラ", kInformation, {}},
        {946, nullptr, "獄死した大盗賊", kHunt, kPrized},
        {947, nullptr, "始皇帝ノクレーン", kHunt, kPrized},
        {948, "【？】イカ野郎", "クラーケン", kInformation, {}},
        {949, nullptr, "大海魔リバイアサン", kHunt, kPrized},
        {950, "【？】逃げ出した猫ちゃん", "ケットシー", kHiddenRegion, {{548, 1}, {835, 5}}},
        {951, "【？】巨人", "漂流者ガリバー", kNoReport, {{349, 1}, {807, 5}, {840, 10}}},
        {952, "【？】消火システム", "スプリンクラーの司書", kInformation, {}},
        {953, "【？】図書館の館長", "全知たるレ・トゥルグ・エイ", kInformation, {}},
        {954, nullptr, "海歌姫", kHunt, kPrized},
        {955, nullptr, "堕ちた大天使ルシファー", kInformation | kHiddenRegion, {}},
        {956, "【？】野盗の頭目Ａ", "鉄球のジン", kInformation, {}},
        {957, "【？】野盗の頭目Ｂ", "呪詛のゴーン", kInformation, {}},
        {958, "【？】野盗の大首領", "山賊の首魁ガント", kInformation, {}},
        {959, "【？】トリ野郎", "バシリスク", kInformation, {}},
        {960, nullptr, "魅惑の芳香トリュフ", kHiddenRegion, kPrized},
        {961, nullptr, "太古の剣聖", kHunt, kPrized},
        {962, nullptr, "白の統率者アスクレピオス", kHunt, kPrized},
        {963, nullptr, "ねずみ大将軍", kHunt, kPrized},
        {964, nullptr, "黒の統率者アレイスター", kHunt, kPrized},
        {965, "【？】庵の娘", "雪女", kInformation, {}},
        {966, nullptr, "邪眼竜ファフニール", kHunt, kPrized},
        {967, "【？】アカシオンの限界", "アカレギオン", kInformation, {}},
        {968, "【？】船室の血文字", "亡霊船長", kInformation, {}},
        {969, "【？】海賊王の宝探し", "海賊王ドレイク", kInformation, {}},
        {970, nullptr, "デザートタイラント", kHunt, kPrized},
        {971, "【？】蜃気楼の街", "悠久の都バビロニア", kInformation, {}},
        {972, "【？】セヴーリンの資料", "オートマタ・作成代行型", kInformation, {}},
        {973, "【？】全てを叶えるもの", "試作型幻創器Ｅ・Ｇ・Ｇ", kHiddenRegion, {{765, 3}}},
        {974, nullptr, "八十八式最終防衛機兵", kHunt, kPrized},
        {975, nullptr, "名を奪われし王[????]", kHunt, kPrized},
        {976, "【？】死者蘇生の秘術", "白銀の邪教神官", kInformation, {}},
        {977, "【？】最強の破壊魔法", "黒鉄の邪教神官", kInformation, {}},
        {978, nullptr, "八十五式浄殺機兵", kHunt, kPrized},
        {979, "【？】大空白の謎", "無の邪神ヌル", kInformation, {}},
        {980, nullptr, "白虎", kHunt, kPrized},
        {981, nullptr, "玄武", kHunt, kPrized},
        {982, nullptr, "青龍", kHunt, kPrized},
        {983, nullptr, "朱雀", kHunt, kPrized},
        {984, nullptr, "四神を統べるもの麒麟", kHunt, kPrized},
        {985, nullptr, "プロトファスマ", kHunt, kPrized},
        {986, "【？】ルシファーの眷属", "堕天の眷属アシュタロト", kInformation | kHiddenRegion, {}},
        {987, nullptr, "臆病イーター", kHunt, kPrized},
        {988, nullptr, "爆裂博士ノーベル", kHunt, {{3, 1}, {43, 1}, {83, 1}, {124, 1}, {164, 1}, {227, 1}, {259, 1}}},
        {989, nullptr, "黒竜", kHunt, kPrized},
        {990, "【？】竜神の弟", "神殺しのツァラトゥストラ", kInformation, {}},
        {991, nullptr, "月下美人", kHunt, kPrized},
        {992, nullptr, "はぐれ天使", kCounter, {{508, 1}, {721, 5}, {733, 5}, {737, 1}}},
        {993, "【？】アバズレな泥棒猫", "誘惑者エヴァ", kInformation, {}},
        {994, nullptr, "永遠の輪廻フェニックス", kHunt, kPrized},
        {995, "【？】天上宮の試練", "白翼の天使", kInformation, {}},
        {996, "【？】天上宮の試練", "黒翼の天使", kInformation, {}},
        {997, "【？】天上宮の試練", "天使長サキ", kInformation, {}},
        {998, "【？】氷原の施設の謎", "死霊術士の怨霊", kInformation, {}},
        {999, "【？】研究所崩壊の原因", "嘆きを叫ぶものイザナミ", kInformation, {}},
        {1000, nullptr, "ケツアルコアトル", kHunt, kPrized},
        {1001, "【？】世界樹の苗", "大樹の精霊ユグドラシル", kInformation, {}},
        {1002, nullptr, "アレクサンドロス", kHunt, kPrized},
        {1003, nullptr, "ジンギスカン", kHunt, kPrized},
        {1004, nullptr, "ネルソン", kHunt, kPrized},
        {1005, nullptr, "ネロ", kHunt, kPrized},
        {1006, nullptr, "ビスマルク", kHunt, kPrized},
        {1007, nullptr, "ギルガメシュ", kHunt, kPrized},
        {1008, nullptr, "パチャクティ", kHunt, kPrized},
        {1009, nullptr, "ヴラド", kHunt, kPrized},
        {1010, nullptr, "ジギスムント", kHunt, kPrized},
        {1011, nullptr, "現人神ジンム", kHunt, kPrized},
        {1012, nullptr, "デモンズジェネラル", kHunt, {{73, 1}, {840, 30}}},
    };
    return rows;
}

constexpr std::int32_t kKoban = 835, kDemonCoin = 840, kSilverFur = 872;
constexpr std::int32_t kFourGodsLeader = 984;
constexpr std::int32_t kSpellBook = 203, kTestPiece = 205;  // finds that are no arms
constexpr std::int32_t kStrikingKinds = 0x3f;               // sword, lance, axe, bow, staff, other
constexpr std::int32_t kTopUpBaseLevel = 2;

bool IsFind(const WeaponRow& row) {
    return (row.def.kindFlags & kStrikingKinds) != 0 && !row.def.stages.empty() && row.def.stages[0].recipe.empty() &&
           row.id != kSpellBook && row.id != kTestPiece;
}

bool PaidByAGivenRow(std::int32_t item) {
    return std::ranges::any_of(Requests(), [item](const RequestRow& row) {
        return std::ranges::any_of(row.rewards.items, [item](const ItemAmount& reward) { return reward.itemId == item; });
    });
}

// The prize weapons, weakest first: the finds no given row pays, made up to
// `wanted` by the crafted weapons of base level 2 from the highest id down.
std::vector<std::int32_t> PrizeWeapons(std::size_t wanted) {
    std::vector<const WeaponRow*> pool;
    for (const WeaponRow& row : WeaponRows())
        if (IsFind(row) && !PaidByAGivenRow(row.id)) pool.push_back(&row);
    const auto rows = WeaponRows();
    for (auto it = rows.rbegin(); it != rows.rend() && pool.size() < wanted; ++it)
        if (!IsFind(*it) && it->def.baseLevel == kTopUpBaseLevel && !PaidByAGivenRow(it->id)) pool.push_back(&*it);
    std::ranges::sort(pool, [](const WeaponRow* a, const WeaponRow* b) {
        return std::tuple{a->def.baseLevel, a->def.stages.size(), a->id} <
               std::tuple{b->def.baseLevel, b->def.stages.size(), b->id};
    });
    std::vector<std::int32_t> ids;
    for (const WeaponRow* row : pool) ids.push_back(row->id);
    return ids;
}

std::int32_t TargetLevel(const RequestRow& row) {
    return EnemyJobTags()[static_cast<std::size_t>(EnemyIndexByName(row.target))].level;
}

ItemAmount Purse(std::int32_t level) {
    if (level < 30) return {kKoban, 5};
    if (level < 45) return {kDemonCoin, 10};
    if (level < 55) return {kDemonCoin, 20};
    return {kDemonCoin, 30};
}

// The rewards of every row, the prized rows paid in order of their target's
// level.
std::vector<std::vector<ItemAmount>> RewardsByRow() {
    const std::vector<RequestRow>& rows = Requests();
    std::vector<std::size_t> prized;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rewards.prized) prized.push_back(i);
    std::ranges::sort(prized, [&rows](std::size_t a, std::size_t b) {
        return std::pair{TargetLevel(rows[a]), rows[a].itemId} < std::pair{TargetLevel(rows[b]), rows[b].itemId};
    });
    const std::vector<std::int32_t> prizes = PrizeWeapons(prized.size());
    std::vector<std::vector<ItemAmount>> rewards;
    for (const RequestRow& row : rows) rewards.push_back(row.rewards.items);
    for (std::size_t k = 0; k < prized.size(); ++k) {
        const RequestRow& row = rows[prized[k]];
        std::vector<ItemAmount>& paid = rewards[prized[k]];
        if (k < prizes.size()) paid.push_back({prizes[k], 1});
        paid.push_back(Purse(TargetLevel(row)));
        if (row.itemId == kFourGodsLeader) paid.push_back({kSilverFur, 1});
    }
    return rewards;
}

}  // namespace

void InitRareInfoTable() {
    g_RareInfoTable = {};
    const std::vector<std::vector<ItemAmount>> rewards = RewardsByRow();
    std::size_t slot = 0;
    for (const RequestRow& row : Requests()) {
        g_RareInfoTable[slot].Set(row.itemId, EnemyIndexByName(row.target), row.ownName, row.flags, rewards[slot]);
        ++slot;
    }
}

}  // namespace qm
