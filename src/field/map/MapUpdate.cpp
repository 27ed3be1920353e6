// The map's frame: its own counters, the windows and the tint, the clock and
// the battle state, then the objects, the actions and the scripts, the draw
// order and the party check, and last what the player points at and presses.
// Later steps read what earlier ones wrote in the same frame.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "field/map/MapRecordBytes.h"
#include "field/objects/ObjectRecord.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/AreaData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "sound/GameSound.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr int kEffectsOption = 2;  // sound effects, 0 off

// The map's own buttons beside decide and cancel.
constexpr int kEscapeModeButton = 2;
constexpr int kPauseButton = 3;
constexpr int kFriendlyOnlyButton = Button::Shift;
constexpr int kHostileOnlyButton = Button::Ctrl;

constexpr std::uint32_t kPermanentNight = 0x80;
constexpr std::uint32_t kNightTint = 0x60000080;
constexpr std::uint32_t kWipeOutLock = 0x80;
constexpr std::uint32_t kNoPointing = 0x40000;  // object option bit 18
constexpr std::int32_t kSelectSound = 9;
constexpr std::int32_t kDeselectSound = 10;
constexpr std::int32_t kWalkedEvent = 36;
constexpr std::int32_t kArrivalEvent = 40;
constexpr std::int32_t kWipeOutMusic = 1;
constexpr std::int32_t kWipeOutFade = 21;
constexpr std::int32_t kFarReachSkill = 103;
constexpr std::int32_t kTilesPerCell = 5;

bool Pressed(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }
bool FilterButtonHeld(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] > 0; }

void PlayEffect(std::int32_t effect) {
    if (g_GameRecord.OptionWord(kEffectsOption) != 0) PlayObjectSound(effect);
}

CBattleObj* AsUnit(CMapObj* object) { return BattleUnitOf(object); }

// The draw order from one frame to the next: last frame's order, less the
// objects that have left their slots, with the newcomers after it, put right
// by an insertion sort, which is quick on a list that is nearly in order
// already. Ties break by slot, so the order is the one a full sort gives.
// An object may have been deleted since the last frame, so an old entry is
// only compared, never read, until its remembered slot shows it still there.
void RefreshDrawOrder(const std::array<CMapObj*, kObjectSlotCount>& objects,
                      std::array<CMapObj*, kObjectSlotCount>& order,
                      std::array<std::int16_t, kObjectSlotCount>& slots) {
    std::array<bool, kObjectSlotCount> kept{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        CMapObj* object = order[i];
        const std::int32_t slot = slots[i];
        if (object == nullptr || slot < 0 || slot >= kObjectSlotCount) continue;
        const auto at = static_cast<std::size_t>(slot);
        if (objects[at] != object || kept[at]) continue;
        kept[at] = true;
        order[count] = object;
        slots[count++] = static_cast<std::int16_t>(slot);
    }
    for (std::size_t slot = 0; slot < objects.size(); ++slot) {
        CMapObj* object = objects[slot];
        if (object == nullptr || kept[slot]) continue;
        order[count] = object;
        slots[count++] = static_cast<std::int16_t>(slot);
    }
    std::fill(order.begin() + static_cast<std::ptrdiff_t>(count), order.end(), nullptr);
    std::fill(slots.begin() + static_cast<std::ptrdiff_t>(count), slots.end(), std::int16_t{-1});
    for (std::size_t i = 1; i < count; ++i) {
        CMapObj* object = order[i];
        const std::int16_t slot = slots[i];
        std::size_t j = i;
        for (; j > 0 && CompareSortKey(object, order[j - 1]) < 0; --j) {
            order[j] = order[j - 1];
            slots[j] = slots[j - 1];
        }
        order[j] = object;
        slots[j] = slot;
    }
}

bool RevivalGuard(const CMoveObj& unit) { return (unit.abilityFlags & CBattleObj::kNeverDown) != 0; }

}  // namespace

bool CMapMode::ActionHoldsFrame() const {
    const std::int32_t wait = g_GameRecord.OptionWord(kActionWaitOption);
    if (wait < 1 || battleCounter <= -32) return false;
    for (const auto& action : runningActions) {
        if (action == nullptr || !action->blocking || action->discarded) continue;
        if (action->blockingEndsEarly && action->frame > 64) continue;
        if (wait == 1 && (action->actor == nullptr || !action->actor->IsHostile())) continue;
        return true;
    }
    return false;
}

