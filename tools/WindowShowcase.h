#pragma once
// Windows that no menu leads to yet, opened over whatever runs so that the
// screenshot tool can show them: "checkboxes" (a many-choice and a one-choice
// check-box window with the right-click hint) and "tactics" (a character's
// sixteen tactics rows); "notices" (an achievement notice and a macro notice
// on the ticker); "members" (three new members' party panels, two empty
// ones, and the first member's comparison window with a sword tried on);
// "skillhelp" (the help menu of command skill 0 at level 1, detailed);
// "itemhelp" (the full help of the bronze sword with its making and upgrade
// panels); "huntentry" (the help of the first hunt entry, its target found
// and defeated: the finished mark and both buttons); "shopcompare" (the
// shops' party comparison for a sword, three members); "spconds" (a help
// window with the texts of a few special conditions).
#include <cstdint>
#include <memory>
#include <string>

#include "battle/conditions/SpCond.h"
#include "game/catalogue/TacticsSet.h"
#include "game/record/AchievementEvents.h"
#include "game/catalogue/AreaData.h"
#include "ui/CheckBoxWindow.h"
#include "ui/HelpMenu.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"
#include "windows/CharaDataWindowCompare.h"
#include "windows/CharaDataWindowMenu.h"
#include "windows/ExplorerHelpWindow.h"
#include "windows/SimpleCompareWindow.h"
#include "windows/TacticsWindow.h"

