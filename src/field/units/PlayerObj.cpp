#include "field/units/PlayerObj.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "battle/resolution/DefeatRewards.h"
#include "field/map/MapMode.h"
#include "field/objects/ObjectRecord.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/sound/GGSound.h"
#include "platform/Input.h"

namespace qm {

PartyUnitSettings g_PartyUnitSettings;

namespace {

constexpr std::uint32_t kDefeatColour = 0xffff00ffu;
// Pixels a unit keeps from the pointer while the party takes no commands.
constexpr double kPointerClearance = 128.0;
// Pixels to tiles for the walked-distance total.
constexpr double kTilesPerPixel = 0.03125;
// Pixels a target may stand beyond an action's reach and still count as in it.
constexpr double kRangeMargin = 16.0;
constexpr double kTilePixels = 32.0;
// The statuses that bar changing equipment (装備変更×) and tactics (作戦変更×).
constexpr std::int32_t kNoEquipmentChange = 64;
constexpr std::int32_t kNoTacticsChange = 65;
constexpr std::int32_t kLightAutoSkill = 27;
// "移動不能": its holder cannot walk.
constexpr std::int32_t kImmobileAutoSkill = 56;
// The sound of a member's weapon falling with it, by the weapon's sound
// class (its record's flag bits 0x300): none, 0x100, 0x200, 0x300.
constexpr std::uint32_t kWeaponSoundBits = 0x300;
constexpr std::array<int, 4> kWeaponFallSounds{88, 85, 86, 87};

std::string Format(const char* format, const std::string& name) {
    char text[160];
    std::snprintf(text, sizeof text, format, name.c_str());
    return text;
}

}  // namespace

CPlayerObj::CPlayerObj() {
    member = &g_GameRecord.party[0];
    character = member;
}

void CPlayerObj::Setup(std::int32_t memberNumber, std::int32_t key) {
    memberIndex = std::clamp(memberNumber, 0, kPartySize - 1);
    member = &g_GameRecord.party[static_cast<std::size_t>(memberIndex)];
    character = member;
    // A sacrifice marks the member standing in the slot, not whoever stands
    // there next.
    sacrificed = 0;
    secondFlag = 0;
    if (key != placementKey_) {
        placementKey_ = key;
        member->ComputeBaseParams(false);
    }
    if (member->inUse == 0) {
        // The unit outlives the member who stood in its slot: it keeps none of
        // that member's action, nor the MP it held back, for whoever joins next.
        ResetActionFields();
        granted.Clear();
        active = 0;
        return;
    }
    InitBattleState(memberIndex, x, y);
    if (member->playerJob != nullptr) {
        const JobPicture& picture = member->playerJob->picture;
        LoadCharacterSprite(*this, static_cast<std::uint32_t>(picture.cellWord), picture.number, picture.originX,
                            picture.originY);
    }
}

std::int32_t CPlayerObj::Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) {
    if (active == 0) return CBattleObj::Update(cameraX, cameraY, zoom, map, held);
    // A member that gave its life and stands again with HP (another's
    // sacrifice revived it before its own fall came) gave nothing: a later
    // fall is an ordinary one. One that a status keeps standing at 0 HP is
    // still given up when it falls.
    if (sacrificed != 0 && GetHP() > 0) sacrificed = 0;
    if (member->equipmentChanged != 0) RefreshFlags();
    const bool inBattle = map.battleCounter > -32;
    if (inBattle) {
        // A change of tactics or equipment mid-battle bars the next one for a
        // while and drops what the member was about to do.
        const bool rethink = member->reevaluate != 0;
        const bool replace = member->equipmentChanged != 0;
        if (rethink) InflictStatusDefault(map, kNoTacticsChange);
        if (replace) InflictStatusDefault(map, kNoEquipmentChange);
        if ((rethink || replace) && actionState != 2 && !IsLockedCharging()) DropAction(map);
        const CMapObj* selected = map.selectedObject;
        if (selected != nullptr && (abilityFlags & (kKeepClose | kKeepFar)) != 0) {
            keepAway = 1;
            secondX = selected->x;
            secondY = selected->y;
            keepAwaySense = (abilityFlags & kKeepClose) != 0 ? 1 : 0;
        } else {
            keepAway = 0;
        }
    }
    if (member->equipmentChanged != 0) member->RefreshAutoStatuses();
    member->equipmentChanged = 0;
    member->reevaluate = 0;
    if (!WalkToSelection(map, inBattle)) RenewGoal(map, inBattle, held, cameraX, cameraY, zoom);
    const double startX = x;
    const double startY = y;
    const std::int32_t result = CBattleObj::Update(cameraX, cameraY, zoom, map, held);
    double angle = 0.0;
    double rate = 0.0;
    if (secondFlag == 0 && !GetForcedDrift(angle, rate) && IsAnchored(GetKind(nullptr), map)) {
        stepCounter = -1;
        x = startX;
        y = startY;
    }
    g_GameRecord.statistics.AddWalked(std::hypot(x - startX, y - startY) * kTilesPerPixel);
    return result;
}