void CMapMode::UpdateDayNightTint(std::int32_t clock) {
    if (outdoorFlag == 0) {
        screenTint.fill(0);
        tintSet = 0;
        return;
    }
    const double hour = (clock % kTicksPerDay) / 300.0 + 6.0;
    double d = std::fabs(12.0 - hour);
    if (d > 12.0) d = 24.0 - d;
    std::uint32_t colour = 0;
    if ((mapOption & kPermanentNight) != 0 || d >= 7.0) {
        colour = kNightTint;
    } else if (d < 5.0) {
        screenTint.fill(0);
        tintSet = 0;
        return;
    } else if (d < 6.0) {
        const double t = d - 5.0;
        const double s = std::min(2.0 * t, 1.0);
        colour = static_cast<std::uint32_t>(std::trunc(64.0 * t)) << 24 |
                 static_cast<std::uint32_t>(std::trunc(255.0 * s)) << 16 |
                 static_cast<std::uint32_t>(std::trunc(128.0 * s)) << 8;
    } else {
        const double u = d - 6.0;
        colour = static_cast<std::uint32_t>(64 + std::trunc(32.0 * u)) << 24 |
                 static_cast<std::uint32_t>(255 - std::trunc(255.0 * u)) << 16 |
                 static_cast<std::uint32_t>(128 - std::trunc(128.0 * u)) << 8 |
                 static_cast<std::uint32_t>(std::trunc(128.0 * u));
    }
    screenTint.fill(colour);
    tintSet = 1;
}

bool CMapMode::RevealAreaMap(std::int32_t x, std::int32_t y, std::int32_t radius) {
    if (areaNumber < 0 || areaNumber >= kPlaceCount) return false;
    std::optional<PlaceMap>& grid = g_GameRecord.placeMaps[static_cast<std::size_t>(areaNumber)];
    if (!grid.has_value()) return false;
    const std::int32_t n = radius / kTilesPerCell + 1;
    const std::int32_t half = n * kTilesPerCell / 2;
    const std::int32_t startTileX = (x + 16) / 32 - half;
    const std::int32_t startTileY = (y + 16) / 32 - half;
    bool revealed = false;
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = 0; j < n; ++j) {
            const std::int32_t tileX = startTileX + kTilesPerCell * i;
            const std::int32_t tileY = startTileY + kTilesPerCell * j;
            if (tileX < 0 || tileY < 0) continue;
            const std::int32_t cellX = tileX / kTilesPerCell, cellY = tileY / kTilesPerCell;
            if (cellX >= grid->width || cellY >= grid->height) continue;
            const auto index = static_cast<std::size_t>(cellY * grid->width + cellX);
            if (index >= grid->cells.size() || grid->cells[index] != 0) continue;
            grid->cells[index] = 1;
            revealed = true;
        }
    // The exits inside the explored square make their links known.
    const double left = startTileX * 32.0, top = startTileY * 32.0;
    const double right = left + n * 160.0, bottom = top + n * 160.0;
    const CAreaData& area = g_AreaTable[static_cast<std::size_t>(areaNumber)];
    for (std::int32_t number = 0; number < kMovePointCount; ++number) {
        const CMapObj& point = MovePoint(number);
        if (point.active == 0 || point.x < left || point.x > right || point.y < top || point.y > bottom) continue;
        if (const auto link = area.FindLink(number); link && link->linkId >= 0 && link->linkId < kMapFlagCount)
            g_GameRecord.mapFlags[static_cast<std::size_t>(link->linkId)] = 1;
    }
    return revealed;
}

