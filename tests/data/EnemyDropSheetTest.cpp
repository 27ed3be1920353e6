// The drop sheet: one row a kind, taken by the enemy table as it stands; what
// a party can gather from it (every material a recipe asks for is a normal
// drop of a kind met again and again, the most asked for from more than one);
// gear only from the armed and fitting their names and bodies; materials from
// the creature named; and no drop a party can never win.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "data/EnemyDropSheet.h"
#include "data/EnemyJobTags.h"
#include "data/EnemyNames.h"
#include "data/MaterialTable.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace enemy_drop_sheet_test {

namespace e = qm::elements;

class EnemyDrops : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        test::InitEnemyJobTableAndItsSources();
    }
    static void TearDownTestSuite() { saved_.reset(); }

    static const CEnemyJobData& Enemy(std::int32_t id) {
        return g_EnemyJobTable[static_cast<std::size_t>(id - kFirstEnemyId)];
    }
    static const EnemyTags& Tags(std::int32_t id) { return EnemyJobTags()[static_cast<std::size_t>(id - kFirstEnemyId)]; }

    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

std::string Name(const CEnemyJobData& enemy) { return Cp932ToUtf8(enemy.GetText()); }
std::string ItemName(std::int32_t item) {
    const CItemData* found = FindItem(item);
    return found != nullptr ? Cp932ToUtf8(found->GetText()) : std::string("?");
}
bool Drops(const CEnemyJobData& enemy, std::int32_t item) {
    return enemy.normalDrop == item || enemy.rareDrop == item || enemy.specialDrop == item;
}

// A kind the party fights again and again: no unique (it falls once), listed
// in some region, and met as a foe (an ordinary kind or one always there):
// a placed unit stands on the party's side.
bool FoughtAgainAndAgain(const CEnemyJobData& enemy) {
    const std::int32_t type = enemy.appearance.type;
    return enemy.uniqueNumber < 0 && !enemy.regions.empty() && (type == kAppearOrdinary || type == kAppearAlways);
}

std::vector<std::int32_t> NormalDroppers(std::int32_t material) {
    std::vector<std::int32_t> kinds;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        if (FoughtAgainAndAgain(enemy) && enemy.normalDrop == material) kinds.push_back(enemy.id);
    }
    return kinds;
}

// Every material some recipe asks for, with the amount asked over all recipes.
std::map<std::int32_t, int> AmountsAsked() {
    std::set<std::int32_t> materials;
    for (const MaterialRow& row : MaterialRows())
        if (row.orderValue > 0 && row.orderValue < 8000) materials.insert(row.id);  // valuables lie from 8000
    std::map<std::int32_t, int> asked;
    const auto add = [&](const std::vector<ItemAmount>& recipe) {
        for (const ItemAmount& pair : recipe)
            if (materials.count(pair.itemId) != 0) asked[pair.itemId] += pair.count;
    };
    for (const CWeaponData& weapon : g_WeaponTable)
        for (const UpgradeStage& stage : weapon.stages) add(stage.recipe);
    for (const CArmorData& armour : g_ArmorTable)
        for (const UpgradeStage& stage : armour.stages) add(stage.recipe);
    for (const CAccessoryData& accessory : g_AccessoryTable) add(accessory.recipe);
    for (const CUseItemData& useItem : g_UseItemTable) add(useItem.recipe);
    return asked;
}

TEST_F(EnemyDrops, HoldsEveryKindInIdOrderAndTheTableTakesItsRows) {
    const std::span<const EnemyDropRow> sheet = qm::EnemyDropSheet();
    ASSERT_EQ(sheet.size(), static_cast<std::size_t>(kEnemyKindCount));
    for (std::size_t slot = 0; slot < sheet.size(); ++slot) {
        const EnemyDropRow& row = sheet[slot];
        ASSERT_EQ(row.id, kFirstEnemyId + static_cast<std::int32_t>(slot));
        EXPECT_EQ(&EnemyDropsOf(row.id), &row);
        // The rows typed in full keep their own drops, which the sheet repeats.
        const CEnemyJobData& enemy = Enemy(row.id);
        EXPECT_EQ(enemy.normalDrop, row.normal) << row.id;
        EXPECT_EQ(enemy.rareDrop, row.rare) << row.id;
        EXPECT_EQ(enemy.specialDrop, row.special) << row.id;
        EXPECT_EQ(enemy.specialDropCondition, row.condition) << row.id;
    }
}

