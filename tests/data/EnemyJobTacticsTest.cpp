// The enemy kinds' tactics as their rows are written: every rule's condition,
// target and skill usable, the named moves with the kinds their names point
// to, calls at the level that calls their followers, every move payable,
// breaths and feathers by the creature, spells by the caster, care for allies
// in need, no list repeating itself, and every shared set reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "battle/resolution/DamageResolution.h"
#include "data/DataTables.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "support/BattleUnitFixture.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/TacticsData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace enemy_job_tactics_test {

class EnemyJobTactics : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        test::InitEnemyJobTableAndItsSources();
        InitTacticsConditionTable();
        InitPlayerJobTable();
    }
    static void TearDownTestSuite() { saved_.reset(); }

    static const CEnemyJobData& Enemy(std::int32_t id) {
        return g_EnemyJobTable[static_cast<std::size_t>(id - kFirstEnemyId)];
    }

    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

std::vector<const CEnemyJobData*> Rows() {
    std::vector<const CEnemyJobData*> rows;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) rows.push_back(&g_EnemyJobTable[static_cast<std::size_t>(slot)]);
    return rows;
}

bool IsOrdinary(const CEnemyJobData& enemy) { return enemy.appearance.type == kAppearOrdinary; }

// A kind or a skill as the player reads it, for failure messages.
std::string Named(const CEnemyJobData& enemy) { return std::to_string(enemy.id) + " " + Cp932ToUtf8(enemy.GetText()); }
std::string SkillNamed(std::int32_t skill) {
    return std::to_string(skill) + " " + Cp932ToUtf8(g_ComSkillTable[static_cast<std::size_t>(skill)].GetText());
}

// Which skills an enemy may be given: a named skill of the table that is
// not a shelved placeholder ("[ボツ]44", "ボツ"), not an item's action and not one the battle
// starts by itself (a fall, a trap, being run over), at a level it has.
bool EnemyUsable(std::int32_t skill, std::int32_t level) {
    if (skill < 0 || skill >= 486) return false;
    const CComSkillData& row = g_ComSkillTable[static_cast<std::size_t>(skill)];
    const std::string name = row.GetText();
    if (name.empty() || name.starts_with("[ボツ]") || name == "ボツ" || name == "ボツ。") return false;
    if (skill == 6 || skill == 216 || skill == 261) return false;
    if (skill >= 277 && skill <= 288) return false;
    return level >= 1 && level <= row.levelCount;
}

// The tactics conditions whose rows the design quotes by number, and the
// chance by the MP spent that a move restoring its user's MP waits for; a
// cure waits for the filter of the state it lifts (type 13) besides.
// "もしＨＰ≧70％ なら" (186) and "もしＭＰ＜30％ なら" (212) stand only in the
// rows the design types: a kind written by rule does not open with a heal
// at full health nor keep a move for MP it never runs short of.
constexpr std::int32_t kQuotedConditions[] = {0,   2,   8,   22,  23,  66,  68,  70,  72,  97,  100, 105, 129,
                                              130, 192, 193, 194, 270, 291, 292, 293, 294, 295, 300,
                                              303, 366, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396, 397,
                                              444, 302};
constexpr std::int32_t kTypedRowsOnly[] = {186, 212};
bool IsTyped(std::int32_t id);

TEST_F(EnemyJobTactics, TacticsListLengthsConditionsAndSkills) {
    std::map<int, int> byLength;
    for (const CEnemyJobData* enemy : Rows()) {
        int length = 0;
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled) break;
            ++length;
            const bool stateFilter = g_TacticsDataTable[static_cast<std::size_t>(rule.condition)].conditionType == 13;
            const bool typedOnly = IsTyped(enemy->id) && std::ranges::count(kTypedRowsOnly, rule.condition) == 1;
            EXPECT_TRUE(std::ranges::count(kQuotedConditions, rule.condition) == 1 || stateFilter || typedOnly)
                << Named(*enemy) << " condition " << rule.condition;
            EXPECT_TRUE(rule.target >= 0 && rule.target <= 3) << enemy->id;
            if (rule.action < 572) {
                EXPECT_TRUE(EnemyUsable(rule.action, rule.value)) << enemy->id << " skill " << rule.action;
            }
        }
        ++byLength[length];
    }
    EXPECT_EQ(byLength[0], 2);
    EXPECT_EQ(byLength[16], 20);
    int usual = 0;
    for (int length = 2; length <= 9; ++length) usual += byLength[length];
    EXPECT_GT(usual * 2, kEnemyKindCount);
}

// The rows the design types in full, which keep their own tactics.
constexpr std::int32_t kTypedRows[] = {32, 33, 35, 36, 49, 166, 243, 248, 293, 308, 380};
bool IsTyped(std::int32_t id) { return std::ranges::count(kTypedRows, id) != 0; }

// The kinds written by rule whose tactics use `skill`, in id order.
std::vector<std::int32_t> UsersOf(std::int32_t skill) {
    std::vector<std::int32_t> users;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        for (const TacticsSlot& rule : enemy->tactics.slots)
            if (rule.enabled && rule.action == skill && std::ranges::count(users, enemy->id) == 0)
                users.push_back(enemy->id);
    }
    return users;
}

const TacticsSlot* RuleWith(const CEnemyJobData& enemy, std::int32_t action) {
    for (const TacticsSlot& rule : enemy.tactics.slots)
        if (rule.enabled && rule.action == action) return &rule;
    return nullptr;
}

