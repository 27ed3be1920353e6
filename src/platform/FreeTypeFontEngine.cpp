// Fonts from FreeType, found through fontconfig. The game names Windows faces;
// here they become the IPA fonts of the same design, sized by their Windows
// cell so a slot's height means what it meant on Windows.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FontEngine.h"
#include "platform/Log.h"

namespace qm {
namespace {

// Windows face names silently match some unrelated Latin font through
// fontconfig, so every face the game names is mapped here explicitly.
struct FaceMapping {
    std::string_view windowsFace;  // CP932
    const char8_t* family;
};
constexpr FaceMapping kFaceMappings[] = {
    {"ＭＳ Ｐゴシック", u8"IPAPGothic"},
    {"ＭＳ 明朝", u8"IPAMincho"},
    {"ＭＳ Ｐ明朝", u8"IPAPMincho"},
};
constexpr const char8_t* kDefaultFamily = u8"IPAGothic";

constexpr int kFirstBoldWeight = 600;

const char8_t* FamilyFor(const char* face) {
    if (face == nullptr) return kDefaultFamily;
    for (const FaceMapping& mapping : kFaceMappings)
        if (mapping.windowsFace == face) return mapping.family;
    return kDefaultFamily;
}

const char* AsChars(const char8_t* text) { return reinterpret_cast<const char*>(text); }
const char* AsChars(const FcChar8* text) { return reinterpret_cast<const char*>(text); }

int RoundToPixels(FT_Pos value26Dot6) { return static_cast<int>((value26Dot6 + 32) >> 6); }

struct FontFile {
    std::string path;
    int index = 0;
};

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

bool HasFamily(FcPattern* match, const char8_t* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (std::strcmp(AsChars(name), AsChars(family)) == 0) return true;
    return false;
}

// The font file fontconfig picks for a family. When the family is missing it
// still picks something, which is used (the text shows, if not as designed).
std::optional<FontFile> MatchFamily(FcConfig* config, const char8_t* family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        Log(LogLevel::Error, "fontconfig finds no font at all for \"%s\"", AsChars(family));
        return std::nullopt;
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    if (!HasFamily(match.get(), family)) {
        FcChar8* found = nullptr;
        FcPatternGetString(match.get(), FC_FAMILY, 0, &found);
        Log(LogLevel::Warning,
            "font \"%s\" is not installed (fonts-ipafont-gothic, fonts-ipafont-mincho); using \"%s\" (%s)",
            AsChars(family), found != nullptr ? AsChars(found) : "?", AsChars(file));
    }
    return FontFile{AsChars(file), index};
}

// Windows sizes a font by its cell: the OS/2 table's Windows ascent plus
// descent. The IPA fonts' cell is taller than their em, so a 15-pixel slot
// has an em of about 13.9 pixels.
struct CellUnits {
    long ascent;
    long descent;
};

CellUnits WindowsCell(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0)
        return {os2->usWinAscent, os2->usWinDescent};
    return {face->ascender, -face->descender};
}

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Face = std::unique_ptr<FT_FaceRec_, FaceDeleter>;
using Library = std::shared_ptr<FT_LibraryRec_>;

class FreeTypeFont final : public IFont {
public:
    FreeTypeFont(Library library, Face face, int cellHeight, int ascent, const FontRequest& request)
        : library_(std::move(library)), face_(std::move(face)), cellHeight_(cellHeight), ascent_(ascent),
          bold_(request.weight >= kFirstBoldWeight), italic_(request.italic) {}

    int Ascent() const override { return ascent_; }
    int CellHeight() const override { return cellHeight_; }