// What a party gathers comes from its normal drops, of kinds it fights again
// and again: every material a recipe asks for is one, and the ones asked for
// by the thousand come from two kinds or more.
TEST_F(EnemyDrops, EveryRecipeMaterialIsANormalDropOfAKindFoughtAgainAndAgain) {
    const std::map<std::int32_t, int> asked = AmountsAsked();
    ASSERT_GT(asked.size(), 150u);
    EXPECT_EQ(asked.at(860), 2430);  // チタニウム, the top material of every sword and axe
    for (const auto& [material, amount] : asked) {
        const std::size_t kinds = NormalDroppers(material).size();
        EXPECT_GE(kinds, amount >= 1000 ? 2u : 1u) << material << " " << ItemName(material) << ", " << amount << " asked";
    }
    // The kinds that leave them by name.
    const struct {
        std::int32_t material;
        std::vector<std::int32_t> kinds;
    } cases[] = {
        {860, {135, 148, 198, 323}},  // チタニウム from the war machines
        {861, {145, 191}},            // 緋緋色金 from the defending automaton and the golden emperor
        {862, {322, 347}},            // 破滅の碑文 from the obelisks of ruin and of Babylon
        {772, {68}},                  // 苔むした剣 from スケルトンナイト
        {859, {58}},                  // 赤茶けた化石 from グリーンサウルス
        {705, {377}},                 // 男爵の紋章 from 覇者の幻創, a conqueror's spoils
        {872, {117}},                 // 白銀の毛皮 from 雪うさぎ
        {864, {330}},                 // 漆黒の羽 from ヤタガラス, the black crow
        {865, {342}},                 // 導きの羽 from 片翼の天使
    };
    for (const auto& c : cases)
        for (const std::int32_t kind : c.kinds) {
            const std::vector<std::int32_t> droppers = NormalDroppers(c.material);
            EXPECT_EQ(std::ranges::count(droppers, kind), 1) << ItemName(c.material) << " from " << kind;
        }
    // The crow leaves both its feathers.
    EXPECT_EQ(Enemy(330).rareDrop, 865);
}

// Beasts, birds and dragons wear no plate nor anything a person wears over
// it, unless they are people too (riders, centaurs).
bool AnimalBody(const EnemyTags& tags) {
    const bool animal = (tags.creature & (e::kBeast | e::kDragon)) != 0;
    return animal && (tags.creature & (e::kHuman | e::kMounted | e::kMachine)) == 0;
}
// Bodies that hold no weapon: beasts, birds and dragons (the beasts that are
// warriors, knights and generals by name aside), insects, plants, soft bodies and fish.
bool HoldsNoWeapon(std::int32_t id, const EnemyTags& tags) {
    // ビーストウォーリア, バーサークウォーリア, グリズリーナイト, ねずみ大将軍
    if (id == 56 || id == 59 || id == 110 || id == 258) return false;
    const bool fish = (tags.creature & e::kAquatic) != 0 && (tags.creature & e::kHuman) == 0;
    return AnimalBody(tags) || fish || (tags.creature & (e::kInsect | e::kPlant | e::kSoftBody)) != 0;
}

constexpr std::uint32_t kSword = 0x1, kStaff = 0x10, kHeavy = 0x100;
const std::set<std::int32_t> kTyped = {32, 33, 35, 36, 49, 166, 243, 248, 293, 308, 380};