// The enemy skills named for a creature, a person or a calling, with the
// kinds their names point to: each is used by those kinds and by no other.
struct NamedUse {
    std::int32_t skill;
    std::vector<std::int32_t> kinds;
};
const NamedUse kNamedUses[] = {
    {244, {250, 252}},            // メタルスキン: アイアンバロン, メタルクロボー
    {246, {230}},                 // レイ: 白の統率者
    {252, {244, 271}},            // エンジェルフェザー: 天使長, 白翼の天使
    {255, {228}},                 // 罵詈雑言: 山賊の首魁
    {256, {149}},                 // 聖浄の炎: 白銀の邪教神官
    {257, {197, 199}},            // 溶岩弾: 溶岩魔人, ボルカノンタートル
    {258, {199, 319}},            // 大噴火: ボルカノンタートル, ボルカサウルス
    {259, {197}},                 // マグマフィールド: 溶岩魔人
    {260, {218}},                 // 狂乱の宴: ワルプルギス
    {262, {238}},                 // テトラシュート: 四神を統べるもの
    {263, {206}},                 // ロトンブレス: ドラゴンゾンビ
    {264, {150}},                 // ブラックアウト: 黒鉄の邪教神官
    {265, {212}},                 // ピッグプレス: トロール
    {269, {240}},                 // 高笑い: 爆裂博士
    {270, {255}},                 // スポットライト: 海歌姫
    {276, {242}},                 // 魅了の邪眼: 誘惑者エヴァ
    {289, {289}},                 // 足がらめ: 臆病イーター
    {290, {73, 120}},             // タコ足: タコキング, オクトエンペラー
    {291, {99, 174}},             // 炸薬: ボムボムボーイ, ボムボムダンディ
    {292, {264}},                 // リサイクル: オートマタ・作成代行型
    {295, {221}},                 // 驚天動地: 不沈魔獣アトラス
    {297, {231}},                 // 闇の波動: 黒の統率者
    {298, {247}},                 // 神風の構え: 現人神ジンム
    {299, {249}},                 // 韋駄天: セキト
    {300, {274}},                 // スカイダイビング: ケツアルコアトル
    {301, {176}},                 // ルーンの光: ミスリルのオベリスク
    {304, {173}},                 // 高貴なる義務: ミスリルデューク
    {305, {59}},                  // 大暴れ: バーサークウォーリア
    {306, {262}},                 // デコイ: 八十八式最終防衛機兵
    {308, {138}},                 // テレポート: ミラーマジシャン
    {309, {152}},                 // 武装解除: 抜け忍
    {310, {258}},                 // 食い荒らし: ねずみ大将軍
    {311, {284}},                 // 煙に巻く: ケットシー
    {312, {285}},                 // 蝶々の加護: アグリアス
    {313, {251}},                 // 屍肉あさり: スカベンジャー
    {314, {256}},                 // 鉄球投げ: 鉄球のジン
    {315, {254}},                 // 十本足: クラーケン
    {316, {330}},                 // 鳴き声: ヤタガラス
    {317, {257}},                 // 呪力の開放: 呪詛のゴーン
    {318, {280}},                 // 絞め落とし: ギルガメシュ
    {319, {307}},                 // 十字固め: グラディエイター
    {320, {259}},                 // 大寒波: 雪女
    {321, {313}},                 // 悪臭: 土左衛門
    {322, {86}},                  // オプション射出: スプリンクラーの司書
    {323, {86}},                  // スプリンクラー: スプリンクラーの司書
    {324, {314}},                 // ウォータージェット: テッポウウオ
    {325, {143}},                 // 叩き割る: 第二魔将軍セヴーリン
    {326, {290, 292, 340}},       // 石化の邪眼: バシリスク, ゴーゴン, メデューサ
    {327, {259}},                 // 雪化粧の神隠し: 雪女
    {328, {110, 130}},            // 抱擁: グリズリーナイト, サンドベアー
    {329, {266}},                 // 呪いの殻: 玄武
    {330, {227}},                 // トワイライト: 堕ちた大天使
    {331, {77, 164}},             // 激励: 海賊頭領, デモンズジェネラル
    {332, {145}},                 // 完全物理防御: オートマタ・防御型
    {333, {146}},                 // 完全魔法防御: オートマタ・支援型
    {334, {222}},                 // マインドクラッシュ: 這い寄る混沌
    {335, {246}},                 // 木の葉乱舞: ユグドラシル
    {341, {268}},                 // カミカゼストライク: 朱雀
    {342, {341}},                 // 石削の波動: ユニコーン
    {344, {253}},                 // 武器強奪: 獄死した大盗賊
    {345, {253}},                 // 防具強奪: 獄死した大盗賊
    {346, {267}},                 // 大嵐: 青龍
    {347, {316}},                 // サンダーストーム: 雷鳥
    {348, {269}},                 // ダークブレス: 黒竜
    {349, {272}},                 // 漆黒のヴェール: 黒翼の天使
    {350, {214}},                 // 平和の歌: セイレーン
    {355, {245}},                 // アンチヒール: イザナミ
    {357, {237}},                 // マインドバースト: 無の邪神
    {358, {223}},                 // 禁止令: 始皇帝
    {383, {52, 63, 154, 155, 156, 207}},  // マイコトキシン: the mushrooms but the peaceful one (and ミタメキノコ, a soft body)
    {449, {73, 120, 254}},        // 吸盤の加護: タコキング, オクトエンペラー, クラーケン
    {484, {120}},                 // 八十八本足: オクトエンペラー
    {421, {191}},                 // 金色の嵐: 金色の皇帝
    {422, {191}},                 // 金粉の呪い: 金色の皇帝
    {470, {259}},                 // 氷の彫像: 雪女
    {385, {116}},                 // Ｅ．Ｆ．ブリザード: ユキダルマン
    {416, {132}},                 // 地縛霊の手: 殉葬者
    // The calls for followers, by those who lead them.
    {141, {77, 233}},             // 子分呼び: 海賊頭領, 海賊王ドレイク
    {168, {109, 258}},            // 増援要請: 軍隊ねずみ, ねずみ大将軍
    {217, {264}},                 // 作品の御披露目: the automata's maker
    {228, {161, 162, 163}},       // 通報: デモンズシビリアン, パトロール, キャプテン
    {230, {}},                    // 召集: the demon king's own, in its row typed in full
    {400, {328}},                 // 錬金術: 錬金術師
    {405, {273}},                 // 使い魔の召喚: 死霊術士の怨霊
    {408, {246}},                 // 剪定: ユグドラシル
    {439, {235}},                 // 勇者たちの幻創: 試作型幻創器
    {113, {95, 126, 216, 310}},  // 遠吠え: 灰色狼, 砂狼, フェンリル, ケルベロス (the grave's hound calls the dead)
    // The bosses' powers and the breaths.
    {415, {245}},                 // 嘆きの声: イザナミ
    {424, {234}}, {425, {234}}, {426, {234}}, {427, {234}}, {428, {234}},
    {429, {234}}, {430, {234}}, {431, {234}}, {432, {234}},  // バビロン..: 悠久の都バビロニア
    {242, {232}},                 // ペトロブレス: 邪眼竜ファフニール
    {237, {43}},                  // マッドブレス: マッドキング
    {48, {303, 351, 357}},        // 秘孔突き: 徒手のゾンビ, バビロンの暗殺者, 格闘家の幻創
    // The phantoms, each with what its class's name says.
    {440, {356, 360, 372}},       // ワクチン: 農家, 白魔術師, 巫女
    {441, {354, 359, 363, 371}},  // ヒューマンキラー: 弓使い, 弓騎兵, 海賊, 忍者
    {442, {374}},                 // 献身: 有翼人
    {443, {364, 365, 367}},       // エレメントガード: タコ魔術師, 学者, 賢者
    {444, {358, 366, 375}},       // 鉄壁: 騎士, 守護, 機動戦士
    {445, {355, 361, 368}},       // マインドドレイン: 盗賊, 黒魔術師, 魔女
    {446, {353, 357, 362, 369, 373}},  // パワーレイズ: 戦士, 格闘家, 蛮族, 狂戦士, 竜騎士
    {447, {370, 377}},            // 「ボツ」ストーム: 侍, 覇者
    {448, {376}},                 // お色直し: 着飾り家
};

TEST_F(EnemyJobTactics, EachNamedSkillIsUsedByTheKindItNames) {
    for (const auto& [skill, kinds] : kNamedUses) EXPECT_EQ(UsersOf(skill), kinds) << "skill " << skill;
    // The librarian launches its options at the first level, which sends out
    // the fire-fighting units (87); the second would send decoy balloons.
    ASSERT_NE(RuleWith(Enemy(86), 322), nullptr);
    EXPECT_EQ(RuleWith(Enemy(86), 322)->value, 1);
}

// A kind's own named move is its main move: never held back until its MP is
// low (condition 212), which in a fight it never is.
TEST_F(EnemyJobTactics, NamedMovesAreNotKeptForLowMp) {
    constexpr std::int32_t kOwnMpBelow30 = 212;
    for (const auto& [skill, kinds] : kNamedUses)
        for (const std::int32_t kind : kinds) {
            const TacticsSlot* rule = RuleWith(Enemy(kind), skill);
            ASSERT_NE(rule, nullptr) << kind << " " << skill;
            EXPECT_NE(rule->condition, kOwnMpBelow30) << Named(Enemy(kind)) << " " << SkillNamed(skill);
        }
}

// Calls for followers at the level that calls what the caller would call:
// a wolf howls for one of its kind (level 1), the wolf chief for a pack of
// wolves (3); the pirate boss calls an underling (1), the pirate king four
// chiefs (3); an army rat one more of its kind (1), the rat general four army
// rats (3); a demon civilian calls the patrol (1), the patrol its captain
// (2), the captain the general (3).
TEST_F(EnemyJobTactics, FollowersAreCalledAtTheLevelThatCallsThem) {
    const struct {
        std::int32_t kind, skill, level;
    } cases[] = {
        {95, 113, 1},  {126, 113, 1}, {216, 113, 3}, {310, 113, 1}, {77, 141, 1},
        {233, 141, 3}, {109, 168, 1}, {258, 168, 3}, {161, 228, 1}, {162, 228, 2}, {163, 228, 3},
    };
    for (const auto& c : cases) {
        const TacticsSlot* rule = RuleWith(Enemy(c.kind), c.skill);
        ASSERT_NE(rule, nullptr) << c.kind;
        EXPECT_EQ(rule->value, c.level) << Named(Enemy(c.kind));
    }
}

// Every rule's skill can be paid for by its kind at full MP: the battle skips
// a rule its unit cannot pay, so such a rule is a move the kind never makes.
TEST_F(EnemyJobTactics, EveryRuleIsPayableAtFullMp) {
    for (const CEnemyJobData* enemy : Rows())
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled || rule.action < 0 || rule.action >= kComSkillCount) continue;
            const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(rule.action)];
            const std::int32_t cost = skill.levels[static_cast<std::size_t>(std::clamp(rule.value, 1, 3) - 1)].mpCost;
            const std::int32_t need = cost >= CComSkillLevel::kUnlimitedMp ? 1 : cost;
            EXPECT_LE(need, enemy->maxMp) << Named(*enemy) << " " << SkillNamed(rule.action);
        }
    // Matter and machines that do not cast but have costly moves hold two
    // uses of the dearest: the mobile soldier's phantom (level 55), whose
    // dearest is ボディプレス at level 3, 12 MP: 24; the volcano turtle, the
    // automata that guard.
    EXPECT_EQ(Enemy(375).maxMp, 24);
    for (const std::int32_t id : {145, 146, 199}) EXPECT_GT(Enemy(id).maxMp, 0) << id;
    // 岩男 (level 6, of one nature) rampages and strikes, which cost nothing:
    // it holds no MP.
    EXPECT_EQ(Enemy(46).maxMp, 0);
}

// A strike that kills outright (status 11 "即死") only where the name says
// it and never from early kinds: the pressure point of a bare-handed fighter,
// the bear's crushing hug; no bat, moth or dragon of the early fields.
TEST_F(EnemyJobTactics, NoKillingStrikeBelowTheLevelItsNameFits) {
    constexpr std::int32_t kKilling[] = {48, 130, 166, 200, 328, 381, 385};
    for (const CEnemyJobData* enemy : Rows())
        for (const std::int32_t skill : kKilling)
            if (RuleWith(*enemy, skill) != nullptr) {
                EXPECT_GE(enemy->recommendedLevel, 30) << Named(*enemy) << " " << skill;
            }
    // おおこうもり, 痺れ毒蛾, シーバード, 軍隊ねずみ, サボテン, おおサソリ,
    // ブルーローズ, フリーズドラゴン bite and sting instead.
    for (const std::int32_t id : {47, 41, 74, 109, 128, 129, 118, 119}) EXPECT_EQ(RuleWith(Enemy(id), 48), nullptr) << id;
    // The bat, the rats, the wolf and the shelled turtles bite ("噛み付く").
    for (const std::int32_t id : {47, 40, 109, 95, 57, 199}) EXPECT_NE(RuleWith(Enemy(id), 84), nullptr) << id;
}

