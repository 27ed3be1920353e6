// The map commands on objects: script objects (object slot 93 + n, n from 0
// to 127), the move points 0..7, chests and enemies. A number outside its
// range does nothing.
#include <algorithm>
#include <iterator>
#include <memory>

#include "field/map/MapMode.h"
#include "field/objects/FieldObjects.h"
#include "field/objects/Pickups.h"
#include "field/script/MapEventController.h"

namespace qm {
namespace {

constexpr std::int32_t kObjectCommandDone = -1;
constexpr std::int32_t kScriptObjectCount = kLastHeapSlot - kFirstHeapSlot + 1;  // 128
constexpr std::int32_t kIceBlockSlots = 5;
// Together with kTalkEndSet these cover bits 16 to 19, so of those four only bit 18 is set after
// EndTalk: options 0x3000f become 0x4000f.
constexpr std::uint32_t kTalkEndClear = 0x10000 | 0x20000 | 0x80000;
constexpr std::uint32_t kTalkEndSet = 0x40000;
constexpr std::int32_t kEventObjectSide = 32;

// `slotsUsed` is the run of slots an object fills from n on, and the whole run must fit: with 5
// the last n allowed is 123, which fills 123 to 127.
bool ScriptObjectInRange(std::int32_t n, std::int32_t slotsUsed = 1) {
    return n >= 0 && n <= kScriptObjectCount - slotsUsed;
}
bool TilesInRange(std::int32_t x, std::int32_t y) { return x >= 0 && x < kMapSide && y >= 0 && y < kMapSide; }
// Gives the centre of a tile, so tile 5 becomes pixel 176; GetObjPos divides by 32 and drops the
// rest, which leads back to 5.
std::int32_t PixelOfTile(std::int32_t tile) { return tile * 32 + 16; }

}  // namespace

void CMapEventController::OnThreadEnd(CEventThread& thread, CEventThread* predecessor) {
    CEventController::OnThreadEnd(thread, predecessor);
    // A thread gives up the selection only if it holds the selected object itself. Without the
    // null test, a thread with no object would match an empty selection and reset the lock.
    if (thread.object != nullptr && thread.object == map_.selectedObject) {
        map_.selectedObject = nullptr;
        map_.selectionLock = 0;
    }
    thread.object = nullptr;
}

// The slot is not checked here, so callers must pass one from kFirstHeapSlot to kLastHeapSlot; an
// empty slot is allowed and changes nothing.
void CMapEventController::RemoveScriptObject(std::int32_t slot) {
    const CMapObj* object = map_.objects[static_cast<std::size_t>(slot)];
    if (object == nullptr) return;
    // No thread may keep an object that is gone.
    for (CEventThread* thread = FirstThread(); thread != nullptr; thread = thread->next)
        if (thread->object == object) thread->object = nullptr;
    map_.DeleteObject(slot);
}

// Argument 0 is first taken as a script object's number, and slot, object and moving follow from
// it. Commands where it means a move point, an enemy or a chest use n alone.
std::int32_t CMapEventController::ExecuteObject(CEventThread& thread, CEventCommand& command, bool& wait,
                                                bool& handled) {
    static constexpr std::int32_t kObjectOpcodes[] = {102, 138, 200, 201, 202, 204, 205, 207, 209,
                                                      210, 211, 212, 213, 214, 215, 216, 217, 218};
    // An opcode of another family leaves here before an argument is read. A new object command
    // needs an entry in the list as well as a case.
    handled = std::ranges::find(kObjectOpcodes, command.opcode) != std::end(kObjectOpcodes);
    if (!handled) return kObjectCommandDone;
    const std::int32_t n = command.Argument(0);
    const bool inRange = ScriptObjectInRange(n);
    const std::int32_t slot = inRange ? kFirstHeapSlot + n : -1;
    CMapObj* object = inRange ? map_.objects[static_cast<std::size_t>(slot)] : nullptr;
    auto* moving = dynamic_cast<CMoveObj*>(object);
    switch (command.opcode) {
    case 102: {  // StopObj
        const std::int32_t flag = command.Argument(1);
        // Number 100 keeps its own state, but the input lock further down still changes for it, as
        // it does when the slot is empty.
        if (n != 100 && moving != nullptr) {
            moving->SetBusy(flag != 0 ? 1 : 0);
            // A person stopped by its event talks: it turns to the party.
            if (auto* person = dynamic_cast<CPersonObj*>(moving)) person->talking = flag != 0 ? 1 : 0;
        }
        if (flag != 0)
            map_.inputLock |= kLockStopObj;
        else
            map_.inputLock &= ~kLockStopObj;
        return kObjectCommandDone;
    }
    // Clears the same state and lock bit as StopObj with flag 0, but number 100 is not left out
    // here.
    case 138:  // EndTalk
        if (moving != nullptr) {
            moving->SetBusy(0);
            if (auto* person = dynamic_cast<CPersonObj*>(moving)) person->talking = 0;
        }
        // Any object that was talked to shows the grey marker of a talk
        // already held, a still one as much as a person.
        if (object != nullptr) object->options = (object->options & ~kTalkEndClear) | kTalkEndSet;
        map_.inputLock &= ~kLockStopObj;
        return kObjectCommandDone;
    case 200: {  // SetPerson
        const std::int32_t x = command.Argument(1);
        const std::int32_t y = command.Argument(2);
        const std::int32_t frequency = command.Argument(3);
        const std::int32_t image = command.Argument(4);
        const std::int32_t option = command.Argument(5);
        // The tests come before the removal, so a command with a bad tile leaves the object
        // already in the slot standing.
        if (!inRange || !TilesInRange(x, y)) return kObjectCommandDone;
        RemoveScriptObject(slot);
        auto person = std::make_unique<CPersonObj>();
        person->Setup(slot, static_cast<std::uint32_t>(option), PixelOfTile(x), PixelOfTile(y), frequency != 0, image);
        person->LoadSprite();
        map_.PutEventObject(slot, std::move(person));
        return kObjectCommandDone;
    }
    case 201:  // DelObj
        if (inRange) RemoveScriptObject(slot);
        return kObjectCommandDone;
    case 202: {  // SetObjPos
        const std::int32_t x = command.Argument(1);
        const std::int32_t y = command.Argument(2);
        if (object != nullptr && TilesInRange(x, y)) {
            object->x = PixelOfTile(x);
            object->y = PixelOfTile(y);
        }
        return kObjectCommandDone;
    }
    case 204: {  // SetObjDir
        const std::int32_t direction = command.Argument(1);
        if (object != nullptr) object->direction = direction;
        return kObjectCommandDone;
    }
    case 205:  // SetObjImg: read, and nothing else
        command.Argument(1);
        return kObjectCommandDone;
    case 207: {  // SetObjParam
        const std::int32_t option = command.Argument(1);
        if (object != nullptr) {
            object->options = static_cast<std::uint32_t>(option);
            // The options are replaced whole, but the light radius is worked out from them again
            // only while the frame counter is below 2; later it keeps its value.
            if (map_.mapFrameCounter < 2) object->lightRadius = object->GetLightRadius();
        }
        return kObjectCommandDone;
    }
    // The first pass, with waitCounter 0, selects and asks to wait; a later pass finds the counter
    // raised and lets the script go on. A negative number or an empty slot keeps the old selection
    // but waits all the same.
    case 209:  // SelectObj
        if (thread.waitCounter != 0) return kObjectCommandDone;
        if (n >= kScriptObjectCount) {
            map_.selectedObject = nullptr;
        } else if (object != nullptr) {
            map_.selectedObject = object;
            map_.selectionLock = 1;
            // OnThreadEnd compares this pointer with the selection to know that this thread has to
            // release it.
            thread.object = object;
        }
        wait = true;
        return kObjectCommandDone;
    case 210:  // DelMoveObj
    case 212:  // ResetMoveObj
        // Here n counts move points, not slots. The two opcodes differ only in switching the point
        // off or on, and either one marks the blocks as changed.
        if (n >= 0 && n < kMovePointCount) {
            CMapObj& point = map_.MovePoint(n);
            if (command.opcode == 210)
                point.Deactivate();
            else
                point.active = 1;
            map_.blocksChanged = 1;
        }
        return kObjectCommandDone;
    case 211:    // SetObj
    case 215: {  // SetSizeObj
        const std::int32_t x = command.Argument(1);
        const std::int32_t y = command.Argument(2);
        const std::int32_t frame = command.Argument(3);
        const std::int32_t image = command.Argument(4);
        const std::int32_t option = command.Argument(5);
        const std::int32_t side = command.opcode == 215 ? command.Argument(6) : kEventObjectSide;
        if (!inRange || !TilesInRange(x, y)) return kObjectCommandDone;
        RemoveScriptObject(slot);
        auto still = std::make_unique<CMapEventObj>();
        LoadCharacterSprite(*still, static_cast<std::uint32_t>(side) & 0xfff, image, 0, 0);
        still->Setup(slot, static_cast<std::uint32_t>(option), PixelOfTile(x), PixelOfTile(y), frame);
        if (command.opcode == 215) still->cellSize = side;
        map_.PutEventObject(slot, std::move(still));
        return kObjectCommandDone;
    }
    case 213: {  // SetEnemy
        const std::int32_t x = command.Argument(1);
        const std::int32_t y = command.Argument(2);
        // An enemy is placed by tile, not by pixel, and n goes on as given, since the slot range
        // does not apply to it.
        if (TilesInRange(x, y)) map_.SpawnEnemy(n, x, y, 0, false, false, true);
        return kObjectCommandDone;
    }
    case 214:  // DelTresure
        // n is compared with the chest's own number, not its slot, and the loop runs on after a
        // hit, so every chest with that number goes.
        for (std::int32_t s = kFirstHeapSlot; s <= kLastHeapSlot; ++s) {
            auto* chest = dynamic_cast<CTresureObj*>(map_.objects[static_cast<std::size_t>(s)]);
            if (chest != nullptr && chest->chestNumber == n) RemoveScriptObject(s);
        }
        map_.blocksChanged = 1;
        return kObjectCommandDone;
    case 216: {  // SetIceBlock
        const std::int32_t x = command.Argument(1);
        const std::int32_t y = command.Argument(2);
        const std::int32_t image = command.Argument(3);
        const std::int32_t success = command.Argument(4);
        const std::int32_t failure = command.Argument(5);
        const std::int32_t option = command.Argument(6);
        if (!ScriptObjectInRange(n, kIceBlockSlots) || !TilesInRange(x, y)) return kObjectCommandDone;
        // The block takes its own slot and the next four for its plates:
        // whatever stood in any of them goes, as it would for a new object.
        for (std::int32_t taken = 0; taken < kIceBlockSlots; ++taken) RemoveScriptObject(slot + taken);
        auto block = std::make_unique<CIceBlockObj>(map_, success, failure);
        LoadCharacterSprite(*block, static_cast<std::uint32_t>(CIceBlockObj::kTiles * 32), image, 0, 0);
        block->options = static_cast<std::uint32_t>(option);
        // The reference is taken before the move, which leaves `block` empty; Place then runs on
        // the block once it has been handed to the map.
        CIceBlockObj& placed = *block;
        map_.PutEventObject(slot, std::move(block));
        placed.Place(slot, x, y);
        return kObjectCommandDone;
    }
    case 217: {  // SetObjStretch
        const std::int32_t width = command.Argument(1);
        const std::int32_t height = command.Argument(2);
        if (auto* still = dynamic_cast<CMapEventObj*>(object)) {
            // Percent become a factor; the divisor is a double because an integer one would turn
            // 150 into 1 instead of 1.5.
            still->stretchX = width / 100.0;
            still->stretchY = height / 100.0;
        }
        return kObjectCommandDone;
    }
    case 218: {  // GetObjPos
        std::int32_t* destinationX = EventDestination(command, 1);
        std::int32_t* destinationY = EventDestination(command, 2);
        // With no object both variables keep their values; with one, each is written on its own,
        // so a script may ask for just one of them.
        if (object == nullptr) return kObjectCommandDone;
        if (destinationX != nullptr) *destinationX = static_cast<std::int32_t>(object->x / 32);
        if (destinationY != nullptr) *destinationY = static_cast<std::int32_t>(object->y / 32);
        return kObjectCommandDone;
    }
    // An opcode that is in the list but has no case is handed back as not handled.
    default:
        handled = false;
        return kObjectCommandDone;
    }
}

}  // namespace qm
