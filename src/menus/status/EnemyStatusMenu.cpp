/*
 * Shows one enemy or guest ally: its header, drops, regions and conditions, with what the player
 * has not learned masked. The constructor decodes the packed parameter and points unit and
 * character either at a unit of the map or at ownUnit, which the menu builds and owns; the other
 * methods read through those two pointers. Show steps to another enemy if asked, refills the rows
 * and texts and hands over to ShowCommon, while updating and drawing use what it filled. A null
 * row element means there is no row, and friendUnit switches off drops, regions and experience.
 */
#include "menus/status/EnemyStatusMenu.h"

#include <algorithm>

#include "battle/conditions/SpCond.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/EnemyInformation.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Text.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::uint32_t kNumberMask = 0xfff;
constexpr int kRegionShift = 12;
constexpr std::uint32_t kRegionMask = 0xff;
constexpr std::uint32_t kMapUnitBit = 1u << 28;
constexpr std::uint32_t kFriendUnitBit = 1u << 29;

// The information pieces of the drops and their conditions.
constexpr std::int32_t kEnemyStatusNormalDropPiece = 13, kEnemyStatusSpecialDropPiece = 14, kEnemyStatusRareDropPiece = 15;
constexpr std::int32_t kEnemyStatusDropConditionPiece = 16, kRareConditionPiece = 17;

constexpr Colour kFirstValueColour = 0xffff4000;  // the enemy still gives its first value
constexpr Colour kFloorValueColour = 0xff0000ff;  // it has come down to its last

// The header stands in the screens' header column (x 200 to 364), a line
// every 30 pixels: the name; "EXP：" with the figure and its share of the
// first value in brackets, or for a friend "(友軍)"; the defeat count. The
// widest figures, 20000 (the table's largest) and "100％", end before the
// bracket that follows them, and the closing bracket before the rule rows.
constexpr int kEnemyStatusHeaderX = CStatusMenu::kHeaderLeft;
constexpr int kEnemyStatusHeaderFont = 0;
constexpr int kHeaderNameLineY = 0, kExpLineY = 30, kDefeatLineY = 60;
constexpr int kExpFigureX = kEnemyStatusHeaderX + 44;
constexpr int kShareOpenX = kEnemyStatusHeaderX + 98, kShareX = kEnemyStatusHeaderX + 106;
constexpr int kShareCloseX = kEnemyStatusHeaderX + 154;
constexpr int kDefeatFigureX = kEnemyStatusHeaderX + 80;
constexpr int kEnemyStatusLabelX = 0;
constexpr int kDropRowX = 110, kDropRowWidth = 200;
constexpr int kNormalDropY = 130, kSpecialDropY = 160, kDropConditionY = 190, kRareDropY = 225;
constexpr int kConditionTextX = 50;
constexpr int kRegionLabelY = 260;
constexpr int kRegionRowX = 80, kRegionRowWidth = 230, kRegionRowGap = 32;
constexpr int kRareRegionX = 50, kRareRegionWidth = 260;
constexpr int kLastRegionRowY = 387;  // no region row starts below this
// One row gap (32) below the region label, because a hunted enemy fills a single region row and
// its condition takes the place of the second.
constexpr int kRareConditionY = 292;

CElement g_EmptyDropRow(" - - - ", -1);
CElement g_UnknownDropRow(" ? ? ? ", -1);

// The cast gives null both for an empty slot and for a unit of another kind, so one test covers
// the two. The slot is not range-checked here: callers must bound the number before adding the
// first slot of its side.
CEnemyObj* MapUnit(std::int32_t slot) {
    CMoveObj* unit = g_MapMode.unitTable[static_cast<std::size_t>(slot)];
    auto* enemy = dynamic_cast<CEnemyObj*>(unit);
    if (enemy == nullptr || !enemy->IsPresent() || enemy->Record() == nullptr) return nullptr;
    return enemy;
}