// Dragons breathe against the element they fear; the undead dragon and the
// black dragon breathe only their own breath; birds, and only birds, throw
// feathers.
TEST_F(EnemyJobTactics, BreathsByElementAndFeathersByBirds) {
    constexpr std::int32_t kBreaths[] = {115, 188, 209, 237, 242, 263, 348, 406};
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> breaths;
    } cases[] = {
        {119, {188}},  // フリーズドラゴン, weak to fire: ice
        {180, {209}},  // レッドドラゴン, weak to ice: fire
        {206, {263}},  // ドラゴンゾンビ: its rotten breath only
        {213, {115}},  // スカイドラゴン, weak to earth: storm
        {267, {115}},  // 青龍, weak to earth: storm
        {336, {406}},  // ゴールドドラゴン, weak to dark: holy
        {177, {209}},  // グランドドラゴン, weak to wind only: fire
        {269, {348}},  // 黒竜: its dark breath only
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> held;
        for (const std::int32_t breath : kBreaths)
            if (RuleWith(Enemy(c.kind), breath) != nullptr) held.push_back(breath);
        EXPECT_EQ(held, c.breaths) << Named(Enemy(c.kind));
    }
    // The first field's wild chicken (level 0) bites instead: the feathers
    // strike at 250, a blow at 100.
    EXPECT_EQ(UsersOf(186), (std::vector<std::int32_t>{74, 127, 188, 189, 251, 268, 274, 281, 316, 330}));
}

// Spells go to those who cast: a scorpion or a rat whose blow burns or
// darkens casts nothing, and casters whose staff strikes blunt still cast.
TEST_F(EnemyJobTactics, SpellsByTheCasterNotTheAttackElement) {
    constexpr std::uint32_t kMagicClass = 0x2;  // the class word's medium: magic
    const auto attackSpells = [](const CEnemyJobData& enemy) {
        int spells = 0;
        for (const TacticsSlot& rule : enemy.tactics.slots) {
            if (!rule.enabled || rule.action < 0 || rule.action >= kComSkillCount) continue;
            const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(rule.action)];
            if ((skill.skillClass & 0xf) == kMagicClass && (skill.skillClass & CComSkillData::kAttack) != 0) ++spells;
        }
        return spells;
    };
    for (const std::int32_t id : {193, 167}) EXPECT_EQ(attackSpells(Enemy(id)), 0) << Named(Enemy(id));
    for (const std::int32_t id : {200, 138, 328, 327, 350})
        EXPECT_GT(attackSpells(Enemy(id)), 0) << Named(Enemy(id));
}

// A heal or a guard for an ally waits for an ally under half HP (a cure
// that heals no HP waits for the state it lifts, a self-sacrifice for its
// last stand).
TEST_F(EnemyJobTactics, HealsAndGuardsWaitForAnAllyInNeed) {
    constexpr std::int32_t kAllyHpBelowHalf = 70;
    const struct {
        std::int32_t kind, skill;
    } cases[] = {{173, 304}, {358, 444}, {366, 444}};
    for (const auto& c : cases) {
        const TacticsSlot* rule = RuleWith(Enemy(c.kind), c.skill);
        ASSERT_NE(rule, nullptr) << c.kind;
        EXPECT_EQ(rule->condition, kAllyHpBelowHalf) << Named(Enemy(c.kind));
        EXPECT_EQ(rule->target, 0) << c.kind;
    }
}

// No kind's list says the same skill more than twice; ordinary kinds say
// each once.
TEST_F(EnemyJobTactics, ListsDoNotRepeatThemselves) {
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        std::map<std::int32_t, int> uses;
        for (const TacticsSlot& rule : enemy->tactics.slots)
            if (rule.enabled && rule.action < 572) ++uses[rule.action];
        const int most = IsOrdinary(*enemy) ? 1 : 2;
        for (const auto& [skill, count] : uses) EXPECT_LE(count, most) << Named(*enemy) << " " << skill;
    }
}

// Every shared tactics set is reached by a kind, through a change in its
// own list or along a chain of phases, or is declared unreached: the phoenix
// moves through 6 to 15, the angels' chief through 17 to 19, the god of
// nothing turns to 0.
TEST_F(EnemyJobTactics, EverySharedSetIsReachedOrDeclared) {
    InitEnemyTacticsTable();
    std::set<std::int32_t> reached, open;
    for (const CEnemyJobData* enemy : Rows())
        for (const TacticsSlot& rule : enemy->tactics.slots)
            if (rule.enabled && rule.action >= 3000 && rule.value < kEnemyTacticsCount) open.insert(rule.value);
    while (!open.empty()) {
        const std::int32_t set = *open.begin();
        open.erase(open.begin());
        if (!reached.insert(set).second) continue;
        for (const TacticsSlot& rule : g_EnemyTacticsTable[static_cast<std::size_t>(set)].slots)
            if (rule.enabled && rule.action >= 3000 && rule.value < kEnemyTacticsCount) open.insert(rule.value);
    }
    EXPECT_EQ(reached, (std::set<std::int32_t>{0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}));
    const TacticsSlot* wings = RuleWith(Enemy(244), 3002);
    ASSERT_NE(wings, nullptr) << "the angels' chief turns to the phase that calls her wings";
    EXPECT_EQ(wings->value, 17);
}

// ---- When each move is used, by what it does ----

const CTacticsData& Condition(std::int32_t condition) { return g_TacticsDataTable[static_cast<std::size_t>(condition)]; }
std::string ConditionText(std::int32_t condition) { return Cp932ToUtf8(Condition(condition).GetText()); }

// The effect kinds of a skill that tell when it is used.
constexpr std::uint64_t kHpRecoveryEffect = 0x8, kMpRecoveryEffect = 0x10, kCureEffect = 0x20, kSummonEffect = 0x100,
                        kUserDiesEffect = 0x100000;
bool Does(std::int32_t skill, std::uint64_t effect) {
    return skill >= 0 && skill < kComSkillCount && (g_ComSkillTable[static_cast<std::size_t>(skill)].effectMask & effect) != 0;
}

constexpr std::int32_t kToAllies = 0, kToFoes = 1, kToItself = 3;

// The moves the issue saw used against what they do, each with the
// condition a player expects it to wait for and whom it aims at.
TEST_F(EnemyJobTactics, EachMoveWaitsForWhatItDoes) {
    const struct {
        std::int32_t kind, skill;
        std::string_view condition;
        std::int32_t target;
    } cases[] = {
        {268, 341, "もしＨＰ＜30％ なら", kToFoes},         // 朱雀's カミカゼストライク: a last stand
        {270, 356, "もしＨＰ＜30％ なら", kToItself},       // はぐれ天使's どうもありがとう
        {258, 168, "周辺の味方が5体以下なら", kToItself},   // ねずみ大将軍's 増援要請
        {109, 168, "周辺の味方が5体以下なら", kToItself},   // 軍隊ねずみ's 増援要請
        {77, 141, "周辺の味方が5体以下なら", kToItself},    // 海賊頭領's 子分呼び
        {255, 351, "周辺の味方が5体以下なら", kToItself},   // 海歌姫's プロデューサ呼び
        {294, 353, "周辺の味方が5体以下なら", kToItself},   // プロデューサさん's コンサート手配
        {341, 342, "「石化」の", kToAllies},                 // ユニコーン's 石削の波動 lifts petrification
        {107, 164, "「HP↓」の", kToAllies},                  // 救命のオベリスク's 救命の癒 lifts HP↓
        {173, 304, "ＨＰ＜50％ の", kToAllies},              // ミスリルデューク's 高貴なる義務 heals
        {237, 357, "「MPの減少率」の確率で", kToItself},     // 無の邪神ヌル's マインドバースト: never at full MP
        {188, 186, "30％の確率で", kToFoes},                 // ゴールデンホーク throws its feathers
        {268, 186, "30％の確率で", kToFoes},                 // and so does 朱雀
        {224, 58, "30％の確率で", kToFoes},                  // 大海魔リバイアサン's first rule
        {268, 58, "30％の確率で", kToFoes},                  // a pool strike
        {294, 352, "50％の確率で", kToFoes},                 // a kind's own strike: 触らないでください
        {255, 354, "40％の確率で", kToFoes},                 // a state laid without harm: 怨み節
        {108, 169, "20％の確率で", kToAllies},               // a raising of its side: 速唱の加護
        {216, 338, "もしＨＰ＜30％ なら", kToAllies},         // 草狼の長フェンリル's 最終突撃命令: its pack's last stand
        {216, 336, "周辺の味方が5体以下なら", kToItself},   // and its own call, 長の遠吠え
        {216, 113, "周辺の味方が5体以下なら", kToItself},   // and its howl
        {69, 129, "周辺の味方が5体以下なら", kToItself},    // ゴーストウィザード's コールアンデッド
        {273, 372, "周辺の味方が5体以下なら", kToItself},   // the wraith's 死霊操術 raises the party's fallen
    };
    for (const auto& c : cases) {
        const TacticsSlot* rule = RuleWith(Enemy(c.kind), c.skill);
        ASSERT_NE(rule, nullptr) << Named(Enemy(c.kind)) << " " << SkillNamed(c.skill);
        EXPECT_EQ(ConditionText(rule->condition), Cp932ToUtf8(c.condition))
            << Named(Enemy(c.kind)) << " " << SkillNamed(c.skill);
        EXPECT_EQ(rule->target, c.target) << Named(Enemy(c.kind)) << " " << SkillNamed(c.skill);
    }
}

