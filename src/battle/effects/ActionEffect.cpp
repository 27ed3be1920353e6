/*
 * Counts the frames and life of effects and finds their pictures through a table of kept texture
 * records. LoadBattleEffectImage reuses a kept record while the cache generation and the name
 * still match, and otherwise asks the cache by name. Each filled slot stands for one use of its
 * texture, which the effect's destructor gives back.
 */
#include "battle/effects/ActionEffect.h"

#include <array>
#include <cstdio>
#include <string>

namespace qm {

bool CActionEffect::Update() {
    ++frame;
    // A life of 2 answers true twice and false on the third update; a life of 0, as Finish sets
    // it, answers false on the next one. Life is then -1, which reads as endless, so the owner
    // must drop the effect at the first false.
    if (life >= 0 && --life < 0) return false;
    return true;
}

CTextureEffect::~CTextureEffect() {
    if (texture != nullptr) ReleaseTexture(texture, nullptr);
}

void CTextureEffect::SetPicture(std::int32_t image, std::int32_t newFlip, double atX, double atY, std::int32_t width,
                                std::int32_t height, std::int32_t newBlend, Colour newColour) {
    LoadBattleEffectImage(image, texture);
    flip = newFlip;
    x = atX;
    y = atY;
    cellWidth = width;
    cellHeight = height;
    blend = newBlend;
    colour = newColour;
}

namespace {

// Three digits name 1000 images; numbers outside are looked up by name each time.
constexpr std::int32_t kKeptImages = 1000;

struct KeptImage {
    std::string name{};              // formatted once, on first use
    CTextureRecord* record = nullptr;
    std::uint64_t generation = 0;    // of the texture cache the record belongs to
    bool missing = false;
};

std::array<KeptImage, kKeptImages> g_keptImages{};
std::int64_t g_nameLookups = 0;

std::string ImageName(std::int32_t number) {
    char name[48];
    std::snprintf(name, sizeof name, "data_r\\battleeffect\\%03d", number);
    return name;
}

bool LoadByName(const std::string& name, TextureSlot& slot) {
    ++g_nameLookups;
    return LoadTexture(name.c_str(), slot, kBattleEffectColourKey);
}

}  // namespace

bool LoadBattleEffectImage(std::int32_t number, TextureSlot& slot) {
    if (number < 0 || number >= kKeptImages) return LoadByName(ImageName(number), slot);
    KeptImage& kept = g_keptImages[static_cast<std::size_t>(number)];
    if (kept.name.empty()) kept.name = ImageName(number);
    const std::uint64_t generation = TextureCacheGeneration();
    // A record from an earlier cache generation must be dropped before its fileName is read below.
    // A picture marked missing gets a new try for the same reason.
    if (kept.generation != generation) {
        kept.record = nullptr;
        kept.missing = false;
    }
    // A record keeps its name until the cache hands it to another picture.
    if (kept.record != nullptr && TextureCacheExists() && kept.record->fileName == kept.name) {
        // The slot already holds its use of this record, so raising refCount again would leave one
        // use that is never given back.
        if (slot == kept.record) return true;
        ReleaseTexture(slot, nullptr);
        // The shared record gains a use here by hand, because this path does not go through
        // LoadTexture.
        ++kept.record->refCount;
        slot = kept.record;
        return true;
    }
    if (kept.missing) {
        ReleaseTexture(slot, nullptr);
        return false;
    }
    const bool loaded = LoadByName(kept.name, slot);
    // The kept pointer takes no use of its own, which is why the name is compared again before
    // each reuse.
    kept.record = loaded ? slot : nullptr;
    kept.missing = !loaded;
    kept.generation = generation;
    return loaded;
}

void ForgetBattleEffectImages() {
    for (KeptImage& kept : g_keptImages) {
        kept.record = nullptr;
        kept.missing = false;
    }
}

std::int64_t BattleEffectImageNameLookups() { return g_nameLookups; }

}  // namespace qm
