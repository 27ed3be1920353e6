#pragma once
// The sound numbers the game plays and the music tracks it asks for by name.
// The sound library holds one sound under each number: the current music,
// music loaded on a worker thread, the jingles and the effects (the layout is
// kept by the sound front-end, GameSound.h).

namespace qm {

// Effects of the menus and windows, played only while the effects option is on.
inline constexpr int kSoundHover = 8;    // the pointer or the selection reaches something new
inline constexpr int kSoundDecide = 9;   // a choice is taken, a menu opens
inline constexpr int kSoundCancel = 10;  // a menu is left
inline constexpr int kSoundRefused = 11; // the choice cannot be taken
inline constexpr int kSoundDone = 15;    // a game begins, a save or a load succeeds

// Music loaded on a worker thread, each under its own sound number: the last
// boss's track runs on into the ending's main theme, which runs on into its finale.
inline constexpr int kBossMusicNumber = 1;
inline constexpr int kEndingMusicNumber = 2;
inline constexpr int kFinaleMusicNumber = 3;

// Music tracks (0 is silence).
inline constexpr int kTitleTrack = 35;
inline constexpr int kBossTrack = 36;
inline constexpr int kEndingTrack = 37;
inline constexpr int kFinaleTrack = 38;
inline constexpr int kNewGameTrack = 40;  // the new-game opening, in place of every other track

}  // namespace qm
