// The elements, one row per bit of an element mask (row n is bit 1 << n).
//
// Rows 0 to 28 are constant, rows 29 to 31 stay default rows (id 0, "?").
// Typed as designed: the names of the attack elements (0 "斬" to 9 "闇"), of
// the creature families (12 "飛行" to 27 "神族") and 28 "武器依存". The months
// take their names from rows 4 to 9, so the calendar reads them from here.
// Rules for what the design leaves open:
// - Rows 3, 10 and 11 are bits no element uses: they keep their bit as id
//   and the unnamed text "?" (no table sets them; a test holds to that).
// - The English name is the element's name in English, as the element bits'
//   vocabulary names its constant (kFire "Fire", kSoftBody "SoftBody");
//   the weapon's own element is "Weapon". Rows without a name keep "?".
#include <cstdint>

#include "data/DataTables.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/ElementData.h"

namespace qm {
namespace {

struct ElementRow {
    std::int32_t bit;
    const char* name;
    const char* englishName;
};

using namespace elements;

constexpr ElementRow kRows[] = {
    {kSlash, "斬", "Slash"},
    {kPierce, "突", "Pierce"},
    {kBlunt, "打", "Blunt"},
    {kFire, "炎", "Fire"},
    {kIce, "氷", "Ice"},
    {kWind, "風", "Wind"},
    {kEarth, "土", "Earth"},
    {kLight, "光", "Light"},
    {kDark, "闇", "Dark"},
    {kFlying, "飛行", "Flying"},
    {kMounted, "騎乗", "Mounted"},
    {kBeast, "野獣", "Beast"},
    {kInsect, "昆虫", "Insect"},
    {kReptile, "爬虫", "Reptile"},
    {kPlant, "植物", "Plant"},
    {kMagical, "魔術", "Magical"},
    {kUndead, "不死", "Undead"},
    {kMatter, "物質", "Matter"},
    {kSoftBody, "軟体", "SoftBody"},
    {kMachine, "機械", "Machine"},
    {kAquatic, "水棲", "Aquatic"},
    {kDesert, "砂漠", "Desert"},
    {kHuman, "人間", "Human"},
    {kDragon, "竜族", "Dragon"},
    {kDivine, "神族", "Divine"},
    {kWeaponElement, "武器依存", "Weapon"},
};

}  // namespace

void InitElementTable() {
    g_ElementTable = {};
    for (int bit = 0; bit < kConstantElementRows; ++bit)
        g_ElementTable[static_cast<std::size_t>(bit)].id = static_cast<std::int32_t>(1u << bit);
    for (const ElementRow& row : kRows) {
        CElementData& element = g_ElementTable[static_cast<std::size_t>(IndexOf(row.bit))];
        element.text = row.name;
        element.secondText = row.englishName;
    }
}

}  // namespace qm
