#include "platform/SharedTextures.h"

namespace qm {

TextureSlot g_SystemTexture = nullptr;
TextureSlot g_ItemIconTexture = nullptr;
TextureSlot g_SkillIconTexture = nullptr;
TextureSlot g_StatusIconTexture = nullptr;
TextureSlot g_LightTexture = nullptr;
TextureSlot g_SceneSnapshotTexture = nullptr;
TextureSlot g_MenuPictureTexture = nullptr;

}  // namespace qm
