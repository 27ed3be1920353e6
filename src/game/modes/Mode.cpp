#include "game/modes/Mode.h"

#include <cstdio>
#include <utility>

#include "game/catalogue/CatalogueTables.h"
#include "game/modes/EndingMode.h"
#include "game/modes/OPDemoMode.h"
#include "game/modes/TitleMode.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "sound/GameSound.h"
#include "ui/MenuData.h"

namespace qm {

CMode* g_CurrentMode = nullptr;
CModeChangeRequest g_ModeChangeRequest;

namespace {

std::unique_ptr<CMode> g_HeapMode;
ModeSwitchLinks g_ModeSwitchLinks;

// The current mode lets go of the heap mode before it is destroyed, so that
// it never points at a dead mode.
void DestroyHeapMode() {
    if (g_CurrentMode == g_HeapMode.get()) g_CurrentMode = nullptr;
    g_HeapMode.reset();
}

constexpr int kMapMusicFadeFrames = 21;

// The region of a place, or null for a number outside the place table or a
// place whose region is outside the region table.
const CRegionData* RegionOfPlace(std::int32_t place) {
    if (place < 0 || place >= kPlaceCount) return nullptr;
    const std::int32_t region = g_AreaTable[static_cast<std::size_t>(place)].region;
    if (region < 0 || region >= kRegionCount) return nullptr;
    return &g_RegionTable[static_cast<std::size_t>(region)];
}

bool IsVillage(const CRegionData* region) { return region != nullptr && region->village != 0; }

// Notes how the target's region differs from the source's, enters a new
// region and starts fading over to its music.
void PrepareRegionChange(CModeChangeRequest& request) {
    const CRegionData* from = RegionOfPlace(request.sourceMap);
    const CRegionData* to = RegionOfPlace(request.target);
    request.regionChanged = from != to;
    request.villageChanged = request.regionChanged && IsVillage(from) != IsVillage(to);
    if (to == nullptr) return;
    if (request.regionChanged) EnterRegion(g_GameRecord, static_cast<std::int32_t>(to - g_RegionTable.data()));
    ChangeBgm(to->musicTrack, g_BgmState, kMapMusicFadeFrames);
}

// Coming home merges the spoils; setting out saves; moving on to another
// village saves as well.
void RunVillageHooks(const CModeChangeRequest& request) {
    const bool toVillage = IsVillage(RegionOfPlace(request.target));
    if (request.villageChanged) {
        if (toVillage)
            ReturnToVillage(g_GameRecord);
        else
            DepartFromVillage(g_GameRecord);
    } else if (request.regionChanged && toVillage) {
        AutoSave(g_GameRecord);
    }
}

void EnterTargetMap(const CModeChangeRequest& request, int phase) {
    g_GameRecord.macroRunState.mapEntered = 1;
    if (static_cast<int>(request.quickChange) != phase) return;
    PrepareMapChange(g_GameRecord);
    RunVillageHooks(request);
    if (g_ModeSwitchLinks.enterMap) g_ModeSwitchLinks.enterMap(request.target, request.entryArgument);
    g_CurrentMode = g_ModeSwitchLinks.mapMode;
    g_MenuDimEnabled = 1;
}

std::unique_ptr<CMode> CreateHeapMode(std::int32_t target) {
    switch (target) {
    case kTargetEnding:
        return std::make_unique<CEndingMode>(IsAlternateEnding(g_GameRecord) ? EndingVariant::Alternate
                                                                             : EndingVariant::Normal);
    case kTargetOpeningDemo:
        EndLinkedTutorial();
        return std::make_unique<COPDemoMode>();
    default:  // ChangeMap admits no other target
        return std::make_unique<CTitleMode>();
    }
}

}  // namespace

void SetModeSwitchLinks(const ModeSwitchLinks& links) { g_ModeSwitchLinks = links; }
const ModeSwitchLinks& LinkedModeSwitch() { return g_ModeSwitchLinks; }

void StartLinkedTutorial() {
    if (g_ModeSwitchLinks.startTutorial) g_ModeSwitchLinks.startTutorial();
}

void EndLinkedTutorial() {
    if (g_ModeSwitchLinks.endTutorial) g_ModeSwitchLinks.endTutorial();
}

CMode* HeapMode() { return g_HeapMode.get(); }

void SetHeapMode(std::unique_ptr<CMode> mode) {
    DestroyHeapMode();
    g_HeapMode = std::move(mode);
    g_CurrentMode = g_HeapMode.get();
}

void ResetModes() {
    DestroyHeapMode();
    g_CurrentMode = nullptr;
    g_ModeChangeRequest = {};
}

void CModePicture::Load(const char* name) {
    ReleaseTexture(slot_, nullptr);
    LoadTexture(MakeDataPath(name).c_str(), slot_, kPictureColourKey);
}

CCharacterSheets::CCharacterSheets() {
    for (int i = 0; i < kCharacterSheetCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "character\\%03d", i);
        sheets_[static_cast<std::size_t>(i)].Load(name);
    }
}

TextureSlot CCharacterSheets::Sheet(int pictureNumber) const {
    if (pictureNumber < 0 || pictureNumber >= kCharacterSheetCount) return nullptr;
    return sheets_[static_cast<std::size_t>(pictureNumber)].Slot();
}

void ChangeMap(std::int32_t target, std::int32_t source, std::int32_t entryArgument) {
    Log(LogLevel::Debug, "ChangeMap");
    if (target < kTargetEnding) {
        // No mode answers it: the current one stays rather than leaving none.
        Log(LogLevel::Warning, "ChangeMap to unknown target %d ignored", target);
        return;
    }
    CModeChangeRequest& request = g_ModeChangeRequest;
    request.sourceMap = source;
    request.target = target;
    request.entryArgument = entryArgument;
    request.pending = true;
    if (target < 0) {
        // A heap mode always takes the full fade; a quick change left over
        // from an earlier map change must not carry it out early.
        request.fadeCounter = 0;
        request.quickChange = false;
        return;
    }
    PrepareRegionChange(request);
    if (request.fadeCounter >= kFadeLength) {
        request.fadeCounter = 0;
        request.quickChange = false;
    } else {
        // A fade is still running: change in the next frame.
        request.fadeCounter = kFadeMidpoint - 1;
        request.quickChange = true;
    }
}

void ApplyModeChange(CModeChangeRequest& request, int phase) {
    // The frame driver asks for the quick change in every frame of the fade
    // that follows; the map is entered only once, in the darkest frame.
    if (phase == 1 && request.fadeCounter != kFadeMidpoint) return;

    // The old mode goes first: the new one loads its pictures after the old
    // one has given its own back.
    DestroyHeapMode();

    if (request.target >= 0) {
        EnterTargetMap(request, phase);
        return;
    }

    // A heap mode shows at once from the darkest frame, without a fade-in.
    request.pending = false;
    request.fadeCounter = 255;
    SetHeapMode(CreateHeapMode(request.target));
}

}  // namespace qm