// Where in its region a hunted enemy is met, as the region row's word: the
// one place of the region that names it as its hunted monster ("～ place ～"),
// else the whole region ("全域"), when it roams there or haunts several places.
constexpr std::uint32_t kWholeRegionWord = kPlaceCount;
// The whole table is scanned even after a match, because a second match changes the answer. One
// match at index 37 gives 37; matches at 37 and 40 give kWholeRegionWord, and so does no match.
std::uint32_t HuntedPlaceWord(std::int32_t region, std::int32_t enemy) {
    std::uint32_t place = kWholeRegionWord;
    std::int32_t places = 0;
    for (std::size_t a = 0; a < g_AreaTable.size(); ++a) {
        const CAreaData& area = g_AreaTable[a];
        if (area.id < 0 || area.region != region || area.huntTarget != enemy) continue;
        place = static_cast<std::uint32_t>(a);
        ++places;
    }
    // Index 0 is not given out as a place: a lone match there also yields the whole region.
    return places == 1 && place > 0 ? place : kWholeRegionWord;
}

// A negative id marks an unfilled table entry. The range test stands first so that number can
// index the table.
bool IsFilledRecord(std::int32_t number) {
    return number >= 0 && number < kEnemyJobCount && g_EnemyJobTable[static_cast<std::size_t>(number)].id >= 0;
}

// The region of the place the party stands on; -1 off the map.
std::int32_t CurrentRegion() {
    const std::int32_t place = CurrentMapPlace();
    if (place < 0 || place >= kPlaceCount) return -1;
    return g_AreaTable[static_cast<std::size_t>(place)].region;
}

// The marks begin at kFirstMarkedRegion, hence the subtraction. The position is the enemy's place
// in its region's list, not its enemy number, so the order of that list and the marks must stay in
// step.
bool IsFoundAt(std::int32_t region, std::size_t position) {
    if (region < kFirstMarkedRegion || region >= kRegionCount) return false;
    const auto& marks = g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)];
    return position < marks.size() && marks[position] != 0;
}

}  // namespace

// Unpacks the word and checks it before anything is shown. For 0x500c the low twelve bits give
// number 12 and the next eight give region 5; with neither flag set, 12 is an enemy number and its
// record must be filled.
std::optional<EnemyStatusParam> DecodeEnemyStatusParam(std::int32_t param) {
    const auto word = static_cast<std::uint32_t>(param);
    EnemyStatusParam decoded;
    decoded.number = static_cast<std::int32_t>(word & kNumberMask);
    decoded.region = static_cast<std::int32_t>((word >> kRegionShift) & kRegionMask);
    const bool mapUnit = (word & kMapUnitBit) != 0;
    decoded.friendUnit = (word & kFriendUnitBit) != 0;
    // The two unit flags exclude each other, since the number could otherwise mean a slot on
    // either side.
    if (decoded.region >= kRegionCount || (mapUnit && decoded.friendUnit)) return std::nullopt;
    if (mapUnit) {
        if (decoded.number >= kEnemyUnitCount) return std::nullopt;
        // The number counts from the first slot of the enemy side, so 0 is that side's first unit;
        // the friend branch counts from its own first slot in the same way.
        decoded.unit = MapUnit(kFirstEnemySlot + decoded.number);
        if (decoded.unit == nullptr) return std::nullopt;
    } else if (decoded.friendUnit) {
        if (decoded.number >= kFriendUnitCount) return std::nullopt;
        decoded.unit = MapUnit(kFirstFriendSlot + decoded.number);
        if (decoded.unit == nullptr) return std::nullopt;
    } else if (!IsFilledRecord(decoded.number)) {
        return std::nullopt;
    }
    return decoded;
}

