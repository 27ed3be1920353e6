#pragma once
// The game's key codes: one number per physical key, 0..255, in the numbering
// the game's key tables were written with (Escape 0x01, Return 0x1C, ...).

namespace qm::Key {

inline constexpr int Escape = 0x01;
inline constexpr int Return = 0x1C;
inline constexpr int LeftCtrl = 0x1D;
inline constexpr int LeftShift = 0x2A;
inline constexpr int RightShift = 0x36;
inline constexpr int LeftAlt = 0x38;
inline constexpr int Space = 0x39;
inline constexpr int F1 = 0x3B;
inline constexpr int F5 = 0x3F;
inline constexpr int F6 = 0x40;
inline constexpr int F10 = 0x44;
inline constexpr int F11 = 0x57;
inline constexpr int F12 = 0x58;
inline constexpr int KeypadEnter = 0x9C;
inline constexpr int RightCtrl = 0x9D;
inline constexpr int RightAlt = 0xB8;
inline constexpr int Up = 0xC8;
inline constexpr int Left = 0xCB;
inline constexpr int Right = 0xCD;
inline constexpr int Down = 0xD0;

}  // namespace qm::Key
