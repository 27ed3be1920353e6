/*
 * Words an achievement for display. The state word carries the detail number in bits 16 to 23 and
 * the grey mark in bit 25, so 0x02050000 reads as detail 5, greyed.
 */
#include "game/Achievement.h"

#include <cstdio>

#include "game/AreaData.h"

namespace qm {

std::array<CAchievementData, kAchievementCount> g_AchievementTable;

namespace {

constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kGrey = 0xff808080;
constexpr std::uint32_t kGreyBit = 1u << 25;

std::string Format(const char* format, const auto&... arguments) {
    // Longer results are cut to 255 bytes plus the terminator.
    char text[256];
    std::snprintf(text, sizeof text, format, arguments...);
    return text;
}

}  // namespace

AchievedText CAchievementData::FormatAchievedText(std::uint32_t state) const {
    const auto detail = static_cast<std::int32_t>((state >> 16) & 0xff);
    if ((flag & kUnnumbered) == 0)
        return {Format("Lv.%dで 【%s】 を達成！", detail, name.c_str()), (state & kGreyBit) != 0 ? kGrey : kBlack};
    if (id != kRegionAchievementId) return {name, kBlack};
    // Here the detail is a region number; an unknown one leaves the name blank.
    const CRegionData* region = FindRegion(detail);
    const char* regionName = region != nullptr ? region->name.c_str() : "";
    return {Format("【%s】 にて%s", regionName, name.c_str()), kBlack};
}

}  // namespace qm
