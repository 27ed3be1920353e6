/*
 * Runs the texture cache against pictures written to a temporary game folder and a graphics device
 * that records its calls. Tests load names into slots, which are pointers to cache records, then
 * compare the record's fields and reference count with the creations and destructions the device
 * saw. The cache and g_Framework.device are global state, so the fixture sets the device before
 * the first load and destroys the cache before clearing it. Later tests cover failed loads, render
 * targets, the shared global slots and the exact pixels uploaded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using Kind = test::RecordedCall::Kind;

// The colour is ARGB, so 0xffff0000 is opaque red. Widening the width first makes the
// multiplication happen in size_t rather than int.
test::PngPicture Solid(int width, int height, Colour colour) {
    const std::vector<Colour> pixels(static_cast<std::size_t>(width) * height, colour);
    return test::RgbaPicture(width, height, pixels);
}

// Keeps the pixels of the textures made; nothing else is needed of the device here.
class UploadKeepingDevice final : public IGraphicsDevice {
public:
    int BackBufferWidth() const override { return 1024; }
    int BackBufferHeight() const override { return 768; }
    // The pixels are copied because the span only borrows the caller's memory. Ids are the running
    // count of uploads, so the first texture is 1 and texture n has its pixels in uploads[n - 1].
    TextureId CreateTexture(int, int, std::span<const Colour> argb) override {
        uploads.emplace_back(argb.begin(), argb.end());
        return static_cast<TextureId>(uploads.size());
    }
    void UpdateTexture(TextureId, int, int, int, int, std::span<const Colour>) override {}
    TextureId CreateRenderTarget(int, int) override { return 0; }
    void DestroyTexture(TextureId) override {}
    void SetRenderTarget(TextureId) override {}
    void Clear(Colour) override {}
    void DrawTriangles(std::span<const Vertex>, TextureId, const RenderState&) override {}
    void BeginFrame() override {}
    void Present() override {}
    std::vector<Colour> ReadPixels(TextureId) override { return {}; }

    std::vector<std::vector<Colour>> uploads;
};

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The three pictures differ in both width and height, so a record's size is enough to tell
        // which picture it holds.
        test::WriteGameImage("data_r\\a", Solid(2, 1, 0xffff0000));
        test::WriteGameImage("data_r\\b", Solid(3, 2, 0xff00ff00));
        test::WriteGameImage("data_r\\c", Solid(4, 3, 0xff0000ff));
        g_Framework.device = &device_;
    }
    void TearDown() override {
        // The order matters: destroying the cache calls DestroyTexture for the textures it still
        // holds, so the device must still be set. The devices are fixture members and outlive this
        // call.
        DestroyTextureCache();
        g_Framework.device = nullptr;
    }

    // Gives the texture ids of one kind of call in the order made, so a single comparison with a
    // vector checks the number of calls, their textures and their order.
    std::vector<TextureId> Calls(Kind kind) const {
        std::vector<TextureId> textures;
        for (const test::RecordedCall& call : device_.calls)
            if (call.kind == kind) textures.push_back(call.texture);
        return textures;
    }

    test::TempGameFolder folder_;
    test::RecordingGraphicsDevice device_;
    UploadKeepingDevice uploadKeeping_;
};

TEST_F(TextureCacheTest, SlotsShareOnePictureByName) {
    TextureSlot first = nullptr, second = nullptr;
    EXPECT_TRUE(LoadTexture("data_r\\a", first, kPictureColourKey));
    EXPECT_TRUE(LoadTexture("data_r\\a", second, kPictureColourKey));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->refCount, 2);
    EXPECT_EQ(first->fileName, "data_r\\a");
    EXPECT_EQ(first->width, 2);
    EXPECT_EQ(first->height, 1);
    EXPECT_EQ(first->colourKey, kPictureColourKey);
    EXPECT_FALSE(first->renderTarget);
    // Two loads but one creation: the second slot only raised the count from 1 to 2.
    EXPECT_EQ(Calls(Kind::CreateTexture), std::vector<TextureId>{first->texture});

    // Loading the name a slot already holds changes nothing.
    EXPECT_TRUE(LoadTexture("data_r\\a", first, kPictureColourKey));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->refCount, 2);
    EXPECT_EQ(device_.CountOf(Kind::CreateTexture), 1);
}

// The second argument of ReleaseTexture is the name the slot is wanted for next. If the slot
// already holds that name the call returns false and keeps the reference; another name or null
// gives the reference up and empties the slot.
TEST_F(TextureCacheTest, ReleaseDropsOneReferenceAndKeepsTheTexture) {
    TextureSlot first = nullptr, second = nullptr, empty = nullptr;
    LoadTexture("data_r\\a", first, 0);
    LoadTexture("data_r\\a", second, 0);
    // A plain pointer to the record is kept because the slots become null. The record can still be
    // read at count 0, since it stays in the cache until it is reused or the cache is destroyed.
    CTextureRecord* record = first;

    EXPECT_FALSE(ReleaseTexture(first, "data_r\\a"));  // the slot's own name: nothing changes
    EXPECT_EQ(first, record);
    EXPECT_EQ(record->refCount, 2);

    EXPECT_TRUE(ReleaseTexture(first, "data_r\\b"));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(record->refCount, 1);
    EXPECT_TRUE(ReleaseTexture(second, nullptr));
    EXPECT_EQ(record->refCount, 0);
    EXPECT_TRUE(ReleaseTexture(empty, nullptr));
    EXPECT_EQ(device_.CountOf(Kind::DestroyTexture), 0);
}

// A record at count 0 keeps its name and texture, so loading that name again takes the count from
// 0 back to 1 with no second upload.
TEST_F(TextureCacheTest, FreedRecordIsRevivedByItsNameWithoutReloading) {
    TextureSlot first = nullptr, second = nullptr;
    LoadTexture("data_r\\a", first, 0);
    CTextureRecord* record = first;
    ReleaseTexture(first, nullptr);

    EXPECT_TRUE(LoadTexture("data_r\\a", second, 0));
    EXPECT_EQ(second, record);
    EXPECT_EQ(record->refCount, 1);
    EXPECT_EQ(device_.CountOf(Kind::CreateTexture), 1);
    EXPECT_EQ(device_.CountOf(Kind::DestroyTexture), 0);
}

TEST_F(TextureCacheTest, FreedRecordIsReusedByTheNextNewPicture) {
    TextureSlot a = nullptr, b = nullptr, c = nullptr;
    LoadTexture("data_r\\a", a, 0);
    LoadTexture("data_r\\b", b, 0);
    ASSERT_NE(a, b);
    CTextureRecord* freed = a;
    // The id is saved now because the record will carry a different texture once it is reused.
    const TextureId oldTexture = a->texture;
    ReleaseTexture(a, nullptr);

    EXPECT_TRUE(LoadTexture("data_r\\c", c, kPictureColourKey));
    EXPECT_EQ(c, freed);
    EXPECT_EQ(c->fileName, "data_r\\c");
    EXPECT_EQ(c->refCount, 1);
    EXPECT_EQ(c->width, 4);
    EXPECT_EQ(c->height, 3);
    EXPECT_EQ(c->colourKey, kPictureColourKey);
    EXPECT_NE(c->texture, oldTexture);
    // The old texture is destroyed only when its record is taken for another picture, not at the
    // release. The record of b still has a reference, so it is passed over.
    EXPECT_EQ(Calls(Kind::DestroyTexture), std::vector<TextureId>{oldTexture});
    EXPECT_EQ(b->refCount, 1);
}

// The slot's own reference is dropped first, 1 to 0, which makes its record free in time for the
// render target to take it. Name and colour key must be reset as well, or the record would still
// pass for the old picture.
TEST_F(TextureCacheTest, RenderTextureTakesTheRecordItsSlotFreed) {
    TextureSlot slot = nullptr;
    LoadTexture("data_r\\a", slot, kPictureColourKey);
    CTextureRecord* record = slot;
    const TextureId picture = slot->texture;

    EXPECT_TRUE(CreateRenderTexture(slot, 256, 128));
    EXPECT_EQ(slot, record);
    EXPECT_TRUE(slot->renderTarget);
    EXPECT_EQ(slot->fileName, "");
    EXPECT_EQ(slot->width, 256);
    EXPECT_EQ(slot->height, 128);
    EXPECT_EQ(slot->colourKey, 0u);
    EXPECT_EQ(slot->refCount, 1);
    EXPECT_EQ(Calls(Kind::DestroyTexture), std::vector<TextureId>{picture});
    EXPECT_EQ(Calls(Kind::CreateRenderTarget), std::vector<TextureId>{slot->texture});
}

TEST_F(TextureCacheTest, UnreadableFileLeavesTheSlotEmpty) {
    // Twenty bytes are too few for a PNG, whose signature and header chunk alone take 33.
    ASSERT_TRUE(WriteGameFile("data_r\\short", std::vector<std::uint8_t>(20, 0x89)));
    std::vector<std::uint8_t> damaged = test::EncodePng(Solid(2, 2, 0xff000000));
    // Offset 45 lies beyond those 33 bytes, so the file still starts like a PNG and fails further
    // in. Flipping all the bits guarantees that the byte changes.
    damaged[45] ^= 0xff;
    ASSERT_TRUE(WriteGameFile("data_r\\damaged", damaged));

    const struct {
        const char* path;
        const char* shown;  // as the log names it
        bool warned;        // a missing file is an expected case; a bad one is reported
    } cases[] = {{"data_r\\missing", "data_r/missing", false},
                 {"data_r\\short", "data_r/short", true},
                 {"data_r\\damaged", "data_r/damaged", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        test::LogCapture log;
        TextureSlot slot = nullptr;
        LoadTexture("data_r\\a", slot, 0);
        CTextureRecord* previous = slot;
        EXPECT_FALSE(LoadTexture(c.path, slot, 0));
        EXPECT_EQ(slot, nullptr);
        EXPECT_EQ(previous->refCount, 0);  // the slot's earlier picture was let go
        // Comparing with the flag also checks that the missing file gives no warning, not just
        // that the bad ones do.
        EXPECT_EQ(log.Contains(LogLevel::Warning, c.shown), c.warned);
    }
    // Only the first round uploads data_r\a. Each failed load leaves the freed record untouched,
    // so the next round revives it by name.
    EXPECT_EQ(device_.CountOf(Kind::CreateTexture), 1);
}

// The game asks again for a picture each time a window that uses it opens:
// a missing one is named once (at debug level: the default level only gets
// the count of them), and a folder standing where a picture should be reads
// as missing, named once with a warning.
TEST_F(TextureCacheTest, AMissingPictureIsNamedOnceHoweverOftenItIsAskedFor) {
    std::filesystem::create_directories(folder_.Path() / "data_r" / "folder");
    const struct {
        const char* path;
        const char* shown;
        LogLevel level;
    } cases[] = {{"data_r\\nothing", "data_r/nothing", LogLevel::Debug},
                 {"data_r\\folder", "data_r/folder", LogLevel::Warning}};
    for (const auto& [path, shown, level] : cases) {
        SCOPED_TRACE(path);
        test::LogCapture log;
        for (int i = 0; i < 3; ++i) {
            // A fresh empty slot each time means that only the cache can remember the earlier
            // failure.
            TextureSlot slot = nullptr;
            EXPECT_FALSE(LoadTexture(path, slot, 0));
            EXPECT_EQ(slot, nullptr);
        }
        ASSERT_EQ(log.lines.size(), 1u) << log.Text();
        EXPECT_EQ(log.lines[0].level, level);
        EXPECT_NE(log.lines[0].text.find(shown), std::string::npos) << log.Text();
    }
    EXPECT_EQ(device_.CountOf(Kind::CreateTexture), 0);
}

// A damaged picture, like a missing one, is read and reported once however
// often it is asked for (an effect sheet is asked for every frame): even a
// good file put in its place later is not read again while the cache lives.
TEST_F(TextureCacheTest, ADamagedPictureIsReadAndReportedOnce) {
    // A file of no bytes does exist, so it counts as damaged and gets a warning, where a missing
    // one is logged at debug level.
    ASSERT_TRUE(WriteGameFile("data_r\\empty", std::vector<std::uint8_t>{}));
    test::LogCapture log;
    for (int frame = 0; frame < 5; ++frame) {
        TextureSlot slot = nullptr;
        EXPECT_FALSE(LoadTexture("data_r\\empty", slot, 0));
        EXPECT_EQ(slot, nullptr);
    }
    EXPECT_EQ(log.lines.size(), 1u) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "data_r/empty")) << log.Text();
    test::WriteGameImage("data_r\\empty", Solid(2, 2, 0xff000000));
    TextureSlot slot = nullptr;
    EXPECT_FALSE(LoadTexture("data_r\\empty", slot, 0));
    EXPECT_EQ(device_.CountOf(Kind::CreateTexture), 0);
}

TEST_F(TextureCacheTest, DeviceFailureIsReportedAndLeavesTheSlotEmpty) {
    device_.failTextureCreation = true;
    test::LogCapture log;
    TextureSlot picture = nullptr, target = nullptr;
    EXPECT_FALSE(LoadTexture("data_r\\a", picture, 0));
    EXPECT_FALSE(CreateRenderTexture(target, 64, 64));
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(target, nullptr);
    // Neither failed creation leaves a cache behind when there was none before.
    EXPECT_FALSE(TextureCacheExists());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "texture creation failed for data_r/a"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "render target creation failed"));

    // The next attempt reads the file again.
    device_.failTextureCreation = false;
    // Unlike a damaged file, a failure of the device is not remembered against the name, so the
    // same load can succeed later.
    EXPECT_TRUE(LoadTexture("data_r\\a", picture, 0));
    EXPECT_NE(picture, nullptr);
}

TEST_F(TextureCacheTest, DestroyingTheCacheDestroysEveryTexture) {
    TextureSlot used = nullptr, freed = nullptr, target = nullptr;
    LoadTexture("data_r\\a", used, 0);
    LoadTexture("data_r\\b", freed, 0);
    CreateRenderTexture(target, 8, 8);
    // The ids are copied out first because the records go with the cache. The freed picture is
    // included: its texture is still alive at count 0.
    const std::vector<TextureId> textures = {used->texture, freed->texture, target->texture};
    ReleaseTexture(freed, nullptr);

    DestroyTextureCache();
    // Equality here means each texture is destroyed exactly once, in the order of creation.
    EXPECT_EQ(Calls(Kind::DestroyTexture), textures);
    EXPECT_FALSE(TextureCacheExists());
    EXPECT_TRUE(ReleaseTexture(used, nullptr));
    EXPECT_EQ(used, nullptr);  // never followed into the destroyed cache
}

TEST_F(TextureCacheTest, ReleasingTheSharedSlotsGivesBackTheirReferences) {
    TextureSlot own = nullptr;
    ASSERT_TRUE(LoadTexture("data_r\\a", g_SystemTexture, kPictureColourKey));
    ASSERT_TRUE(LoadTexture("data_r\\a", own, kPictureColourKey));
    ASSERT_TRUE(LoadTexture("data_r\\b", g_MenuPictureTexture, 0));
    CTextureRecord* const b = g_MenuPictureTexture;

    // Picture a goes from 2 references to 1, as own still holds it, while b goes from 1 to 0.
    ReleaseSharedTextures();
    EXPECT_EQ(g_SystemTexture, nullptr);
    EXPECT_EQ(g_MenuPictureTexture, nullptr);
    EXPECT_EQ(own->refCount, 1) << "a slot of its own keeps its picture";
    EXPECT_EQ(b->refCount, 0) << "free for reuse";

    // Once the cache is gone the slots are only emptied: they point at nothing.
    ASSERT_TRUE(LoadTexture("data_r\\c", g_LightTexture, 0));
    DestroyTextureCache();
    // The shared slots are globals that TearDown does not reset, so this call also leaves them
    // empty for the tests that follow.
    ReleaseSharedTextures();
    EXPECT_EQ(g_LightTexture, nullptr);
}

TEST_F(TextureCacheTest, UploadsTheFilesPixelsWithTheColourKeyApplied) {
    // The device is swapped before anything is loaded, so every texture of this cache is made and
    // destroyed by the same device.
    g_Framework.device = &uploadKeeping_;
    const std::vector<Colour> pixels = {kPictureColourKey, 0x80008080, 0xff123456, 0xff654321};
    test::WriteGameImage("data_r\\plain", test::RgbaPicture(2, 2, pixels));
    test::WriteGameImage("data_r\\own", test::RgbaPicture(2, 2, pixels), test::ImageForm::OwnHeader);

    TextureSlot plain = nullptr, own = nullptr;
    EXPECT_TRUE(LoadTexture("data_r\\plain", plain, kPictureColourKey));
    EXPECT_TRUE(LoadTexture("data_r\\own", own, kPictureColourKey));
    // Only the pixel equal to the colour key becomes 0. The half-transparent one and the two
    // opaque ones must arrive unchanged.
    const std::vector<Colour> keyed = {0, 0x80008080, 0xff123456, 0xff654321};
    // The names differ, so the files do not share a record and each gives an upload. Both forms of
    // file must yield identical pixels.
    EXPECT_EQ(uploadKeeping_.uploads, (std::vector<std::vector<Colour>>{keyed, keyed}));
    EXPECT_EQ(own->width, 2);
    EXPECT_EQ(own->height, 2);
}

}  // namespace
}  // namespace qm
