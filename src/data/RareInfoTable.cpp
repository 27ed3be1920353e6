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
//   - Prize weapons are the finds (weapons no recipe makes) that the rows
//     given in full do not pay, and one crafted mace (189), each paid by one
//     hunt, chosen row by row in kPrizes for what the quarry's name and body
//     suggest: a sword saint pays a sword, a flower a flower's blade, a king
//     a king's piece, and a beast, plant or dragon nothing named for the
//     hand that wields it. Each prize keeps the worth of the quarry's rank
//     (the stronger the target, never the weaker prize): base 2 below level
//     40 and for two of the level-40 targets, base 3 for the other targets up
//     to level 55, base 4 for the level-60 ones and three of level 55.
//   - Purse by target level: below 30, 5 "小判" (835); 30..44, 10 "魔界の
//     貨幣" (840); 45..54, 20 of them; 55 and up, 30 of them.
//   - The leader of the four gods (984) also gives its "白銀の毛皮" (872).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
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
// The prize weapon of each plain hunt, one row per hunt: quarry -> prize.
struct PrizeRow {
    std::int32_t request;
    std::int32_t weapon;
};
constexpr PrizeRow kPrizes[] = {
    // Base-2 prizes, targets up to level 40.
    {938, 153},  // マジックハンター (a hunter of magic) -> 妖精王のクレセント, a bow
    {941, 112},  // バーサークウォーリア (a berserk warrior) -> 荒涼たるバルバロッサ, an axe
    {942, 154},  // スカベンジャー (a scavenging beast of the wastes) -> 草原の狼
    {944, 189},  // メタルクロボー (a winged thing) -> 翼もぎの戦棍, the wing-tearing mace
    {946, 113},  // 獄死した大盗賊 (a great thief) -> 大海賊の秘宝, a hoard
    {947, 72},   // 始皇帝ノクレーン (the first emperor) -> ノブレスオブリージュ
    {961, 33},   // 太古の剣聖 (a sword saint) -> 舞姫, a sword
    {963, 202},  // ねずみ大将軍 (a general) -> カイザーナックル
    {964, 196},  // 黒の統率者アレイスター (a dark occultist) -> 穢れし大幣
    {970, 192},  // デザートタイラント (a desert reptile) -> 白金の星
    // Base-3 prizes, targets of levels 40 to 55.
    {943, 115},   // 不沈魔獣アトラス (a monster) -> マジンスラッガー
    {949, 32},    // 大海魔リバイアサン (the sea's monster) -> 泉の聖剣, a blade of water
    {954, 198},   // 海歌姫 (a singing enchantress) -> デルタ・メイガス, a caster's staff
    {960, 193},   // 魅惑の芳香トリュフ (a truffle) -> 破滅の書
    {962, 194},   // 白の統率者アスクレピオス (the healer) -> 万治の杖, the staff that cures all
    {966, 37},    // 邪眼竜ファフニール (a hoard dragon) -> 剛剣エスリシアル
    {974, 157},   // 八十八式最終防衛機兵 (a last guard) -> ファイファの守護弓, a guardian bow
    {975, 197},   // 名を奪われし王[????] (a king raised from the dead) -> 死霊術師の魔杖
    {978, 114},   // 八十五式浄殺機兵 (a killing machine) -> 皆殺しのベルセルク
    {980, 119},   // 白虎 (the tiger of autumn) -> 魂刈, a reaper
    {981, 195},   // 玄武 (the black tortoise of the north) -> 幽闇の錫杖
    {982, 74},    // 青龍 (the blue dragon) -> 竜槍アマカケル, a dragon lance
    {983, 116},   // 朱雀 (the vermilion bird of fire) -> 迫り来る斧ラーヴァ, a lava axe
    {985, 36},    // プロトファスマ (a long-limbed insect) -> メリア大時計の長針
    {987, 76},    // 臆病イーター (a thorned plant) -> 怨恨のレクイエム, a piercing lance
    {989, 199},   // 黒竜 (a dragon of ruin) -> 破壊の神笏
    {991, 34},    // 月下美人 (a flower) -> 隠刀・鳳仙花, a flower's blade
    {1000, 155},  // ケツアルコアトル (a sky god) -> 天上琴
    {1003, 77},   // ジンギスカン (a horseman) -> マセイオの突撃槍, a charging lance
    {1004, 118},  // ネルソン (a sea captain) -> デバンドンの戦斧, a boarding axe
    {1005, 35},   // ネロ (the emperor of fire) -> 神剣シルバーフレア
    {1006, 75},   // ビスマルク (an iron chancellor) -> レイデの蝕み槍
    {1008, 38},   // パチャクティ (a proud conqueror) -> 誇り高き岩流斎
    {1010, 117},  // ジギスムント (an emperor) -> サティオの統べる斧, a ruler's axe
    // Base-4 prizes, the strongest targets.
    {984, 159},   // 四神を統べるもの麒麟 (lord of the four beasts) -> ツインヘッドドラゴン
    {994, 200},   // 永遠の輪廻フェニックス (a firebird) -> セラフィックウイング, a wing
    {1002, 78},   // アレクサンドロス (a conqueror) -> 自由人の凱歌, a triumph
    {1007, 120},  // ギルガメシュ (a king) -> ゴールデンアックス, a king's axe
    {1009, 39},   // ヴラド (a lord of the night) -> 黄昏を告げるもの
    {1011, 204},  // 現人神ジンム (a god emperor) -> 皇帝剣インペリアル
};

std::int32_t PrizeOf(std::int32_t request) {
    const auto* row = std::ranges::find(kPrizes, request, &PrizeRow::request);
    return row == std::ranges::end(kPrizes) ? -1 : row->weapon;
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

// The rewards of every row: the given ones as they are, a prized row its
// prize, its purse and, for the leader of the four gods, its fur.
std::vector<std::vector<ItemAmount>> RewardsByRow() {
    std::vector<std::vector<ItemAmount>> rewards;
    for (const RequestRow& row : Requests()) {
        std::vector<ItemAmount>& paid = rewards.emplace_back(row.rewards.items);
        if (!row.rewards.prized) continue;
        if (const std::int32_t prize = PrizeOf(row.itemId); prize >= 0) paid.push_back({prize, 1});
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
