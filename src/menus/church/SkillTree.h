#pragma once
// A class's skill tree as the learning menu shows it: what each node of the
// tree is (locked behind its prerequisite, learned how far, what its next
// level costs), the panel that draws the nodes and the links between them,
// and the header message that says why a level cannot be bought.
#include <cstdint>

#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CSkillData;

// The level a skill of a class's tree has: its leading costs of 0 or more.
int SkillLevelCount(const JobSkillEntry& entry);

// One node of a class's tree, read from the record: how far it is learned and
// what stands in the way of its next level.
struct SkillNode {
    const JobSkillEntry* entry = nullptr;
    int learned = 0;     // 0..3
    int levelCount = 0;  // 0..3
    // The prerequisite is not learned yet: the node shows nothing of itself.
    bool locked = false;
    // A secret art nobody has learned: its level-1 cost buys nothing here,
    // and it is neither drawn nor hovered.
    bool hidden = false;
    // The cost of the next level; -1 once every level is learned.
    std::int32_t nextCost = -1;
    // The class's CP pay for the next level now.
    bool affordable = false;

    bool Mastered() const { return learned >= levelCount; }
};

// Node `entry` of `job`'s tree; learned levels missing from the record count
// as 0, a prerequisite outside the list as none.
SkillNode ReadSkillNode(const CGameRecord& record, int job, int entry);

// Why the next level of a node cannot be bought, as the header names it.
enum class SkillRefusal : std::int32_t { kNone = -1, kPrerequisite = 0, kCp = 1, kLevelCap = 2 };
// A missing prerequisite is named over a level cap; CP are looked at only
// when neither stands in the way.
SkillRefusal CheckSkillPurchase(const CGameRecord& record, int job, int entry);

// The record that names a skill of a tree: a command skill below 2048, auto
// skill id - 2048 from there; null for an id that names neither.
const CSkillData* FindTreeSkill(std::int32_t skillId);

// The white overlay of a node the class can buy: 0..192, pulsing with the frames.
int SkillPulseAlpha(std::int32_t frameCounter);

// The panel of a class's tree: node e is a 140 x 40 box at (column x 50,
// row x 50) of the interior; a prerequisite is joined to the node that needs
// it by a bar down its column and across its row.
class CSkillTreePanel : public CPlaneWindow {
public:
    static constexpr int kNodeWidth = 140;
    static constexpr int kNodeHeight = 40;
    static constexpr int kCellSize = 50;

    // The node under a screen point (the last one in list order where boxes
    // overlap), or -1; hidden secret arts are not there to be found.
    std::int32_t EntryAt(const CGameRecord& record, int job, int screenX, int screenY) const;
    // Every link, then every node; `hovered` is framed in green.
    void DrawTree(const CGameRecord& record, int job, std::int32_t hovered, std::int32_t frameCounter) const;

private:
    void DrawLink(const SkillNode& node, const SkillNode& prerequisite) const;
    void DrawNode(const CGameRecord& record, int job, const SkillNode& node, bool hovered,
                  std::int32_t frameCounter) const;
    void DrawNodeText(const CGameRecord& record, int job, const SkillNode& node, const CSkillData* skill) const;
};

// The header's message of a refused purchase: it runs 120 frames, or until
// the pointer moves to another node.
class CSkillLearnMessage {
public:
    static constexpr std::int32_t kFrames = 120;

    void Start(SkillRefusal why);
    void Stop() { timer_ = -1; }
    // One frame: the timer counts up and stops after the last.
    void Step();
    bool Running() const { return timer_ >= 1; }
    std::int32_t timer() const { return timer_; }
    SkillRefusal kind() const { return kind_; }
    const char* Text() const;
    // The text in red in the header, white while the header still opens.
    void Draw(const CPlaneWindow& header) const;

private:
    std::int32_t timer_ = -1;
    SkillRefusal kind_ = SkillRefusal::kNone;
};

}  // namespace qm