// Rounds toward zero: 150 of 200 gives 75, and 1 of 3 gives 33. The product is made in 64 bits so
// that the factor 100 cannot overflow before the division.
std::optional<std::int32_t> ExperiencePercent(std::int32_t experience, std::int32_t first) {
    if (first == 0) return std::nullopt;
    return static_cast<std::int32_t>(std::int64_t{experience} * 100 / first);
}

CEnemyStatusMenu::CEnemyStatusMenu(std::int32_t param) : openedWith(param) {
    const std::optional<EnemyStatusParam> decoded = DecodeEnemyStatusParam(param);
    if (!decoded) {
        RefuseMenuParameter(*this);
        // Leaves unit and character null, which is why Show and DrawHeader test character before
        // reading from it.
        return;
    }
    regionNumber = decoded->region;
    std::int32_t key = kOwnTacticsOwner;
    if (decoded->unit != nullptr) {
        unit = decoded->unit;
        character = &unit->enemy;
        mapUnit = decoded->friendUnit ? 0 : 1;
        friendUnit = decoded->friendUnit ? 1 : 0;
        // A unit on the map shows the rules its own shared set reveals.
        if (mapUnit != 0) key = unit->enemy.subTactics;
    } else {
        BuildOwnUnit(decoded->number);
        // A unit built from a bare enemy number can be of the allied class too, and is then shown
        // as a friend although no map flag was set.
        friendUnit = unit->GetClass() == CEnemyObj::kClassAllied ? 1 : 0;
    }
    Open(friendUnit == 0, regionNumber > 0, key);
}

// Defined here, where CEnemyObj is complete: the header only declares it, and the unique_ptr needs
// the full type to delete ownUnit.
CEnemyStatusMenu::~CEnemyStatusMenu() = default;

// Sets up the menu's own unit for an enemy number, reusing the one object when stepping. Both
// pointers are set again because the screen may have been showing a unit of the map until now;
// character points inside ownUnit and lives as long as it does.
void CEnemyStatusMenu::BuildOwnUnit(std::int32_t number) {
    if (ownUnit == nullptr) ownUnit = std::make_unique<CEnemyObj>();
    ownUnit->Setup(0, number, 0, 0, nullptr, false, true, true, true, true);
    unit = ownUnit.get();
    character = &ownUnit->enemy;
    mapUnit = 0;
}

// Gives -1 while there is no unit or record, so callers must test the sign before indexing a table
// with it.
std::int32_t CEnemyStatusMenu::EnemyNumber() const {
    return character != nullptr && character->enemyRecord != nullptr ? character->enemyRecord->EnemyNumber() : -1;
}

CBattleCharacter* CEnemyStatusMenu::GetCharacter() { return character; }

CMapObj* CEnemyStatusMenu::GetSpriteUnit() { return unit; }

// A number within the shared table picks that shared set; other numbers fall back to the shown
// enemy's own set. The pointer leads into the global tables, so a change made through it is not
// local to this menu.
CTacticsSet* CEnemyStatusMenu::GetTacticsSet(std::int32_t number) {
    if (number >= 0 && number < kEnemyTacticsCount) return &g_EnemyTacticsTable[static_cast<std::size_t>(number)];
    const std::int32_t enemy = EnemyNumber();
    if (enemy < 0) return nullptr;
    return &g_EnemyJobTable[static_cast<std::size_t>(enemy)].tactics;
}