std::int32_t CMapMode::FindMemberInReach(CMapObj& object, std::uint32_t* outMask, bool withAbsent) {
    double footX = 0.0, footY = 0.0;
    object.GetFootPosition(*this, footX, footY);
    const std::uint32_t flags = object.GetInteractFlags();
    double reach = (flags & 0x8) != 0 ? 5.0 : 3.0;
    if (villageFlag != 0) reach = 1024.0;
    std::uint32_t mask = 0, absent = 0, gone = 0;
    std::int32_t result = -1;
    double nearest = 0.0;
    for (std::int32_t m = 0; m < kPartyUnitCount; ++m) {
        const CMoveObj& unit = Unit(m);
        const std::uint32_t bit = 1u << m;
        if (!unitSeam->IsPresent(unit) || unitSeam->IsDown(unit) || unitSeam->IsBlocked(unit)) {
            absent |= bit;
            mask |= bit;
            gone |= bit;
            continue;
        }
        if ((flags & 0x4) != 0) {
            const auto* b = BattleUnitOf(&unit);
            if (b == nullptr || b->character == nullptr || b->character->GetAutoSkillEffect(kGatheringEffect, 0).first == 0)
                continue;
        }
        const double distance = std::hypot(unit.x - footX, unit.y - footY);
        if (distance <= reach * 32.0) {
            mask |= bit;
            if (result < 0 || distance < nearest) {
                result = m;
                nearest = distance;
            }
        } else if ((flags & 0x20) != 0 && (unitSeam->HoldsAutoSkill(unit, kFarReachSkill) || RevivalGuard(unit))) {
            absent |= bit;
            mask |= bit;
        }
    }
    // Members out of reach who reach from afar count as absent: with all of
    // them so, member 0 acts. Out in the field a party that has all fallen
    // (or is held) reaches nothing, or it would collect what lies there.
    if (std::popcount(absent) > 4) result = villageFlag == 0 && gone == 0x1f ? -1 : 0;
    if ((flags & 0x10) != 0 && mask != 0x1f) result = -1;
    if (outMask != nullptr) *outMask = withAbsent ? (absent << 5) | mask : mask;
    return result;
}

void CMapMode::RunActions() {
    // By index: an action may append others, which run this frame too; an
    // action that ends stays in place until the walk is over, so the others
    // never meet a deleted one.
    actionEnded_.clear();
    for (std::size_t i = 0; i < runningActions.size(); ++i) {
        // A discarded action (ended from outside, perhaps by the one running
        // now) is never updated again and goes with the ended ones.
        CAction* action = runningActions[i].get();
        const bool alive = action != nullptr && !action->discarded &&
                           (action->endCountdown < 0 ? action->Update(*this) : action->CAction::Update(*this));
        actionEnded_.resize(runningActions.size(), 0);
        if (!alive) actionEnded_[i] = 1;
    }
    actionEnded_.resize(runningActions.size(), 0);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runningActions.size(); ++i)
        if (actionEnded_[i] == 0 && !runningActions[i]->discarded)
            runningActions[kept++] = std::move(runningActions[i]);
    runningActions.resize(kept);
}

void CMapMode::CheckParty(bool held) {
    if (areaNumber == 1 || entryTimer != 0 || g_GameRecord.mapModeBytes[kLuciferModeByte] != 0) return;
    // An empty slot counts as down, both for the wipe-out and for the fallen
    // count that the members' strength and costs read: a party of three
    // fights as one that has lost two.
    std::int32_t incapacitated = 0;
    for (std::int32_t m = 0; m < kPartyUnitCount; ++m)
        if (unitSeam->IsIncapacitated(Unit(m))) ++incapacitated;
    if (incapacitated != g_GameRecord.fallenCount) {
        g_GameRecord.fallenCount = incapacitated;
        for (CPlayerCharacter& member : g_GameRecord.party)
            if (member.inUse != 0) member.ComputeBaseParams(false);
    }
    if (incapacitated == kPartyUnitCount) {
        if (wipeOutCountdown < 0) {
            inputLock |= kWipeOutLock;
            wipeOutCountdown = 1;
            if (villageFlag != 0) OpenMenu(&g_MenuRoot, kAllRetireMenuId, 0);
        } else if (!held) {
            ++wipeOutCountdown;
            // The music fades with the count; past 100 it would go below silence.
            wipeOutVolume = std::max(100 - wipeOutCountdown, 0);
            SetBgmVolumePercent(g_BgmState, wipeOutVolume);
            if (wipeOutCountdown > 100) {
                HandlePartyWipeout(g_GameRecord);
                wipeOutCountdown = -1;
                ChangeBgm(kWipeOutMusic, g_BgmState, kWipeOutFade);
            }
        }
    } else if (wipeOutCountdown > 0) {
        wipeOutVolume = 100;
        SetBgmVolumePercent(g_BgmState, 100);
        inputLock &= ~kWipeOutLock;
        wipeOutCountdown = -1;
    }
}

