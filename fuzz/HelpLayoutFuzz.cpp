// Reads arbitrary bytes as a stored help file and lays its entries out as the
// help windows do, over the filled catalogue: the entry of a code of each of
// several categories (so that value and condition tags query the categories'
// records and known flags), then a skill's description laid out under it as
// the skill help windows lay out their generated part. Every piece must stand
// within the pen's limit, and the sizes the windows take from the layout (the
// text's width and height plus their margins) must stay far from overflowing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "FuzzSetup.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/FakeFont.h"
#include "ui/HelpCategories.h"
#include "ui/HelpFile.h"
#include "ui/HelpText.h"
#include "windows/HelpSources.h"
#include "windows/SkillDescription.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool Held(std::int32_t position) { return position >= -qm::kHelpPenLimit && position <= qm::kHelpPenLimit; }

// What a help window takes from a laid-out text: the pieces where the pen put
// them, and the width and height the windows add their margins to.
void RequireHeld(const qm::CHelpText& text) {
    for (const qm::HelpSegment& segment : text.segments) {
        Require(Held(segment.x) && Held(segment.y));
        Require(segment.width >= 0 && segment.height >= 0);
    }
    Require(text.maxWidth >= 0 && Held(text.maxWidth));
    Require(Held(text.height));
}

qm::test::FakeFontEngine g_Fonts;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace qm;
    fuzz::StartGame();
    InitHelpCategories();
    LinkHelpSources();
    // A few entries known, so that links and known flags take both ways.
    g_GameRecord.skillsSeen[12] = 1;
    g_GameRecord.obtainedFlags[0] = 1;
    g_GameRecord.statusesSeen[3] = 1;
    g_Framework.fontEngine = &g_Fonts;
    CreateFontSlot(0, 15, 1000, false, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    const std::span<const std::uint8_t> stored(bytes, size);
    // Command skill 12, auto skill 5, the bronze sword, state 3, basic term 1,
    // enemy 4, the first hunt entry: entries 12, 5, 0, 3, 1, 4 and 0 of the file.
    constexpr std::int32_t kCodes[] = {12, 2048 + 5, 4096, 8192 + 3, 10240 + 1, 16384 + 4, 28672};
    std::int32_t level = 0;
    for (const std::int32_t code : kCodes) {
        level = level % 3 + 1;
        const std::string entry = ReadHelpEntry(stored, code);
        CHelpText text;
        text.Reset(0, level);
        text.code = code;
        text.LayoutEntryText(0, 30, entry, true);
        RequireHeld(text);
        (void)text.GetText();

        // The generated part starts under the file's text, as in a skill window.
        CHelpText subText;
        subText.Reset(0, level);
        const std::int32_t top = std::max(text.height, 30) + kHelpLineGap;
        const std::int32_t bottom =
            FormatSkillDescription({&subText, code, true, 550}, code % 512, PackSkillLevel(level, 0), top, true);
        RequireHeld(subText);
        Require(bottom >= -kHelpPenLimit && bottom <= kHelpPenLimit + 1000);
    }
    return 0;
}