void CEnemyStatusMenu::Show(std::int32_t step, std::int32_t key) {
    // Stepping comes first because it replaces character, from which everything below is read.
    if (step != 0 && regionNumber > 0 && regionNumber < kRegionCount) StepInRegion(step);
    if (character == nullptr || character->enemyRecord == nullptr) return;
    CEnemyCharacter& enemy = *character;
    // -1 stands for no terrain. The parameters are computed again only when a terrain was set, and
    // for a map unit this writes to that unit itself, since character points into it.
    if (enemy.terrainKind != -1) {
        enemy.terrainKind = -1;
        enemy.ComputeBaseParams(false);
    }
    const CEnemyJobData& record = *enemy.enemyRecord;
    // Must be set before FillRegions, which lays the rows out differently for a hunted enemy.
    rareInfo = record.rareEntry >= 0 ? 1 : 0;
    // Seen on the screen, a known enemy counts as found where the party is.
    enemy.MarkFoundInRegion(CurrentRegion(), false);
    SetDescription(HelpCode(kEnemyHelpCategory, record.EnemyNumber()));
    // A friend has no drop or region rows to fill, and the caller's key is set aside in favour of
    // its own tactics.
    if (friendUnit != 0) {
        ShowCommon(kOwnTacticsOwner);
        return;
    }
    FillDrops();
    FillRegions();
    ShowCommon(key);
}

// To the next enemy of the region's list, that way round, found there. An
// enemy not in the list, or none other found, stays.
void CEnemyStatusMenu::StepInRegion(std::int32_t step) {
    const std::vector<std::int32_t>& listed = g_RegionTable[static_cast<std::size_t>(regionNumber)].enemies;
    const auto shown = std::ranges::find(listed, EnemyNumber());
    // Without a place in the list there is no neighbour to count from, so the shown enemy stays.
    if (shown == listed.end()) return;
    const auto count = static_cast<std::int64_t>(listed.size());
    const std::int64_t at = shown - listed.begin();
    // Starting at 1 and ending before count leaves out the full turn back to the enemy already
    // shown.
    for (std::int64_t i = 1; i < count; ++i) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second remainder. From position 0 with step -1 in a list of 5: -1 % 5 is -1, plus 5 is
        // 4, the last entry.
        const std::int64_t position = ((at + step * i) % count + count) % count;
        if (!IsFoundAt(regionNumber, static_cast<std::size_t>(position))) continue;
        const std::int32_t number = listed[static_cast<std::size_t>(position)];
        if (!IsFilledRecord(number)) continue;
        BuildOwnUnit(number);
        return;
    }
}

// Fills the three drop rows and the condition text. The drops array must keep the order of
// dropRows, as both are walked with one index and index 2 is taken to be the rare drop.
void CEnemyStatusMenu::FillDrops() {
    const CEnemyJobData& record = *character->enemyRecord;
    struct Drop {
        std::int32_t item, piece, y;
    };
    const Drop drops[] = {
        {record.normalDrop, kEnemyStatusNormalDropPiece, kNormalDropY},
        {record.specialDrop, kEnemyStatusSpecialDropPiece, kSpecialDropY},
        {record.rareDrop, kEnemyStatusRareDropPiece, kRareDropY},
    };
    for (std::size_t i = 0; i < dropRows.size(); ++i) {
        CSelectElement& row = dropRows[i];
        row.x = kDropRowX;
        row.y = drops[i].y;
        row.width = kDropRowWidth;
        row.hover = 0;
        row.element = nullptr;
        // The rare drop has a row only while the map's rare drops are shown.
        if (i == 2 && !g_MapMode.RareDropSwitch()) continue;
        // A piece not yet learned gives the question marks; a learned one gives the item, or the
        // dashes when there is no drop or no such item. The unknown case is tested first so that
        // dashes do not give away an empty drop.
        if (!character->IsInfoOpen(drops[i].piece)) {
            row.element = &g_UnknownDropRow;
        } else {
            CItemData* item = drops[i].item != kNoDrop ? FindItem(drops[i].item) : nullptr;
            row.element = item != nullptr ? static_cast<CElement*>(item) : &g_EmptyDropRow;
        }
    }
    DescribeCondition(dropCondition, character->IsInfoOpen(kEnemyStatusDropConditionPiece), record.specialDropCondition.type,
                      record.specialDropCondition.first, record.specialDropCondition.second, kDropConditionY);
}