namespace qm::tools {

class CheckBoxShowcase final : public CMenuData {
public:
    CheckBoxShowcase() {
        many_.columns = 3;
        many_.columnWidth = 180;
        many_.homeX = 120;
        many_.homeY = 120;
        const char* labels[] = {"炎", "氷", "雷", "風", "土", "光", "闇", "毒", "麻痺"};
        for (int i = 0; i < 9; ++i) many_.AddBox(labels[i], i % 3 == 1);
        many_.Layout();
        one_.columns = 1;
        one_.columnWidth = 240;
        one_.homeX = 120;
        one_.homeY = 300;
        for (const char* label : {"作成できない装備", "作成済みの装備", "強化できない装備"}) one_.AddBox(label, false);
        one_.Layout();
        one_.OnBoxChecked(1);
        hint_.PlaceBelowRight(one_);
    }
    bool Update() override {
        const bool focus = CMenuData::Update();
        many_.HandleInput(focus);
        one_.HandleInput(focus);
        hint_.Update();
        return focus;
    }
    void Draw() override {
        many_.Draw(0);
        one_.Draw(0);
        hint_.Draw(0);
    }

private:
    CStdCheckBoxWindow many_;
    CSingleCheckBoxWindow one_;
    CRightCloseWindow hint_;
};

class TacticsShowcase final : public CMenuData {
public:
    TacticsShowcase() {
        // A few filled rules, one switched off and the rest empty.
        rules_.SetFromList({{1, 0, 0, 1}, {40, 1, 12, 1}, {57, 2, 2000, 1}, {110, 0, 580, 1}, {0, 3, 2033, 1},
                            {20, 1, 7, 1}});
        rules_.slots[5].enabled = 0;
        set_.SetRules(40, 20, &rules_);
    }
    bool Update() override {
        const bool focus = CMenuData::Update();
        set_.UpdateDrag(focus, true);
        return focus;
    }
    void Draw() override { set_.Draw(0); }

private:
    CTacticsSet rules_;
    CMoveableTacticsWindowSet set_;
};

class MembersShowcase final : public CMenuData {
public:
    MembersShowcase() {
        const int jobs[] = {0, 4, 2};
        for (int slot = 0; slot < 3; ++slot)
            g_GameRecord.party[static_cast<std::size_t>(slot)].CreateNew(slot, jobs[slot], 10 + 7 * slot, 16 + slot, -1);
        for (int slot = 0; slot < 5; ++slot)
            panels_[static_cast<std::size_t>(slot)].Open(slot, 20, 40 + 105 * slot);
        compare_.Open(560, 40, g_GameRecord.party[0], 0);
        compare_.preview->SetEquipment(0, 17, false, true, false);  // a sword: strength up, defence down
        compare_.SetCharacter(*compare_.preview);
    }
    bool Update() override {
        const bool focus = CMenuData::Update();
        for (CCharaDataWindowMenu& panel : panels_) {
            panel.Update();
            panel.CheckClick();
        }
        compare_.UpdateInput(focus);
        return focus;
    }
    void Draw() override {
        for (CCharaDataWindowMenu& panel : panels_) panel.Draw(0);
        compare_.Draw(0);
    }

private:
    std::array<CCharaDataWindowMenu, 5> panels_;
    CCharaDataWindowCompare compare_;
};

// The shops' comparison for one sword, which only some of the members can wear.
class ShopCompareShowcase final : public CMenuData {
public:
    ShopCompareShowcase() {
        const int jobs[] = {0, 4, 2};
        for (int slot = 0; slot < 3; ++slot)
            g_GameRecord.party[static_cast<std::size_t>(slot)].CreateNew(slot, jobs[slot], 10 + 7 * slot, 16 + slot, -1);
        window_.Open(420, 200);
        window_.SetItem(17, false);
    }
    bool Update() override {
        const bool focus = CMenuData::Update();
        if (focus) window_.UpdateInput();
        return focus;
    }
    void Draw() override { window_.Draw(0); }

private:
    CSimpleCompareWindow window_;
};

// No menu opens a hunt entry's help: the first entry's, in a help menu of its
// own, after the party has met its target (enemy 4 in region 10) and beaten it.
inline std::unique_ptr<CMenuData> HuntEntryShowcase() {
    constexpr int kRegion = 10, kEnemy = 4;
    g_GameRecord.regionFlags[kRegion] = 1;
    const auto& listed = g_RegionTable[kRegion].enemies;
    auto& marks = g_GameRecord.regionEnemyMarks[kRegion - kFirstMarkedRegion];
    for (std::size_t i = 0; i < listed.size() && i < marks.size(); ++i)
        if (listed[i] == kEnemy) marks[i] = 1;
    g_GameRecord.enemyInfo[kEnemy].defeatCount = 1;
    auto window = std::make_unique<CExplorerHelpWindow>();
    window->OpenCentered(true, false);
    window->SetEntry(0, 0);
    return std::make_unique<CHelpMenu>(std::move(window));
}

// Special-condition texts, one after another with a blank between them:
// elements in two lines, a count, a damage in two lines, map options, two
// jobs, two enemy kinds, an event text in two lines and an unknown type.
class SpCondHelpWindow final : public CHelpWindow {
public:
    bool HasTitle() const override { return false; }
    bool HasDetailLink() const override { return false; }
    Size GetDefaultSize() const override { return {420, 440}; }
    Point GetTextOrigin() const override { return {0, 0}; }
    void SetEntry(std::int32_t, std::int32_t) override {
        static constexpr std::int32_t kShown[][3] = {
            {42, 0x30, 0}, {43, 2, 0}, {54, 100, 0}, {65, 0x108, 0}, {17, 1, 2}, {26, 5 + (7 << 16), 0}, {38, 5, 0},
            {72, 0, 0},
        };
        text.Reset(0, 0);
        HelpPen pen{0, 0};
        for (const auto& c : kShown) {
            DescribeSpCond(c[0], c[1], c[2], &text, pen, true);
            pen.y += kHelpBlankLineHeight;
        }
    }
};

inline std::unique_ptr<CMenuData> SpCondShowcase() {
    auto window = std::make_unique<SpCondHelpWindow>();
    window->hasDetailLink = 0;
    window->OpenCentered(false, false);
    window->SetEntry(0, 0);
    return std::make_unique<CHelpMenu>(std::move(window));
}

// Opens the showcase of that name on top of the menus; false for an unknown name.
inline bool OpenShowcase(const std::string& name) {
    std::unique_ptr<CMenuData> menu;
    if (name == "checkboxes") menu = std::make_unique<CheckBoxShowcase>();
    if (name == "tactics") menu = std::make_unique<TacticsShowcase>();
    if (name == "members") menu = std::make_unique<MembersShowcase>();
    if (name == "huntentry") menu = HuntEntryShowcase();
    if (name == "shopcompare") menu = std::make_unique<ShopCompareShowcase>();
    if (name == "spconds") menu = SpCondShowcase();
    if (name == "skillhelp") {
        g_GameRecord.OptionWord(3) = 0;  // the detailed help texts
        return OpenMenu(&g_MenuRoot, kComSkillHelpMenuId, 0 + 1 * 4096) != nullptr;
    }
    if (name == "itemhelp") return OpenMenu(&g_MenuRoot, kItemHelpMenuId, 0) != nullptr;
    if (name == "notices") {
        // Not menus: the achievement notice and the ticker slide in by themselves.
        NotifyAchievementEvent(g_GameRecord, 3, 1);
        g_InfoTicker.AddMessage(MacroNotice(0));
        return true;
    }
    if (menu == nullptr) return false;
    CMenuData* last = &g_MenuRoot;
    while (last->next != nullptr) last = last->next.get();
    last->next = std::move(menu);
    g_MenuChainChanged = 1;
    return true;
}

}  // namespace qm::tools