// Gear only from the armed: no weapon from a beast, bird, dragon, insect,
// plant, soft body or fish; no plate from a beast, bird or dragon; the unique
// wolf, horse, tiger, the sacred birds and serpents, 麒麟 and dragons
// included.
TEST_F(EnemyDrops, GearOnlyFromTheArmedAndNoPlateOnAnimals) {
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        if (kTyped.count(enemy.id) != 0) continue;  // as designed
        const EnemyTags& tags = EnemyJobTags()[static_cast<std::size_t>(slot)];
        for (const std::int32_t drop : {enemy.normalDrop, enemy.rareDrop, enemy.specialDrop}) {
            if (dynamic_cast<const CWeaponData*>(FindItem(drop)) != nullptr && drop < 224) {
                EXPECT_FALSE(HoldsNoWeapon(enemy.id, tags)) << enemy.id << " " << Name(enemy) << " leaves " << ItemName(drop);
            }
            if (const auto* armour = dynamic_cast<const CArmorData*>(FindItem(drop)); armour != nullptr) {
                EXPECT_FALSE(AnimalBody(tags) && (armour->kindFlags & kHeavy) != 0)
                    << enemy.id << " " << Name(enemy) << " leaves plate: " << ItemName(drop);
            }
        }
    }
    // フェンリル, セキト, 白虎, 朱雀, ケツアルコアトル, パチャクティ, 麒麟, 竜神, ファフニール,
    // アシュタロト, 黒竜: read one by one, none is armed.
    for (const std::int32_t id : {216, 249, 265, 268, 274, 281, 238, 181, 232, 239, 269}) {
        EXPECT_TRUE(HoldsNoWeapon(id, Tags(id))) << id;
        EXPECT_TRUE(AnimalBody(Tags(id))) << id;
    }
    // A horse leaves no breastplate at all.
    for (const std::int32_t drop : {Enemy(249).rareDrop, Enemy(249).specialDrop})
        EXPECT_EQ(dynamic_cast<const CArmorData*>(FindItem(drop)), nullptr) << ItemName(drop);
}

bool HasKind(std::int32_t item, std::uint32_t flags) {
    const CItemData* found = FindItem(item);
    if (const auto* weapon = dynamic_cast<const CWeaponData*>(found); weapon != nullptr && item < 224)
        return (weapon->kindFlags & flags) != 0;
    if (const auto* armour = dynamic_cast<const CArmorData*>(found)) return (armour->kindFlags & flags) != 0;
    return false;
}
bool LeavesKind(const CEnemyJobData& enemy, std::uint32_t flags, bool weapon) {
    return std::ranges::any_of(std::array{enemy.rareDrop, enemy.specialDrop}, [&](std::int32_t drop) {
        return (weapon ? drop < 224 : drop >= 224 && drop < 320) && HasKind(drop, flags);
    });
}