void CEnemyStatusMenu::FillRegions() {
    const CEnemyJobData& record = *character->enemyRecord;
    // Cleared first, because the previous enemy may have filled more rows than this one will.
    for (CSelectElement& row : regionRows) {
        row.element = nullptr;
        row.hover = 0;
    }
    // Counts filled rows, not regions, so an unfound region leaves no gap: if the first is unfound
    // and the second found, the second stands at y 260.
    std::size_t k = 0;
    for (const std::int32_t region : record.regions) {
        CRegionData* found = FindRegion(region);
        if (found == nullptr || !IsEnemyFound(g_GameRecord, record.EnemyNumber(), *found)) {
            // If that first region is unfound, a hunted enemy gets no region row at all.
            if (rareInfo != 0) break;  // only the first region counts
            continue;
        }
        CSelectElement& row = regionRows[k];
        row.element = found;
        row.data = 0;
        if (rareInfo != 0) {
            // Carries the place word to the row's Draw, which gets row.data; ordinary region rows
            // pass 0.
            row.data = HuntedPlaceWord(found->id, record.EnemyNumber());
            row.x = kRareRegionX;
            row.y = kRegionLabelY;
            row.width = kRareRegionWidth;
            break;
        }
        row.x = kRegionRowX;
        row.y = kRegionLabelY + kRegionRowGap * static_cast<int>(k);
        row.width = kRegionRowWidth;
        // k is now the next row's index. Rows start at 260, 292, 324 and 356; a fifth would start
        // at 388, beyond kLastRegionRowY, and regionRows has no fifth element either.
        if (++k >= regionRows.size() || kRegionLabelY + kRegionRowGap * static_cast<int>(k) > kLastRegionRowY) break;
    }
    // For other enemies the text of an earlier one may remain, so updating and drawing it must
    // stay under the same rareInfo test.
    if (rareInfo != 0)
        DescribeCondition(rareCondition, character->IsInfoOpen(kRareConditionPiece), record.appearance.type,
                          record.appearance.first, record.appearance.second, kRareConditionY);
}

void CEnemyStatusMenu::DescribeCondition(CHelpText& text, bool known, std::int32_t type, std::int32_t first,
                                         std::int32_t second, std::int32_t y) {
    // Emptied before the new layout, as the same text object serves one enemy after another while
    // stepping.
    text.Reset(0, 0);
    HelpPen pen{kConditionTextX, y};
    if (known)
        DescribeSpCond(type, first, second, &text, pen, true);
    else
        text.Layout(-1, pen, "? ? ?", false, true);
}

void CEnemyStatusMenu::UpdateOwn() {
    const bool onBasicPage = page == kBasicPage && friendUnit == 0;
    for (CSelectElement& row : dropRows) {
        // CheckClick stands first so that it runs for each row on each call, off the basic page
        // too, where it is told that clicks do not count.
        if (!row.CheckClick(main, onBasicPage) || row.element == nullptr) continue;
        // The placeholder rows are made with -1, so the lower bound keeps a click on them from
        // asking for help on an item.
        if (row.element->id >= 0 && row.element->id < kNoDrop)
            OpenHelp(this, HelpCode(kItemHelpCategory, row.element->id), 0);
    }
    for (CSelectElement& row : regionRows) {
        if (row.CheckClick(main, onBasicPage) && row.element != nullptr)
            OpenHelp(this, HelpCode(kRegionHelpCategory, row.element->id), 0);
    }
    if (onBasicPage) {
        dropCondition.Update(main, true);
        if (rareInfo != 0) rareCondition.Update(main, true);
    }
}