// Over every rule of every kind written by rule: a move that kills its user,
// or sends its side to kill themselves (the wolf chief's final charge), is a
// last stand under 30 percent HP; a call for followers (a summon, or the
// raising of the party's fallen as shadows) is bounded by its side around
// (type 33), whatever the caller's own HP; a cure that heals no HP waits
// for an ally under a state it lifts (a status filter, type 13, naming one of
// them); a move that restores its user's MP alone is likelier the more MP is
// spent (300 to 302 are the chances by a value); and no move is kept for
// the kind's MP running low (type 17 on MP lost), which a kind whose moves
// cost little never does.
TEST_F(EnemyJobTactics, EveryRuleWaitsForWhatItsMoveDoes) {
    constexpr std::int32_t kLastStand = 192;  // "もしＨＰ＜30％ なら"
    constexpr std::int32_t kFewAround = 33, kStatusFilter = 13, kOwnAtLeast = 17;
    constexpr std::int32_t kFinalCharge = 338, kRaiseTheFallen = 372;
    constexpr std::int32_t kMpLost = 76, kByMpSpent = 302;
    std::vector<std::int32_t> lastStands;
    int calls = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled || rule.action < 0 || rule.action >= kComSkillCount) continue;
            const std::string what = Named(*enemy) + " " + SkillNamed(rule.action) + " " + ConditionText(rule.condition);
            const CTacticsData& condition = Condition(rule.condition);
            if (Does(rule.action, kUserDiesEffect) || rule.action == kFinalCharge) {
                EXPECT_EQ(rule.condition, kLastStand) << what;
                lastStands.push_back(enemy->id);
            }
            if (Does(rule.action, kSummonEffect) || rule.action == kRaiseTheFallen) {
                EXPECT_EQ(condition.conditionType, kFewAround) << what;
                ++calls;
            }
            if (Does(rule.action, kCureEffect) && !Does(rule.action, kHpRecoveryEffect) && rule.target == kToAllies) {
                const CComSkillLevel& level = g_ComSkillTable[static_cast<std::size_t>(rule.action)]
                                                  .levels[static_cast<std::size_t>(std::clamp(rule.value, 1, 3) - 1)];
                const EffectParams cured = GetSkillEffectParams(level, kCureEffect);
                ASSERT_FALSE(cured.empty()) << what;
                EXPECT_EQ(condition.conditionType, kStatusFilter) << what;
                EXPECT_NE(condition.parameters[0] & cured[0], 0) << what;
            }
            if (Does(rule.action, kMpRecoveryEffect) && rule.target == kToItself) {
                EXPECT_EQ(rule.condition, kByMpSpent) << what;
            }
            EXPECT_FALSE(condition.conditionType == kOwnAtLeast && condition.parameters[0] == kMpLost) << what;
        }
    }
    for (const std::int32_t kind : {268, 270, 216})
        EXPECT_EQ(std::ranges::count(lastStands, kind), 1) << Named(Enemy(kind));
    EXPECT_GT(calls, 60) << "the howls, the calls of the dead and every kind's own calls";
}

// Summons whose levels call different kinds are used at the level that
// calls what the name says, and each single owner's move at the level the
// kind's own level takes (1, 2 from level 20, 3 from 45, at most the move's
// levels).
TEST_F(EnemyJobTactics, SingleOwnersUseTheirMovesAtTheirLevel) {
    const struct {
        std::int32_t kind, skill, level;
    } cases[] = {
        {255, 351, 1},  // 海歌姫 (50): プロデューサ呼び's first level calls プロデューサさん; the others a slime
        {294, 353, 1},  // プロデューサさん (50): コンサート手配's first level, the mermaids; the others slimes
        {255, 354, 3},  // 怨み節, three levels
        {294, 352, 3},  // 触らないでください, three levels
        {107, 164, 1},  // the obelisks, placed without a level
        {108, 169, 1},
        {216, 336, 1},  // 草狼の長フェンリル (45): its orders have one level each
        {216, 337, 1},
        {216, 338, 1},
        {216, 339, 1},
        {226, 361, 3},  // 全知たるレ・トゥルグ・エイ (50)
        {226, 362, 1},
        {270, 356, 1},  // はぐれ天使 (50): one level
        {279, 386, 3},  // ビスマルク (55): the guns at their third, the launches at their one
        {279, 392, 3},
        {279, 393, 1},
        {279, 399, 1},
    };
    for (const auto& c : cases) {
        const TacticsSlot* rule = RuleWith(Enemy(c.kind), c.skill);
        ASSERT_NE(rule, nullptr) << Named(Enemy(c.kind)) << " " << SkillNamed(c.skill);
        EXPECT_EQ(rule->value, c.level) << Named(Enemy(c.kind)) << " " << SkillNamed(c.skill);
    }
    // What those first levels call, read from the moves themselves: enemy
    // numbers (id - 32) 262 プロデューサさん and 57 人魚.
    constexpr std::int32_t kProducer = 294 - kFirstEnemyId, kMermaid = 89 - kFirstEnemyId;
    const auto calledAtFirstLevel = [](std::int32_t skill) {
        const EffectParams call = GetSkillEffectParams(g_ComSkillTable[static_cast<std::size_t>(skill)].levels[0], kSummonEffect);
        return call.empty() ? -1 : call[0];
    };
    EXPECT_EQ(calledAtFirstLevel(351), kProducer);
    EXPECT_EQ(calledAtFirstLevel(353), kMermaid);
}

// A heal or a guard for another of its side waits for an ally under half HP,
// over every such rule of every kind written by rule: かばう and 鉄壁 shield,
// and every move of the recovery class that heals HP and is aimed at the
// own side for someone else (but a self-sacrifice, which is a last stand).
TEST_F(EnemyJobTactics, EveryAllyCareWaitsForAnAllyInNeed) {
    constexpr std::int32_t kAllyHpBelowHalf = 70;
    constexpr std::int32_t kGuards[] = {145, 444};
    constexpr std::uint32_t kWhoBits = 0xffff, kUserOnly = 7;
    int seen = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled || rule.action < 0 || rule.action >= kComSkillCount) continue;
            const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(rule.action)];
            const bool guard = std::ranges::count(kGuards, rule.action) != 0;
            const bool healsAnother = (skill.skillClass & CComSkillData::kRecovery) != 0 &&
                                      Does(rule.action, kHpRecoveryEffect) &&
                                      (skill.targetRule & CComSkillData::kSideBits) == CComSkillData::kSideAllies &&
                                      (skill.targetRule & kWhoBits) != kUserOnly;
            if ((!guard && !healsAnother) || Does(rule.action, kUserDiesEffect)) continue;
            ++seen;
            EXPECT_EQ(rule.condition, kAllyHpBelowHalf) << Named(*enemy) << " " << SkillNamed(rule.action);
            EXPECT_EQ(rule.target, kToAllies) << Named(*enemy) << " " << SkillNamed(rule.action);
        }
    }
    EXPECT_GT(seen, 20) << "the leaders' guards and the healers' heals";
}

