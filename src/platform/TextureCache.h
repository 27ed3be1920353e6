#pragma once
// Every texture of the game lives in one reference-counted cache keyed by file
// name, so many objects share one picture. Game code holds a texture through a
// texture slot: a pointer to a cache record, null when empty.
#include <cstdint>
#include <string>

#include "platform/GraphicsDevice.h"

namespace qm {

struct CTextureRecord {
    TextureId texture = 0;         // device texture, 0 when none
    std::string fileName{};        // game path as given (empty for render targets)
    std::int32_t refCount = 0;     // slots pointing here; 0 or below = free for reuse
    std::int32_t width = 0;        // from the image file's header, or the render target's size
    std::int32_t height = 0;
    Colour colourKey = 0;          // 0 = none
    bool renderTarget = false;
    bool directReload = false;
};

using TextureSlot = CTextureRecord*;

// True once the first texture has been registered (until the final release).
bool TextureCacheExists();

// The colour the game's pictures are painted with where they show nothing:
// opaque teal, which LoadTexture turns transparent when given as the key.
inline constexpr Colour kPictureColourKey = 0xff008080;

// Points the slot at the cached or newly loaded picture of `path` (a game path
// such as "data_r\otherimg\system"). Pixels equal to a non-zero `colourKey`
// become transparent black. False, with the slot left empty, when the file is
// missing, too short or damaged, or the device cannot make the texture.
bool LoadTexture(const char* path, TextureSlot& slot, Colour colourKey);

// A new render-target texture in the slot. False when it cannot be made.
bool CreateRenderTexture(TextureSlot& slot, int width, int height);

// Drops the slot's reference. False (nothing changes) when `path` names the
// picture the slot already holds. Once the cache is destroyed it only empties
// the slot.
bool ReleaseTexture(TextureSlot& slot, const char* path);

// Finds a record by name (in use or free); its count rises by one. Null when none.
CTextureRecord* FindTexture(const char* name);

// Registers a created texture in the slot, reusing the first free record.
void AddTexture(TextureSlot& slot, TextureId texture, const char* name, int width, int height,
                bool renderTarget, Colour colourKey);

// Releases every device texture and forgets the cache (program exit, tests).
void DestroyTextureCache();

// Raised by every DestroyTextureCache: a record pointer kept from an earlier
// generation points at nothing.
std::uint64_t TextureCacheGeneration();

}  // namespace qm
