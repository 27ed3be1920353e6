#pragma once
// What the script variables read beyond the game record: the map's own flags,
// the camera, the map objects, the entry argument of the last map change and
// the thread the map's controller is running. The game's map mode answers
// these from its set-up on; before it (and in tests and tools without a map)
// g_ScriptWorld points at CStandInScriptWorld, plain storage they fill.
#include <array>
#include <cstdint>

namespace qm {

class CEventThread;

inline constexpr int kMapFlagIntCount = 32;     // "MFlag"
inline constexpr int kMapObjectSlotCount = 221; // the map's object table
inline constexpr int kFirstScriptObjectSlot = 93;

class IScriptWorld {
public:
    virtual ~IScriptWorld() = default;
    // The map's flag ints (kMapFlagIntCount of them), writable by scripts.
    virtual std::int32_t* MapFlags() = 0;
    virtual double CameraCentreX() const = 0;  // pixels
    virtual double CameraCentreY() const = 0;
    // The facing of the object in table slot 0..220; 0 for an empty slot.
    virtual std::int32_t ObjectDirection(int slot) const = 0;
    virtual std::int32_t MoveIn() const = 0;
    // The thread that the map's controller is running, or null.
    virtual CEventThread* RunningThread() const = 0;
};

// Plain storage, for a world without a map.
class CStandInScriptWorld final : public IScriptWorld {
public:
    std::int32_t* MapFlags() override { return mapFlags.data(); }
    double CameraCentreX() const override { return cameraX; }
    double CameraCentreY() const override { return cameraY; }
    std::int32_t ObjectDirection(int slot) const override {
        return slot >= 0 && slot < kMapObjectSlotCount ? objectDirections[static_cast<std::size_t>(slot)] : 0;
    }
    std::int32_t MoveIn() const override { return moveIn; }
    CEventThread* RunningThread() const override;

    // Everything back to zero and no controller.
    void Clear() { *this = CStandInScriptWorld(); }

    std::array<std::int32_t, kMapFlagIntCount> mapFlags{};
    double cameraX = 0;
    double cameraY = 0;
    std::array<std::int32_t, kMapObjectSlotCount> objectDirections{};  // 0: empty slot
    std::int32_t moveIn = 0;
    const class CEventController* controller = nullptr;  // whose running thread the variables read
};

extern CStandInScriptWorld g_StandInScriptWorld;
extern IScriptWorld* g_ScriptWorld;  // never null

// Ret and the running command index 0, the stand-in world empty and current
// (start-up and the test harness).
void ResetScriptRegisters();

}  // namespace qm
