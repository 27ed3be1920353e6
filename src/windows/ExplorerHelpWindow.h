#pragma once
// The help window of a hunt entry: the target enemy's figure, the level the
// hunt is meant for, its rewards and, once the hunt is done, its winged mark,
// beside the entry's text. Two buttons lead on: to the map of the region
// where the target lives and to the target's own status screen.
#include <cstdint>
#include <vector>

#include "platform/TextureCache.h"
#include "ui/Element.h"
#include "ui/HelpWindow.h"
#include "ui/ListWindow.h"
#include "windows/CharaSprite.h"

namespace qm {

class CEnemyJobData;
class CItemData;
class CRareInfoData;

class CExplorerHelpWindow final : public CHelpWindow {
public:
    struct TitleLine {
        const char* text;
        Colour colour;
    };
    struct Reward {
        const CItemData* item;
        std::int32_t count;
    };

    CExplorerHelpWindow();
    ~CExplorerHelpWindow() override;
    CExplorerHelpWindow(const CExplorerHelpWindow&) = delete;
    CExplorerHelpWindow& operator=(const CExplorerHelpWindow&) = delete;

    // Hunt entry `entry` (slot of the hunt table); `value` goes to the text.
    void SetEntry(std::int32_t entry, std::int32_t value) override;
    // The text's links, then the two buttons.
    void UpdateLinks(bool linksActive) override;
    void Draw(Colour frameColour) override;
    Size GetDefaultSize() const override { return {500, 400}; }
    Point GetTextOrigin() const override { return {160, 120}; }
    bool HasTitle() const override { return false; }
    bool HasDetailLink() const override { return false; }

    // The entry's own name while its target is unseen; the target's name
    // once it has been found, or when the entry has no name of its own.
    TitleLine Title() const;
    bool IsEmpty() const { return target == nullptr; }

    const CRareInfoData* hunt = nullptr;   // null: no entry at that number
    const CEnemyJobData* target = nullptr; // null: the entry names no enemy the table holds
    std::int32_t targetNumber = -1;
    std::int32_t targetRegion = -1;  // the first region the target lives in; -1 none
    std::uint8_t found = 0;
    std::uint8_t complete = 0;
    std::vector<Reward> rewards;
    CCharaSprite figure;
    TextureSlot wing = nullptr;
    CElement mapLabel{"地図をひらく", 0};
    CElement enemyLabel{"敵情報詳細", 1};
    CSelectElement mapButton;    // inert (no element) while it has nowhere to lead
    CSelectElement enemyButton;

private:
    void Clear();
    void FindState();
    void PlaceButtons();
    void DrawFigure() const;
    void DrawRewards() const;
};

}  // namespace qm
