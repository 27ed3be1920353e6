// The enemy kinds' tactics, for the rows written by rule (the rows typed in
// full keep their own).
//
// - Length: 16 for generals, bosses and the titled level-60 kinds from 237
//   on; otherwise by what the kind is: 2 for an ordinary kind, 4 for a
//   unique one, plus (L + 5) / 15, one for each nature beyond its first and
//   one for a caster, at most 9; never shorter than the kind's own skills
//   and one more, and shorter when the kind runs out of skills (a pool is
//   gone through once). The launched
//   balloon has none, the auto bit one (ion shot, unconditionally), the
//   recovery unit one (recovery on an ally under half HP).
// - In order: a change to a shared set (the angels' chief to the phase that
//   calls her wings, under 65 percent HP; the god of nothing to the set that
//   ends in its own burst, at 20 percent); the kind's own skills (below); one
//   care rule (the healers by name heal an ally under half HP; the undead
//   call the dead; casters of light,
//   divine or magical kinds heal an ally under half HP; plants
//   photosynthesise under 30 percent HP; wolves and dogs (the grave's
//   undead hound calls the dead instead) howl,
//   at the level that calls what they would call: their own kind, the wolf
//   chief a pack of wolves; the calls wait as every call does; humans give
//   first aid under 30 percent); skills
//   of the kind's pool, once; leaders (the 16-rule kinds) then do what their
//   kind does (kLeaderOrders: the dead goddess the underworld, the raising
//   and sheltering of the dead and the enslaving of the fallen; an angel the
//   seven angel powers; a great plant the mending of its side, the deep green,
//   the bark shield and the leaf fan; a great slime devouring and
//   splitting; each of these then patience, the guard, the gathering of
//   spirit and the calm mind; every other leader its orders and bracing:
//   shielding an ally, the cheer, anger, patience, the stance to strike
//   back, the shout, the guard, the gathering of spirit, the calm mind, the
//   mending breath, the all-out strike) and go through their pool once
//   more; a rule a kind would only reach with less HP than it leaves its
//   own set at is left out (the angels' chief, who turns to her phases at
//   65 percent, binds no wounds under 30 there); last the plain attack (a
//   shot for archers, else slash, thrust or blow by the attack's elements,
//   else its element's light spell (氷結, 風刃, 土隆, 閃光, the dark's life
//   steal; a flash for fire), else dissolving) unconditionally on the
//   opposing side. An ordinary kind casts an attack spell, its plain attack
//   or one of its pool, at most at the second level (SpellLevelFor).
// - Own skills and pool skills wait for a condition chosen by what the move
//   does (kWhenUsed), the first of these that fits: a move that kills its
//   user, spends all its MP, is its all (the eighty-eight legs) or orders
//   its side to (the wolf chief's final charge) is a last stand, under 30
//   percent HP; a call or summon of followers waits until at most five of
//   its side are around (the battle besides keeps every call below sixteen
//   of its side on the field, one call's followers a caller at a time, and
//   no follower calls); a cure that heals no HP
//   waits for an ally under the state it lifts (its own filter, "「石化」の",
//   else any bad state); a heal or guard for another of its side waits for an
//   ally under half HP; a heal of its user alone for its own HP under half; a
//   restoring of its own MP is the likelier the more MP it has spent (never
//   at full MP); a raising of its side or itself comes at 20 percent; a
//   state laid on the foe without harm at 40; a strike of the kind's own at
//   50, one of its pool at 30. A move for its user alone targets itself, one
//   aimed at the allies' side the own side, others the opposing side. Skill
//   level 1, 2 from level 20, 3 from level 45, at most the skill's levels;
//   a summon whose levels call different kinds at the level that calls what
//   its name says (kCallLevels: the producer's call and the concert's
//   mermaids at 1).
// - Own skills: the skills of single owners (below) go to those kinds only
//   (164 the rescue obelisk 107, 169 the quick-chant obelisk 108, 336-339
//   the wolf chief 216, 359-365 the all-knowing machine 226, 351 and 354 the
//   sea diva 255, 352 and 353 her producer 294, 356 the stray angel 270,
//   the machine skills 386-396 and 399 the battleship 279); then each named
//   enemy skill (NamedSkills) to the kinds its name points to: the sprinkler
//   and the launch of its fire-fighting units (at the first level, which
//   sends them) to the sprinkler librarian, the ten legs to the kraken, the
//   octopus legs to the octopuses, carrion picking to the scavenger, the iron
//   ball to Jin, the snow veil and the cold wave to the snow woman, the magma
//   field to the lava man, the petrifying eye to the basilisk, the gorgon
//   and medusa, the mycotoxin to the mushrooms, the suckers and the
//   eighty-eight legs to the octopuses, the golden storm and curse to the
//   golden emperor, the ice statue to the snow woman, the blizzard to the
//   snowman, the earthbound hands to the buried dead, and so on; the
//   leviathan's freezing water; the calls for followers to those who lead them
//   (the pirates' underlings and chiefs, the army rats, the automata's maker,
//   the demon patrol called by a civilian, the patrol and its captain, the
//   alchemist's golden emperors, the
//   necromancer's familiars, the world tree's branches, the phantom device's
//   heroes); the eternal city's nine powers, the wailing goddess's voice, the
//   petrifying breath to the evil-eyed dragon, the mud breath to the mud
//   king; the calls of the enemies' own range to the one each name speaks
//   of (the necromancer's wraith raises the party's dead, the mad bomber
//   readies three bomb dandies, the fallen archangel and the fallen
//   heaven's two kin call the fallen, the conqueror kings' herald brings
//   conquistadors, the cult's priests call a worshipper, each at the level
//   that calls what the name says); the bombs' self-destruction (a last
//   stand); the god of nothing's strike, mind and energy banishing and
//   banishment to the void, its follower's item, weapon and armour
//   banishing and its invitation to the void; the demon king's dark blow and
//   curse of despair to the zeroth general; the killing strike of the
//   pressure points only to those who fight bare-handed or kill by trade (the
//   bare-handed zombie, the assassin, the fighter's phantom, all of level
//   55); each phantom what its class's name says. Kinds no name points to
//   have no own skill. A summoned follower is an enemy kind and fights on its
//   caller's side.
// - Pool: a phantom of a casting class casts its class's spells and nothing
//   else (kClassSchools: the white mage heals, the black mage the four
//   elements, the octopus mage ink and ice, the scholar gravity, dispelling
//   and shields, the sage light, wind, ice and healing, the witch darkness,
//   sleep and charm, the shrine maiden purification, light and healing; each
//   element by its light spell). Any other kind, in order: dragons that are no riders and have no breath of their
//   own breathe against the element they fear (fire-fearing ice,
//   ice-fearing fire, earth-fearing storm, dark-fearing holy, else fire); birds (flying beasts) from level 10 throw feathers
//   (not the first field's wild chicken) and peck, and every bird tears
//   with its talons and dives (kBirdMoves), taking nothing of the beasts'
//   pool;
//   archers' shots
//   19, 22, 18; a bite for bats (fliers of no other family) and shelled
//   reptiles; each family's moves (kFamilyPools: soft bodies' acid, jelly
//   and sludge, beasts' bite and leg gnawing, plants' poison mist, insects'
//   stings, reptiles' fangs and squeeze (not the shelled ones), the undead's life steal, the divine
//   flash, magical dispelling, humans' strong blow); the techniques of each
//   physical attack element (slash 43, 89, 191; thrust 58, 142; blow 7, 122,
//   14), for kinds that do not cast; the spells of each magic attack
//   element, for casters only (kAttackPools: its light spell, and for light
//   the purifying of the dead, for darkness the soul steal; no enemy casts
//   the schools' attack magic or holy light, made for a member's 魔力); casters
//   whose attack has no magic element cast the school of their kind (dark for
//   the undead, light for the divine, else the magic shot and gravity);
//   without repeats, without the kind's own skills and its plain attack, and
//   without a spell of an element the kind fears (the dead goddess, weak to
//   light, casts none). A rider takes nothing of its mount's beast pool; the
//   peaceful mushroom takes no pool at all.
#include "data/EnemyJobTactics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "data/ComSkillTemplates.h"
#include "data/DataTables.h"
#include "data/EnemyJobKinds.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"

