// The enemy kinds' tactics as their rows are written: every rule's condition,
// target and skill usable, the named moves with the kinds their names point
// to, calls at the level that calls their followers, every move payable,
// breaths and feathers by the creature, spells by the caster, care for allies
// in need, no list repeating itself, and every shared set reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyNames.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/TacticsData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace enemy_job_tactics_test {

class EnemyJobTactics : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        test::InitEnemyJobTableAndItsSources();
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

// The tactics conditions whose rows the design quotes by number.
constexpr std::int32_t kQuotedConditions[] = {0,   2,   8,   22,  23,  66,  68,  70,  72,  97,  100, 105, 129,
                                              130, 186, 192, 193, 194, 212, 270, 291, 292, 293, 294, 295, 300,
                                              303, 366, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396, 397,
                                              444};

TEST_F(EnemyJobTactics, TacticsListLengthsConditionsAndSkills) {
    std::map<int, int> byLength;
    for (const CEnemyJobData* enemy : Rows()) {
        int length = 0;
        for (const TacticsSlot& rule : enemy->tactics.slots) {
            if (!rule.enabled) break;
            ++length;
            EXPECT_EQ(std::ranges::count(kQuotedConditions, rule.condition), 1)
                << enemy->id << " condition " << rule.condition;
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
            EXPECT_NE(rule->condition, kOwnMpBelow30) << kind << " " << Enemy(kind).GetText() << " " << skill;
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
        EXPECT_EQ(rule->value, c.level) << c.kind << " " << Enemy(c.kind).GetText();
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
            EXPECT_LE(need, enemy->maxMp) << enemy->id << " " << enemy->GetText() << " skill " << rule.action
                                          << " " << skill.GetText();
        }
    // Matter and machines that do not cast but have costly moves hold two
    // uses of the dearest: the mobile soldier's phantom (level 55), whose
    // dearest is 連続斬り at level 3, 10 MP: 20; the volcano turtle, the
    // automata that guard.
    EXPECT_EQ(Enemy(375).maxMp, 20);
    for (const std::int32_t id : {145, 146, 199}) EXPECT_GT(Enemy(id).maxMp, 0) << id;
    // 岩男 (level 6), whose dearest move is the body press at 12: two uses.
    EXPECT_EQ(Enemy(46).maxMp, 24);
}

// A strike that kills outright (status 11 "即死") only where the name says
// it and never from early kinds: the pressure point of a bare-handed fighter,
// the bear's crushing hug; no bat, moth or dragon of the early fields.
TEST_F(EnemyJobTactics, NoKillingStrikeBelowTheLevelItsNameFits) {
    constexpr std::int32_t kKilling[] = {48, 130, 166, 200, 328, 381, 385};
    for (const CEnemyJobData* enemy : Rows())
        for (const std::int32_t skill : kKilling)
            if (RuleWith(*enemy, skill) != nullptr) {
                EXPECT_GE(enemy->recommendedLevel, 30) << enemy->id << " " << enemy->GetText() << " " << skill;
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
        EXPECT_EQ(held, c.breaths) << c.kind << " " << Enemy(c.kind).GetText();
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
    for (const std::int32_t id : {193, 167}) EXPECT_EQ(attackSpells(Enemy(id)), 0) << id << " " << Enemy(id).GetText();
    for (const std::int32_t id : {200, 138, 328, 327, 350})
        EXPECT_GT(attackSpells(Enemy(id)), 0) << id << " " << Enemy(id).GetText();
}

// A heal or a guard for an ally waits for an ally under half HP.
TEST_F(EnemyJobTactics, HealsAndGuardsWaitForAnAllyInNeed) {
    constexpr std::int32_t kAllyHpBelowHalf = 70;
    const struct {
        std::int32_t kind, skill;
    } cases[] = {{173, 304}, {358, 444}, {366, 444}, {374, 442}, {107, 164}};
    for (const auto& c : cases) {
        const TacticsSlot* rule = RuleWith(Enemy(c.kind), c.skill);
        ASSERT_NE(rule, nullptr) << c.kind;
        EXPECT_EQ(rule->condition, kAllyHpBelowHalf) << c.kind << " " << Enemy(c.kind).GetText();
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
        for (const auto& [skill, count] : uses) EXPECT_LE(count, most) << enemy->id << " " << enemy->GetText() << " " << skill;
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

}  // namespace enemy_job_tactics_test
}  // namespace qm