void CMapMode::UpdatePointing(double mouseX, double mouseY, std::int32_t wheel, bool held, bool paused) {
    if (!held || paused) UpdateCamera(g_Input->mouseX, g_Input->mouseY, wheel);
    if (selectedObject != nullptr && (selectedObject->active == 0 || !selectedObject->IsVisible())) {
        selectedObject = nullptr;
        selectionLock = 0;
    }
    const bool friendlyOnly = FilterButtonHeld(kFriendlyOnlyButton);
    const bool hostileOnly = FilterButtonHeld(kHostileOnlyButton);
    hoveredObject = nullptr;
    for (std::size_t i = drawList.size(); i-- > 0;) {
        CMapObj* object = drawList[i];
        if (object == nullptr || object->active == 0 || !object->IsVisible() || (object->options & kNoPointing) != 0)
            continue;
        if (friendlyOnly || hostileOnly) {
            auto* unit = dynamic_cast<CMoveObj*>(object);
            if (unit == nullptr || object->index < 0 || object->index >= kUnitSlotCount) continue;
            if (unitSeam->IsHostile(*unit) != hostileOnly) continue;
        }
        double drawX = 0.0, drawY = 0.0;
        object->GetDrawPosition(drawX, drawY);
        const double half = object->cellSize / 2.0;
        if (mouseX >= drawX - half && mouseX < drawX + half && mouseY >= drawY - half && mouseY < drawY + half) {
            hoveredObject = object;
            break;
        }
    }
    if (!Pressed(Button::Decide)) return;
    selectionLock = 0;
    if (hoveredObject == nullptr) {
        selectedObject = nullptr;
    } else if (hoveredObject == selectedObject) {
        selectedObject = nullptr;
        PlayEffect(kDeselectSound);
    } else {
        selectedObject = hoveredObject;
        PlayEffect(kSelectSound);
    }
}