// Each kind's one care rule by what it is, the undead first: a zombie, a
// dead rose and the grave's hound call the dead rather than heal, take in
// light or howl; a light fairy heals an ally; a plant takes in light late;
// a wolf howls for one of its kind; a bandit binds its own wounds late. The
// calls wait, as every call does, for their side to be thin around them.
TEST_F(EnemyJobTactics, CareRulesByWhatTheKindIs) {
    constexpr std::int32_t kCallUndead = 129, kHeal = 73, kPhotosynthesis = 91, kHowl = 113, kFirstAid = 17;
    const struct {
        std::int32_t kind, skill;
        std::string_view condition;
        std::int32_t target;
    } cases[] = {
        {44, kCallUndead, "周辺の味方が5体以下なら", kToItself},   // ゾンビ
        {118, kCallUndead, "周辺の味方が5体以下なら", kToItself},  // ブルーローズ, a plant and undead
        {134, kCallUndead, "周辺の味方が5体以下なら", kToItself},  // 墓所の番犬, a dog and undead
        {93, kHeal, "ＨＰ＜50％ の", kToAllies},                  // 光の妖精
        {51, kPhotosynthesis, "もしＨＰ＜30％ なら", kToItself},  // ウッドマン
        {95, kHowl, "周辺の味方が5体以下なら", kToItself},         // 灰色狼
        {80, kFirstAid, "もしＨＰ＜30％ なら", kToItself},        // 野盗の剣士
    };
    constexpr std::int32_t kCares[] = {kCallUndead, kHeal, kPhotosynthesis, kHowl, kFirstAid};
    for (const auto& c : cases) {
        const TacticsSlot* rule = RuleWith(Enemy(c.kind), c.skill);
        ASSERT_NE(rule, nullptr) << Named(Enemy(c.kind)) << " " << SkillNamed(c.skill);
        EXPECT_EQ(ConditionText(rule->condition), Cp932ToUtf8(c.condition)) << Named(Enemy(c.kind));
        EXPECT_EQ(rule->target, c.target) << Named(Enemy(c.kind));
        for (const std::int32_t other : kCares)
            if (other != c.skill) {
                EXPECT_EQ(RuleWith(Enemy(c.kind), other), nullptr) << Named(Enemy(c.kind)) << " " << other;
            }
    }
}

// Casters whose plain attack carries no magic element cast the school of
// their kind, over every such caster: the dark spells for the undead, the
// light ones for the divine, else the magic shot and gravity; none casts
// another school's spell that its families' own moves do not give it, and
// most lists reach their school's spells.
TEST_F(EnemyJobTactics, CastersCastTheSchoolOfTheirKind) {
    constexpr auto kMagical = static_cast<std::uint32_t>(elements::kMagical);
    constexpr auto kUndead = static_cast<std::uint32_t>(elements::kUndead);
    constexpr auto kDivine = static_cast<std::uint32_t>(elements::kDivine);
    constexpr std::uint32_t kPhysical = 0x7, kMagicElements = 0x3f0;
    const std::vector<std::int32_t> dark = {118, 86, 241}, light = {139, 207, 187}, plain = {93, 177};
    constexpr std::int32_t kLifeSteal = 86, kDivineLight = 207;  // the undead's and the divine's family moves
    const std::span<const EnemyTags> tags = EnemyJobTags();
    int casters = 0, schoolUsers = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        const EnemyTags& kind = tags[static_cast<std::size_t>(enemy->id - kFirstEnemyId)];
        const bool magicOnly = (kind.attack & kMagicElements) != 0 && (kind.attack & kPhysical) == 0;
        const bool caster = (kind.creature & kMagical) != 0 || magicOnly;
        if (!caster || (kind.attack & kMagicElements) != 0) continue;
        ++casters;
        const bool undead = (kind.creature & kUndead) != 0, divine = (kind.creature & kDivine) != 0;
        const std::vector<std::int32_t>& school = undead ? dark : divine ? light : plain;
        for (const std::int32_t spell : school) schoolUsers += RuleWith(*enemy, spell) != nullptr ? 1 : 0;
        for (const std::vector<std::int32_t>* other : {&dark, &light, &plain}) {
            if (other == &school) continue;
            for (const std::int32_t spell : *other) {
                if ((undead && spell == kLifeSteal) || (divine && spell == kDivineLight)) continue;
                EXPECT_EQ(RuleWith(*enemy, spell), nullptr) << Named(*enemy) << " " << SkillNamed(spell);
            }
        }
    }
    EXPECT_GT(casters, 5);
    EXPECT_GT(schoolUsers, casters) << "most cast their school (the obelisks' and the lamp's lists end first)";
}

// ---- Kinds that fight as their names say ----

bool Holds(const CEnemyJobData& enemy, std::int32_t skill) { return RuleWith(enemy, skill) != nullptr; }

// A caster's plain attack, its last and unconditional rule, is its
// element's light spell, the one made for a foe of its level, at most at the
// second level for an ordinary kind: the casters that felled a
// member of their level with one cast.
TEST_F(EnemyJobTactics, CastersStrikeWithTheirElementsLightSpell) {
    const struct {
        std::int32_t kind, spell, level;
    } cases[] = {
        {112, 157, 2},  // フリーズマージ (level 28, ice): 氷結
        {54, 157, 2},   // オンディーナ (30, ice)
        {184, 204, 2},  // 風の妖精 (52, wind): 風刃, not its third level
        {136, 205, 2},  // 砂の妖精 (38, earth): 土隆
        {93, 139, 2},   // 光の妖精 (30, light): 閃光
        {69, 86, 1},    // ゴーストウィザード (14, dark): ライフスティール
        {111, 139, 2},  // フレイムマージ (28, fire): a flash, fire having no light spell
        {196, 139, 2},  // 炎の妖精 (55, fire)
        {278, 139, 3},  // ネロ (55, fire, a hunt target): at its level's
    };
    for (const auto& c : cases) {
        const TacticsSlot* last = nullptr;
        for (const TacticsSlot& rule : Enemy(c.kind).tactics.slots)
            if (rule.enabled) last = &rule;
        ASSERT_NE(last, nullptr) << c.kind;
        EXPECT_EQ(last->action, c.spell) << Named(Enemy(c.kind));
        EXPECT_EQ(last->value, c.level) << Named(Enemy(c.kind));
        EXPECT_EQ(last->condition, 0) << Named(Enemy(c.kind));
    }
}

// No kind casts a spell of an element it fears (rated above 100 percent in
// its row's effectiveness): the dead goddess イザナミ, undead and divine and
// weak to light, casts no holy light nor any light at all, over every kind
// written by rule and every attack spell in its list. (A kind's own named
// moves, from 244, go by the name: the thunderbird's storm is wind.)
TEST_F(EnemyJobTactics, NoKindCastsTheElementItFears) {
    constexpr std::int32_t kEffectiveness = 32, kFirstOwnMove = 244;
    constexpr std::uint32_t kMagicElements = 0x3f0, kMediumBits = 0xf, kMagicMedium = 0x2;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        std::uint32_t feared = 0;
        for (const FieldAttribute& attribute : enemy->attributes)
            if (attribute.kind == kEffectiveness && attribute.flag > 100)
                feared |= static_cast<std::uint32_t>(attribute.value) & kMagicElements;
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled || rule.action < 0 || rule.action >= kFirstOwnMove) continue;
            const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(rule.action)];
            if ((skill.skillClass & kMediumBits) != kMagicMedium) continue;
            const EffectParams attack = GetSkillEffectParams(skill.levels[0], 0x1);
            if (attack.size() < 3) continue;
            EXPECT_EQ(static_cast<std::uint32_t>(attack[2]) & feared, 0u) << Named(*enemy) << " " << SkillNamed(rule.action);
        }
    }
    EXPECT_FALSE(Holds(Enemy(245), 207)) << "イザナミ casts no holy light";
    EXPECT_FALSE(Holds(Enemy(245), 139)) << "nor a flash";
}

// Every bird (a flier of the beasts that is no reptile) of level 10 or more
// pecks (ニワトリストライク, twice a blow); none bites or gnaws at legs, which
// are a beast's; the first field's wild chicken (level 0) tears instead.
TEST_F(EnemyJobTactics, EveryBirdPecksAndNoneBites) {
    constexpr auto kFlying = static_cast<std::uint32_t>(elements::kFlying);
    constexpr auto kBeast = static_cast<std::uint32_t>(elements::kBeast);
    constexpr auto kReptile = static_cast<std::uint32_t>(elements::kReptile);
    constexpr std::int32_t kPeck = 45, kBite = 84, kGnawLegs = 70;
    const std::span<const EnemyTags> tags = EnemyJobTags();
    std::vector<std::int32_t> birds;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        const std::uint32_t body = tags[static_cast<std::size_t>(enemy->id - kFirstEnemyId)].creature;
        if ((body & kFlying) == 0 || (body & kBeast) == 0 || (body & kReptile) != 0) continue;
        birds.push_back(enemy->id);
        EXPECT_EQ(Holds(*enemy, kPeck), enemy->recommendedLevel >= 10) << Named(*enemy);
        EXPECT_FALSE(Holds(*enemy, kBite)) << Named(*enemy);
        EXPECT_FALSE(Holds(*enemy, kGnawLegs)) << Named(*enemy);
    }
    EXPECT_TRUE(Holds(Enemy(34), 0)) << "the wild chicken tears with its talons";
    // The birds the issue saw biting are among them.
    for (const std::int32_t id : {34, 188, 189, 268, 330}) EXPECT_EQ(std::ranges::count(birds, id), 1) << id;
}

