/*
 * Builds and runs the menus that show help entries. CreateHelpMenu maps a menu id to a category,
 * gets an opened window for the entry packed in the parameter, and wraps it in a CHelpMenu, which
 * passes update, draw and close on to that window. A category's installed maker is asked first and
 * the plain window is the fallback; the basic terms bypass the makers. The menu of omitted entries
 * starts with just an introduction, and its opener adds the lines through AddEntry afterwards.
 */
#include "ui/HelpMenu.h"

#include <array>
#include <new>
#include <string>

#include "platform/Input.h"
#include "sound/SoundIds.h"
#include "ui/Element.h"
#include "ui/HelpCategories.h"

namespace qm {

namespace {

constexpr HelpPen kOmitIntroPen{0, 32};
constexpr HelpPen kOmitFirstEntryPen{20, 70};
constexpr std::int32_t kOmitColumnBottom = 350;
constexpr std::int32_t kOmitColumnWidth = 120;

std::array<HelpWindowMaker, kHelpCategoryCount> g_HelpWindowMakers{};

// The help window of each category menu shows the category's entry with the
// level or amount above it, in the category's own window where the game
// installed one.
// The help code of a decoded entry: -1, no text, for no entry.
std::int32_t EntryCode(HelpCategory category, std::int32_t entry) {
    return entry >= 0 ? HelpCode(category, entry) : -1;
}

std::unique_ptr<CHelpWindow> OpenedWindow(HelpCategory category, std::int32_t param) {
    const std::int32_t entry = DecodeHelpMenuEntry(category, param);
    // A maker that returns null falls through to the plain window, so the caller gets a window
    // either way.
    if (const HelpWindowMaker maker = g_HelpWindowMakers[static_cast<std::size_t>(category)])
        if (std::unique_ptr<CHelpWindow> made = maker(entry, HelpMenuSub(param))) return made;
    auto window = std::make_unique<CHelpWindow>();
    window->OpenCentered(true, false);
    window->SetEntry(EntryCode(category, entry), HelpMenuSub(param));
    return window;
}

// The basic terms take the size of their text: laid out first, then opened.
std::unique_ptr<CHelpWindow> OpenedStretchWindow(HelpCategory category, std::int32_t param) {
    std::unique_ptr<CHelpWindow> window = std::make_unique<CStretchHelpWindow>();
    window->SetEntry(EntryCode(category, DecodeHelpMenuEntry(category, param)), HelpMenuSub(param));
    window->OpenCentered(true, false);
    return window;
}

}  // namespace

bool CHelpMenu::Update() {
    const bool focus = CMenuData::Update();
    // Links are updated before the focus test, so that they are also told when the menu does not
    // have the focus.
    window->UpdateLinks(focus);
    if (!focus) return false;
    if (g_Input->buttons[Button::Cancel] == 1) {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

void CHelpMenu::Draw() { window->Draw(0); }

void CHelpMenu::Close() {
    window->Close();
    CMenuData::Close();
}

CHelpOmitMenu::CHelpOmitMenu() : CHelpMenu(std::make_unique<CHelpWindow>()) {
    window->OpenCentered(true, false);
    window->SetEntry(kOmittedHelpCode, 0);
    // Drops whatever SetEntry laid out, so the introduction is the first segment.
    window->text.Reset(0, 0);
    pen = kOmitIntroPen;
    window->text.Layout(kOmittedHelpCode, pen, "全項目は以下のとおりです。", true, true);
    pen = kOmitFirstEntryPen;
}

void CHelpOmitMenu::AddEntry(std::int32_t entryCode) {
    std::string line;
    if (IsHelpEntry(entryCode)) {
        // Builds an ordinary link line, for example with the tag "hc12", and leaves it to the 'h'
        // tag to check whether the player knows the entry; if not, the name stands as plain text.
        line = "<h";
        line += g_HelpCategories[static_cast<std::size_t>(HelpCategoryOf(entryCode))].letter;
        line += std::to_string(HelpEntryOf(entryCode));
        line += '>';
        line += GetHelpRecord(entryCode).GetText();
        line += "</>";
    } else {
        // A token whose letter named no category: its place shows as no entry.
        line = GetHelpRecord(entryCode).GetText();
    }
    // Laid out under the list's own code, not the entry's: Layout drops a link to the entry its
    // line belongs to, which would leave the name without one.
    window->text.Layout(kOmittedHelpCode, pen, line, true, true);
    // With a font 16 high a line takes 24, so from y 70 the twelfth line leaves the pen at 358,
    // past 350, and the next entry starts 120 further right at y 70.
    if (pen.y > kOmitColumnBottom) {
        pen.x += kOmitColumnWidth;
        pen.y = kOmitFirstEntryPen.y;
    }
}

std::int32_t DecodeHelpMenuEntry(HelpCategory category, std::int32_t param) {
    // A param of 12300 is 3 * 4096 + 12, so it names entry 12, with 3 as its level or amount.
    const std::int32_t entry = HelpMenuEntry(param);
    return entry < g_HelpCategories[static_cast<std::size_t>(category)].count ? entry : -1;
}

void SetHelpWindowMaker(HelpCategory category, HelpWindowMaker maker) {
    if (category >= 0 && category < kHelpCategoryCount) g_HelpWindowMakers[static_cast<std::size_t>(category)] = maker;
}
HelpWindowMaker LinkedHelpWindowMaker(HelpCategory category) {
    return category >= 0 && category < kHelpCategoryCount ? g_HelpWindowMakers[static_cast<std::size_t>(category)] : nullptr;
}

std::unique_ptr<CMenuData> CreateHelpMenu(std::int32_t id, std::int32_t param) {
    std::unique_ptr<CHelpWindow> window;
    switch (id) {
    case kComSkillHelpMenuId: window = OpenedWindow(kComSkillHelpCategory, param); break;
    case kAutoSkillHelpMenuId: window = OpenedWindow(kAutoSkillHelpCategory, param); break;
    case kItemHelpMenuId: window = OpenedWindow(kItemHelpCategory, param); break;
    case kJobHelpMenuId: window = OpenedWindow(kJobHelpCategory, param); break;
    case kStatusHelpMenuId: window = OpenedWindow(kStatusHelpCategory, param); break;
    case kBasicHelpMenuId: window = OpenedStretchWindow(kBasicHelpCategory, param); break;
    case kTacticsHelpMenuId: window = OpenedWindow(kTacticsHelpCategory, param); break;
    case kAchievementHelpMenuId: window = OpenedWindow(kAchievementHelpCategory, param); break;
    case kTacticsControlHelpMenuId: window = OpenedWindow(kTacticsControlHelpCategory, param); break;
    case kOmittedHelpMenuId: {
        // Returned without entries: the clicked link adds them once OpenMenu hands the menu back,
        // and it copes with null when the allocation fails.
        std::unique_ptr<CHelpMenu> list(new (std::nothrow) CHelpOmitMenu());
        if (list != nullptr) list->menuId = id;
        return list;
    }
    default: return nullptr;
    }
    // The window is not null here, which CHelpMenu relies on: it uses its window without a test.
    auto menu = std::make_unique<CHelpMenu>(std::move(window));
    menu->menuId = id;
    menu->param = param;
    return menu;
}

}  // namespace qm