void CMapMode::Update() {
    // 1. A running action may hold the map's time.
    bool held = ActionHoldsFrame();
    // 2. The autosave asked for on coming home.
    if (g_GameRecord.returnedMark != 0 && villageFlag != 0 && g_MenuRoot.next == nullptr) AutoSave(g_GameRecord);
    // 3. Paused, or held while the map change's fade runs.
    bool paused = pauseFlag != 0 || timeStopAction != nullptr;
    if (entryTimer != 0) {
        ++entryTimer;
        paused = false;
        held = true;
    }
    const bool busy = IsBusy();

    // 4. Counters.
    if (slideCounter != 0) ++slideCounter;
    if (bossBannerCounter >= 0) ++bossBannerCounter;
    if (picture.frameCounter != 0) {
        ++picture.frameCounter;
        if (picture.frameCounter > 16 || picture.frameCounter < 0) {
            // The route drawn on a map picture: its marker and its arrow,
            // which travels for its duration.
            CMapArrow& arrow = picture.arrow;
            if (picture.marker.counter != -1) ++picture.marker.counter;
            if (arrow.counter != -1) ++arrow.counter;
            if (arrow.counter > 0 && arrow.counter < arrow.duration) {
                arrow.x += arrow.stepX;
                arrow.y += arrow.stepY;
            }
        }
        if (picture.frameCounter == 0) {
            for (TextureSlot& slot : picture.textures)
                if (slot != nullptr) ReleaseTexture(slot, nullptr);
            picture.current = 0;
            picture.mapPicture = 0;
        }
    }
    // 5. The region banner after arriving.
    if (arrivalCountdown >= 0) {
        bool counting = true;
        if (arrivalCountdown == 1) {
            const std::int32_t region =
                areaNumber >= 0 && areaNumber < kPlaceCount ? g_AreaTable[static_cast<std::size_t>(areaNumber)].region : -1;
            NotifyAchievementEvent(g_GameRecord, kArrivalEvent, region);
        } else if (arrivalCountdown == 2) {
            if (g_BgmState.currentTrack == 0) {
                arrivalCountdown = -1;
                counting = false;
            } else {
                g_GameRecord.mapModeBytes[0] = 0;
            }
        }
        if (counting) ++arrivalCountdown;
    }
    // 6. The chain banner.
    if (chainBannerCounter >= 0 && ++chainBannerCounter > 128) chainBannerCounter = -1;
    // 7. The pointer in map pixels.
    double originX = 0.0, originY = 0.0;
    GetViewOrigin(originX, originY);
    const double mouseX = originX + g_Input->mouseX / zoom;
    const double mouseY = originY + g_Input->mouseY / zoom;
    const std::int32_t wheel = g_Framework.mouseWheel;
    // 8, 9.
    if (skillRefreshRequest != 0) {
        skillRefreshRequest = 0;
        RefreshPartySkills();
    }
    fieldWindow.SetTerrainKind(GetTerrainKind(static_cast<std::int32_t>(mouseX), static_cast<std::int32_t>(mouseY)));
    // 10. Windows.
    logWindow.MoveTo(10, 750 - 16 * g_GameRecord.OptionWord(kMapLogLinesOption));
    paramWindow.Update();
    objectInfoWindow.Update();
    logWindow.Update();
    fieldWindow.Update();
    messageWindow.Update();
    rareAlarm.Update();
    for (auto& window : itemGetWindows) window->Update();
    // 11, 12. Tint.
    UpdateDayNightTint(g_GameRecord.clock);
    if ((pendingTint >> 24) != 0) BlendScreenTint({pendingTint, pendingTint, pendingTint, pendingTint});
    // 13. Map time.
    if (!paused && !held) {
        if (mapFrameCounter % 16 == 0) {
            // Whole kilometres as a total: every distance passed is reached,
            // and one reached before credits nobody again.
            NotifyAchievementTotal(g_GameRecord, kWalkedEvent,
                                   static_cast<std::int32_t>(g_GameRecord.statistics.distanceWalked / 1000.0));
            bool revealed = false;
            if ((mapOption & kDarkMap) == 0) {
                std::int32_t radius = static_cast<std::int32_t>(20.0 / zoom + 5.0);
                if (g_MapRecordBytes.widerExploring != 0) radius += 12;
                revealed = RevealAreaMap(static_cast<std::int32_t>(cameraX), static_cast<std::int32_t>(cameraY), radius);
            } else {
                for (std::int32_t m = 0; m < kPartyUnitCount; ++m) {
                    CMoveObj& unit = Unit(m);
                    if (unitSeam->IsOutOfAction(unit)) continue;
                    const std::int32_t radius = static_cast<std::int32_t>(std::trunc(unit.lightRadius)) / 32 * 2 / 3;
                    if (RevealAreaMap(static_cast<std::int32_t>(unit.x), static_cast<std::int32_t>(unit.y), radius))
                        revealed = true;
                }
            }
            if (revealed) blocksChanged = 1;
        }
        if (!busy) AdvanceClock(g_GameRecord);
        ++mapFrameCounter;
        battleFlag = 0;
        for (CMoveObj* unit : unitTable)
            if (unit != nullptr && unitSeam->IsFighting(*unit, *this)) {
                battleFlag = 1;
                break;
            }
    }
    // 14. The battle goes on while anyone fights, and ends 32 quiet frames later.
    StepBattleCounter(battleFlag != 0);

    if (paused) {
        // 15. The units' two frame timers run on; only the time-stopping
        // action runs (unless the player paused).
        for (CMoveObj* unit : unitTable)
            if (CBattleObj* battleUnit = AsUnit(unit)) battleUnit->CountDownTimers();
        if (pauseFlag == 0 && timeStopAction != nullptr) timeStopAction->Update(*this);
    } else {
        // 16. Pace matching: the party walks at its slowest member's speed.
        if (g_GameRecord.OptionWord(kPaceOption) != 0 && !held) {
            partyPace = 15.0;
            for (std::int32_t m = 0; m < kPartyUnitCount; ++m) {
                CBattleObj* unit = AsUnit(&Unit(m));
                if (unit == nullptr || unitSeam->IsOutOfAction(*unit)) continue;
                partyPace = std::min(partyPace, unit->CBattleObj::GetSpeed(this));
            }
        }
        // 17. On a dark map a unit is seen only inside someone's light.
        if ((mapOption & kDarkMap) != 0) {
            for (CMoveObj* unit : unitTable)
                if (CBattleObj* b = AsUnit(unit)) b->visible = 0;
            for (CMapObj* object : drawList) {
                if (object == nullptr) break;
                object->UpdateLight();
                const auto light = static_cast<std::int32_t>(std::trunc(object->lightRadius));
                if (light <= 0) continue;
                double lightX = 0.0, lightY = 0.0;
                object->GetDrawPosition(lightX, lightY);
                const auto reach = static_cast<std::int32_t>(std::trunc(light / 2 * 0.9));
                for (CMoveObj* unit : unitTable)
                    if (CBattleObj* b = AsUnit(unit)) b->MarkIfLit(reach, lightX, lightY);
            }
        }
        // 18, 19. The party goal, then every object.
        UpdatePartyGoal();
        for (CMapObj* object : objects) {
            if (object == nullptr) continue;
            object->Update(cameraX, cameraY, zoom, *this, held ? 1 : 0);
            object->UpdateSortKey();
        }
        // 20, 21. Actions, then the scripts.
        RunActions();
        runningScripts = true;
        eventController.RunScriptThreads();
        runningScripts = false;
        if (deferredMap >= 0) {
            // The change a script asked for while the threads ran: its own
            // frame update runs the rest of this one on the new map.
            const std::int32_t target = deferredMap;
            deferredMap = -1;
            ChangeToMap(target, deferredEntry);
            return;
        }
        // 22. The draw order, then the party check.
        RefreshDrawOrder(objects, drawList, drawSlots);
        CheckParty(held);
    }

    // 23. Pointing and selecting.
    if (inputLock == 0) UpdatePointing(mouseX, mouseY, wheel, held, paused);
    // 24. The hover windows.
    CMapObj* shown = hoveredObject != nullptr ? hoveredObject : selectedObject;
    if (shown != nullptr && shown->HasHoverLabel()) {
        objectInfoWindow.MoveTo(642, 2);
        fieldWindow.MoveTo(642, 128);
    } else {
        objectInfoWindow.ReturnHome();
        fieldWindow.ReturnHome();
    }
    if (shown != nullptr) shown->ShowTargetMark();
    // 25. Activation: the selected object acts once a member can reach it.
    if (!paused && !held && selectedObject != nullptr && wipeOutCountdown < 0 && selectionLock == 0) {
        CMapObj* target = selectedObject;
        const std::int32_t member = FindMemberInReach(*target, nullptr, false);
        if (member >= 0) {
            const bool done = target->Activate(*this, member);
            if (done)
                selectedObject = nullptr;
            else if (selectedObject == target)
                selectionLock = 1;
        }
    }
    // 26. Pop-up texts.
    UpdatePopups(popups);
    // 27. Pause.
    if (Pressed(kPauseButton) && g_Tutorial == nullptr && entryTimer == 0) pauseFlag = pauseFlag != 0 ? 0 : 1;
    // 28. The menus and the escape mode.
    if (inputLock == 0) {
        if (Pressed(Button::Cancel)) {
            const std::int32_t p = hoveredObject != nullptr ? hoveredObject->index : -1;
            std::uint32_t mask = 0;
            if (hoveredObject != nullptr && p >= 0 && p < kFirstFriendSlot) {
                OpenMenu(&g_MenuRoot, kPlayerStatusMenuId, p);
            } else if (hoveredObject != nullptr && p >= kFirstFriendSlot && p < kFirstEnemySlot) {
                OpenMenu(&g_MenuRoot, kEnemyStatusMenuId, (p - kFirstFriendSlot) | 0x20000000);
            } else if (hoveredObject != nullptr && p >= kFirstEnemySlot && p < kFirstMovePointSlot) {
                OpenMenu(&g_MenuRoot, kEnemyStatusMenuId, (p - kFirstEnemySlot) | 0x10000000);
            } else if (hoveredObject != nullptr && p >= kFirstMovePointSlot && p < kFirstHeapSlot &&
                       hoveredObject == selectedObject && FindMemberInReach(*selectedObject, &mask, true) < 0) {
                OpenMenu(&g_MenuRoot, kAbandonMenuId, static_cast<std::int32_t>(~mask));
            } else {
                OpenMenu(&g_MenuRoot, kStartMenuId, 0);
            }
            skillRefreshRequest = 1;
        }
        if (Pressed(kEscapeModeButton) && !busy) {
            PlayEffect(kSelectSound);
            slideCounter = slideCounter > 0 ? -31 : 1;
        }
    }
    // 29. The opening demonstration on the map gives way on cancel.
    if (g_GameRecord.OpeningDemoOnMap() && Pressed(Button::Cancel))
        OpenMenu(&g_MenuRoot, kOpeningExitMenuId, 0);
}

}  // namespace qm