void CPlayerObj::DropAction(CMapMode& map) {
    EndSupportAction(map);
    radialStep = 0;
    sidewaysStep = 0;
    detourBlock = -1;
    useItemIndex = -1;
    actionNumber = -1;
    poseFrame = -1;
    actionState = 0;
    ruleIndex = -2;
}

bool CPlayerObj::WalkToSelection(CMapMode& map, bool inBattle) {
    const CMapObj* selected = map.selectedObject;
    if (selected == nullptr) return false;
    const std::uint32_t interact = selected->GetInteractFlags();
    if ((interact & kWalkTo) == 0) return false;
    if ((interact & kGatherersOnly) != 0 && member->PeekAutoSkillEffect(kGatheringEffect, 0).first == 0) {
        return false;
    }
    if ((interact & kDropAction) != 0) CancelAction(map, false);
    double footX = 0.0;
    double footY = 0.0;
    selected->GetFootPosition(map, footX, footY);
    const double outer = inBattle ? memberIndex + 4.0 : memberIndex * 0.15 + 2.0;
    SetGoal(&map, footX, footY, outer, 0.0);
    return true;
}

void CPlayerObj::RenewGoal(CMapMode& map, bool inBattle, std::int32_t held, double cameraX, double cameraY,
                           double zoom) {
    if (!map.IsBusy() && held == 0) {
        // One member decides a frame.
        if (!IsLockedCharging()) {
            previousDecision = decisionByte;
            if (decisionByte != 0 && map.mapFrameCounter % kPartyUnitCount == memberIndex)
                EvaluateTactics(map, false, cameraX, cameraY, zoom);
            decisionByte = IsOutOfAction(false) ? 0 : 1;
        }
        CheckActionRange(map, cameraX, cameraY, zoom);
        // A unit acting by its own decision holds its place.
        if (actionState == 2 && decisionByte != 0) return;
        const CMapObj* selected = map.selectedObject;
        if (inBattle && selected != nullptr && (abilityFlags & (kKeepClose | kKeepFar)) != 0) {
            const double outer = (abilityFlags & kKeepClose) != 0 ? 1.0 : 100.0;
            SetGoal(&map, selected->x, selected->y, outer, outer - 1.0);
        } else {
            SetGoal(&map, map.goalX, map.goalY, memberIndex / map.zoom + 1.0, 0.0);
        }
        return;
    }
    // The party takes no commands (in a village, while the map changes, on a
    // held frame): it gathers at the middle of the view and steps aside from
    // the pointer.
    double originX = 0.0;
    double originY = 0.0;
    map.GetViewOrigin(originX, originY);
    const double pointerX = originX + (g_Input != nullptr ? g_Input->mouseX : 0) / map.zoom;
    const double pointerY = originY + (g_Input != nullptr ? g_Input->mouseY : 0) / map.zoom;
    if (std::hypot(x - pointerX, y - pointerY) < kPointerClearance) {
        SetGoal(&map, pointerX, pointerY, 5.0, 3.0);
    } else {
        SetGoal(&map, map.cameraX, map.cameraY, memberIndex / map.zoom * 1.5 + 3.0, 0.0);
    }
}

void CPlayerObj::CheckActionRange(CMapMode& map, double cameraX, double cameraY, double zoom) {
    if (actionState != 1 || targetSlot < 0 || (abilityFlags & kOwnView) != 0) return;
    const CBattleObj* target = UnitInSlot(map, targetSlot);
    if (target == nullptr || target == this) return;
    // The reach is measured from the ground the member chooses its targets
    // in (the player's view), not from where the member stands: a member
    // walks up to any target it chose there, and drops one that has left
    // that ground by more than the action reaches. (Measured from the member
    // itself, no member would ever close on a target it cannot yet reach.)
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    GetViewTarget(map, cameraX, cameraY, zoom, centreX, centreY, radius);
    const SkillRange range = GetActionRange(*target, map, actionNumber, levelBlock);
    const double reach = radius + range.max * kTilePixels + kRangeMargin;
    if (std::hypot(target->x - centreX, target->y - centreY) >= reach) CancelAction(map, false);
}

std::int32_t CPlayerObj::GetLightRadius() const {
    if (active == 0 && appearCounter < 0) return 0;
    if (GetHP() <= 0 && !HasStatus(71)) return 0;
    if (HasStatus(10) || HasStatus(79)) return 0;
    if (member->fixedLight != 0) return member->HeldAutoSkillLevel(kLightAutoSkill) >= 1 ? 320 : 64;
    return (GetLightValue() + 5) * 64;
}

std::int32_t CPlayerObj::GetWeaponAttribute() const {
    if (member == nullptr || member->slotCounts[static_cast<std::size_t>(EquipGroup::Weapon)] <= 0)
        return kJobOwnWeapon;
    const std::int32_t item = member->equipment.items[kFirstWeaponSlot];
    if (item < 0 || item >= kFirstArmorId) return kJobOwnWeapon;
    return static_cast<std::int32_t>(g_WeaponTable[static_cast<std::size_t>(item)].kindFlags);
}