    GlyphImage RenderGlyph(char32_t codepoint) override {
        GlyphImage image;
        // Index 0 is the font's missing-glyph box, which is what a Windows font shows too.
        const FT_UInt index = FT_Get_Char_Index(face_.get(), codepoint);
        if (FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) {
            Log(LogLevel::Warning, "cannot load the glyph of U+%04X", static_cast<unsigned>(codepoint));
            return image;
        }
        FT_GlyphSlot slot = face_->glyph;
        if (italic_) FT_GlyphSlot_Oblique(slot);
        image.advance = RoundToPixels(slot->advance.x) + (bold_ ? Embolden(slot) : 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            Log(LogLevel::Warning, "cannot render the glyph of U+%04X", static_cast<unsigned>(codepoint));
            return image;
        }
        CopyBitmap(*slot, image);
        return image;
    }

private:
    // Thickens the outline sideways by FreeType's usual bold strength (an em
    // over 24) and returns the whole pixels that adds to every advance. Windows
    // thickens a synthetic bold sideways only; FT_GlyphSlot_Embolden would also
    // grow each glyph upwards, out of the cell, where a tight text box clips it.
    static int Embolden(FT_GlyphSlot slot) {
        const FT_Face face = slot->face;
        const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_EmboldenXY(&slot->outline, strength, 0);
        return RoundToPixels(strength);
    }

    static void CopyBitmap(const FT_GlyphSlotRec& slot, GlyphImage& image) {
        const FT_Bitmap& bitmap = slot.bitmap;
        image.left = slot.bitmap_left;
        image.top = slot.bitmap_top;
        image.width = static_cast<int>(bitmap.width);
        image.height = static_cast<int>(bitmap.rows);
        image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);
        for (int row = 0; row < image.height; ++row)
            std::memcpy(&image.coverage[static_cast<std::size_t>(row) * image.width],
                        bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, image.width);
    }

    Library library_;  // declared first: the face must go before its library
    Face face_;
    int cellHeight_;
    int ascent_;
    bool bold_;
    bool italic_;
};

class FreeTypeFontEngine final : public IFontEngine {
public:
    FreeTypeFontEngine(Library library, FcConfig* config) : library_(std::move(library)), config_(config) {}
    ~FreeTypeFontEngine() override { FcConfigDestroy(config_); }
    FreeTypeFontEngine(const FreeTypeFontEngine&) = delete;
    FreeTypeFontEngine& operator=(const FreeTypeFontEngine&) = delete;

    std::unique_ptr<IFont> OpenFont(const FontRequest& request) override {
        if (request.cellHeight <= 0) {
            Log(LogLevel::Error, "font height %d is not a cell height in pixels", request.cellHeight);
            return nullptr;
        }
        const std::optional<FontFile>& file = FileOf(FamilyFor(request.face));
        if (!file) return nullptr;
        FT_Face raw = nullptr;
        if (FT_New_Face(library_.get(), file->path.c_str(), file->index, &raw) != 0) {
            Log(LogLevel::Error, "FreeType cannot open the font file %s", file->path.c_str());
            return nullptr;
        }
        Face face(raw);
        if (!FT_IS_SCALABLE(face.get())) {
            Log(LogLevel::Error, "the font file %s has no outlines to scale", file->path.c_str());
            return nullptr;
        }
        const CellUnits cell = WindowsCell(face.get());
        const long cellUnits = cell.ascent + cell.descent;
        const FT_F26Dot6 emSize = FT_MulDiv(request.cellHeight * 64L, face->units_per_EM, cellUnits);
        if (FT_Set_Char_Size(face.get(), 0, emSize, 72, 72) != 0) {
            Log(LogLevel::Error, "the font file %s cannot be set to %d pixels", file->path.c_str(),
                request.cellHeight);
            return nullptr;
        }
        const int ascent = static_cast<int>(FT_MulDiv(request.cellHeight, cell.ascent, cellUnits));
        return std::make_unique<FreeTypeFont>(library_, std::move(face), request.cellHeight, ascent, request);
    }

private:
    // Ten slots share four families: ask fontconfig once for each.
    const std::optional<FontFile>& FileOf(const char8_t* family) {
        auto found = files_.find(family);
        if (found == files_.end()) found = files_.emplace(family, MatchFamily(config_, family)).first;
        return found->second;
    }

    Library library_;
    FcConfig* config_;
    std::map<std::u8string, std::optional<FontFile>> files_;
};

}  // namespace

std::unique_ptr<IFontEngine> CreateFreeTypeFontEngine() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log(LogLevel::Error, "FreeType cannot start; the game has no text");
        return nullptr;
    }
    Library shared(library, FT_Done_FreeType);
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        Log(LogLevel::Error, "fontconfig cannot load its configuration; the game has no text");
        return nullptr;
    }
    return std::make_unique<FreeTypeFontEngine>(std::move(shared), config);
}

}  // namespace qm