// The phantoms of the casting classes cast their class's spells, read from
// each class's skill line, as the light spells every enemy caster casts
// (氷結, 風刃, 土隆, 閃光, ライフスティール; the magic shot for fire); never the
// schools' attack magic, whose tiers and holy light would fell a member of
// their level at one cast; and they never brawl (暴れる, ボディプレス, 強撃).
TEST_F(EnemyJobTactics, CastingPhantomsCastTheirClass) {
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> spells;
    } cases[] = {
        {360, {73, 74}},               // 白魔術師の幻創: 癒し, 救い
        {361, {93, 157, 204, 205}},    // 黒魔術師の幻創: the four elements
        {364, {134, 157}},             // タコ魔術師の幻創: 墨, 氷結
        {365, {177, 112}},             // 学者の幻創: グラビティー, ディスペル
        {367, {139, 204, 157, 74}},    // 賢者の幻創: 閃光, 風刃, 氷結, 救い
        {368, {86, 92}},               // 魔女の幻創: ライフスティール, 睡魔
        {372, {187, 139}},             // 巫女の幻創: 浄葬, 閃光
    };
    constexpr std::int32_t kBrawls[] = {7, 122, 89};
    // フレイムガイザー to トルネード, 発火, 漆黒, ホーリーライト.
    constexpr std::int32_t kGreatSpells[] = {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 114, 118, 207};
    for (const auto& c : cases) {
        for (const std::int32_t spell : c.spells) EXPECT_TRUE(Holds(Enemy(c.kind), spell)) << Named(Enemy(c.kind)) << " " << SkillNamed(spell);
        for (const std::int32_t brawl : kBrawls)
            EXPECT_FALSE(Holds(Enemy(c.kind), brawl)) << Named(Enemy(c.kind)) << " " << SkillNamed(brawl);
        for (const std::int32_t spell : kGreatSpells)
            EXPECT_FALSE(Holds(Enemy(c.kind), spell)) << Named(Enemy(c.kind)) << " " << SkillNamed(spell);
    }
    // The white mage heals an ally in need.
    ASSERT_TRUE(Holds(Enemy(360), 73));
    EXPECT_EQ(ConditionText(RuleWith(Enemy(360), 73)->condition), Cp932ToUtf8("ＨＰ＜50％ の"));
}

// A leader that is no fighter (the dead goddess, an angel, a great plant, a
// great slime) gives no fighter's orders; over every leader of those
// bodies, and each does what its kind does.
TEST_F(EnemyJobTactics, LeadersActByWhatTheyAre) {
    constexpr auto kFlying = static_cast<std::uint32_t>(elements::kFlying);
    constexpr auto kUndead = static_cast<std::uint32_t>(elements::kUndead);
    constexpr auto kDivine = static_cast<std::uint32_t>(elements::kDivine);
    constexpr auto kPlant = static_cast<std::uint32_t>(elements::kPlant);
    constexpr auto kSoftBody = static_cast<std::uint32_t>(elements::kSoftBody);
    // かばう, 鼓舞, いかり, 反撃の構え, 大声, 練気法, すてみ
    constexpr std::int32_t kFightersOrders[] = {145, 66, 9, 56, 16, 53, 126};
    const std::span<const EnemyTags> tags = EnemyJobTags();
    std::vector<std::int32_t> others;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id) || !enemy->tactics.slots.back().enabled) continue;
        const std::uint32_t body = tags[static_cast<std::size_t>(enemy->id - kFirstEnemyId)].creature;
        const bool goddess = (body & kUndead) != 0 && (body & kDivine) != 0;
        const bool angel = (body & kFlying) != 0 && (body & kDivine) != 0;
        if (!goddess && !angel && (body & (kPlant | kSoftBody)) == 0) continue;
        others.push_back(enemy->id);
        for (const std::int32_t order : kFightersOrders)
            EXPECT_FALSE(Holds(*enemy, order)) << Named(*enemy) << " " << SkillNamed(order);
    }
    EXPECT_EQ(others, (std::vector<std::int32_t>{66, 179, 244, 245, 246}));
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> moves;
    } cases[] = {
        {66, {117, 116}},                                // アカクロボー: 捕食, 分裂
        {246, {72, 409}},                                // ユグドラシル: 祈り, 深緑の輝き
        {245, {166, 132}},                               // イザナミ: 黄泉, ネクロマンシー
        {244, {461, 462, 463, 464, 465, 466, 467}},      // 天使長サキ: the seven angel powers
    };
    for (const auto& c : cases)
        for (const std::int32_t move : c.moves) EXPECT_TRUE(Holds(Enemy(c.kind), move)) << Named(Enemy(c.kind)) << " " << SkillNamed(move);
    // The zeroth general has dark arts of its own and rampages once.
    EXPECT_TRUE(Holds(Enemy(379), 231));
    EXPECT_TRUE(Holds(Enemy(379), 234));
    int rampages = 0;
    for (const TacticsSlot& rule : Enemy(379).tactics.slots) rampages += rule.enabled && rule.action == 7 ? 1 : 0;
    EXPECT_EQ(rampages, 1);
}

// The named skills of the enemies' own range that no kind held, each with
// the kinds its name points to, used by those and no other, at the level
// that calls what its name says, under the condition its deed waits for.
TEST_F(EnemyJobTactics, TheEnemiesOwnSkillsGoToTheKindsTheyName) {
    const struct {
        std::int32_t skill;
        std::vector<std::int32_t> kinds;
    } owners[] = {
        {372, {273}},            // 死霊操術: 死霊術士の怨霊
        {378, {240}},            // 爆薬準備: 爆裂博士ノーベル
        {380, {219, 227, 239}},  // 堕天の呼び声: ベルゼビュート, 堕ちた大天使, アシュタロト
        {375, {275, 276}},       // 覇王の伝令: アレクサンドロス, ジンギスカン
        {459, {149, 150}},       // 信仰の呼び声: the cult's two priests
        {161, {99, 174, 203}},   // 自爆: ボムボムボーイ, ボムボムダンディ, 血袋爆弾
        {452, {237}}, {456, {237}}, {457, {237}}, {458, {237}},  // 無の邪神ヌル
        {451, {378}}, {453, {378}}, {454, {378}}, {460, {378}},  // 無に付き従うもの
        {231, {379}}, {234, {379}},  // 第零魔将軍レクダウェル
    };
    for (const auto& [skill, kinds] : owners) EXPECT_EQ(UsersOf(skill), kinds) << SkillNamed(skill);

    const struct {
        std::int32_t kind, skill, level;
        std::string_view condition;
    } uses[] = {
        {240, 378, 1, "周辺の味方が5体以下なら"},  // level 1 readies three bomb dandies; 3 would call a slime
        {275, 375, 1, "周辺の味方が5体以下なら"},  // level 1 brings conquistadors; 2 fire fairies, 3 a slime
        {276, 375, 1, "周辺の味方が5体以下なら"},
        {273, 372, 1, "周辺の味方が5体以下なら"},  // raises five zombies: a call, bounded
        {149, 459, 1, "周辺の味方が5体以下なら"},
        {227, 380, 3, "周辺の味方が5体以下なら"},  // (level 60) every level calls two fallen
        {99, 161, 2, "もしＨＰ＜30％ なら"},       // (level 26) a last stand
        {174, 161, 3, "もしＨＰ＜30％ なら"},      // (level 48)
        {203, 161, 3, "もしＨＰ＜30％ なら"},
    };
    for (const auto& u : uses) {
        const TacticsSlot* rule = RuleWith(Enemy(u.kind), u.skill);
        ASSERT_NE(rule, nullptr) << Named(Enemy(u.kind)) << " " << SkillNamed(u.skill);
        EXPECT_EQ(rule->value, u.level) << Named(Enemy(u.kind)) << " " << SkillNamed(u.skill);
        EXPECT_EQ(ConditionText(rule->condition), Cp932ToUtf8(u.condition)) << Named(Enemy(u.kind)) << " " << SkillNamed(u.skill);
    }
    // What those first levels call, read from the moves: enemy numbers
    // (id - 32) 142 ボムボムダンディ and 272 コンクエスタ.
    const auto calledAtFirstLevel = [](std::int32_t skill) {
        const EffectParams call = GetSkillEffectParams(g_ComSkillTable[static_cast<std::size_t>(skill)].levels[0], kSummonEffect);
        return call.empty() ? -1 : call[0];
    };
    EXPECT_EQ(calledAtFirstLevel(378), 174 - kFirstEnemyId);
    EXPECT_EQ(calledAtFirstLevel(375), 304 - kFirstEnemyId);
}

