#pragma once
// Texture slots shared by the whole game, loaded at start-up.
#include "platform/TextureCache.h"

namespace qm {

extern TextureSlot g_SystemTexture;      // window frames, cursor, common parts
extern TextureSlot g_ItemIconTexture;
extern TextureSlot g_SkillIconTexture;
extern TextureSlot g_StatusIconTexture;
extern TextureSlot g_LightTexture;
extern TextureSlot g_SceneSnapshotTexture;  // the scene under open menus, drawn once and reused
extern TextureSlot g_MenuPictureTexture;    // a picture shared by several menus
// Set by the menu that fills g_MenuPictureTexture: the frame driver gives the
// picture back on the first frame the mode runs again.
extern bool g_MenuPictureReleasePending;
// A further shared slot, built with the others; nothing loads into it yet, so
// at exit it gives back nothing unless something has.
extern TextureSlot g_SpareTexture;

// Gives back every shared slot's picture; once the texture cache is gone, only
// empties the slots (they would point into it).
void ReleaseSharedTextures();

}  // namespace qm
