#pragma once
// Help windows that show, under the entry's own text, a second text made from
// the game's records (a skill's description, an item's equipment figures), and
// the windows of one kind of entry built on it: command skills, auto skills
// and items. Each takes an entry number of its category.
#include <cstdint>
#include <memory>

#include "ui/HelpWindow.h"

namespace qm {

class CSubTextHelpWindow : public CHelpWindow {
public:
    void Draw(Colour frameColour) override;
    void UpdateLinks(bool linksActive) override;
    // At the screen centre, as large as both texts need, from the default
    // size up to `most`: set the entry first.
    void OpenCenteredToHold(Size most, bool hasDetail, bool withDetailText);

    CHelpText subText;

protected:
    // Where the generated text starts: a gap below the entry's own text.
    std::int32_t SubTextTop() const;
};

class CSkillHelpWindow : public CSubTextHelpWindow {
public:
    // `entryCode` a command skill's or an auto skill's help code; the level
    // is brought within 1..3. A negative code shows no entry.
    void SetEntry(std::int32_t entryCode, std::int32_t level) override;
};

// Takes a command-skill number.
class CComSkillHelpWindow final : public CSkillHelpWindow {
public:
    void SetEntry(std::int32_t skill, std::int32_t level) override;
    // Taller for the detailed help texts.
    Size GetDefaultSize() const override;
    bool HasDetailLink() const override { return false; }
};

// Takes an auto-skill number; an auto skill that grants a command skill
// describes that skill at the level it grants.
class CAutoSkillHelpWindow final : public CSkillHelpWindow {
public:
    void SetEntry(std::int32_t autoSkill, std::int32_t level) override;
    bool HasDetailLink() const override { return false; }
};

// Takes an item id: which classes may wear it, its figures and effects, and
// for a usable item what it does.
class CItemHelpWindow : public CSubTextHelpWindow {
public:
    void SetEntry(std::int32_t item, std::int32_t value) override;
    Size GetDefaultSize() const override { return {350, 350}; }
};

}  // namespace qm