// The angels' chief enters her third phase (set 18) at 65 percent HP and
// leaves it for her last (19) only under 30, so the third is fought; the
// two phases use her own moves and none of another kind's.
TEST_F(EnemyJobTactics, TheAngelsChiefFightsHerLastPhasesWithHerOwnMoves) {
    InitEnemyTacticsTable();
    const auto changeTo = [](std::int32_t from, std::int32_t to) -> const TacticsSlot* {
        for (const TacticsSlot& rule : g_EnemyTacticsTable[static_cast<std::size_t>(from)].slots)
            if (rule.enabled && rule.action >= 3000 && rule.value == to) return &rule;
        return nullptr;
    };
    const TacticsSlot* into18 = changeTo(17, 18);
    const TacticsSlot* into19 = changeTo(18, 19);
    ASSERT_NE(into18, nullptr);
    ASSERT_NE(into19, nullptr);
    EXPECT_EQ(ConditionText(into18->condition), Cp932ToUtf8("もしＨＰ＜65％ なら"));
    EXPECT_EQ(ConditionText(into19->condition), Cp932ToUtf8("もしＨＰ＜30％ なら"));
    // Each of her moves waits for what it does and is aimed at its side:
    // 閃空斬, ディバインアロー, ホーリーライト, 天罰, ジャッジメント and
    // エンジェルフェザー strike her foes now and then; the seven angels' powers
    // (紅き .. 輝く天使の片鱗, 尊き天使の真髄) raise herself at times; 救い and
    // 癒し heal one of her side under half HP. A set's last rule is
    // unconditional.
    struct Use {
        std::string_view condition;
        std::int32_t target;
    };
    const Use strike{"30％の確率で", kToFoes}, power{"20％の確率で", kToItself}, heal{"ＨＰ＜50％ の", kToAllies};
    const std::map<std::int32_t, Use> hers = {
        {368, strike}, {369, strike}, {207, strike}, {167, strike}, {423, strike}, {252, strike},
        {461, power},  {462, power},  {463, power},  {464, power},  {465, power},  {466, power},
        {467, power},  {74, heal},    {73, heal},
    };
    int uses = 0;
    for (const std::int32_t set : {18, 19}) {
        const auto& slots = g_EnemyTacticsTable[static_cast<std::size_t>(set)].slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const TacticsSlot& rule = slots[i];
            if (!rule.enabled || rule.action >= 512) continue;
            const auto found = hers.find(rule.action);
            ASSERT_NE(found, hers.end()) << "set " << set << " " << SkillNamed(rule.action);
            ++uses;
            const bool last = i + 1 == slots.size() || !slots[i + 1].enabled;
            EXPECT_EQ(ConditionText(rule.condition), last ? Cp932ToUtf8("（無条件の）") : Cp932ToUtf8(found->second.condition))
                << "set " << set << " rule " << i + 1 << " " << SkillNamed(rule.action);
            EXPECT_EQ(rule.target, found->second.target) << "set " << set << " rule " << i + 1 << " " << SkillNamed(rule.action);
        }
    }
    EXPECT_GT(uses, 20);
}


// ---- Kinds that act as their names say (the named and the healers) ----

bool HealsAnotherOfItsSide(std::int32_t skill) {
    constexpr std::uint32_t kWhoBits = 0xffff, kUserOnly = 7;
    if (skill < 0 || skill >= kComSkillCount) return false;
    const CComSkillData& row = g_ComSkillTable[static_cast<std::size_t>(skill)];
    return (row.skillClass & CComSkillData::kRecovery) != 0 && Does(skill, kHpRecoveryEffect) &&
           (row.targetRule & CComSkillData::kSideBits) == CComSkillData::kSideAllies && (row.targetRule & kWhoBits) != kUserOnly;
}
bool HealsItsUserAlone(std::int32_t skill) {
    constexpr std::uint32_t kWhoBits = 0xffff, kUserOnly = 7;
    if (skill < 0 || skill >= kComSkillCount) return false;
    const CComSkillData& row = g_ComSkillTable[static_cast<std::size_t>(skill)];
    return (row.skillClass & CComSkillData::kRecovery) != 0 && Does(skill, kHpRecoveryEffect) &&
           (row.targetRule & kWhoBits) == kUserOnly;
}

// A move that heals its user alone waits for its HP under a share ("もしＨＰ
// ＜N％ なら", type 18 on the HP ratio), over every rule of every kind written
// by rule: a fighter does not bind its wounds at full health.
TEST_F(EnemyJobTactics, EveryHealOfItsUserAloneWaitsForItsWounds) {
    constexpr std::int32_t kOwnBelow = 18, kHpRatio = 13;
    int seen = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled || !HealsItsUserAlone(rule.action)) continue;
            ++seen;
            const CTacticsData& condition = Condition(rule.condition);
            EXPECT_TRUE(condition.conditionType == kOwnBelow && condition.parameters[0] == kHpRatio)
                << Named(*enemy) << " " << SkillNamed(rule.action) << " " << ConditionText(rule.condition);
            EXPECT_EQ(rule.target, kToItself) << Named(*enemy) << " " << SkillNamed(rule.action);
        }
    }
    EXPECT_GT(seen, 50) << "first aid and photosynthesis";
}

// Every kind whose name says it heals (癒し手, 塔の癒し手, 救命のオベリスク,
// 安らぎきのこ, 魔法のランプ's genie aside) heals a wounded one of its side:
// over every kind, a name of healing, rescue or peace goes with a heal of
// another under half HP that its MP pays five times over; and the peaceful
// mushroom lays nothing on anyone (no poison mist, no state, no spell).
TEST_F(EnemyJobTactics, HealersHealTheirSide) {
    constexpr std::int32_t kAllyHpBelowHalf = 70;
    std::vector<std::int32_t> healers;
    for (const CEnemyJobData* enemy : Rows()) {
        const std::string name = enemy->GetText();  // CP932, like the literals
        if (name.find("癒し") == std::string::npos && name.find("救命") == std::string::npos &&
            name.find("安らぎ") == std::string::npos)
            continue;
        healers.push_back(enemy->id);
        const TacticsSlot* heal = nullptr;
        for (const TacticsSlot& rule : enemy->tactics.slots)
            if (rule.enabled && HealsAnotherOfItsSide(rule.action) && heal == nullptr) heal = &rule;
        ASSERT_NE(heal, nullptr) << Named(*enemy);
        EXPECT_EQ(heal->condition, kAllyHpBelowHalf) << Named(*enemy);
        EXPECT_EQ(heal->target, kToAllies) << Named(*enemy);
        const std::int32_t cost = g_ComSkillTable[static_cast<std::size_t>(heal->action)]
                                      .levels[static_cast<std::size_t>(heal->value - 1)].mpCost;
        EXPECT_GE(enemy->maxMp, 5 * cost) << Named(*enemy) << " heals five times";
    }
    EXPECT_EQ(healers, (std::vector<std::int32_t>{45, 100, 107, 344}));
    // The lamp heals its side too (its genie's magic).
    const TacticsSlot* lamp = RuleWith(Enemy(84), 73);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->target, kToAllies);
    // The peaceful mushroom: its heal (癒し) and a bump (叩く), nothing laid
    // on anyone.
    std::vector<std::int32_t> peaceful;
    for (const TacticsSlot& rule : Enemy(100).tactics.slots)
        if (rule.enabled) peaceful.push_back(rule.action);
    EXPECT_EQ(peaceful, (std::vector<std::int32_t>{73, 4}));
}

// A rider fights as its rider, not as its mount: no kind of the mounted
// family bites or gnaws at legs (a beast's moves), over every kind.
TEST_F(EnemyJobTactics, RidersFightAsTheirRiders) {
    constexpr auto kMounted = static_cast<std::uint32_t>(elements::kMounted);
    constexpr std::int32_t kBite = 84, kGnawLegs = 70;
    const std::span<const EnemyTags> tags = EnemyJobTags();
    std::vector<std::int32_t> riders;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id) || (tags[static_cast<std::size_t>(enemy->id - kFirstEnemyId)].creature & kMounted) == 0) continue;
        riders.push_back(enemy->id);
        EXPECT_FALSE(Holds(*enemy, kBite)) << Named(*enemy);
        EXPECT_FALSE(Holds(*enemy, kGnawLegs)) << Named(*enemy);
    }
    // ジンギスカン and サジタリウス, on beasts, are among them.
    for (const std::int32_t id : {192, 276}) EXPECT_EQ(std::ranges::count(riders, id), 1) << id;
}

// A move that spends all its user's MP starts only at full MP and leaves it
// nothing to cast: it is the kind's last outpouring, under 30 percent HP,
// over every kind; so is the octopus emperor's eighty-eight legs.
TEST_F(EnemyJobTactics, AMoveThatSpendsAllMpIsALastStand) {
    constexpr std::int32_t kLastStand = 192;  // "もしＨＰ＜30％ なら"
    std::vector<std::int32_t> spenders;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled || rule.action < 0 || rule.action >= kComSkillCount) continue;
            const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(rule.action)];
            if (skill.levels[static_cast<std::size_t>(rule.value - 1)].mpCost < CComSkillLevel::kUnlimitedMp) continue;
            spenders.push_back(enemy->id);
            EXPECT_EQ(rule.condition, kLastStand) << Named(*enemy) << " " << SkillNamed(rule.action);
        }
    }
    EXPECT_EQ(spenders, (std::vector<std::int32_t>{231})) << "黒の統率者's 闇の波動";
    ASSERT_NE(RuleWith(Enemy(120), 484), nullptr);
    EXPECT_EQ(RuleWith(Enemy(120), 484)->condition, kLastStand);
}

