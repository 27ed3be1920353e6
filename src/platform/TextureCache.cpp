#include "platform/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/ImageFile.h"
#include "platform/Log.h"

namespace qm {
namespace {

// Slots point into the list, so its records never move and are never unlinked
// while the game runs; a free record (count 0 or below) waits to be reused.
std::list<CTextureRecord> g_records;
std::uint64_t g_generation = 0;

// Damaged picture files (there, but not a picture that can be read), by game
// folder and name: each is read and reported once, not again every time a
// window or an effect asks for it (a damaged sheet asked for every frame
// wrote a line a frame). A missing file is named once by the file reader.
std::set<std::string> g_damaged;

std::string DamagedKey(const char* path) { return GameFolder().string() + '\n' + path; }

void DestroyDeviceTexture(TextureId texture) {
    if (texture != 0 && g_Framework.device != nullptr) g_Framework.device->DestroyTexture(texture);
}

// The first free record in list order, or a new one at the end.
CTextureRecord& AllocTextureRecord() {
    const auto free = std::ranges::find_if(g_records, [](const CTextureRecord& record) {
        return record.refCount <= 0;
    });
    return free != g_records.end() ? *free : g_records.emplace_back();
}

// Fills a free record with one reference. The texture it kept, in case its
// picture was asked for again, goes now.
void SetTextureRecord(CTextureRecord& record, TextureId texture, const char* name, int width, int height,
                      bool renderTarget, Colour colourKey) {
    DestroyDeviceTexture(record.texture);
    record = {.texture = texture, .fileName = name, .refCount = 1, .width = width, .height = height,
              .colourKey = colourKey, .renderTarget = renderTarget, .directReload = false};
}

// The picture of a game image file with its colour key applied, or nothing (logged).
std::optional<Image> ReadKeyedImage(const char* path, Colour colourKey) {
    std::vector<std::uint8_t> png;
    int width = 0;  // the header's size is the IHDR's: the decoded picture has it too
    int height = 0;
    if (!LoadImageFile(path, png, width, height)) return std::nullopt;
    std::optional<Image> image = DecodePng(png, ShownGamePath(path).c_str());
    if (image) ApplyColourKey(image->pixels, colourKey);
    return image;
}

TextureId UploadTexture(const Image& image) {
    IGraphicsDevice* device = g_Framework.device;
    return device != nullptr ? device->CreateTexture(image.width, image.height, image.pixels) : 0;
}

}  // namespace

bool TextureCacheExists() { return !g_records.empty(); }

bool LoadTexture(const char* path, TextureSlot& slot, Colour colourKey) {
    if (!ReleaseTexture(slot, path)) return true;  // the slot already holds this picture
    if (CTextureRecord* record = FindTexture(path)) {
        slot = record;
        return true;
    }
    const std::string damagedKey = DamagedKey(path);
    if (g_damaged.contains(damagedKey)) return false;
    const std::optional<Image> image = ReadKeyedImage(path, colourKey);
    if (!image) {
        std::error_code error;
        if (std::filesystem::exists(ResolveGamePath(path), error)) g_damaged.insert(damagedKey);
        return false;
    }
    const TextureId texture = UploadTexture(*image);
    if (texture == 0) {
        Log(LogLevel::Error, "texture creation failed for %s", ShownGamePath(path).c_str());
        return false;
    }
    AddTexture(slot, texture, path, image->width, image->height, false, colourKey);
    return true;
}

bool CreateRenderTexture(TextureSlot& slot, int width, int height) {
    ReleaseTexture(slot, nullptr);
    IGraphicsDevice* device = g_Framework.device;
    const TextureId texture = device != nullptr ? device->CreateRenderTarget(width, height) : 0;
    if (texture == 0) {
        Log(LogLevel::Error, "render target creation failed (%dx%d)", width, height);
        return false;
    }
    AddTexture(slot, texture, "", width, height, true, 0);
    return true;
}

bool ReleaseTexture(TextureSlot& slot, const char* path) {
    if (!TextureCacheExists()) {
        slot = nullptr;  // left over from a cache already destroyed: never follow it
        return true;
    }
    if (slot == nullptr) return true;
    if (path != nullptr && slot->fileName == path) return false;
    --slot->refCount;
    slot = nullptr;
    return true;
}

CTextureRecord* FindTexture(const char* name) {
    const auto found = std::ranges::find(g_records, std::string_view(name), &CTextureRecord::fileName);
    if (found == g_records.end()) return nullptr;
    ++found->refCount;
    return &*found;
}

void AddTexture(TextureSlot& slot, TextureId texture, const char* name, int width, int height,
                bool renderTarget, Colour colourKey) {
    CTextureRecord& record = AllocTextureRecord();
    SetTextureRecord(record, texture, name, width, height, renderTarget, colourKey);
    slot = &record;
}

void DestroyTextureCache() {
    for (const CTextureRecord& record : g_records) DestroyDeviceTexture(record.texture);
    g_records.clear();
    g_damaged.clear();
    ++g_generation;
}

std::uint64_t TextureCacheGeneration() { return g_generation; }

}  // namespace qm