void CEnemyStatusMenu::DrawHeader() {
    if (character == nullptr || character->enemyRecord == nullptr) return;
    const CEnemyJobData& record = *character->enemyRecord;
    const auto text = [this](const char* words, int x, int y, Colour colour = kRowTextColour) {
        DrawWindowText(main, kEnemyStatusHeaderFont, words, x, y, colour, TextFormat::Left);
    };
    text(character->GetName().c_str(), kEnemyStatusHeaderX, kHeaderNameLineY);
    if (friendUnit != 0) {
        text("(友軍)", kEnemyStatusHeaderX, kExpLineY);
        return;
    }
    const EnemyExperience now = record.GetLevelColour(record.Progress(g_GameRecord));
    text("EXP：", kEnemyStatusHeaderX, kExpLineY);
    text(FormatRowText("%d", now.experience).c_str(), kExpFigureX, kExpLineY);
    // A first value of 0 gives no percentage, and the brackets are then left out as well. With a
    // first value of 200 and 150 now, the line reads 150 and (75％).
    if (const std::optional<std::int32_t> percent = ExperiencePercent(now.experience, record.firstExperience)) {
        Colour colour = kRowTextColour;
        // The first value is tested before the floor, so an enemy whose two values are equal takes
        // the first value's colour.
        if (now.experience == record.firstExperience)
            colour = kFirstValueColour;
        else if (now.experience == record.floorExperience)
            colour = kFloorValueColour;
        text("(", kShareOpenX, kExpLineY);
        text(FormatRowText("%d％", *percent).c_str(), kShareX, kExpLineY, colour);
        text(")", kShareCloseX, kExpLineY);
    }
    const std::int32_t number = record.EnemyNumber();
    // An enemy number outside the kept records counts as 0 defeats instead of being used as an
    // index.
    const std::int32_t defeats =
        number >= 0 && number < kEnemyRecordCount ? g_GameRecord.enemyInfo[static_cast<std::size_t>(number)].defeatCount : 0;
    text("撃破数：", kEnemyStatusHeaderX, kDefeatLineY);
    // The figure is capped for display alone: 1200 defeats show as 999 and the record keeps its
    // count.
    text(FormatRowText("%d", std::min(defeats, kMostShownDefeats)).c_str(), kDefeatFigureX, kDefeatLineY);
}

void CEnemyStatusMenu::DrawBasicExtra() {
    if (friendUnit != 0) return;
    DrawWindowText(main, kEnemyStatusHeaderFont, "通常ドロップ：", kEnemyStatusLabelX, kNormalDropY, kRowTextColour, TextFormat::Left);
    DrawWindowText(main, kEnemyStatusHeaderFont, "特殊ドロップ：", kEnemyStatusLabelX, kSpecialDropY, kRowTextColour, TextFormat::Left);
    DrawWindowText(main, kEnemyStatusHeaderFont, "条件：", kEnemyStatusLabelX, kDropConditionY, kRowTextColour, TextFormat::Left);
    dropCondition.Draw(main);
    // The label follows its row: FillDrops leaves the element null while rare drops are switched
    // off.
    if (dropRows[2].element != nullptr)
        DrawWindowText(main, kEnemyStatusHeaderFont, "レアドロップ：", kEnemyStatusLabelX, kRareDropY, kRowTextColour, TextFormat::Left);
    DrawWindowText(main, kEnemyStatusHeaderFont, "出現：", kEnemyStatusLabelX, kRegionLabelY, kRowTextColour, TextFormat::Left);
    if (rareInfo != 0) {
        DrawWindowText(main, kEnemyStatusHeaderFont, "条件：", kEnemyStatusLabelX, kRareConditionY, kRowTextColour, TextFormat::Left);
        rareCondition.Draw(main);
    }
    auto drawRow = [this](const CSelectElement& row) {
        if (row.element == nullptr) return;
        // The hover bar is filled before the element is drawn, or it would cover the row's text.
        if (row.hover != 0) FillWindowRect(main, row.x, row.y, row.width, kOneLineRowHeight, kStatusRowHoverColour);
        row.element->Draw(main, row.x, row.y, row.width, row.data, 0);
    };
    for (const CSelectElement& row : dropRows) drawRow(row);
    for (const CSelectElement& row : regionRows) drawRow(row);
}

}  // namespace qm