// A kind that leaves its own set once its HP falls under a share keeps no
// rule there that waits for its HP under a smaller one, which it would never
// reach: over every kind, each change of set on its own HP against every
// other rule of the set on its own HP (the angels' chief leaves at 65
// percent, so her first aid under 30 stood idle).
TEST_F(EnemyJobTactics, NoRuleWaitsForHealthItsKindNeverHasThere) {
    const std::map<std::int32_t, int> shares = {{192, 30}, {193, 40}, {194, 50}, {444, 65}};
    const auto shareOf = [&shares](std::int32_t condition) {
        const auto found = shares.find(condition);
        return found == shares.end() ? 0 : found->second;
    };
    int changes = 0;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id)) continue;
        int leaves = 0;
        for (const TacticsSlot& rule : enemy->tactics.slots)
            if (rule.enabled && rule.action >= 3000) leaves = std::max(leaves, shareOf(rule.condition));
        if (leaves == 0) continue;
        ++changes;
        for (const TacticsSlot& rule : enemy->tactics.slots)
            if (rule.enabled && rule.action < 3000) {
                EXPECT_FALSE(shareOf(rule.condition) != 0 && shareOf(rule.condition) <= leaves)
                    << Named(*enemy) << " " << SkillNamed(rule.action) << " " << ConditionText(rule.condition);
            }
    }
    EXPECT_EQ(changes, 1) << "the angels' chief";
}

// The leviathan of the deep fights with the sea's water (a move of the ice
// element, the water's) besides its charge, feint and thrust.
TEST_F(EnemyJobTactics, TheLeviathanFightsWithWater) {
    constexpr std::int32_t kWaterElement = 0x20;
    bool water = false;
    for (const TacticsSlot& rule : Enemy(224).tactics.slots) {
        if (!rule.enabled || rule.action < 0 || rule.action >= kComSkillCount) continue;
        const EffectParams attack =
            GetSkillEffectParams(g_ComSkillTable[static_cast<std::size_t>(rule.action)].levels[static_cast<std::size_t>(rule.value - 1)], 0x1);
        water = water || (attack.size() > 2 && (attack[2] & kWaterElement) != 0);
    }
    EXPECT_TRUE(water) << Named(Enemy(224));
}

// A list's length follows what the kind is, never its number: kinds of the
// same make (rank, level, natures, attack and weaknesses) with no move of
// their own (no named move, no class of a phantom, not launched) hold lists
// of one length, over every such group; the three mushrooms of the council
// (保守派, 革新派, 中道派, level 44, plants) among them.
TEST_F(EnemyJobTactics, KindsOfOneMakeHoldListsOfOneLength) {
    constexpr std::int32_t kOfTheirClassOrLaunched[] = {324, 325, 326, 360, 361, 364, 365, 367, 368, 372};
    std::set<std::int32_t> named;
    for (const auto& [skill, kinds] : kNamedUses) named.insert(skill);
    const auto ownMove = [&](const CEnemyJobData& enemy) {
        for (const TacticsSlot& rule : enemy.tactics.slots)
            if (rule.enabled && named.contains(rule.action)) return true;
        return std::ranges::count(kOfTheirClassOrLaunched, enemy.id) != 0;
    };
    const std::span<const EnemyTags> tags = EnemyJobTags();
    std::map<std::tuple<std::int32_t, std::int32_t, bool, std::uint32_t, std::uint32_t, std::uint32_t>, std::vector<const CEnemyJobData*>> makes;
    for (const CEnemyJobData* enemy : Rows()) {
        if (IsTyped(enemy->id) || ownMove(*enemy)) continue;
        const EnemyTags& t = tags[static_cast<std::size_t>(enemy->id - kFirstEnemyId)];
        makes[{t.appearance.type, t.level, t.unique, t.creature, t.attack, t.weak}].push_back(enemy);
    }
    const auto length = [](const CEnemyJobData& enemy) {
        int n = 0;
        for (const TacticsSlot& rule : enemy.tactics.slots) n += rule.enabled ? 1 : 0;
        return n;
    };
    int groups = 0;
    for (const auto& [make, kinds] : makes) {
        if (kinds.size() < 2) continue;
        ++groups;
        for (const CEnemyJobData* kind : kinds) EXPECT_EQ(length(*kind), length(*kinds.front())) << Named(*kind) << " beside " << Named(*kinds.front());
    }
    EXPECT_GE(groups, 1);
    // The council mushrooms: mycotoxin, photosynthesis, poison mist,
    // rampage and the blow (two for ordinary, three for levels 40 to 54).
    for (const std::int32_t id : {154, 155, 156}) EXPECT_EQ(length(Enemy(id)), 5) << id;
}

// ---- The named moves on the scale of their kinds ----
//
// What one use of a kind's move deals a warrior of the kind's level, worked
// out by the battle's own damage routine (no roll, no spread, no critical),
// every hit of a flurry counted.
class NamedMoveScale : public test::BattleUnitFixture {
protected:
    void SetUp() override {
        test::InitEnemyJobTableAndItsSources();
        InitStatusTable();
        InitPlayerJobTable();
    }
    // The warrior of `level` in the party's slot, at full health.
    void Warrior(std::int32_t level) {
        member_ = CPlayerCharacter();
        ASSERT_TRUE(member_.CreateUnnamed(0, std::max(level, 1), CurrentYear(g_GameRecord) - 20));
        member_.ComputeBaseParams();
        memberUnit_.member = &member_;
        memberUnit_.character = &member_;
        memberUnit_.InitBattleState(kUnitSlot, 64, 96);
        memberUnit_.active = 1;
        map->unitTable[kUnitSlot] = &memberUnit_;
    }
    // What one use of `skill` at `level` by a unit of kind `id` deals the
    // warrior, and the warrior's max HP.
    std::pair<std::int64_t, std::int32_t> Use(std::int32_t id, std::int32_t skill, std::int32_t level) {
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(id - kFirstEnemyId)];
        Warrior(kind.recommendedLevel);
        EXPECT_TRUE(enemy.enemy.SetEnemyJob(id, 0));
        const CComSkillLevel& row = g_ComSkillTable[static_cast<std::size_t>(skill)].levels[static_cast<std::size_t>(level - 1)];
        const EffectParams attack = GetSkillEffectParams(row, kHpAttackEffect);
        const EffectParams hits = GetSkillEffectParams(row, kHitsEffect);
        if (attack.empty()) return {0, static_cast<std::int32_t>(member_.maxHp.Get())};
        const DamageParams p = ReadDamageParams(attack);
        const std::uint32_t flags = (p.flags & ~(kEvadable | kCriticalRoll)) | kNoSpread;
        member_.hp.Set(member_.maxHp.Get());
        const std::int32_t dealt =
            ResolveDamage(*map, nullptr, &enemy, &memberUnit_, p.power, flags, p.elements, 0, -1, false, 1);
        const std::int64_t one = dealt < 0 ? 0 : dealt & ~kDamageDefeatedBit;
        return {one * (hits.empty() ? 1 : std::max(hits[0], 1)), static_cast<std::int32_t>(member_.maxHp.Get())};
    }

    static constexpr std::uint64_t kHpAttackEffect = 0x1, kHitsEffect = 0x20000;
    static constexpr std::uint32_t kEvadable = 0x4000, kCriticalRoll = 0x8000, kNoSpread = 0x40000;
    CPlayerCharacter member_;
    CPlayerObj memberUnit_;
};

// The moves given to the kinds their names point to hit on the scale of the
// kind's level, at the level its list uses them: an ordinary kind's takes
// less than half of a same-level warrior's HP, another's less than all of
// it; a last stand (the octopus emperor's eighty-eight legs) is its all.
// The mushrooms' mycotoxin at its first level (their levels would give the
// third to the miracle mushroom: 73 % of a level-55 warrior), the snowman's
// blizzard, the leviathan's freezing water.
TEST_F(NamedMoveScale, TheNamedMovesHitOnTheirKindsScale) {
    constexpr std::int32_t kLastStand = 192;
    const std::pair<std::int32_t, std::int32_t> uses[] = {
        {52, 383}, {63, 383}, {154, 383}, {155, 383}, {156, 383}, {207, 383}, {120, 484}, {116, 385}, {224, 157},
    };
    int measured = 0;
    for (const auto& [id, skill] : uses) {
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(id - kFirstEnemyId)];
        const TacticsSlot* rule = RuleWith(kind, skill);
        ASSERT_NE(rule, nullptr) << Named(kind) << " " << SkillNamed(skill);
        if (rule->condition == kLastStand) continue;
        const auto [dealt, hp] = Use(id, skill, rule->value);
        ++measured;
        EXPECT_GT(dealt, 0) << Named(kind) << " " << SkillNamed(skill);
        if (kind.appearance.type == kAppearOrdinary) {
            EXPECT_LT(2 * dealt, hp) << Named(kind) << " " << SkillNamed(skill) << " level " << rule->value;
        } else {
            EXPECT_LT(dealt, hp) << Named(kind) << " " << SkillNamed(skill) << " level " << rule->value;
        }
    }
    EXPECT_EQ(measured, 8);
}

}  // namespace enemy_job_tactics_test
}  // namespace qm