// The piece a kind leaves fits its name: a kind that fights with the blade
// alone (and casts nothing) leaves a sword if it leaves a weapon; a machine
// leaves no staff.
TEST_F(EnemyDrops, PiecesFitTheKindsName) {
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        if (kTyped.count(enemy.id) != 0) continue;
        const EnemyTags& tags = EnemyJobTags()[static_cast<std::size_t>(slot)];
        const bool caster = (tags.creature & e::kMagical) != 0;
        const bool bladeOnly = !caster && (tags.attack & (e::kSlash | e::kPierce | e::kBlunt)) == e::kSlash;
        for (const std::int32_t drop : {enemy.rareDrop, enemy.specialDrop}) {
            if (drop >= 224 || dynamic_cast<const CWeaponData*>(FindItem(drop)) == nullptr) continue;
            if (bladeOnly) {
                EXPECT_TRUE(HasKind(drop, kSword)) << enemy.id << " " << Name(enemy) << " leaves " << ItemName(drop);
            }
            if ((tags.creature & e::kMachine) != 0) {
                EXPECT_FALSE(HasKind(drop, kStaff)) << enemy.id << " " << Name(enemy) << " leaves " << ItemName(drop);
            }
        }
    }
    // 野盗の剣士 and 人斬り leave swords; エンジェルナイト, 影に潜むもの and 死せる祈祷師 no
    // 冬将軍 (an axe); キラーマシン, 浄殺機兵 and デストロイヤー no staff, 血袋爆弾 no piece.
    for (const std::int32_t id : {80, 306}) EXPECT_TRUE(LeavesKind(Enemy(id), kSword, true)) << id;
    for (const std::int32_t id : {195, 332, 133}) EXPECT_FALSE(Drops(Enemy(id), 97)) << id;
    for (const std::int32_t id : {198, 263, 323, 203}) EXPECT_FALSE(LeavesKind(Enemy(id), kStaff, true)) << id;
    EXPECT_FALSE(LeavesKind(Enemy(203), ~0u, true) || LeavesKind(Enemy(203), ~0u, false));
    EXPECT_FALSE(Drops(Enemy(115), 295)) << "黒の守護精 leaves no 人魚の水着";
    EXPECT_FALSE(Drops(Enemy(131), 263)) << "デザートタイラント leaves no ビキニアーマー";
    EXPECT_FALSE(Drops(Enemy(221), 186)) << "アトラス leaves no マスターロッド";
}

// Materials against names, read one by one.
TEST_F(EnemyDrops, NoMaterialOfAnotherCreature) {
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> never;
    } cases[] = {
        {105, {728}},       // ベノムヴァイパー: no 大きな甲羅
        {338, {728}},       // 真実の瞳の蛇: no 大きな甲羅
        {339, {702, 725}},  // ドラゴンフルーツ, a fruit: no 幼竜の鱗, 恐竜の牙
        {288, {818, 859}},  // 月下美人, a flower: no fossils
        {312, {815}},       // 松露玉, a truffle: no サボテンの針
        {361, {845}},       // the casting phantoms: no 血みどろの槍
        {367, {845}},
        {376, {845}},
        {365, {834}},  // nor 折れた刀
        {368, {834}},
    };
    for (const auto& c : cases)
        for (const std::int32_t item : c.never) EXPECT_FALSE(Drops(Enemy(c.kind), item)) << c.kind << " " << ItemName(item);
    // A snake leaves its fang and its slough; a truffle the powder of its kind.
    EXPECT_TRUE(Drops(Enemy(105), 706));
    EXPECT_TRUE(Drops(Enemy(312), 785));
}

// A drop a party can never win is no drop: placed units stand on the party's
// side and their defeat gives nothing, so they carry the placed units' mark
// (684 in all three) with the never-met condition, the two obelisks too; and
// every other row's special drop waits on a condition met on a foe.
TEST_F(EnemyDrops, PlacedUnitsLeaveNothingAndEveryOtherConditionIsMetOnAFoe) {
    int placed = 0;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        const bool nothing = enemy.normalDrop == kNoDrop && enemy.rareDrop == kNoDrop && enemy.specialDrop == kNoDrop;
        if (enemy.appearance.type == kAppearPlaced) {
            ++placed;
            EXPECT_TRUE(nothing || (enemy.normalDrop == 684 && enemy.rareDrop == 684 && enemy.specialDrop == 684))
                << enemy.id << " " << Name(enemy);
            EXPECT_EQ(enemy.specialDropCondition.type, 1) << enemy.id << " " << Name(enemy);
        } else if (!nothing) {
            EXPECT_NE(enemy.specialDropCondition.type, 1) << enemy.id << " " << Name(enemy) << " offers what none can win";
        }
    }
    EXPECT_EQ(placed, 17);
    for (const std::int32_t id : {107, 108}) {  // 救命のオベリスク, 速唱のオベリスク
        EXPECT_EQ(Enemy(id).specialDropCondition.type, 1) << id;
        EXPECT_EQ(Enemy(id).specialDrop, 684) << id;
    }
}

}  // namespace enemy_drop_sheet_test
}  // namespace qm
