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
//   - Prize weapons go to the requests in order of their target's
//     recommended level (ties by id), from this list: the iron and silver
//     series (1, 41, 81, 122, 162, 2, 42, 82, 123, 163), then the swords 8,
//     9, 10, 12, 13, 15..21, 24..29, 32, then the lances 44, 45, 47..53, 55,
//     56. None of them is given by another request.
//   - Purse by target level: below 30, 5 "小判" (835); 30..44, 10 "魔界の
//     貨幣" (840); 45..54, 20 of them; 55 and up, 30 of them.
//   - The leader of the four gods (984) also gives its "白銀の毛皮" (872).
#include <cstdint>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyNames.h"
#include "game/catalogue/RareInfoData.h"

namespace qm {
namespace {

using namespace RareInfoFlag;
constexpr std::int32_t kHunt = 0;

struct RequestRow {
    std::int32_t itemId;
    const char* ownName;  // null: listed under the target's name
    const char* target;
    std::int32_t flags;
    std::vector<ItemAmount> rewards;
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
        {938, nullptr, "マジックハンター", kHunt, {{122, 1}, {835, 5}}},
        {939, "【？】水の妖精の集い", "オンディーナ", kInformation, {}},
        {940, "【？】双剣を携えた妖精", "泉の妖精ティターニア", kInformation, {}},
        {941, nullptr, "バーサークウォーリア", kHunt, {{1, 1}, {835, 5}}},
        {942, nullptr, "スカベンジャー", kHunt, {{162, 1}, {835, 5}}},
        {943, nullptr, "不沈魔獣アトラス", kHunt, {{26, 1}, {840, 30}}},
        {944, nullptr, "メタルクロボー", kHunt, {{41, 1}, {835, 5}}},
        {945, "【？】恐ろしい何か", "這い寄る混沌ナイアーラ", kInformation, {}},
        {946, nullptr, "獄死した大盗賊", kHunt, {{81, 1}, {835, 5}}},
        {947, nullptr, "始皇帝ノクレーン", kHunt, {{123, 1}, {840, 10}}},
        {948, "【？】イカ野郎", "クラーケン", kInformation, {}},
        {949, nullptr, "大海魔リバイアサン", kHunt, {{12, 1}, {840, 20}}},
        {950, "【？】逃げ出した猫ちゃん", "ケットシー", kHiddenRegion, {{548, 1}, {835, 5}}},
        {951, "【？】巨人", "漂流者ガリバー", kNoReport, {{349, 1}, {807, 5}, {840, 10}}},
        {952, "【？】消火システム", "スプリンクラーの司書", kInformation, {}},
        {953, "【？】図書館の館長", "全知たるレ・トゥルグ・エイ", kInformation, {}},
        {954, nullptr, "海歌姫", kHunt, {{19, 1}, {840, 20}}},
        {955, nullptr, "堕ちた大天使ルシファー", kInformation | kHiddenRegion, {}},
        {956, "【？】野盗の頭目Ａ", "鉄球のジン", kInformation, {}},
        {957, "【？】野盗の頭目Ｂ", "呪詛のゴーン", kInformation, {}},
        {958, "【？】野盗の大首領", "山賊の首魁ガント", kInformation, {}},
        {959, "【？】トリ野郎", "バシリスク", kInformation, {}},
        {960, nullptr, "魅惑の芳香トリュフ", kHiddenRegion, {{13, 1}, {840, 20}}},
        {961, nullptr, "太古の剣聖", kHunt, {{2, 1}, {840, 10}}},
        {962, nullptr, "白の統率者アスクレピオス", kHunt, {{163, 1}, {840, 10}}},
        {963, nullptr, "ねずみ大将軍", kHunt, {{42, 1}, {840, 10}}},
        {964, nullptr, "黒の統率者アレイスター", kHunt, {{8, 1}, {840, 10}}},
        {965, "【？】庵の娘", "雪女", kInformation, {}},
        {966, nullptr, "邪眼竜ファフニール", kHunt, {{27, 1}, {840, 30}}},
        {967, "【？】アカシオンの限界", "アカレギオン", kInformation, {}},
        {968, "【？】船室の血文字", "亡霊船長", kInformation, {}},
        {969, "【？】海賊王の宝探し", "海賊王ドレイク", kInformation, {}},
        {970, nullptr, "デザートタイラント", kHunt, {{82, 1}, {840, 10}}},
        {971, "【？】蜃気楼の街", "悠久の都バビロニア", kInformation, {}},
        {972, "【？】セヴーリンの資料", "オートマタ・作成代行型", kInformation, {}},
        {973, "【？】全てを叶えるもの", "試作型幻創器Ｅ・Ｇ・Ｇ", kHiddenRegion, {{765, 3}}},
        {974, nullptr, "八十八式最終防衛機兵", kHunt, {{9, 1}, {840, 10}}},
        {975, nullptr, "名を奪われし王[????]", kHunt, {{28, 1}, {840, 30}}},
        {976, "【？】死者蘇生の秘術", "白銀の邪教神官", kInformation, {}},
        {977, "【？】最強の破壊魔法", "黒鉄の邪教神官", kInformation, {}},
        {978, nullptr, "八十五式浄殺機兵", kHunt, {{20, 1}, {840, 20}}},
        {979, "【？】大空白の謎", "無の邪神ヌル", kInformation, {}},
        {980, nullptr, "白虎", kHunt, {{15, 1}, {840, 20}}},
        {981, nullptr, "玄武", kHunt, {{16, 1}, {840, 20}}},
        {982, nullptr, "青龍", kHunt, {{17, 1}, {840, 20}}},
        {983, nullptr, "朱雀", kHunt, {{18, 1}, {840, 20}}},
        {984, nullptr, "四神を統べるもの麒麟", kHunt, {{53, 1}, {840, 30}, {872, 1}}},
        {985, nullptr, "プロトファスマ", kHunt, {{21, 1}, {840, 20}}},
        {986, "【？】ルシファーの眷属", "堕天の眷属アシュタロト", kInformation | kHiddenRegion, {}},
        {987, nullptr, "臆病イーター", kHunt, {{10, 1}, {840, 10}}},
        {988, nullptr, "爆裂博士ノーベル", kHunt, {{3, 1}, {43, 1}, {83, 1}, {124, 1}, {164, 1}, {227, 1}, {259, 1}}},
        {989, nullptr, "黒竜", kHunt, {{24, 1}, {840, 20}}},
        {990, "【？】竜神の弟", "神殺しのツァラトゥストラ", kInformation, {}},
        {991, nullptr, "月下美人", kHunt, {{25, 1}, {840, 20}}},
        {992, nullptr, "はぐれ天使", kCounter, {{508, 1}, {721, 5}, {733, 5}, {737, 1}}},
        {993, "【？】アバズレな泥棒猫", "誘惑者エヴァ", kInformation, {}},
        {994, nullptr, "永遠の輪廻フェニックス", kHunt, {{55, 1}, {840, 30}}},
        {995, "【？】天上宮の試練", "白翼の天使", kInformation, {}},
        {996, "【？】天上宮の試練", "黒翼の天使", kInformation, {}},
        {997, "【？】天上宮の試練", "天使長サキ", kInformation, {}},
        {998, "【？】氷原の施設の謎", "死霊術士の怨霊", kInformation, {}},
        {999, "【？】研究所崩壊の原因", "嘆きを叫ぶものイザナミ", kInformation, {}},
        {1000, nullptr, "ケツアルコアトル", kHunt, {{29, 1}, {840, 30}}},
        {1001, "【？】世界樹の苗", "大樹の精霊ユグドラシル", kInformation, {}},
        {1002, nullptr, "アレクサンドロス", kHunt, {{32, 1}, {840, 30}}},
        {1003, nullptr, "ジンギスカン", kHunt, {{44, 1}, {840, 30}}},
        {1004, nullptr, "ネルソン", kHunt, {{45, 1}, {840, 30}}},
        {1005, nullptr, "ネロ", kHunt, {{47, 1}, {840, 30}}},
        {1006, nullptr, "ビスマルク", kHunt, {{48, 1}, {840, 30}}},
        {1007, nullptr, "ギルガメシュ", kHunt, {{49, 1}, {840, 30}}},
        {1008, nullptr, "パチャクティ", kHunt, {{50, 1}, {840, 30}}},
        {1009, nullptr, "ヴラド", kHunt, {{51, 1}, {840, 30}}},
        {1010, nullptr, "ジギスムント", kHunt, {{52, 1}, {840, 30}}},
        {1011, nullptr, "現人神ジンム", kHunt, {{56, 1}, {840, 30}}},
        {1012, nullptr, "デモンズジェネラル", kHunt, {{73, 1}, {840, 30}}},
    };
    return rows;
}

}  // namespace

void InitRareInfoTable() {
    g_RareInfoTable = {};
    std::size_t slot = 0;
    for (const RequestRow& row : Requests()) {
        g_RareInfoTable[slot++].Set(row.itemId, EnemyIndexByName(row.target), row.ownName, row.flags, row.rewards);
    }
}

}  // namespace qm
