#pragma once
// The platform object: the one window, its drawing device, the drawing state
// the game's drawing calls work on, the font slots and the raw input counters.
// There is one, `g_Framework`; the frame loop owns what it points at.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/GraphicsDevice.h"

namespace qm {

class IWindow;
class IClock;
class IFontEngine;
class CFont;
struct CTextureRecord;

inline constexpr int kFontSlotCount = 10;

// A font slot: the parameters it was created with, kept so it can be made again.
struct CFontSlot {
    bool created = false;
    std::unique_ptr<CFont> font;
    int height = 0;
    int weight = 0;
    bool italic = false;
    const char* face = nullptr;  // CP932 face name; null = the default face

    CFontSlot();
    ~CFontSlot();
    CFontSlot(CFontSlot&&) noexcept;
    CFontSlot& operator=(CFontSlot&&) noexcept;
};

enum class InputFocus : std::int32_t { Inactive = 0, JustActivated = 1, Active = 2 };

struct CFramework {
    CFramework();
    ~CFramework();
    CFramework(const CFramework&) = delete;
    CFramework& operator=(const CFramework&) = delete;

    // Services (not owned): set by the frame loop or a test.
    IWindow* window = nullptr;
    IGraphicsDevice* device = nullptr;
    IFontEngine* fontEngine = nullptr;
    IClock* clock = nullptr;

    float VertexDepth = 0.5f;        // z and rhw of drawn vertices

    // Drawing target: a render-target texture record, or null for the back buffer.
    CTextureRecord* renderTarget = nullptr;
    int renderWidth = 0;
    int renderHeight = 0;

    std::uint32_t drawingStateWord = 0;  // last word given to SetBlendMode
    RenderState renderState;             // the state that word (and its predecessors) left

    std::array<CFontSlot, kFontSlotCount> fontSlots;
    std::array<Colour, kFontSlotCount> textColours{};
    int currentFontSlot = -1;            // the slot whose text batch is open

    // Raw input counters (hold counters: frames held, -1 on the frame after release).
    std::array<std::int32_t, 256> keyCounters{};
    std::array<std::int32_t, 4> mouseCounters{};
    std::int32_t mouseWheel = 0;
    std::int32_t cursorX = 0;
    std::int32_t cursorY = 0;
    std::array<std::int32_t, 36> joystickCounters{};

    // What the window's events say is held down now, fed by the frame loop (or a test).
    std::array<bool, 256> keyDown{};
    std::array<bool, 4> mouseDown{};
    // A press that still counts as held, even if let go again, until its
    // counter reads the shortest press (see InputDevices.h).
    std::array<bool, 256> keyPressLatch{};
    std::array<bool, 4> mousePressLatch{};
    std::int32_t wheelAccumulated = 0;
    std::int32_t clientCursorX = 0;
    std::int32_t clientCursorY = 0;

    bool deviceReady = false;
    bool fullScreen = false;
    bool systemCursorShown = true;
    // The game draws its own pointer from the system picture; without that
    // picture the system's pointer stays, or there would be none at all.
    bool gamePointerDrawn = true;
    bool fontsUsable = true;
    bool windowActive = true;
    InputFocus inputFocusState = InputFocus::Active;
    bool SceneSnapshotValid = false;

    // Puts everything back as after construction (tests).
    void Reset();
};

extern CFramework g_Framework;

// Window globals.
extern double g_WindowScale;     // window scale divisor: 1.0, 1.25, 1.5, 1.75 or 2.0
extern bool g_TopmostWindow;
extern int g_ScreenWidth;        // logical screen size (1024 x 768 once the game has started)
extern int g_ScreenHeight;
// The window globals above as at program start.
void ResetWindowGlobals();

// Ends the open text batch of the current font slot (every non-text drawing
// call does this first, so text and shapes keep their order).
void EndTextBatch();

}  // namespace qm
