/*
 * Defines the shared slots, all empty at first, and one pass that drops their references to the
 * cache's records.
 */
#include "platform/SharedTextures.h"

namespace qm {

TextureSlot g_SystemTexture = nullptr;
TextureSlot g_ItemIconTexture = nullptr;
TextureSlot g_SkillIconTexture = nullptr;
TextureSlot g_StatusIconTexture = nullptr;
TextureSlot g_LightTexture = nullptr;
TextureSlot g_SceneSnapshotTexture = nullptr;
TextureSlot g_MenuPictureTexture = nullptr;
bool g_MenuPictureReleasePending = false;
TextureSlot g_SpareTexture = nullptr;

void ReleaseSharedTextures() {
    // The null path skips ReleaseTexture's same-picture test, so each slot is emptied; device
    // textures stay until their record is reused or the cache destroyed.
    for (TextureSlot* slot : {&g_SystemTexture, &g_ItemIconTexture, &g_SkillIconTexture, &g_StatusIconTexture,
                              &g_LightTexture, &g_SceneSnapshotTexture, &g_MenuPictureTexture,
                              &g_SpareTexture})
        ReleaseTexture(*slot, nullptr);
}

}  // namespace qm