namespace qm {
namespace {

using namespace qm::enemy_kinds;

// Skills a kind keeps to itself, by enemy id.
struct OwnSkills {
    std::int32_t id;
    std::vector<std::int32_t> skills;
};

const std::vector<OwnSkills>& SingleOwners() {
    static const std::vector<OwnSkills> owners = {
        {107, {164}},
        {108, {169}},
        {216, {336, 337, 338, 339}},
        {226, {359, 360, 361, 362, 363, 364, 365}},
        {255, {351, 354}},
        {270, {356}},
        {279, {386, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396, 399}},
        {294, {352, 353}},
    };
    return owners;
}

// The enemy skills that carry a creature's, a person's or a calling's name in
// their own, each with the kinds it points to (a level of 0 follows the
// kind's level; a call for followers is used at the level that calls what the
// caller would call).
struct NamedSkill {
    std::int32_t skill, level;
    std::vector<std::int32_t> kinds;
};
const std::vector<NamedSkill>& NamedSkills() {
    static const std::vector<NamedSkill> skills = {
        {244, 0, {250, 252}},        // メタルスキン: the iron baron, the metal kurobo
        {246, 0, {230}},             // レイ: the white leader's light
        {252, 0, {244, 271}},        // エンジェルフェザー: the angels
        {255, 0, {228}},             // 罵詈雑言: the bandit chief
        {256, 0, {149}},             // 聖浄の炎: the silver priest
        {257, 0, {197, 199}},        // 溶岩弾: the lava man, the volcano turtle
        {258, 0, {199, 319}},        // 大噴火: the volcano turtle and saurus
        {259, 0, {197}},             // マグマフィールド: the lava man
        {260, 0, {218}},             // 狂乱の宴: the witches' sabbath
        {262, 0, {238}},             // テトラシュート: the lord of the four gods
        {263, 0, {206}},             // ロトンブレス: the dragon zombie
        {264, 0, {150}},             // ブラックアウト: the black priest
        {265, 0, {212}},             // ピッグプレス: the troll
        {269, 0, {240}},             // 高笑い: the mad bomber
        {270, 0, {255}},             // スポットライト: the sea diva
        {276, 0, {242}},             // 魅了の邪眼: the temptress
        {289, 0, {289}},             // 足がらめ: the shy eater's vines
        {290, 0, {73, 120}},         // タコ足: the octopuses
        {291, 0, {99, 174}},         // 炸薬: the bomb boys
        {292, 0, {264}},             // リサイクル: the maker automaton
        {295, 0, {221}},             // 驚天動地: the unsinkable Atlas
        {297, 0, {231}},             // 闇の波動: the black leader
        {298, 0, {247}},             // 神風の構え: the living god
        {299, 0, {249}},             // 韋駄天: the swift red horse
        {300, 0, {274}},             // スカイダイビング: the feathered serpent
        {301, 0, {176}},             // ルーンの光: the mithril obelisk
        {304, 0, {173}},             // 高貴なる義務: the mithril duke
        {305, 0, {59}},              // 大暴れ: the berserk warrior
        {306, 0, {262}},             // デコイ: the last defence machine
        {308, 0, {138}},             // テレポート: the mirror magician
        {309, 0, {152}},             // 武装解除: the runaway ninja
        {310, 0, {258}},             // 食い荒らし: the rat general
        {311, 0, {284}},             // 煙に巻く: the cat sith
        {312, 0, {285}},             // 蝶々の加護: the butterfly
        {313, 0, {251}},             // 屍肉あさり: the scavenger
        {314, 0, {256}},             // 鉄球投げ: Jin of the iron ball
        {315, 0, {254}},             // 十本足: the kraken
        {316, 0, {330}},             // 鳴き声: the sun crow
        {317, 0, {257}},             // 呪力の開放: Gorn of the curse
        {318, 0, {280}},             // 絞め落とし: the wrestling king
        {319, 0, {307}},             // 十字固め: the gladiator
        {320, 0, {259}},             // 大寒波: the snow woman
        {321, 0, {313}},             // 悪臭: the drowned body
        {322, 1, {86}},              // オプション射出: the sprinkler librarian's fire units
        {323, 0, {86}},              // スプリンクラー: the sprinkler librarian
        {324, 0, {314}},             // ウォータージェット: the archerfish
        {325, 0, {143}},             // 叩き割る: the second general
        {326, 0, {290, 292, 340}},   // 石化の邪眼: basilisk, gorgon, medusa
        {327, 0, {259}},             // 雪化粧の神隠し: the snow woman
        {328, 0, {110, 130}},        // 抱擁: the bears
        {329, 0, {266}},             // 呪いの殻: the black tortoise
        {330, 0, {227}},             // トワイライト: the fallen archangel
        {331, 0, {77, 164}},         // 激励: the pirate boss, the demon general
        {332, 0, {145}},             // 完全物理防御: the defending automaton
        {333, 0, {146}},             // 完全魔法防御: the supporting automaton
        {334, 0, {222}},             // マインドクラッシュ: the crawling chaos
        {335, 0, {246}},             // 木の葉乱舞: the world tree
        {341, 0, {268}},             // カミカゼストライク: the vermilion bird
        {342, 0, {341}},             // 石削の波動: the unicorn
        {344, 0, {253}},             // 武器強奪: the great thief
        {345, 0, {253}},             // 防具強奪: the great thief
        {346, 0, {267}},             // 大嵐: the azure dragon
        {347, 0, {316}},             // サンダーストーム: the thunderbird
        {348, 0, {269}},             // ダークブレス: the black dragon
        {349, 0, {272}},             // 漆黒のヴェール: the black-winged angel
        {350, 0, {214}},             // 平和の歌: the siren
        {355, 0, {245}},             // アンチヒール: the wailing goddess
        {357, 0, {237}},             // マインドバースト: the god of nothing
        {358, 0, {223}},             // 禁止令: the first emperor
        {383, 1, {52, 63, 154, 155, 156, 207}},  // マイコトキシン: the mushrooms (not the peaceful one, nor the soft body that only looks like one), at the first level
        {449, 0, {73, 120, 254}},    // 吸盤の加護: the octopus king, the octopus emperor, the kraken
        {484, 1, {120}},             // 八十八本足: the octopus emperor, at its last stand
        {421, 0, {191}},             // 金色の嵐: the golden emperor
        {422, 1, {191}},             // 金粉の呪い: the golden emperor, on one foe at a time
        {470, 0, {259}},             // 氷の彫像: the snow woman
        {385, 1, {116}},             // Ｅ．Ｆ．ブリザード: the snowman, at the first level
        {416, 0, {132}},             // 地縛霊の手: the buried dead, bound to their tomb
        // The calls for followers, each by the one who leads them.
        {141, 1, {77}},              // 子分呼び: the pirate boss calls an underling
        {141, 3, {233}},             // 子分呼び: the pirate king calls his chiefs
        {168, 1, {109}},             // 増援要請: an army rat calls one more
        {168, 3, {258}},             // 増援要請: the rat general calls four army rats
        {217, 0, {264}},             // 作品の御披露目: the automata's maker shows its works
        {228, 1, {161}},             // 通報: a demon civilian calls the patrol
        {228, 2, {162}},             // 通報: the patrol calls its captain
        {228, 3, {163}},             // 通報: the captain calls the general
        {405, 0, {273}},             // 使い魔の召喚: the necromancer's wraith
        {400, 0, {328}},             // 錬金術: the alchemist makes golden emperors
        {408, 1, {246}},             // 剪定: the world tree sheds its branches
        {439, 1, {235}},             // 勇者たちの幻創: the prototype phantom device
        // The named powers of bosses.
        {415, 1, {245}},             // 嘆きの声: the wailing goddess
        {242, 0, {232}},             // ペトロブレス: the evil-eyed dragon
        {237, 0, {43}},              // マッドブレス: the mud king
        {424, 1, {234}},             // バビロンの結界 .. バビロンの王笏: the eternal city
        {425, 1, {234}},
        {426, 1, {234}},
        {427, 1, {234}},
        {428, 0, {234}},
        {429, 1, {234}},
        {430, 1, {234}},
        {431, 1, {234}},
        {432, 1, {234}},
        // The calls of the enemies' own range, each by the one its name speaks
        // of, at the level that calls what the name says.
        {372, 0, {273}},             // 死霊操術: the necromancer's wraith raises the party's dead
        {378, 1, {240}},             // 爆薬準備: the mad bomber readies three bomb dandies
        {380, 0, {219, 227, 239}},   // 堕天の呼び声: the fallen archangel and the fallen heaven's kin call the fallen
        {375, 1, {275, 276}},        // 覇王の伝令: the conqueror kings' heralds bring conquistadors
        {459, 0, {149, 150}},        // 信仰の呼び声: the cult's priests call a devil worshipper
        // The bombs blow themselves up, a last stand.
        {161, 0, {99, 174, 203}},    // 自爆: the bomb boy, the bomb dandy, the blood-bag bomb
        // A kind whose name calls for a move no family of it gives: the
        // leviathan of the deep freezes with the sea's cold water.
        {157, 1, {224}},             // 氷結
        // The god of nothing and its follower unmake what they touch: the god
        // strikes and banishes, the follower strips the party bare.
        {452, 0, {237}},             // 無の一撃
        {456, 0, {237}},             // マインドバニシュ
        {457, 0, {237}},             // エナジーバニシュ
        {458, 0, {237}},             // 虚無への追放
        {451, 0, {378}},             // アイテムバニシュ
        {453, 0, {378}},             // ウェポンバニシュ
        {454, 0, {378}},             // アーマーバニシュ
        {460, 0, {378}},             // 無の領域の誘い
        // The zeroth demon general fights with the demon king's dark arts.
        {231, 0, {379}},             // 邪動撃
        {234, 0, {379}},             // 絶望の呪言
        // The killing strike of a fighter's pressure points, by the bare hand.
        {48, 0, {303, 351, 357}},    // 秘孔突き: the bare-handed zombie, the assassin, the fighter's phantom
        // The phantoms, each with what its class's name says.
        {446, 0, {353, 357, 362, 369, 373}},  // パワーレイズ: warrior, fighter, barbarian, berserker, dragon knight
        {441, 0, {354, 359, 363, 371}},       // ヒューマンキラー: archer, horse archer, pirate, ninja
        {445, 0, {355, 361, 368}},            // マインドドレイン: thief, black mage, witch
        {440, 0, {356, 360, 372}},            // ワクチン: farmer, white mage, shrine maiden
        {444, 0, {358, 366, 375}},            // 鉄壁: knight, guardian, mobile soldier
        {443, 0, {364, 365, 367}},            // エレメントガード: octopus mage, scholar, sage
        {442, 0, {374}},                      // 献身: the winged one
        {447, 0, {370, 377}},                 // 「ボツ」ストーム: samurai, champion
        {448, 0, {376}},                      // お色直し: the dresser
    };
    return skills;
}

constexpr std::int32_t kUnconditional = 0;           // "（無条件の）"
constexpr std::int32_t kAllyHpBelowHalf = 70;        // "ＨＰ＜50％ の"
constexpr std::int32_t kOwnHpBelow30 = 192;          // "もしＨＰ＜30％ なら"
constexpr std::int32_t kOwnHpBelowHalf = 194;        // "もしＨＰ＜50％ なら"
constexpr std::int32_t kOwnHpBelow65 = 444;          // "もしＨＰ＜65％ なら"
constexpr std::int32_t kOwnSide = 0, kOpposingSide = 1, kItself = 3;

// Skills by the plain attack's elements and by creature family.
struct SkillPool {
    std::int32_t bit;
    std::array<std::int32_t, 3> skills;  // 0 ends a shorter pool
};
// The physical techniques go to every kind that strikes so; the spells of a
// magic element only to casters. A caster casts its element's light spell,
// the one made for a foe of its own level: 氷結, 風刃, 土隆 and 閃光 strike at
// ten to eighteen times the caster's 魔力, the dark's life steal at six to
// twelve; light purifies the dead (浄葬) besides, and darkness steals life
// (ソウルスティール, a lowering of HP). The schools' attack magic
// (フレイムガイザー and its tiers, 発火, 漆黒, ホーリーライト) strikes at 80 to
// 900 times 魔力, made for a member's small 魔力 against an enemy's large HP:
// cast by an enemy at a member of its own level it takes three to twenty
// times the member's HP, so no enemy casts it. Fire has no light spell of
// its own: a fire caster flashes (閃光), the light of its flame. (The plain
// magic shot, 魔力 to the power 1.5, would take more than half a member's
// HP from a level-55 fire fairy.)
constexpr SkillPool kAttackPools[] = {
    {kSlash, {43, 89, 191}}, {kPierce, {58, 142, 0}}, {kBlunt, {7, 122, 14}}, {kFire, {139, 0, 0}},
    {kIce, {157, 0, 0}},     {kWind, {204, 0, 0}},    {kEarth, {205, 0, 0}},  {kLight, {139, 187, 0}},
    {kDark, {86, 241, 0}},
};
// A family's pool holds what every creature of it does: the named moves of
// one kind (a breath, a jet of water) stay with that kind.
constexpr SkillPool kFamilyPools[] = {
    {kSoftBody, {67, 68, 69}}, {kBeast, {84, 70, 0}},  {kPlant, {71, 0, 0}},   {kInsect, {197, 198, 0}},
    {kReptile, {85, 135, 0}},  {kUndead, {86, 0, 0}},  {kDivine, {139, 0, 0}}, {kMagical, {112, 0, 0}},
    {kHuman, {89, 0, 0}},
};
// Casters whose plain attack carries no magic element cast the school of
// their kind: the dark one for the undead, the light one for the divine, else
// the plain magic shot and gravity (each without the great spells, as above).
constexpr std::int32_t kUndeadSpells[] = {86, 241};
constexpr std::int32_t kDivineSpells[] = {139, 187};
constexpr std::int32_t kPlainSpells[] = {93, 177};
// A dragon breathes the element opposite the one it fears (the first of fire,
// ice, earth and darkness it is weak to), else fire. The mud breath is the
// mud king's, by its name.
struct Breath {
    std::uint32_t weak;
    std::int32_t breath;
};
constexpr Breath kBreaths[] = {{kFire, 188}, {kIce, 209}, {kEarth, 115}, {kDark, 406}};
constexpr std::int32_t kFireBreath = 209;
constexpr std::int32_t kFeathers = 186;  // 羽根を飛ばす: birds only
// A bird pecks, tears with its talons and dives on its prey, where a beast
// bites and gnaws at legs. The peck strikes at twice a blow, from afar: like
// the feathers it waits for level 10, and the first field's wild chicken
// tears and dives.
constexpr std::int32_t kPeck = 45;  // ニワトリストライク
constexpr std::int32_t kBirdMoves[] = {kPeck, 0, 58};  // the peck, 切り裂く, 突撃
// A throw of feathers strikes at two and a half times a blow: the wild
// chicken of the first field pecks and bites instead.
constexpr std::int32_t kFeathersFrom = 10;
constexpr std::int32_t kBite = 84;       // 噛み付く
constexpr std::int32_t kArcherSkills[] = {19, 22, 18};
constexpr std::int32_t kHeal = 73, kPhotosynthesis = 91, kFirstAid = 17, kHowl = 113, kCallUndead = 129;
constexpr std::int32_t kPlainSlash = 0, kPlainThrust = 1, kPlainShot = 3, kPlainBlow = 4, kDissolve = 67;
constexpr std::int32_t kIonShot = 397, kRecovery = 398;
constexpr std::int32_t kGuards[] = {145, 444};  // かばう, 鉄壁: shield an ally
// The phantoms of the casting classes cast what their class casts, whatever
// their body's families, with the light spells of the schools (as every
// caster does, above): the white mage heals, the black mage casts the four
// elements (ice, wind and earth, and the magic shot for fire), the octopus
// mage ink and ice, the scholar gravity, dispelling and shields, the sage
// light, wind and ice and the healing, the witch darkness (the life steal),
// sleep and charm, the shrine maiden purification, light and healing.
struct ClassSchool {
    std::int32_t id;
    std::array<std::int32_t, 4> spells;  // 0 ends a shorter school
};
constexpr ClassSchool kClassSchools[] = {
    {360, {73, 74, 83, 0}},     // 白魔術師: 癒し, 救い, 万能の癒
    {361, {93, 157, 204, 205}}, // 黒魔術師: マジックシュート, 氷結, 風刃, 土隆
    {364, {134, 157, 0, 0}},    // タコ魔術師: 墨, 氷結
    {365, {177, 112, 111, 0}},  // 学者: グラビティー, ディスペル, ストーンシールド
    {367, {139, 204, 157, 74}}, // 賢者: 閃光, 風刃, 氷結, 救い
    {368, {86, 92, 159, 0}},    // 魔女: ライフスティール, 睡魔, チャーム
    {372, {187, 139, 73, 0}},   // 巫女: 浄葬, 閃光, 癒し
};
// What a leader does besides its own moves and its pool, by what the kind
// is (the first that fits): the dead goddess opens the underworld, raises
// the fallen as undead, shelters her dead and enslaves the party's; an
// angel wakes the angels' powers; a great plant mends its side, shines
// with the deep green, hardens its bark and fans its leaves;
// a great slime devours and splits. Each of these then braces itself as
// any body can (patience, the guard, the gathering of spirit, the calm
// mind). Every other leader gives its orders and braces itself as a
// fighter: shielding a fallen-back ally, the cheer, anger, patience, the
// stance to strike back, the shout, the guard, the gathering of spirit, the
// calm mind, the mending breath, the all-out strike.
bool IsDeadGoddess(const EnemyTags& tags) { return IsFamily(tags, kUndead) && IsFamily(tags, kDivine); }
bool IsAngel(const EnemyTags& tags) { return IsFamily(tags, kFlying) && IsFamily(tags, kDivine); }
bool IsPlant(const EnemyTags& tags) { return IsFamily(tags, kPlant); }
bool IsSlime(const EnemyTags& tags) { return IsFamily(tags, kSoftBody); }
bool AnyKind(const EnemyTags&) { return true; }
constexpr std::int32_t kBracing[] = {8, 143, 54, 55};  // がまん, まもる, 精神統一, 明鏡止水
struct LeaderOrders {
    bool (*fits)(const EnemyTags&);
    std::array<std::int32_t, 11> skills;  // 0 ends a shorter list
    bool bracesToo;                       // then kBracing
};
constexpr LeaderOrders kLeaderOrders[] = {
    {IsDeadGoddess, {166, 132, 212, 131}, true},              // 黄泉, ネクロマンシー, 死者たちの楽園, 永遠なる隷属
    {IsAngel, {461, 462, 463, 464, 465, 466, 467}, true},     // the seven angel powers
    {IsPlant, {72, 409, 111, 173}, true},                     // 祈り, 深緑の輝き, ストーンシールド, 芭蕉の扇
    {IsSlime, {117, 116}, true},                              // 捕食, 分裂
    {AnyKind, {145, 66, 9, 8, 56, 16, 143, 54, 55, 53, 126}, false},
};
// The wolves and dogs, which howl for their kin: the level of the howl is
// the call each makes (1 its own kind, 3 a pack of wolves).
struct Howler {
    std::int32_t id, level;
};
constexpr Howler kHowlers[] = {{95, 1}, {126, 1}, {216, 3}, {310, 1}};
// The healers by their names: the healer, the tower's healer and the
// peaceful mushroom stand by the party and heal whoever of their side is
// wounded. The peaceful mushroom lays nothing on anyone: it takes nothing of
// its family's or its blow's pools.
constexpr std::int32_t kHealers[] = {45, 344, 100};
constexpr std::int32_t kPeaceful[] = {100};
// Kinds that turn to a shared tactics set: the angels' chief at two thirds
// of her HP to the phase that calls her two wings and fights on from there;
// the god of nothing, at 20 percent, to the set that ends in its own
// "マインドバースト" and brings it back to its own set once its MP is full.
struct SetSwitch {
    std::int32_t id, condition, shownNumber, set;
};
constexpr SetSwitch kSetSwitches[] = {{244, kOwnHpBelow65, 3002, 17}, {237, 291, 3001, 0}};

// The share of its max HP below which each "もしＨＰ＜N％ なら" holds.
struct OwnHpBelow {
    std::int32_t condition, percent;
};
constexpr OwnHpBelow kOwnHpShares[] = {{kOwnHpBelow30, 30}, {kOwnHpBelowHalf, 50}, {kOwnHpBelow65, 65}};
std::int32_t OwnHpShare(std::int32_t condition) {
    const auto share = std::ranges::find(kOwnHpShares, condition, &OwnHpBelow::condition);
    return share != std::end(kOwnHpShares) ? share->percent : 0;
}
// Whether a rule of the kind's own set under `condition` can ever be
// reached: a kind that leaves its set once its HP falls under a share never
// sees its own HP under a smaller one there.
bool ReachedInItsOwnSet(std::int32_t id, std::int32_t condition) {
    const std::int32_t share = OwnHpShare(condition);
    if (share == 0) return true;
    for (const SetSwitch& change : kSetSwitches)
        if (change.id == id && OwnHpShare(change.condition) >= share) return false;
    return true;
}

std::int32_t SkillLevel(std::int32_t skill, std::int32_t level) {
    const std::int32_t wanted = 1 + (level >= 20 ? 1 : 0) + (level >= 45 ? 1 : 0);
    const std::int32_t levels = g_ComSkillTable[static_cast<std::size_t>(skill)].levelCount;
    return std::clamp(wanted, 1, std::max(levels, 1));
}

std::int32_t SideOf(std::int32_t skill) {
    const std::uint32_t side = g_ComSkillTable[static_cast<std::size_t>(skill)].targetRule & CComSkillData::kSideBits;
    return side == CComSkillData::kSideAllies ? kOwnSide : kOpposingSide;
}

constexpr std::uint32_t kWhoBits = 0xffff, kUserOnly = 7;  // the target word's "自身のみ"

bool IsHealing(std::int32_t skill) {
    return (g_ComSkillTable[static_cast<std::size_t>(skill)].skillClass & CComSkillData::kRecovery) != 0;
}
bool IsUserOnly(std::int32_t skill) {
    return (g_ComSkillTable[static_cast<std::size_t>(skill)].targetRule & kWhoBits) == kUserOnly;
}
// A skill that heals or shields another of its side: it is used for an ally
// under half HP, not by chance on allies at full health.
bool LooksAfterAllies(std::int32_t skill) {
    return SideOf(skill) == kOwnSide && !IsUserOnly(skill) && (IsHealing(skill) || Contains(kGuards, skill));
}

// ---- When a move is used ----

// What a move does, as far as choosing when to use it goes. A move is of the
// first kind in this order that fits it.
enum class MoveKind {
    LastStand,   // kills its user, spends all its MP, is its all, or orders its side to
    Call,        // calls or summons followers
    Cure,        // lifts a state from another of its side and heals no HP
    AllyCare,    // heals or shields another of its side
    SelfCare,    // heals only its user
    MpRecovery,  // restores its own MP alone
    Support,     // raises its side or itself
    Hindrance,   // lays a state on the foe and does no harm
    Signature,   // a strike of the kind's own
    Strike,      // a strike of its pool
};

constexpr std::int32_t kStateItCures = -1;  // the filter of the state the move lifts: "「石化」の"
constexpr std::int32_t kFewAlliesAround = 303;  // "周辺の味方が5体以下なら"
constexpr std::int32_t kByMpSpent = 302;        // "「MPの減少率」の確率で"
constexpr std::int32_t kChance20 = 291, kChance30 = 292, kChance40 = 293, kChance50 = 294;  // "N％の確率で"

// The condition each kind of move waits for.
struct WhenUsed {
    MoveKind kind;
    std::int32_t condition;
};
constexpr WhenUsed kWhenUsed[] = {
    {MoveKind::LastStand, kOwnHpBelow30},    // a last stand, never an opening
    {MoveKind::Call, kFewAlliesAround},      // while its side is thin around it, so a call does not fill the field
    {MoveKind::Cure, kStateItCures},         // an ally under the state it lifts
    {MoveKind::AllyCare, kAllyHpBelowHalf},  // an ally under half HP
    {MoveKind::SelfCare, kOwnHpBelowHalf},   // its own HP under half
    {MoveKind::MpRecovery, kByMpSpent},      // the likelier the more MP it has spent, never at full MP
    {MoveKind::Support, kChance20},          // now and then
    {MoveKind::Hindrance, kChance40},
    {MoveKind::Signature, kChance50},        // its main move: every other turn
    {MoveKind::Strike, kChance30},
};

// Summons whose levels call different kinds are used at the level that calls
// what the move's name says.
struct CallLevel {
    std::int32_t skill, level;
};
constexpr CallLevel kCallLevels[] = {
    {351, 1},  // プロデューサ呼び: the producer (the higher levels call a blue slime)
    {353, 1},  // コンサート手配: the mermaids of the concert (the higher levels call slimes)
};

// Calls whose followers come by the move's own action rather than by a
// summon of the skill's row: the necromancer's raising of the party's dead.
constexpr std::int32_t kCallsByAction[] = {372};

const CComSkillData& SkillRow(std::int32_t skill) { return g_ComSkillTable[static_cast<std::size_t>(skill)]; }
bool Does(std::int32_t skill, std::uint64_t effect) { return (SkillRow(skill).effectMask & effect) != 0; }

// A move that spends all its user's MP can only start at full MP and leaves
// nothing to cast after it: it is the kind's last outpouring.
bool SpendsAllMp(std::int32_t skill) { return SkillRow(skill).levels[0].mpCost >= CComSkillLevel::kUnlimitedMp; }
// Moves that are a kind's all, kept for when it is cornered: the wolf chief's
// final charge, which sends its side to kill themselves on the foe (a last
// stand as much as a suicide blow of its own), and the octopus's eighty-eight
// legs lashing at once.
constexpr std::int32_t kLastStandsByName[] = {338, 484};

MoveKind KindOfMove(std::int32_t skill, bool own) {
    const std::uint32_t category = SkillRow(skill).skillClass & (CComSkillData::kAttack | CComSkillData::kRecovery | skillrows::kSupport);
    const bool ownSide = SideOf(skill) == kOwnSide || IsUserOnly(skill);
    if (Does(skill, skillrows::kUserDies) || SpendsAllMp(skill) || Contains(kLastStandsByName, skill))
        return MoveKind::LastStand;
    if (Does(skill, skillrows::kSummon) || Contains(kCallsByAction, skill)) return MoveKind::Call;
    if (Does(skill, skillrows::kCure) && !Does(skill, skillrows::kHpRecovery) && ownSide && !IsUserOnly(skill))
        return MoveKind::Cure;
    if (LooksAfterAllies(skill)) return MoveKind::AllyCare;
    if (IsHealing(skill) && IsUserOnly(skill)) return MoveKind::SelfCare;
    if (Does(skill, skillrows::kMpRecovery) && IsUserOnly(skill)) return MoveKind::MpRecovery;
    if (category == skillrows::kSupport && ownSide) return MoveKind::Support;
    if (category == skillrows::kSupport && !Does(skill, skillrows::kHpAttack)) return MoveKind::Hindrance;
    return own ? MoveKind::Signature : MoveKind::Strike;
}

// The filter of the allies under the state a cure lifts at `level`: a state
// of its own ("「石化」の", "「HP↓」の"), else any bad state.
std::int32_t StateFilter(std::int32_t skill, std::int32_t level) {
    constexpr std::int32_t kAnyBadState = 110, kFirstBadState = 111, kFirstLoweredAbility = 447;
    const CComSkillLevel& row = SkillRow(skill).levels[static_cast<std::size_t>(std::clamp(level, 1, 3) - 1)];
    const EffectParams params = GetSkillEffectParams(row, skillrows::kCure);
    const auto states = params.empty() ? 0u : static_cast<std::uint32_t>(params[0]);
    if (states == 0 || (states & (states - 1)) != 0) return kAnyBadState;
    const auto state = static_cast<std::int32_t>(std::countr_zero(states));
    if (state <= 10) return kFirstBadState + state;
    if (state >= 16 && state <= 20) return kFirstLoweredAbility + state - 16;
    return kAnyBadState;
}

// The rule that uses `skill` at `level`: when, by what the move does, and on
// whom (its user alone, its own side, or the foe).
TacticsEntry RuleFor(std::int32_t skill, std::int32_t level, bool own) {
    const MoveKind kind = KindOfMove(skill, own);
    std::int32_t condition = std::ranges::find(kWhenUsed, kind, &WhenUsed::kind)->condition;
    if (condition == kStateItCures) condition = StateFilter(skill, level);
    return {condition, IsUserOnly(skill) ? kItself : SideOf(skill), skill, level};
}

// The level a kind of level `kindLevel` uses `skill` at.
std::int32_t LevelUsed(std::int32_t skill, std::int32_t kindLevel) {
    const auto call = std::ranges::find(kCallLevels, skill, &CallLevel::skill);
    return call != std::end(kCallLevels) ? call->level : SkillLevel(skill, kindLevel);
}

std::int32_t PlainAttack(const EnemyTags& tags) {
    if (IsArcher(tags)) return kPlainShot;
    if (AttacksWith(tags, kSlash)) return kPlainSlash;
    if (AttacksWith(tags, kPierce)) return kPlainThrust;
    if (AttacksWith(tags, kBlunt)) return kPlainBlow;
    for (const SkillPool& pool : kAttackPools)
        if (AttacksWith(tags, pool.bit)) return pool.skills[0];
    return kDissolve;
}

std::int32_t BreathOf(const EnemyTags& tags) {
    for (const Breath& breath : kBreaths)
        if ((tags.weak & breath.weak) != 0) return breath.breath;
    return kFireBreath;
}

// Skills the kind owns by name that already are its breath.
constexpr std::int32_t kOwnBreaths[] = {237, 242, 263, 348};

// The magic elements a skill's attack on HP carries (none for a skill that
// does not attack).
std::uint32_t MagicElementsOf(std::int32_t skill) {
    const CComSkillData& row = g_ComSkillTable[static_cast<std::size_t>(skill)];
    if ((row.effectMask & skillrows::kHpAttack) == 0) return 0;
    const EffectParams attack = GetSkillEffectParams(row.levels[0], skillrows::kHpAttack);
    return attack.size() > 2 ? static_cast<std::uint32_t>(attack[2]) & kMagicElementBits : 0;
}

std::vector<std::int32_t> PoolOf(std::int32_t id, const EnemyTags& tags, std::span<const std::int32_t> own) {
    std::vector<std::int32_t> pool;
    const std::int32_t plain = PlainAttack(tags);
    // A kind never strikes with the element it fears: the dead goddess, a
    // divine kind weak to light, casts no light.
    const auto add = [&pool, own, plain, &tags](std::int32_t skill) {
        if (skill != 0 && skill != plain && std::ranges::count(pool, skill) == 0 && std::ranges::count(own, skill) == 0 &&
            (MagicElementsOf(skill) & tags.weak) == 0)
            pool.push_back(skill);
    };
    const bool caster = IsCaster(tags);
    const bool ownBreath = std::ranges::any_of(own, [](std::int32_t skill) { return Contains(kOwnBreaths, skill); });
    if (IsFamily(tags, kDragon) && !IsFamily(tags, kHuman) && !ownBreath) add(BreathOf(tags));
    if (Contains(kPeaceful, id)) return pool;
    const auto classSchool = std::ranges::find(kClassSchools, id, &ClassSchool::id);
    if (classSchool != std::end(kClassSchools)) {
        for (const std::int32_t skill : classSchool->spells) add(skill);
        return pool;
    }
    if (IsBird(tags) && tags.level >= kFeathersFrom) add(kFeathers);
    // 切り裂く is skill 0, which the pools' padding also reads as none.
    if (IsBird(tags))
        for (const std::int32_t skill : kBirdMoves)
            if ((skill != kPeck || tags.level >= kFeathersFrom) && skill != plain && std::ranges::count(pool, skill) == 0 &&
                std::ranges::count(own, skill) == 0)
                pool.push_back(skill);
    if (IsArcher(tags))
        for (const std::int32_t skill : kArcherSkills) add(skill);
    // A bat (a flier of no other family) bites; a shelled reptile bites
    // rather than poisons and squeezes.
    const bool shelled = IsFamily(tags, kReptile) && IsFamily(tags, kMatter);
    if (tags.creature == static_cast<std::uint32_t>(kFlying) || shelled) add(kBite);
    // A rider fights as its rider: its mount's bite and gnawing are not its.
    const bool rider = IsFamily(tags, kMounted);
    for (const SkillPool& family : kFamilyPools)
        if (IsFamily(tags, family.bit) && !(shelled && family.bit == kReptile) &&
            !((IsBird(tags) || rider) && family.bit == kBeast))
            for (const std::int32_t skill : family.skills) add(skill);
    // A caster's blow is its plain attack: it casts rather than brawls.
    for (const SkillPool& attack : kAttackPools)
        if (AttacksWith(tags, attack.bit) && caster == ((attack.bit & kMagicElementBits) != 0))
            for (const std::int32_t skill : attack.skills) add(skill);
    if (caster && (tags.attack & kMagicElementBits) == 0) {
        using Spells = std::span<const std::int32_t>;
        const Spells school = IsFamily(tags, kUndead)   ? Spells(kUndeadSpells)
                              : IsFamily(tags, kDivine) ? Spells(kDivineSpells)
                                                        : Spells(kPlainSpells);
        for (const std::int32_t skill : school) add(skill);
    }
    return pool;
}

// The first rule of a kind that looks after itself or its side, if any.
std::optional<TacticsEntry> CareRule(std::int32_t id, const EnemyTags& tags) {
    if (Contains(kHealers, id)) return TacticsEntry{kAllyHpBelowHalf, kOwnSide, kHeal, 1};
    if (IsFamily(tags, kUndead)) return RuleFor(kCallUndead, 1, false);
    if (IsCaster(tags) && (AttacksWith(tags, kLight) || IsFamily(tags, kDivine) || IsFamily(tags, kMagical)))
        return TacticsEntry{kAllyHpBelowHalf, kOwnSide, kHeal, 1};
    if (IsFamily(tags, kPlant)) return TacticsEntry{kOwnHpBelow30, kItself, kPhotosynthesis, 1};
    if (const auto howler = std::ranges::find(kHowlers, id, &Howler::id); howler != std::end(kHowlers))
        return RuleFor(kHowl, howler->level, false);
    if (IsFamily(tags, kHuman)) return TacticsEntry{kOwnHpBelow30, kItself, kFirstAid, 1};
    return std::nullopt;
}

constexpr std::size_t kSlots = kTacticsSlotCount;
constexpr std::uint32_t kCreatureBits = 0x0ffff000;  // 飛行 .. 神族

// How many rules a kind's list holds, by what the kind is: a leader's is
// full; otherwise two for an ordinary kind and four for a unique one, one
// more for every fifteen levels (from level 10), one more for each nature
// beyond its first (a flying beast both flies and bites) and one more for a
// caster (a school of spells besides its blows), at most 9.
std::size_t RuleCount(std::int32_t id, const EnemyTags& tags, Rank rank) {
    if (rank == Rank::Boss || rank == Rank::General || IsTopTitled(id, tags)) return kSlots;
    const std::int32_t level = std::max(tags.level, 0);
    const std::int32_t base = rank == Rank::Unique || rank == Rank::AlwaysUnique ? 4 : 2;
    const std::int32_t natures = std::popcount(tags.creature & kCreatureBits);
    const bool casts = IsCaster(tags) || std::ranges::find(kClassSchools, id, &ClassSchool::id) != std::end(kClassSchools);
    return static_cast<std::size_t>(
        std::min(base + (level + 5) / 15 + std::max(natures - 1, 0) + (casts ? 1 : 0), 9));
}

// The level a kind of `rank` casts an attack spell of its pool or its plain
// attack at: an ordinary kind at most at the second. At the third (閃光 and
// its kin at 18 times 魔力) a level-52 wind fairy's cast would take more than
// half of a member's HP of its level; a unique or a boss, fought by the whole
// party, casts at its level's.
std::int32_t SpellLevelFor(std::int32_t skill, std::int32_t level, Rank rank) {
    constexpr std::uint32_t kMediumBits = 0xf, kMagicMedium = 0x2;
    const std::uint32_t skillClass = g_ComSkillTable[static_cast<std::size_t>(skill)].skillClass;
    const bool attackSpell = (skillClass & kMediumBits) == kMagicMedium && (skillClass & CComSkillData::kAttack) != 0;
    return attackSpell && !IsStrong(rank) ? std::min(level, 2) : level;
}

// The tactics of a row written by rule.
std::vector<TacticsEntry> TacticsFor(std::int32_t id, const EnemyTags& tags, Rank rank) {
    if (id == kLaunchedDecoyId) return {};
    if (id == kAutoBitId) return {{kUnconditional, kOpposingSide, kIonShot, 1}};
    if (id == kRecoveryUnitId) return {{kAllyHpBelowHalf, kOwnSide, kRecovery, 1}};
    const std::int32_t level = std::max(tags.level, 0);
    // Own skills with the level each is used at (0: by the kind's level).
    std::vector<std::pair<std::int32_t, std::int32_t>> own;
    const auto owner = std::ranges::find(SingleOwners(), id, &OwnSkills::id);
    if (owner != SingleOwners().end())
        for (const std::int32_t skill : owner->skills) own.push_back({skill, 0});
    for (const NamedSkill& named : NamedSkills())
        if (std::ranges::count(named.kinds, id) != 0) own.push_back({named.skill, named.level});
    std::vector<std::int32_t> ownIds;
    for (const auto& [skill, fixedLevel] : own) ownIds.push_back(skill);

    std::vector<TacticsEntry> tactics;
    for (const SetSwitch& change : kSetSwitches)
        if (change.id == id) tactics.push_back({change.condition, kItself, change.shownNumber, change.set});
    const std::size_t count =
        std::max(RuleCount(id, tags, rank), std::min(tactics.size() + own.size() + 1, kSlots));
    for (const auto& [skill, fixedLevel] : own) {
        if (tactics.size() + 1 >= count) break;
        const TacticsEntry rule = RuleFor(skill, fixedLevel != 0 ? fixedLevel : LevelUsed(skill, level), true);
        if (ReachedInItsOwnSet(id, rule.condition)) tactics.push_back(rule);
    }
    if (const auto care = CareRule(id, tags); care && ReachedInItsOwnSet(id, care->condition) && tactics.size() + 1 < count) {
        TacticsEntry entry = *care;
        if (care->action != kHowl) entry.value = SkillLevel(entry.action, level);
        tactics.push_back(entry);
    }
    // The pool is gone through once; a leader whose list is longer then
    // gives its orders and braces itself, and only then goes through its
    // pool a second time, so no skill stands in the list more than twice.
    std::vector<std::int32_t> pool = PoolOf(id, tags, ownIds);
    if (count == kSlots) {
        const std::size_t once = pool.size();
        const auto orders = std::ranges::find_if(kLeaderOrders, [&tags](const LeaderOrders& o) { return o.fits(tags); });
        const auto order = [&pool, &ownIds](std::int32_t skill) {
            if (skill != 0 && !Contains(ownIds, skill) && std::ranges::count(pool, skill) == 0) pool.push_back(skill);
        };
        for (const std::int32_t skill : orders->skills) order(skill);
        if (orders->bracesToo)
            for (const std::int32_t skill : kBracing) order(skill);
        for (std::size_t k = 0; k < once; ++k) pool.push_back(pool[k]);
    }
    // A leader's list is always full: should its pool still fall short, it
    // goes round once more.
    const std::size_t turns = count == kSlots ? kSlots : pool.size();
    for (std::size_t k = 0; k < turns && !pool.empty() && tactics.size() + 1 < count; ++k) {
        const std::int32_t skill = pool[k % pool.size()];
        const TacticsEntry rule = RuleFor(skill, SpellLevelFor(skill, LevelUsed(skill, level), rank), false);
        if (ReachedInItsOwnSet(id, rule.condition)) tactics.push_back(rule);
    }
    const std::int32_t plain = PlainAttack(tags);
    tactics.push_back({kUnconditional, kOpposingSide, plain, SpellLevelFor(plain, SkillLevel(plain, level), rank)});
    return tactics;
}

// The MP the dearest skill of a tactics list costs at the level it is used
// at; a skill that spends all the user's MP needs at least one.
std::int32_t DearestCost(std::span<const TacticsEntry> tactics) {
    std::int32_t dearest = 0;
    for (const TacticsEntry& entry : tactics) {
        if (entry.action < 0 || entry.action >= kComSkillCount) continue;
        const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(entry.action)];
        const std::int32_t level = std::clamp(entry.value, 1, kComSkillLevelCount);
        const std::int32_t cost = skill.levels[static_cast<std::size_t>(level - 1)].mpCost;
        dearest = std::max(dearest, cost >= CComSkillLevel::kUnlimitedMp ? 1 : cost);
    }
    return dearest;
}

// The MP for five uses of the dearest heal a list gives another of its
// side: a healer heals more than once in a fight.
constexpr std::int32_t kHealsCarried = 5;
std::int32_t HealingMp(std::span<const TacticsEntry> tactics) {
    std::int32_t dearest = 0;
    for (const TacticsEntry& entry : tactics) {
        if (entry.action < 0 || entry.action >= kComSkillCount || entry.target != kOwnSide) continue;
        if (!IsHealing(entry.action) || IsUserOnly(entry.action)) continue;
        const std::int32_t level = std::clamp(entry.value, 1, kComSkillLevelCount);
        const std::int32_t cost = SkillRow(entry.action).levels[static_cast<std::size_t>(level - 1)].mpCost;
        if (cost < CComSkillLevel::kUnlimitedMp) dearest = std::max(dearest, cost);
    }
    return kHealsCarried * dearest;
}

}  // namespace

std::int32_t MpForItsHeals(std::span<const TacticsEntry> tactics) { return HealingMp(tactics); }

TacticsEntry RuleByWhatItDoes(std::int32_t skill, std::int32_t level) { return RuleFor(skill, level, false); }

std::vector<TacticsEntry> EnemyTacticsByRule(std::int32_t id, const EnemyTags& tags) {
    return TacticsFor(id, tags, RankOf(id, tags));
}

std::int32_t DearestTacticsCost(std::span<const TacticsEntry> tactics) { return DearestCost(tactics); }

}  // namespace qm