void CPlayerObj::GetAnchorPosition(const CMapMode&, double& outX, double& outY) const {
    const CMapObj& from = leader != nullptr ? *leader : *this;
    outX = from.x;
    outY = from.y;
    if (memberIndex == 0) return;
    outX += (memberIndex % 2) * 20 - 10;
    outY += (memberIndex / 3) * 20 - 10;
}

std::string CPlayerObj::GetName() const {
    if (g_GameRecord.OptionWord(kNumberingOption) > 0) {
        const char* job = member->jobRecord != nullptr ? member->jobRecord->name.c_str() : "";
        char text[160];
        std::snprintf(text, sizeof text, "[%d] %s", memberIndex + 1, job);
        return text;
    }
    return member->GetName();
}

bool CPlayerObj::OnDefeated(double viewX, double viewY, double viewZoom, CMapMode& map) {
    const std::string name = GetName();
    if (sacrificed != 0) {
        member->LeaveParty(true);
        Deactivate();
        map.AddMapLog(Format("%s を生贄に捧げた . . .", name), kDefeatColour);
        // The sacrifice buys the rest of the party back: cured, revived and
        // at full HP and MP. Filling the party's gap comes with the party check.
        RestoreParty(map);
        return true;
    }
    if (member->turnedToAsh != 0) {
        member->LeaveParty(true);
        Deactivate();
        map.AddMapLog(Format("%s は灰になった . . .", name), kDefeatColour);
        return true;
    }
    if (!CBattleObj::OnDefeated(viewX, viewY, viewZoom, map)) return false;
    map.AddMapLog(Format("%s は死んでしまった . . .", name), kDefeatColour);
    return true;
}

bool CPlayerObj::GoDown(CMapMode& map) {
    // A member that stood up again (the unyielding stand-up) did not go down.
    if (!CBattleObj::GoDown(map)) return false;
    const std::int32_t weapon = member->equipment.items[kFirstWeaponSlot];
    const bool armed = member->slotCounts[static_cast<int>(EquipGroup::Weapon)] > 0 && weapon >= 0 &&
                       weapon < kFirstArmorId;
    if (!armed) return true;
    const std::uint32_t soundClass = (g_WeaponTable[static_cast<std::size_t>(weapon)].kindFlags & kWeaponSoundBits) >> 8;
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0)
        GGSound_Play(static_cast<unsigned>(kWeaponFallSounds[soundClass]), false);
    return true;
}

double CPlayerObj::GetBaseSpeed(const CMapMode& map) const {
    const PartyUnitSettings& settings = g_PartyUnitSettings;
    if ((map.mapOption & kAnchoredFormation) != 0 && GetKind(nullptr) <= 0) {
        return g_ObjectRecord.fastShip != 0 ? 3.75 : 2.5;
    }
    double speedValue = GetMoveSpeed();
    if ((map.mapOption & kQuarterSpeed) != 0) speedValue *= 0.25;
    if (map.battleCounter <= -32) {
        if (g_GameRecord.OptionWord(kPaceOption) != 0) speedValue = map.partyPace;
        speedValue += 4.0;
        if (map.partySkillFlags[kDashSkillFlag] != 0) speedValue += 4.0;
    } else if (map.battleCounter > 0 && settings.haste != 0) {
        speedValue += 1.0;
    }
    return std::min(speedValue, kMaxSpeed);
}

double CPlayerObj::GetSpeed(const CMapMode* map) const {
    if (member != nullptr && member->HoldsAutoSkill(kImmobileAutoSkill)) return 0.0;
    if (map == nullptr) return CBattleObj::GetSpeed(map);
    double value = GetBaseSpeed(*map);
    if (map->battleCounter <= -32) {
        double originX = 0.0;
        double originY = 0.0;
        map->GetViewOrigin(originX, originY);
        const double reach = 64.0 + 8.0 * memberIndex;
        const bool outOfView = x < originX - reach || y < originY - reach ||
                               x > originX + 1024.0 / map->zoom + reach || y > originY + 768.0 / map->zoom + reach;
        if (outOfView) value += 3.0;
    }
    return std::min(value, kMaxSpeed);
}

bool CPlayerObj::IsEngaged() const {
    if (IsDownNow() || IsIncapacitated()) return false;
    return actionState != 0 && targetSlot > 20;
}

void CPlayerObj::GetViewTarget(const CMapMode& map, double viewX, double viewY, double viewZoom, double& outX,
                               double& outY, double& outRadius) const {
    if ((abilityFlags & kOwnView) == 0) {
        CBattleObj::GetViewTarget(map, viewX, viewY, viewZoom, outX, outY, outRadius);
        return;
    }
    outX = x;
    outY = y;
    outRadius = 480.0;
}

}  // namespace qm
