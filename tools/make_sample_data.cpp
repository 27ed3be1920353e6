// Writes a sample game folder of placeholder pictures, so that a newcomer who
// has no game data still sees windows with frames, list rows with icons and the
// title with its pictures instead of text on black:
//
//   make_sample_data <game-folder>      (writes <game-folder>/data_r/...)
//
// Every picture has the file name, size and cell layout the game reads, painted
// with plain shapes and numbered cells. Opaque teal (kPictureColourKey) is the
// colour the game keys out of its sheets, so it fills whatever should show nothing.
// The sound effects and jingles the game loads are short generated tones. The save folder
// holds three slots for the save and load lists (WriteSampleSaves), written
// only where no slot file is: a game a player saved there is kept. Every file
// goes through the game's own write (WriteDataFile), so nothing planted at a
// file's name is written through. The run says what it wrote, and what it
// could not, in one line.
//
// The pictures are described by the table in SampleFiles(): one entry per file,
// each a list of regions cut into cells, each region with its own painter. A
// new picture or a new cell of a sheet is one more row there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/GlobalObjects.h"
#include "data/ChipTerrainTable.h"
#include "data/DataTables.h"
#include "event_asm/EventAssembler.h"
#include "field/objects/MapObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/JobCategoryData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/GameRecord.h"
#include "game/record/Number.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "HelpFileWriter.h"
#include "OldSaveWriter.h"
#include "platform/Files.h"
#include "platform/ImageFile.h"
#include "platform/TextureCache.h"
#include "SampleAreaMaps.h"
#include "SampleMaps.h"
#include "SampleWorld.h"
#include "SampleWorldBoss.h"
#include "seed/StateSeeder.h"
#include "support/AudioFixtures.h"

namespace {

// Files written so far, and those that could not be: the run ends with one
// line that sums them up.
int g_filesWritten = 0;
std::vector<std::filesystem::path> g_notWritten;

bool NotWritten(const std::string& gameName) {
    g_notWritten.push_back(qm::ResolveGamePath(gameName.c_str()));
    return false;
}

// Writes the data file `gameName` ("data_r\mapdata\003") of the folder through
// the game's own write: a temporary file made afresh, then renamed over the
// name, so a link planted there is replaced and never written through to the
// file it points at. Anything else standing there that is no file (a FIFO,
// which an open to write would wait on for ever, a device, a folder) is not
// ours to replace: it stays, with a line.
bool WriteDataFile(const std::filesystem::path& folder, const std::string& gameName,
                   std::span<const std::uint8_t> bytes) {
    qm::SetGameFolder(folder);  // the game's names start from it
    const std::filesystem::path path = qm::ResolveGamePath(gameName.c_str());
    std::error_code error;
    const std::filesystem::file_status standing = std::filesystem::symlink_status(path, error);
    if (std::filesystem::exists(standing) && !std::filesystem::is_regular_file(standing) &&
        !std::filesystem::is_symlink(standing)) {
        std::fprintf(stderr, "%s is not a file: left as it is\n", path.c_str());
        return NotWritten(gameName);
    }
    if (!qm::WriteGameFile(gameName.c_str(), bytes)) return NotWritten(gameName);  // it says why
    ++g_filesWritten;
    return true;
}

using qm::Colour;
using qm::kPictureColourKey;  // keyed out by the game: shows nothing

constexpr Colour kBlack = 0xff000000;
constexpr Colour kWhite = 0xffffffff;
constexpr Colour kInk = 0xff201810;  // outlines, so white marks read on any colour

// --- a tiny pixel font ----------------------------------------------------------

constexpr int kGlyphWidth = 5, kGlyphHeight = 7;

struct Glyph {
    char c;
    std::array<const char*, kGlyphHeight> rows;
};

// Digits, capitals and a little punctuation; lower case is drawn as capitals.
constexpr Glyph kGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

const Glyph* FindGlyph(char c) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (const Glyph& glyph : kGlyphs)
        if (glyph.c == upper) return &glyph;
    return nullptr;
}

// --- pictures ------------------------------------------------------------------

struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const Rect&) const = default;
};

struct Point {
    double x, y;
};

// An ARGB picture with a clip rectangle, so a painter can never spill out of
// the cell it was given.
class Canvas {
public:
    Canvas(int width, int height, Colour fill)
        : width_(width), height_(height), clip_{0, 0, width, height},
          pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Colour>& Pixels() const { return pixels_; }
    void SetClip(const Rect& clip) { clip_ = clip; }

    Colour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    void Put(int x, int y, Colour colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_ && clip_.Contains(x, y))
            pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
    }

    void FillRect(int x, int y, int w, int h, Colour colour) {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) Put(px, py, colour);
    }

    // Every pixel of the box whose centre `inside` accepts.
    void FillWhere(const Rect& box, const std::function<bool(double, double)>& inside, Colour colour) {
        for (int py = box.y; py < box.y + box.h; ++py)
            for (int px = box.x; px < box.x + box.w; ++px)
                if (inside(px + 0.5, py + 0.5)) Put(px, py, colour);
    }

    void FillEllipse(double cx, double cy, double rx, double ry, Colour colour) {
        const Rect box{static_cast<int>(cx - rx) - 1, static_cast<int>(cy - ry) - 1, static_cast<int>(2 * rx) + 3,
                       static_cast<int>(2 * ry) + 3};
        FillWhere(box, [&](double x, double y) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        }, colour);
    }

    void FillDisc(double cx, double cy, double r, Colour colour) { FillEllipse(cx, cy, r, r, colour); }

    void FillRing(double cx, double cy, double outer, double inner, Colour colour) {
        const Rect box{static_cast<int>(cx - outer) - 1, static_cast<int>(cy - outer) - 1,
                       static_cast<int>(2 * outer) + 3, static_cast<int>(2 * outer) + 3};
        FillWhere(box, [&](double x, double y) {
            const double d = std::hypot(x - cx, y - cy);
            return d <= outer && d >= inner;
        }, colour);
    }

    // A rectangle with corners rounded to `radius`.
    void FillRoundRect(const Rect& rect, double radius, Colour colour) {
        FillWhere(rect, [&](double x, double y) {
            const double nx = std::clamp(x, rect.x + radius, rect.x + rect.w - radius);
            const double ny = std::clamp(y, rect.y + radius, rect.y + rect.h - radius);
            return std::hypot(x - nx, y - ny) <= radius;
        }, colour);
    }

    // Even-odd fill of a polygon, tested at pixel centres.
    void FillPolygon(std::initializer_list<Point> corners, Colour colour) {
        if (corners.size() == 0) return;
        const Point* p = corners.begin();  // read in place: no copy to allocate
        const std::size_t count = corners.size();
        double left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
        for (const Point& c : corners) {
            left = std::min(left, c.x), right = std::max(right, c.x);
            top = std::min(top, c.y), bottom = std::max(bottom, c.y);
        }
        const Rect box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left) + 2,
                       static_cast<int>(bottom - top) + 2};
        FillWhere(box, [&](double x, double y) {
            bool inside = false;
            for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
                if ((p[i].y > y) != (p[j].y > y) &&
                    x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                    inside = !inside;
            }
            return inside;
        }, colour);
    }

    // Rings every marked pixel inside the clip with `colour`: pixels still of
    // the `background` that touch (side or corner) one that is not.
    void Outline(Colour background, Colour colour) {
        std::vector<std::size_t> ring;
        // A cell may reach past the sheet (a 64-pixel cell on a sheet that
        // does not hold a whole row of them): only the sheet's part counts.
        const int top = std::max(clip_.y, 0), bottom = std::min(clip_.y + clip_.h, height_);
        const int left = std::max(clip_.x, 0), right = std::min(clip_.x + clip_.w, width_);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y) == background && TouchesMark(x, y, background))
                    ring.push_back(static_cast<std::size_t>(y) * width_ + x);
        for (std::size_t i : ring) pixels_[i] = colour;
    }

    static int TextWidth(std::string_view text, int scale) {
        return text.empty() ? 0 : static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale - scale;
    }

    // Text in the pixel font, each font pixel a scale x scale square. A
    // character the font lacks is drawn as an empty box.
    void DrawText(int x, int y, std::string_view text, int scale, Colour colour) {
        for (const char c : text) {
            DrawGlyph(x, y, c, scale, colour);
            x += (kGlyphWidth + 1) * scale;
        }
    }

    // Text centred on (cx, cy).
    void DrawTextCentred(double cx, double cy, std::string_view text, int scale, Colour colour) {
        DrawText(static_cast<int>(std::lround(cx - TextWidth(text, scale) / 2.0)),
                 static_cast<int>(std::lround(cy - kGlyphHeight * scale / 2.0)), text, scale, colour);
    }

private:
    bool TouchesMark(int x, int y, Colour background) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (clip_.Contains(nx, ny) && nx < width_ && ny < height_ && At(nx, ny) != background) return true;
            }
        return false;
    }

    void DrawGlyph(int x, int y, char c, int scale, Colour colour) {
        const Glyph* glyph = FindGlyph(c);
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col) {
                const bool box = row == 0 || row == kGlyphHeight - 1 || col == 0 || col == kGlyphWidth - 1;
                if (glyph != nullptr ? glyph->rows[static_cast<std::size_t>(row)][col] == '#' : box)
                    FillRect(x + col * scale, y + row * scale, scale, scale, colour);
            }
    }

    int width_, height_;
    Rect clip_;
    std::vector<Colour> pixels_;
};

// --- colours -------------------------------------------------------------------

Colour Rgb(int r, int g, int b) {
    return 0xff000000u | static_cast<Colour>(r) << 16 | static_cast<Colour>(g) << 8 | static_cast<Colour>(b);
}

// Opaque colour of a hue in degrees, at a saturation and value that white
// digits stay readable on.
Colour Hue(int degrees) {
    const double h = (degrees % 360) / 60.0, s = 0.65, v = 0.72;
    const double c = v * s, x = c * (1 - std::abs(std::fmod(h, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    const auto byte = [m](double channel) { return static_cast<int>(std::lround((channel + m) * 255)); };
    return Rgb(byte(r), byte(g), byte(b));
}

// Neighbouring numbers get far-apart hues.
Colour NumberColour(int number) { return Hue(number * 47); }

// --- painters ------------------------------------------------------------------

// One cell of a region: where it lies in the picture and its number there.
struct Cell {
    Rect rect;
    int number;
    double CentreX() const { return rect.x + rect.w / 2.0; }
    double CentreY() const { return rect.y + rect.h / 2.0; }
};

using Painter = std::function<void(Canvas&, const Cell&)>;

// The painter with the cells' numbers counted from `first`: for a region
// whose cells continue another's numbering (the marks tell them apart in a
// screenshot) while its grid starts at its own corner.
Painter NumberedFrom(int first, Painter paint) {
    return [first, paint = std::move(paint)](Canvas& canvas, const Cell& cell) {
        paint(canvas, Cell{cell.rect, first + cell.number});
    };
}

// White text ringed in ink, centred on (cx, cy) and kept inside the cell.
void DrawMark(Canvas& canvas, const Cell& cell, double cx, double cy, std::string_view text, int scale) {
    const Rect clip = cell.rect;
    Canvas mark(clip.w, clip.h, kPictureColourKey);
    mark.DrawTextCentred(cx - clip.x, cy - clip.y, text, scale, kWhite);
    mark.Outline(kPictureColourKey, kInk);
    for (int y = 0; y < clip.h; ++y)
        for (int x = 0; x < clip.w; ++x)
            if (mark.At(x, y) != kPictureColourKey) canvas.Put(clip.x + x, clip.y + y, mark.At(x, y));
}

// White digits ringed in ink: the mark of a numbered cell.
void DrawNumber(Canvas& canvas, const Cell& cell, double cx, double cy, int scale) {
    DrawMark(canvas, cell, cx, cy, std::to_string(cell.number), scale);
}

// Window skin: seen from the window's outer edge inwards, a dark rim, a brown
// band, a gold line and a shade, then the pale body. The body is opaque: a
// window laid over another (a list over its menu, a help beside it) must hide
// the texts under it.
constexpr Colour kWindowBody = 0xfff4ecd8;

Colour SkinAtDepth(int depth) {
    if (depth <= 0) return 0xff2b1d12;
    if (depth <= 3) return 0xff7a4e26;
    if (depth == 4) return 0xffe2bd6c;
    if (depth == 5) return 0xffa57a44;
    return kWindowBody;
}

// The top-left corner: the skin turned round a rounded corner, with a gold stud.
void PaintFrameCorner(Canvas& canvas, const Cell& cell) {
    constexpr double kRadius = 6.0;
    for (int y = 0; y < cell.rect.h; ++y)
        for (int x = 0; x < cell.rect.w; ++x) {
            int depth = std::min(x, y);
            if (x < kRadius && y < kRadius) {
                const double fromCentre = std::hypot(kRadius - (x + 0.5), kRadius - (y + 0.5));
                if (fromCentre > kRadius) continue;  // outside the rounding: stays see-through
                depth = static_cast<int>(kRadius - fromCentre);
            }
            canvas.Put(cell.rect.x + x, cell.rect.y + y, SkinAtDepth(depth));
        }
    canvas.FillDisc(cell.rect.x + 5.5, cell.rect.y + 5.5, 3.0, 0xff2b1d12);
    canvas.FillDisc(cell.rect.x + 5.5, cell.rect.y + 5.5, 2.0, 0xfff0d080);
}

// The top edge: the skin by distance from the top; the game stretches it sideways.
void PaintFrameTopEdge(Canvas& canvas, const Cell& cell) {
    for (int y = 0; y < cell.rect.h; ++y) canvas.FillRect(cell.rect.x, cell.rect.y + y, cell.rect.w, 1, SkinAtDepth(y));
}

// The left edge: the skin by distance from the left; stretched downwards.
void PaintFrameLeftEdge(Canvas& canvas, const Cell& cell) {
    for (int x = 0; x < cell.rect.w; ++x) canvas.FillRect(cell.rect.x + x, cell.rect.y, 1, cell.rect.h, SkinAtDepth(x));
}

void PaintFrameCentre(Canvas& canvas, const Cell& cell) {
    canvas.FillRect(cell.rect.x, cell.rect.y, cell.rect.w, cell.rect.h, kWindowBody);
}

// The mouse cursor: an arrow whose tip is the cell's top-left pixel, the hot spot.
void PaintCursor(Canvas& canvas, const Cell& cell) {
    const double x = cell.rect.x, y = cell.rect.y;
    canvas.FillPolygon({{x, y}, {x, y + 21}, {x + 5, y + 16}, {x + 9, y + 25}, {x + 12, y + 24}, {x + 8, y + 15},
                        {x + 15, y + 15}},
                       kWhite);
    canvas.Outline(kPictureColourKey, kBlack);
}

// The list's scroll-bar knob: cell 0 at rest, cell 1 while dragged.
void PaintKnob(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRoundRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, 4.0, 0xff2b1d12);
    canvas.FillRoundRect({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, 3.0, cell.number == 0 ? 0xffb08040 : 0xffe06030);
    for (int line = 0; line < 3; ++line) canvas.FillRect(r.x + 5, r.y + 5 + line * 2, r.w - 10, 1, 0xfff0d8a0);
}

// The settings sliders' knob, 16 x 15, drawn turned by a quarter: cell 0
// resting, cell 1 held. Its grip lines run across the cell, so they stand
// upright on the track.
void PaintSliderKnob(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRoundRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, 4.0, 0xff2b1d12);
    canvas.FillRoundRect({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, 3.0, cell.number == 0 ? 0xffe0c080 : 0xffffe060);
    for (int line = 0; line < 3; ++line) canvas.FillRect(r.x + 4, r.y + 5 + line * 2, r.w - 8, 1, 0xff805020);
}

// A check box: cell 0 clear, cell 1 ticked.
void PaintCheckMark(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 0xff2b1d12);
    canvas.FillRect(r.x + 2, r.y + 2, r.w - 4, r.h - 4, kWhite);
    if (cell.number == 0) return;
    const double x = r.x, y = r.y;
    canvas.FillPolygon({{x + 3, y + 8}, {x + 6, y + 11}, {x + 13, y + 3}, {x + 13, y + 6}, {x + 6, y + 14}, {x + 3, y + 11}},
                       0xffd02020);
}

// A skill level's mark on a skill-tree node (12 x 8): cell 0 a level
// learned (filled), cell 1 a level still to learn (an empty outline).
void PaintLevelMark(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, kInk);
    canvas.FillRect(r.x + 2, r.y + 2, r.w - 4, r.h - 4, cell.number == 0 ? 0xffe0a020 : kWhite);
}

// The world, region and area maps' markers, drawn tinted in the marker's
// colour: a place's disc (marker 0) and, above the map objects' marker row
// that fills the lower half of its cell, a neighbouring region's diamond
// (marker 1). White, so that the tint shows.
void PaintPlaceMarker(Canvas& canvas, const Cell& cell) {
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 10.0, kWhite);
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 3.0, kInk);
    canvas.Outline(kPictureColourKey, kInk);
}

void PaintNeighbourMarker(Canvas& canvas, const Cell& cell) {
    const double cx = cell.CentreX(), cy = cell.CentreY();
    canvas.FillPolygon({{cx, cy - 7.0}, {cx + 8.0, cy}, {cx, cy + 7.0}, {cx - 8.0, cy}}, kWhite);
    canvas.Outline(kPictureColourKey, kInk);
}

// One character of the small bitmap font; the cell number is the character code.
void PaintFontCell(Canvas& canvas, const Cell& cell) {
    const char text[] = {static_cast<char>(cell.number), '\0'};
    canvas.DrawText(cell.rect.x + 1, cell.rect.y + 2, text, 1, kWhite);
    canvas.Outline(kPictureColourKey, kInk);
}

enum class IconShape { Square, Disc, Diamond };

// A 24 x 24 icon: a plain shape in the number's colour, the number on top, where
// a badge (which covers the lower left) leaves it readable.
Painter IconPainter(IconShape shape) {
    return [shape](Canvas& canvas, const Cell& cell) {
        const Rect& r = cell.rect;
        const Colour colour = NumberColour(cell.number);
        const double cx = cell.CentreX(), cy = cell.CentreY();
        switch (shape) {
            case IconShape::Square:
                canvas.FillRoundRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, 4.0, kInk);
                canvas.FillRoundRect({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, 3.0, colour);
                break;
            case IconShape::Disc:
                canvas.FillDisc(cx, cy, r.w / 2.0 - 0.5, kInk);
                canvas.FillDisc(cx, cy, r.w / 2.0 - 1.5, colour);
                break;
            case IconShape::Diamond: {
                const double e = r.w / 2.0 - 0.5;
                canvas.FillPolygon({{cx, cy - e}, {cx + e, cy}, {cx, cy + e}, {cx - e, cy}}, kInk);
                canvas.FillPolygon({{cx, cy - e + 1.5}, {cx + e - 1.5, cy}, {cx, cy + e - 1.5}, {cx - e + 1.5, cy}},
                                   colour);
                break;
            }
        }
        DrawNumber(canvas, cell, cx + 1, r.y + 7.5, 1);
    };
}

// A 16 x 16 badge, drawn over an icon's lower left for icon numbers from 100 up.
void PaintBadge(Canvas& canvas, const Cell& cell) {
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 7.5, kWhite);
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 6.5, 0xffb02838);
    DrawNumber(canvas, cell, cell.CentreX(), cell.CentreY(), 1);
}

// The opening demo's map: sea, a continent of overlapping ellipses with a sandy
// coast, a few peaks and a faint grid of 80-pixel squares.
void PaintDemoMap(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRect(r.x, r.y, r.w, r.h, 0xff28507c);
    for (int x = 80; x < r.w; x += 80) canvas.FillRect(r.x + x, r.y, 1, r.h, 0xff32608c);
    for (int y = 80; y < r.h; y += 80) canvas.FillRect(r.x, r.y + y, r.w, 1, 0xff32608c);
    struct Land {
        double cx, cy, rx, ry;
    };
    constexpr Land kLand[] = {{520, 330, 300, 220}, {290, 240, 170, 120}, {760, 470, 160, 150},
                              {170, 560, 80, 55},   {860, 130, 70, 45},   {470, 610, 120, 70}};
    for (const Land& land : kLand)
        canvas.FillEllipse(r.x + land.cx, r.y + land.cy, land.rx + 6, land.ry + 6, 0xffd8c890);
    for (const Land& land : kLand) canvas.FillEllipse(r.x + land.cx, r.y + land.cy, land.rx, land.ry, 0xff6f9a52);
    constexpr Point kPeaks[] = {{600, 220}, {640, 250}, {420, 420}, {700, 380}, {300, 200}};
    for (const Point& p : kPeaks) {
        const double x = r.x + p.x, y = r.y + p.y;
        canvas.FillPolygon({{x, y - 22}, {x + 20, y + 12}, {x - 20, y + 12}}, 0xff8a7350);
        canvas.FillPolygon({{x, y - 22}, {x + 7, y - 10}, {x - 7, y - 10}}, 0xfff0f0f0);
    }
    canvas.DrawText(r.x + 56, r.y + 52, "SAMPLE MAP 960 X 720", 2, 0xffd0e0f0);
}

// The map arrow's head, pointing right (the game turns it to the arrow's angle),
// in white so the game's colour shows through.
void PaintArrowHead(Canvas& canvas, const Cell& cell) {
    const double x = cell.rect.x, y = cell.rect.y;
    canvas.FillPolygon({{x + 3, y + 5}, {x + 29, y + 16}, {x + 3, y + 27}, {x + 10, y + 16}}, kWhite);
    canvas.Outline(kPictureColourKey, kInk);
}

// A dot of the arrow's trail.
void PaintTrailDot(Canvas& canvas, const Cell& cell) {
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 5.0, kWhite);
    canvas.Outline(kPictureColourKey, kInk);
}

// A map marker: three kinds of three animation frames each (cell = kind x 3 +
// frame); the ring widens frame by frame.
void PaintMapMarker(Canvas& canvas, const Cell& cell) {
    constexpr Colour kKindColours[] = {0xffe04848, 0xffe8c040, 0xffa868e8};
    const Colour colour = kKindColours[cell.number / 3 % 3];
    const double radius = 14.0 + 6.0 * (cell.number % 3);
    canvas.FillRing(cell.CentreX(), cell.CentreY(), radius, radius - 4.0, colour);
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 10.0, kInk);
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 9.0, colour);
    DrawNumber(canvas, cell, cell.CentreX(), cell.CentreY(), 1);
}

// The title logo: a framed navy banner with the game's name.
void PaintTitleLogo(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRoundRect(r, 18.0, 0xff2b1d12);
    canvas.FillRoundRect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 15.0, 0xffd8b060);
    canvas.FillRoundRect({r.x + 8, r.y + 8, r.w - 16, r.h - 16}, 10.0, 0xff1c2a4a);
    canvas.FillRoundRect({r.x + 14, r.y + 14, r.w - 28, r.h - 28}, 6.0, 0xff243658);
    const double cx = cell.CentreX();
    canvas.DrawTextCentred(cx + 4, r.y + 112, "QUILLMARCH", 8, 0xff0c1222);
    canvas.DrawTextCentred(cx, r.y + 108, "QUILLMARCH", 8, 0xffe8c860);
    canvas.FillRect(r.x + 120, r.y + 170, r.w - 240, 3, 0xffd8b060);
    canvas.FillPolygon({{cx, r.y + 160.0}, {cx + 12, r.y + 171.5}, {cx, r.y + 183.0}, {cx - 12, r.y + 171.5}},
                       0xffe8c860);
    canvas.DrawTextCentred(cx, r.y + 220, "SAMPLE PICTURES", 3, 0xffc0d0f0);
}

// A title choice's 320 x 64 picture (cell 0 new game, 1 continue, 2 tutorial),
// pale so that the game's white or grey tint shows which one is hovered.
void PaintTitleChoice(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRoundRect({r.x + 40, r.y + 14, r.w - 44, r.h - 28}, 12.0, kInk);
    canvas.FillRoundRect({r.x + 42, r.y + 16, r.w - 48, r.h - 32}, 10.0, 0xffd8dcea);
    canvas.FillRect(r.x + 60, r.y + 30, r.w - 84, 4, 0xff8a96b8);
    canvas.FillDisc(r.x + 32, cell.CentreY(), 26.0, kInk);
    canvas.FillDisc(r.x + 32, cell.CentreY(), 24.0, 0xffe8c860);
    DrawNumber(canvas, cell, r.x + 33, cell.CentreY(), 3);
}

// A character sheet cell: a plain figure in the sheet's colour, numbered.
Painter CharacterPainter(int sheet) {
    return [sheet](Canvas& canvas, const Cell& cell) {
        const Rect& r = cell.rect;
        const Colour colour = Hue(sheet * 67 + 20);
        canvas.FillRoundRect({r.x + 13, r.y + 14, 14, 16}, 4.0, colour);
        canvas.FillDisc(r.x + 20, r.y + 9, 5.5, 0xfff0d0b0);
        canvas.Outline(kPictureColourKey, kInk);
        DrawNumber(canvas, cell, r.x + 7, r.y + 5, 1);
    };
}

// The map objects are things, drawn without a figure's face, so that none
// of them reads as one more person; each cell's number stands in its top
// left corner, as a character cell's does. Cells are numbered across the
// sheet, and an object's frame or state is its number's place in its row.

// The top row's cells 0 to 2: a gathering point's frames, which a chest of
// the later items also reads, cell 0 shut and cell 1 open (every chest of
// the sample is one, as no chest table gives its item). So they show a herb
// box of pale wood with a leaf on its front, standing in a green ring on the
// ground: shut, open with its herbs showing, and open with the herbs risen
// and a glint over them, which a gathering point plays in turn.
void PaintHerbBox(Canvas& canvas, const Cell& cell) {
    const int x = cell.rect.x, y = cell.rect.y;
    const double px = x, py = y;  // the same corner, for the polygons
    const int frame = cell.number % 3;
    constexpr Colour kWood = 0xffd0a060, kInside = 0xff6a4420, kLeaf = 0xff3f9a3a, kHerb = 0xff70d060;
    canvas.FillEllipse(x + 16, y + 26, 14.5, 5.5, 0xff2f8a3a);
    canvas.FillEllipse(x + 16, y + 26, 11.5, 3.5, kPictureColourKey);
    if (frame == 0) {
        canvas.FillRoundRect({x + 8, y + 12, 16, 8}, 3.0, kWood);
    } else {
        canvas.FillRect(x + 8, y + 8, 16, 8, kInside);  // the lid thrown back
        canvas.FillRect(x + 8, y + 8, 16, 2, kWood);
        canvas.FillRect(x + 8, y + 16, 16, 3, kInside);
        const double rise = frame == 2 ? 3.0 : 0.0;
        for (int sprig = 0; sprig < 3; ++sprig) {
            const double sx = px + 11.0 + 5.0 * sprig;
            canvas.FillPolygon({{sx - 2, py + 19}, {sx, py + 12 - rise - (sprig % 2) * 2}, {sx + 2, py + 19}}, kHerb);
        }
        if (frame == 2) canvas.FillPolygon({{px + 26, py + 6}, {px + 28, py + 9}, {px + 26, py + 12}, {px + 24, py + 9}}, kWhite);
    }
    canvas.FillRect(x + 8, y + 19, 16, 9, kWood);
    if (frame == 0) canvas.FillRect(x + 8, y + 18, 16, 1, kInside);  // the shut lid's edge
    canvas.FillPolygon({{px + 13, py + 24}, {px + 16, py + 20}, {px + 19, py + 24}, {px + 16, py + 27}}, kLeaf);
    canvas.Outline(kPictureColourKey, kInk);
    DrawNumber(canvas, cell, px + 7, py + 5, 1);
}

// A warp point's frame (0 to 2): a glowing circle on the ground, two rings
// round a pale light, with thin beams and sparks rising from it; the rings
// brighten and the beams and sparks climb from frame to frame, as the map
// plays them 0, 1, 0, 2.
void PaintWarpPoint(Canvas& canvas, const Cell& cell) {
    const double cx = cell.CentreX(), y = cell.rect.y;
    const int frame = cell.number % 3;
    constexpr Colour kRings[] = {0xff5a48d8, 0xff7a68f0, 0xff9c8cff};
    constexpr Colour kLights[] = {0xff88d0f8, 0xffa8e0ff, 0xffd0f0ff};
    canvas.FillEllipse(cx, y + 36, 20.5, 9.5, kRings[frame]);
    canvas.FillEllipse(cx, y + 36, 17.5, 7.5, kLights[frame]);
    canvas.FillEllipse(cx, y + 36, 12.5, 5.0, kRings[frame]);
    canvas.FillEllipse(cx, y + 36, 10.5, 3.5, kLights[frame]);
    for (int beam = 0; beam < 3; ++beam) {
        const int bx = static_cast<int>(cx) - 10 + 9 * beam;
        const int top = static_cast<int>(y) + 12 + 6 * ((frame + beam) % 3);
        canvas.FillRect(bx, top, 2, static_cast<int>(y) + 34 - top, kLights[frame]);
        const double sy = top - 5.0;
        canvas.FillPolygon({{bx + 1.0, sy - 3}, {bx + 3.0, sy}, {bx + 1.0, sy + 3}, {bx - 1.0, sy}}, kWhite);
    }
    canvas.Outline(kPictureColourKey, kInk);
    DrawNumber(canvas, cell, cell.rect.x + 7, y + 5, 1);
}

// A treasure chest's cell: closed (an even number) with its lid down and a
// lock on its front, or open (odd) with its lid thrown back and what it held
// showing. A common chest is of plain wood with iron bands; a rare one is
// red, banded in gold, with gems inside.
Painter ChestPainter(bool rare) {
    return [rare](Canvas& canvas, const Cell& cell) {
        const int x = cell.rect.x, y = cell.rect.y;
        const bool open = cell.number % 2 == 1;
        const Colour wood = rare ? 0xffb02838 : 0xff9a6430;
        const Colour band = rare ? 0xffe8c040 : 0xff585860;
        const Colour inside = rare ? 0xff501018 : 0xff4a2e14;
        if (open) {
            // The lid thrown back, its inside facing the viewer.
            canvas.FillRect(x + 6, y + 6, 20, 9, inside);
            canvas.FillRect(x + 6, y + 6, 20, 2, wood);
            canvas.FillRect(x + 6, y + 15, 20, 3, inside);
            const Colour held = rare ? 0xff60e0ff : 0xfff0d040;
            for (int piece = 0; piece < 4; ++piece)
                canvas.FillDisc(x + 9.5 + 4.5 * piece, y + 16.0 - (piece % 2), 2.2, held);
        } else {
            canvas.FillRoundRect({x + 6, y + 10, 20, 9}, 4.0, wood);
            canvas.FillRect(x + 6, y + 17, 20, 1, inside);
        }
        canvas.FillRect(x + 6, y + 18, 20, 10, wood);
        canvas.FillRect(x + 9, y + 18, 3, 10, band);
        canvas.FillRect(x + 20, y + 18, 3, 10, band);
        if (!open) {
            canvas.FillRect(x + 9, y + 10, 3, 8, band);
            canvas.FillRect(x + 20, y + 10, 3, 8, band);
            canvas.FillRect(x + 14, y + 16, 4, 5, band);
            canvas.FillRect(x + 15, y + 18, 2, 2, kInk);
        }
        canvas.Outline(kPictureColourKey, kInk);
        DrawNumber(canvas, cell, x + 7, y + 5, 1);
    };
}

// The ship's cell, seen from the side with its bow to the left, or end on,
// sailing toward the viewer (its bow and figurehead showing) or away (its
// stern and cabin windows): a wooden hull, a mast and a white sail.
enum class ShipView { Side, Toward, Away };

Painter ShipPainter(ShipView view) {
    return [view](Canvas& canvas, const Cell& cell) {
        const int x = cell.rect.x, y = cell.rect.y;
        const double px = x, py = y;  // the same corner, for the polygons
        constexpr Colour kHull = 0xff8a5228, kDeck = 0xffb07840, kSail = 0xfff4f0e4, kFlag = 0xffd03030;
        constexpr Colour kGold = 0xffe8c040, kLamp = 0xfff0d040;
        canvas.FillRect(x + 31, y + 6, 3, 34, kDeck);  // the mast
        canvas.FillPolygon({{px + 34, py + 4}, {px + 42, py + 6}, {px + 34, py + 8}}, kFlag);
        if (view == ShipView::Side) {
            canvas.FillPolygon({{px + 34, py + 9}, {px + 52, py + 14}, {px + 54, py + 34}, {px + 34, py + 36}}, kSail);
            canvas.FillPolygon({{px + 30, py + 12}, {px + 14, py + 34}, {px + 30, py + 34}}, kSail);
            canvas.FillPolygon({{px + 4, py + 36}, {px + 60, py + 36}, {px + 52, py + 52}, {px + 14, py + 52}}, kHull);
            canvas.FillRect(x + 10, y + 36, 48, 3, kDeck);
        } else {
            canvas.FillRoundRect({x + 14, y + 12, 36, 22}, 4.0, kSail);
            canvas.FillPolygon({{px + 18, py + 36}, {px + 46, py + 36}, {px + 40, py + 54}, {px + 24, py + 54}}, kHull);
            canvas.FillRect(x + 18, y + 36, 28, 3, kDeck);
            if (view == ShipView::Toward) {
                canvas.FillPolygon({{px + 29, py + 42}, {px + 35, py + 42}, {px + 32, py + 50}}, kGold);  // figurehead
            } else {
                canvas.FillRect(x + 24, y + 42, 5, 4, kLamp);  // the cabin's windows
                canvas.FillRect(x + 35, y + 42, 5, 4, kLamp);
            }
        }
        canvas.Outline(kPictureColourKey, kInk);
        DrawNumber(canvas, cell, px + 7, py + 5, 1);
    };
}

// A party job's walking cell: a figure standing in the middle of the cell,
// whatever its size, marked with the facing and the frame ("D1": facing down,
// frame 1), so a screenshot shows which cell the map drew. Its colour tells
// the sheet and the column apart.
Painter WalkerPainter(Colour colour, std::string label) {
    return [colour, label = std::move(label)](Canvas& canvas, const Cell& cell) {
        const Rect& r = cell.rect;
        const int scale = std::max(1, r.w / 32);
        canvas.FillRoundRect({r.x + r.w * 3 / 10, r.y + r.h * 7 / 16, r.w * 2 / 5, r.h / 2}, r.w / 8.0, colour);
        canvas.FillDisc(cell.CentreX(), r.y + r.h * 0.27, r.w * 0.17, 0xfff0d0b0);
        canvas.Outline(kPictureColourKey, kInk);
        DrawMark(canvas, cell, cell.CentreX(), r.y + r.h * 0.69, label, scale);
    };
}

// An enemy sheet cell: a round figure filling the cell, numbered.
Painter EnemyPainter(int sheet) {
    return [sheet](Canvas& canvas, const Cell& cell) {
        const Rect& r = cell.rect;
        canvas.FillEllipse(cell.CentreX(), cell.CentreY() + r.h / 8.0, r.w * 0.4, r.h * 0.32, Hue(sheet * 67 + 20));
        canvas.FillDisc(cell.CentreX() - r.w / 8.0, cell.CentreY(), r.w / 16.0, kInk);
        canvas.FillDisc(cell.CentreX() + r.w / 8.0, cell.CentreY(), r.w / 16.0, kInk);
        canvas.Outline(kPictureColourKey, kInk);
        DrawNumber(canvas, cell, r.x + 7, r.y + 5, 1);
    };
}

// What an enemy kind shows besides its round figure with eyes: the figure's
// colour, and what tells the kind for what it is, drawn behind the figure
// and over it (nothing, for a kind shown as the plain figure).
struct EnemyLook {
    Colour body;
    Painter behind;
    Painter over;
};

// An enemy kind's cell as the map and the status screen read it: the kind's
// round figure standing in the middle of the cell, whatever its size, marked
// with the facing and the frame ("L4": facing left, pose 4), so a screenshot
// shows which cell was drawn. Its look tells the kinds apart.
Painter EnemyKindPainter(EnemyLook look, std::string label) {
    return [look = std::move(look), label = std::move(label)](Canvas& canvas, const Cell& cell) {
        const Rect& r = cell.rect;
        const int scale = std::max(1, r.w / 32);
        if (look.behind) look.behind(canvas, cell);
        canvas.FillEllipse(cell.CentreX(), cell.CentreY() + r.h / 8.0, r.w * 0.4, r.h * 0.32, look.body);
        canvas.FillDisc(cell.CentreX() - r.w / 8.0, cell.CentreY(), r.w / 16.0, kInk);
        canvas.FillDisc(cell.CentreX() + r.w / 8.0, cell.CentreY(), r.w / 16.0, kInk);
        if (look.over) look.over(canvas, cell);
        canvas.Outline(kPictureColourKey, kInk);
        DrawMark(canvas, cell, cell.CentreX(), r.y + r.h * 0.3, label, scale);
    };
}

// The looks of the sample's hunt targets, drawn in fractions of the cell (its
// width u, its height v, from its top-left corner) so that a kind looks the
// same at every cell size. The mark stands over the top of the figure: what
// tells a kind apart stands beside it, at the figure's sides and below its eyes.
struct CellFrame {
    const Rect& r;
    double X(double u) const { return r.x + u * r.w; }
    double Y(double v) const { return r.y + v * r.h; }
    Point At(double u, double v) const { return {X(u), Y(v)}; }
    double W(double u) const { return u * r.w; }
};

// The golden cockscomb: a golden hen with a red comb, an orange beak and a
// red wattle.
EnemyLook GoldenCockscombLook() {
    return {0xffe8b828,
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                for (const double u : {0.3, 0.5, 0.7})
                    canvas.FillDisc(f.X(u), f.Y(u == 0.5 ? 0.22 : 0.27), f.W(0.1), 0xffd82020);
            },
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                canvas.FillPolygon({f.At(0.41, 0.56), f.At(0.59, 0.56), f.At(0.5, 0.71)}, 0xfff08a20);
                canvas.FillDisc(f.X(0.5), f.Y(0.76), f.W(0.05), 0xffd82020);
            }};
}

// The legendary knight: a figure in steel with a red plume, a sword at its
// left and a blue shield with a golden cross at its right.
EnemyLook LegendaryKnightLook() {
    return {0xff9aa6ba,
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                canvas.FillEllipse(f.X(0.72), f.Y(0.2), f.W(0.07), f.W(0.15), 0xffc8202c);
            },
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                const Rect& r = cell.rect;
                canvas.FillRect(static_cast<int>(f.X(0.07)), static_cast<int>(f.Y(0.34)), std::max(2, r.w / 16),
                                static_cast<int>(f.W(0.44)), 0xffeef2f6);
                canvas.FillRect(static_cast<int>(f.X(0.03)), static_cast<int>(f.Y(0.74)), static_cast<int>(f.W(0.14)),
                                std::max(2, r.h / 16), 0xffe0b030);
                canvas.FillRoundRect({static_cast<int>(f.X(0.66)), static_cast<int>(f.Y(0.5)),
                                      static_cast<int>(f.W(0.28)), static_cast<int>(f.W(0.34))},
                                     f.W(0.06), 0xff2e4ea0);
                canvas.FillRect(static_cast<int>(f.X(0.785)), static_cast<int>(f.Y(0.54)), std::max(1, r.w / 24),
                                static_cast<int>(f.W(0.26)), 0xffe0b030);
                canvas.FillRect(static_cast<int>(f.X(0.7)), static_cast<int>(f.Y(0.62)), static_cast<int>(f.W(0.2)),
                                std::max(1, r.h / 24), 0xffe0b030);
            }};
}

// The magic hunter: a green figure under a brown hood that comes to a point
// over its head and down beside its eyes, with a bow at its side.
EnemyLook MagicHunterLook() {
    return {0xff4e7a3a, {},
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                canvas.FillPolygon({f.At(0.1, 0.56), f.At(0.24, 0.42), f.At(0.76, 0.42), f.At(0.9, 0.56),
                                    f.At(0.82, 0.3), f.At(0.5, 0.04), f.At(0.18, 0.3)},
                                   0xff5a3c24);
                const double cx = f.X(0.55), cy = f.Y(0.62), outer = f.W(0.42), inner = f.W(0.36);
                canvas.FillWhere(cell.rect, [&](double x, double y) {
                    const double d = std::hypot(x - cx, y - cy);
                    return x > f.X(0.82) && d <= outer && d >= inner;
                }, 0xff9a6a30);
                canvas.FillRect(static_cast<int>(f.X(0.82)), static_cast<int>(f.Y(0.33)), std::max(1, cell.rect.w / 32),
                                static_cast<int>(f.W(0.58)), 0xfff0f0e0);
            }};
}

// The berserk warrior: a dark red figure with a horned helmet, an axe in its
// hand.
EnemyLook BerserkWarriorLook() {
    return {0xff8c2a2c,
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                canvas.FillPolygon({f.At(0.2, 0.38), f.At(0.32, 0.33), f.At(0.12, 0.1)}, 0xfff0e8d0);
                canvas.FillPolygon({f.At(0.8, 0.38), f.At(0.68, 0.33), f.At(0.88, 0.1)}, 0xfff0e8d0);
            },
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                canvas.FillPolygon({f.At(0.52, 0.9), f.At(0.58, 0.94), f.At(0.86, 0.5), f.At(0.8, 0.46)}, 0xffc89858);
                canvas.FillPolygon({f.At(0.7, 0.52), f.At(0.78, 0.34), f.At(0.97, 0.44), f.At(0.9, 0.72)}, 0xffd8dce4);
            }};
}

// The scavenger: a grimy brown figure with a sack on its back and a bone in
// its hand.
EnemyLook ScavengerLook() {
    return {0xff7a6a48,
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                canvas.FillEllipse(f.X(0.2), f.Y(0.5), f.W(0.18), f.W(0.22), 0xffc8a868);
                canvas.FillEllipse(f.X(0.24), f.Y(0.28), f.W(0.07), f.W(0.05), 0xff8a6a38);
            },
            [](Canvas& canvas, const Cell& cell) {
                const CellFrame f{cell.rect};
                canvas.FillPolygon({f.At(0.62, 0.86), f.At(0.68, 0.9), f.At(0.9, 0.64), f.At(0.84, 0.6)}, 0xfff4f0e4);
                for (const Point end : {f.At(0.64, 0.9), f.At(0.68, 0.86), f.At(0.86, 0.62), f.At(0.9, 0.66)})
                    canvas.FillDisc(end.x, end.y, f.W(0.04), 0xfff4f0e4);
            }};
}

// A kind's look: the hunt targets of the sample's seeded game as what they
// are; any other kind as the plain figure, in a colour of its sheet and its
// place there.
EnemyLook LookOf(std::int32_t kind) {
    constexpr std::int32_t kMagicHunter = 7, kBerserkWarrior = 27, kLegendaryKnight = 185, kGoldenCockscomb = 216,
                           kScavenger = 219;
    switch (kind) {
    case kMagicHunter: return MagicHunterLook();
    case kBerserkWarrior: return BerserkWarriorLook();
    case kLegendaryKnight: return LegendaryKnightLook();
    case kGoldenCockscomb: return GoldenCockscombLook();
    case kScavenger: return ScavengerLook();
    default: break;
    }
    const qm::CEnemyJobData& record = qm::g_EnemyJobTable[static_cast<std::size_t>(kind)];
    return {Hue(record.sprite * 67 + 20 + record.sheetX + record.sheetY * 7), {}, {}};
}

// The tutorial's click marker: a small "click" badge beside its cursor.
void PaintClickMarker(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRoundRect({r.x, r.y, r.w, r.h}, 5.0, kInk);
    canvas.FillRoundRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, 4.0, 0xffffe060);
    canvas.FillRect(r.x + 6, r.y + 5, r.w - 12, 2, kInk);
    canvas.FillRect(r.x + 6, r.y + 9, r.w - 16, 2, kInk);
}

// A tutorial picture: a framed card in the picture's colour, numbered.
void PaintTutorialCard(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRoundRect({r.x, r.y, r.w, r.h}, 10.0, kInk);
    canvas.FillRoundRect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 8.0, Hue(cell.number * 90 + 200));
    canvas.FillRect(r.x + 20, r.y + r.h - 30, r.w - 40, 6, 0xfff0f0f0);
    DrawNumber(canvas, cell, cell.CentreX(), cell.CentreY() - 10, 4);
}

// The wings shown behind the figure of a finished hunt: two pale lobes.
void PaintAngelWing(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillEllipse(r.x + r.w * 0.25, cell.CentreY(), r.w * 0.24, r.h * 0.4, 0xfff4f0ff);
    canvas.FillEllipse(r.x + r.w * 0.75, cell.CentreY(), r.w * 0.24, r.h * 0.4, 0xfff4f0ff);
    canvas.Outline(kPictureColourKey, 0xffa0a8d0);
}

// The world map drawn over the discovered regions: the opening demo's
// continent as the world picture squeezes that sheet (960 x 720 of 1024 x
// 1024), in brighter colours, with a grid of 40-pixel squares.
void PaintWorldMap(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRect(r.x, r.y, r.w, r.h, 0xff3a78b8);
    for (int x = 40; x < r.w; x += 40) canvas.FillRect(r.x + x, r.y, 1, r.h, 0xff4888c8);
    for (int y = 40; y < r.h; y += 40) canvas.FillRect(r.x, r.y + y, r.w, 1, 0xff4888c8);
    constexpr double kSqueezeX = 960.0 / 1024.0, kSqueezeY = 720.0 / 1024.0;
    struct Land {
        double cx, cy, rx, ry;
    };
    constexpr Land kLand[] = {{520, 330, 300, 220}, {290, 240, 170, 120}, {760, 470, 160, 150},
                              {170, 560, 80, 55},   {860, 130, 70, 45},   {470, 610, 120, 70}};
    for (const Land& land : kLand)
        canvas.FillEllipse(r.x + land.cx * kSqueezeX, r.y + land.cy * kSqueezeY, (land.rx + 6) * kSqueezeX,
                           (land.ry + 6) * kSqueezeY, 0xfff0e0a0);
    for (const Land& land : kLand)
        canvas.FillEllipse(r.x + land.cx * kSqueezeX, r.y + land.cy * kSqueezeY, land.rx * kSqueezeX,
                           land.ry * kSqueezeY, 0xff88c858);
    canvas.DrawText(r.x + 40, r.y + 690, "SAMPLE WORLD MAP", 2, 0xfff0f0f0);
}

// The cloud the world picture lays over a discovered region (read without a
// colour key): white, opaque in the middle and fading out to the rim, so the
// world map shows through it and the demo's map around it.
void PaintMapCloud(Canvas& canvas, const Cell& cell) {
    const double cx = cell.CentreX(), cy = cell.CentreY(), radius = cell.rect.w / 2.0;
    for (int y = cell.rect.y; y < cell.rect.y + cell.rect.h; ++y)
        for (int x = cell.rect.x; x < cell.rect.x + cell.rect.w; ++x) {
            const double fall = std::clamp(1.6 * (1.0 - std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius), 0.0, 1.0);
            const auto alpha = static_cast<Colour>(std::lround(fall * 255));
            canvas.Put(x, y, alpha << 24 | 0xffffffu);
        }
}

// The light sprite (read without a colour key): brightest in the middle,
// falling off to nothing at the rim, in both colour and alpha.
void PaintLight(Canvas& canvas, const Cell& cell) {
    const double cx = cell.CentreX(), cy = cell.CentreY(), radius = cell.rect.w / 2.0;
    for (int y = cell.rect.y; y < cell.rect.y + cell.rect.h; ++y)
        for (int x = cell.rect.x; x < cell.rect.x + cell.rect.w; ++x) {
            const double fall = std::max(0.0, 1.0 - std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius);
            const auto v = static_cast<Colour>(std::lround(fall * fall * 255));
            canvas.Put(x, y, v << 24 | v << 16 | v << 8 | v);
        }
}

// A map chip: 16 x 16, coloured by its terrain kind, its chip number on top
// and its kind below in 3 x 5 digits. The frames of an animated chip lighten
// one step a frame and carry a dash that moves right, so the water and lava
// visibly flow.
constexpr std::array<std::array<const char*, 5>, 10> kSmallDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

void DrawSmallNumber(Canvas& canvas, int x, int y, int number, Colour colour) {
    for (const char digit : std::to_string(number)) {
        const auto& rows = kSmallDigits[static_cast<std::size_t>(digit - '0')];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[static_cast<std::size_t>(row)][col] == '#') canvas.Put(x + col, y + row, colour);
        x += 4;
    }
}

Colour TerrainColour(int kind) {
    switch (kind) {
        case 2: return 0xff585858;   // impassable: grey rock
        case 4: return 0xff7a5434;   // wall face: brown
        case 5: return 0xffc8b088;   // floor: pale sand
        case 10: return 0xff58a040;  // grass
        case 11: return 0xffe0c870;  // sand: yellower than the floor
        case 18: return 0xff2c6c2c;  // bushes: dark green
        case 19: return 0xffd07020;  // burning water: orange
        case 21: return 0xff2860b0;  // water
        case 23: return 0xff141010;  // pit
        case 24: return 0xfff0f4f8;  // snow
        case 25: return 0xffa0d8f0;  // ice: pale blue
        case 29: return 0xffc03818;  // hot lava
        case 31: return 0xff683028;  // cold lava: dark crust
        case 32: return 0xff90c8e8;  // geyser: spray over water
        case 33: return 0xff4c6020;  // vines: olive
        default: return Hue(kind * 47);
    }
}

// A colour raised by `amount` in each channel, capped at full.
Colour Lighter(Colour colour, int amount) {
    Colour result = colour & 0xff000000u;
    for (int shift : {16, 8, 0}) {
        const int channel = std::min(255, static_cast<int>(colour >> shift & 0xff) + amount);
        result |= static_cast<Colour>(channel) << shift;
    }
    return result;
}

Painter MapChipPainter(int sheet) {
    return [sheet](Canvas& canvas, const Cell& cell) {
        const Rect& r = cell.rect;
        const int chip = sheet * qm::kChipsPerSheet + cell.number;
        const int kind = qm::ChipTerrainKind(chip);
        const int step = qm::ChipSheetAnimationStep(sheet);
        const int frame = step == 0 ? 0 : cell.number % 16 / step % 3;
        const Colour ground = Lighter(TerrainColour(kind), 28 * frame);
        canvas.FillRect(r.x, r.y, r.w, r.h, ground);
        canvas.FillRect(r.x, r.y, r.w, 1, Lighter(ground, 40));  // the grid between chips
        canvas.FillRect(r.x, r.y, 1, r.h, Lighter(ground, 40));
        if (step != 0) canvas.FillRect(r.x + 2 + 4 * frame, r.y + 7, 4, 1, kWhite);
        const bool light = (ground >> 16 & 0xff) + (ground >> 8 & 0xff) + (ground & 0xff) > 3 * 150;
        const Colour ink = light ? kInk : kWhite;
        DrawSmallNumber(canvas, r.x + 1, r.y + 1, chip, ink);
        DrawSmallNumber(canvas, r.x + 1, r.y + 10, kind, ink);
    };
}

// --- the map's cells of the system sheet ---------------------------------------

// A selection cursor's top-left corner bracket; the map mirrors it for the
// other three corners. Cell 0 is the hovered cursor's, cell 1 the selected one's.
void PaintCursorCorner(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    const Colour colour = cell.number == 0 ? 0xffffffa0 : 0xffffa040;
    canvas.FillRect(r.x, r.y, r.w, 4, kInk);
    canvas.FillRect(r.x, r.y, 4, r.h, kInk);
    canvas.FillRect(r.x + 1, r.y + 1, r.w - 2, 2, colour);
    canvas.FillRect(r.x + 1, r.y + 1, 2, r.h - 2, colour);
}

// A selection marker row (48 x 16), pale so that the map's colour shows.
void PaintMarkerBand(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRoundRect({r.x + 4, r.y + 2, r.w - 8, r.h - 4}, 5.0, kInk);
    canvas.FillRoundRect({r.x + 5, r.y + 3, r.w - 10, r.h - 6}, 4.0, 0xffe8e8e8);
    DrawNumber(canvas, cell, cell.CentreX(), cell.CentreY(), 1);
}

// The arrow under a marker, pointing down at the object.
void PaintMarkerArrow(Canvas& canvas, const Cell& cell) {
    const double x = cell.rect.x, y = cell.rect.y;
    canvas.FillPolygon({{x + 4, y + 1}, {x + 28, y + 1}, {x + 16, y + 15}}, kInk);
    canvas.FillPolygon({{x + 7, y + 2.5}, {x + 25, y + 2.5}, {x + 16, y + 12.5}}, 0xffe8e8e8);
}

void PaintShadow(Canvas& canvas, const Cell& cell) {
    canvas.FillEllipse(cell.CentreX(), cell.CentreY(), cell.rect.w / 2.0 - 2, cell.rect.h / 2.0 - 4, 0x80000000);
}

// An exit's base (cell 0) and the ring over it (cell 1), seen at a slant.
void PaintExitRing(Canvas& canvas, const Cell& cell) {
    const double cx = cell.CentreX(), cy = cell.CentreY();
    if (cell.number == 0) {
        canvas.FillEllipse(cx, cy, 22, 10, 0xc04080ff);
        return;
    }
    canvas.FillEllipse(cx, cy, 23, 11, 0xffa0d0ff);
    canvas.FillEllipse(cx, cy, 19, 8, kPictureColourKey);
}

// The clock face: a dial with twelve marks and noon at the top.
void PaintClockFace(Canvas& canvas, const Cell& cell) {
    const double cx = cell.CentreX(), cy = cell.CentreY();
    canvas.FillDisc(cx, cy, 60, kInk);
    canvas.FillDisc(cx, cy, 57, 0xfff0e8d0);
    for (int n = 0; n < 12; ++n) {
        const double a = n * 3.14159265358979 / 6;
        canvas.FillDisc(cx + 48 * std::sin(a), cy - 48 * std::cos(a), n % 3 == 0 ? 4.0 : 2.0, kInk);
    }
}

// The hand: it turns about the cell's middle and points with its upper half.
void PaintClockHand(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRect(r.x, r.y + 4, r.w, r.h / 2 - 4, 0xffc02020);
    canvas.FillPolygon({{r.x + 0.0, r.y + 4.0}, {r.x + 3.0, r.y + 0.0}, {r.x + 6.0, r.y + 4.0}}, 0xffc02020);
    canvas.FillRect(r.x + 1, r.y + r.h / 2 - 3, r.w - 2, 6, kInk);
}

// The day bar (cell 0, stretched) and its rounded end (cell 1).
void PaintDayBar(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillRect(r.x, r.y + 1, cell.number == 0 ? r.w : 4, r.h - 2, 0xffd0a040);
    canvas.FillRect(r.x, r.y + 1, cell.number == 0 ? r.w : 4, 1, 0xfff0d080);
}

// The six month icons, numbered 0 to 5.
void PaintMonthIcon(Canvas& canvas, const Cell& cell) {
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 11, Hue(cell.number * 60));
    DrawNumber(canvas, cell, cell.CentreX(), cell.CentreY(), 1);
}

// The corner map's frame: corner (cell 0), top edge (cell 1), left edge (cell 3).
void PaintMiniMapFrame(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    const Colour wood = 0xff805030;
    if (cell.number == 0) {
        canvas.FillRect(r.x, r.y, r.w, r.h, wood);
        canvas.FillRect(r.x + 2, r.y + 2, 4, 4, 0xfff0d080);
    } else if (cell.number == 1) {
        canvas.FillRect(r.x, r.y + 1, r.w, 6, wood);
        canvas.FillRect(r.x, r.y + 2, r.w, 1, 0xffb08050);
    } else if (cell.number == 3) {
        canvas.FillRect(r.x + 1, r.y, 6, r.h, wood);
        canvas.FillRect(r.x + 2, r.y, 1, r.h, 0xffb08050);
    }
}

// The plan's markers: an unopened chest (cell 0) and an exit (cell 2).
void PaintPlanMarker(Canvas& canvas, const Cell& cell) {
    if (cell.number == 1) return;
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 3.5, kInk);
    canvas.FillDisc(cell.CentreX(), cell.CentreY(), 2.5, cell.number == 0 ? 0xffffd000 : 0xff0080ff);
}

// A battle effect cell: a glowing disc in the image's hue under the image's
// number, the cell's index in the corner. Effects that read 32-pixel cells
// see the number and the disc's upper left quarter.
Painter BattleEffectPainter(int image) {
    return [image](Canvas& canvas, const Cell& cell) {
        const Rect& r = cell.rect;
        const double radius = std::min(r.w, r.h) * 0.42;
        canvas.FillDisc(cell.CentreX(), cell.CentreY(), radius, Hue(image * 37));
        canvas.FillDisc(cell.CentreX(), cell.CentreY(), radius * 0.5, Lighter(Hue(image * 37), 90));
        const Cell numbered{r, image};
        DrawNumber(canvas, numbered, r.x + 12, r.y + 6, 1);
        DrawSmallNumber(canvas, r.x + r.w - 5, r.y + r.h - 7, cell.number, kWhite);
    };
}

// --- the battle units' cells ---------------------------------------------------

// A grave (32 x 16): cell 0 a party unit's, cell 1 a hostile unit's.
void PaintGrave(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    canvas.FillEllipse(cell.CentreX(), r.y + 12, 14, 4, 0xff6a5a40);
    canvas.FillRoundRect({r.x + 11, r.y + 1, 10, 12}, 3.0, kInk);
    canvas.FillRoundRect({r.x + 12, r.y + 2, 8, 10}, 2.0, cell.number == 0 ? 0xffc8c8d0 : 0xffd08080);
}

// The target arrow's head (30 x 16), pointing up; the map turns it along the line.
void PaintTargetArrow(Canvas& canvas, const Cell& cell) {
    const double x = cell.rect.x, y = cell.rect.y;
    canvas.FillPolygon({{x + 15, y + 1}, {x + 29, y + 15}, {x + 15, y + 9}, {x + 1, y + 15}}, kWhite);
}

// A weapon cell (20 x 20) on the 21-pixel grid: a blade across the cell in
// the cell's colour, numbered by its place (column + row x 3).
void PaintWeapon(Canvas& canvas, const Cell& cell) {
    const double x = cell.rect.x, y = cell.rect.y;
    canvas.FillPolygon({{x + 2, y + 16}, {x + 15, y + 3}, {x + 18, y + 2}, {x + 17, y + 5}, {x + 4, y + 18}},
                       NumberColour(cell.number));
    canvas.FillRect(static_cast<int>(x) + 2, static_cast<int>(y) + 14, 5, 5, kInk);
    DrawSmallNumber(canvas, static_cast<int>(x) + 1, static_cast<int>(y) + 1, cell.number, kInk);
}

// --- the table of files ----------------------------------------------------------

// Cells of one size laid out in rows of `columns` from (x, y); cell n sits at
// column n % columns, row n / columns. Only cells first .. first + count - 1
// are painted.
// A medal of grade 1 to 3 (bronze, silver, gold) on its ribbon; cell 0 of
// the sheet stands for no grade and stays empty.
constexpr Colour kMedalMetals[] = {0xffb06a30, 0xffc8ccd4, 0xffe8bc30};  // bronze, silver, gold
constexpr Colour kMedalRibbon = 0xff2050b0;

void PaintMedal(Canvas& canvas, const Cell& cell) {
    if (cell.number < 1) return;
    const Rect& r = cell.rect;
    const double cx = cell.CentreX();
    canvas.FillPolygon({{cx - 14, r.y + 2.0}, {cx + 14, r.y + 2.0}, {cx + 6, r.y + 28.0}, {cx - 6, r.y + 28.0}},
                       kMedalRibbon);
    canvas.FillDisc(cx, r.y + 40.0, 20.5, kInk);
    canvas.FillDisc(cx, r.y + 40.0, 18.5, kMedalMetals[cell.number - 1]);
    DrawNumber(canvas, cell, cx, r.y + 40.0, 2);
}

// The lists' medal icons (24 x 24) on the system sheet, cell 0 bronze, 1
// silver, 2 gold: the award's medal in little, a ribbon over a ringed disc.
void PaintMedalIcon(Canvas& canvas, const Cell& cell) {
    const Rect& r = cell.rect;
    const double cx = cell.CentreX();
    canvas.FillPolygon({{cx - 6, r.y + 1.0}, {cx + 6, r.y + 1.0}, {cx + 3, r.y + 9.0}, {cx - 3, r.y + 9.0}},
                       kMedalRibbon);
    canvas.FillDisc(cx, r.y + 15.0, 8.5, kInk);
    canvas.FillDisc(cx, r.y + 15.0, 6.5, kMedalMetals[cell.number]);
}

// Cells `first` to `first + count - 1` of a grid of `columns` cells from
// (x, y): cell n stands at column n % columns, row n / columns, so a region
// that starts part way through its grid (the font's characters from code 36)
// leaves the grid's earlier cells to others.
struct Region {
    int x, y;
    int cellWidth, cellHeight;
    int columns;
    int first, count;
    Painter paint;
};

Region Single(int x, int y, int w, int h, Painter paint) { return {x, y, w, h, 1, 0, 1, std::move(paint)}; }

struct SampleFile {
    std::string name;  // the game's name under "data_r"
    int width, height;
    Colour background;
    std::vector<Region> regions;
};

// An icon sheet: 24 x 24 icons in ten columns for the numbers 0 to 99 (the
// icon number modulo 100), and from y 224 the 16 x 16 badges in sixteen
// columns that icon numbers from 100 on add (badge = number / 100 - 1). Icons
// 90 to 99 and the first badge row share the strip y 224 to 240; the badges
// are painted last, over them.
SampleFile IconSheet(const char* name, IconShape shape) {
    return {name, 256, 256, kPictureColourKey,
            {{0, 0, 24, 24, 10, 0, 100, IconPainter(shape)}, {0, 224, 16, 16, 16, 0, 32, PaintBadge}}};
}

// A character sheet of the given regions; by default sixty-four numbered
// 32-pixel cells.
SampleFile CharacterSheet(int number, std::vector<Region> regions) {
    char name[32];
    std::snprintf(name, sizeof name, "character\\%03d", number);
    return {name, 256, 256, kPictureColourKey, std::move(regions)};
}

SampleFile CharacterSheet(int number) {
    return CharacterSheet(number, {{0, 0, 32, 32, 8, 0, 64, CharacterPainter(number)}});
}

// The cells a walking party member of the job reads: the job's picture set on
// a map object as a party unit loads it, then the object's own cell rule for
// frames 0 to 2 facing down, left and up (facing right reads the left cells
// mirrored).
std::vector<Region> WalkingCells(const qm::JobPicture& picture) {
    qm::CMapObj walker;
    qm::LoadCharacterSprite(walker, static_cast<std::uint32_t>(picture.cellWord), picture.number, picture.originX,
                            picture.originY);
    struct Facing {
        std::uint32_t direction;
        char letter;
    };
    constexpr Facing kFacings[] = {{1, 'D'}, {2, 'L'}, {3, 'U'}};
    const Colour colour = Hue(picture.number * 67 + 20 + picture.originX);
    std::vector<Region> cells;
    for (const Facing& facing : kFacings)
        for (int frame = 0; frame < 3; ++frame) {
            std::int32_t flip = 0, x = 0, y = 0, size = 0;
            walker.GetSpriteRect(frame, facing.direction, flip, x, y, size);
            cells.push_back(Single(walker.sheetX + x, walker.sheetY + y, size, size,
                                   WalkerPainter(colour, facing.letter + std::to_string(frame))));
        }
    return cells;
}

// The cells an enemy kind's unit reads from its sheet, in the kind's look:
// its record's picture set on a map object as the unit's set-up loads it,
// then the object's own cell rule for the walking frames 0 to 3 and the
// poses 4 and 5 facing down, left and up (facing right reads the left cells
// mirrored). The status screen and the hunt panels draw frame 0 of these.
std::vector<Region> EnemyKindCells(std::int32_t number) {
    const qm::CEnemyJobData& kind = qm::g_EnemyJobTable[static_cast<std::size_t>(number)];
    qm::CMapObj unit;
    qm::LoadCharacterSprite(unit, static_cast<std::uint32_t>(kind.imageCode), kind.sprite, kind.sheetX, kind.sheetY);
    struct Facing {
        std::uint32_t direction;
        char letter;
    };
    constexpr Facing kFacings[] = {{1, 'D'}, {2, 'L'}, {3, 'U'}};
    const EnemyLook look = LookOf(number);
    std::vector<Region> cells;
    for (const Facing& facing : kFacings)
        for (int frame = 0; frame < 6; ++frame) {
            std::int32_t flip = 0, x = 0, y = 0, size = 0;
            unit.GetSpriteRect(frame, facing.direction, flip, x, y, size);
            const bool seen = std::ranges::any_of(cells, [&](const Region& cell) {
                return cell.x == unit.sheetX + x && cell.y == unit.sheetY + y && cell.cellWidth == size;
            });
            if (!seen)
                cells.push_back(Single(unit.sheetX + x, unit.sheetY + y, size, size,
                                       EnemyKindPainter(look, facing.letter + std::to_string(frame))));
        }
    return cells;
}

// The enemy kinds the sample's maps place, by enemy number.
std::set<std::int32_t> PlacedEnemyKinds() {
    auto maps = qm::tools::SampleMaps();
    for (auto* more : {qm::tools::SampleWorldMaps, qm::tools::AreaMapSampleMaps, qm::tools::SampleBossRoadMaps})
        for (auto& place : more()) maps.push_back(std::move(place));
    std::set<std::int32_t> kinds;
    for (const auto& [number, map] : maps)
        for (const qm::MapFileEnemy& enemy : map.Enemies()) kinds.insert(enemy.enemyIndex);
    return kinds;
}

// Where cell n of the region lies in its picture.
Rect CellRect(const Region& region, int n) {
    return {region.x + n % region.columns * region.cellWidth, region.y + n / region.columns * region.cellHeight,
            region.cellWidth, region.cellHeight};
}

// The first cell of the regions that meets the rectangle.
std::optional<Rect> Underneath(const std::vector<Region>& regions, const Rect& rect) {
    for (const Region& region : regions)
        for (int n = region.first; n < region.first + region.count; ++n) {
            const Rect cell = CellRect(region, n);
            if (cell.x < rect.x + rect.w && rect.x < cell.x + cell.w && cell.y < rect.y + rect.h &&
                rect.y < cell.y + cell.h)
                return cell;
        }
    return std::nullopt;
}

// Every cell of the sheet's regions lies on the sheet and meets no cell of an
// earlier region; `consistent` turns false (with a line on stderr) otherwise.
void CheckCellsApart(const SampleFile& sheet, bool& consistent) {
    for (std::size_t i = 0; i < sheet.regions.size(); ++i) {
        const Region& region = sheet.regions[i];
        const std::vector<Region> earlier(sheet.regions.begin(), sheet.regions.begin() + static_cast<std::ptrdiff_t>(i));
        for (int n = region.first; n < region.first + region.count; ++n) {
            const Rect rect = CellRect(region, n);
            const bool inside = rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= sheet.width &&
                                rect.y + rect.h <= sheet.height;
            if (inside && !Underneath(earlier, rect)) continue;
            std::fprintf(stderr, "%s: the cell at (%d, %d) %s\n", sheet.name.c_str(), rect.x, rect.y,
                         inside ? "overlaps another picture's cell" : "reaches past the sheet");
            consistent = false;
        }
    }
}

// The seeded game of the sample's first save slot: the seeded state and the
// adventure record's samples on top of it.
void SeedSampleGame(qm::CGameRecord& record) {
    qm::tools::SeedSampleState(record);
    qm::tools::SeedAdventureRecord(record);
}

// The older game's save file (version 3), for the sample's second slot. Its
// jobs and regions must match the catalogue's lists for it to load.
std::vector<std::uint8_t> OldSampleGameFile() {
    qm::CGameRecord fresh;
    fresh.ResetOwnState();
    const qm::test::OldSaveCatalogue catalogue{static_cast<int>(qm::g_PlayerJobTable[0].skills.size()),
                                               static_cast<int>(fresh.regionEnemyMarks[0].size())};
    return qm::test::WriteOldSave(3, catalogue);
}

// The enemies the hunts of the sample's saved games name, whose figures the
// explorer's panels draw: the requests each game holds whose target the
// enemy table holds. The games are taken as their slots hold them: the
// seeded one (whose file the damaged slot copies), and the older one read
// back from its file as a load reads it.
std::set<std::int32_t> SavedGamesHuntTargets() {
    std::set<std::int32_t> targets;
    const auto addHunts = [&targets](const qm::CGameRecord& record) {
        for (std::int32_t entry = 0; entry < qm::kRareInfoCount; ++entry) {
            const std::int32_t enemy = qm::g_RareInfoTable[static_cast<std::size_t>(entry)].enemyIndex;
            if (record.obtainedFlags[static_cast<std::size_t>(qm::kFirstHuntEntryId + entry)] != 0 && enemy > 0 &&
                enemy < qm::kEnemyJobCount)
                targets.insert(enemy);
        }
    };
    const auto seeded = std::make_unique<qm::CGameRecord>();
    SeedSampleGame(*seeded);
    addHunts(*seeded);
    std::string error;
    if (const std::unique_ptr<qm::CGameRecord> old = qm::ReadSaveFile(OldSampleGameFile(), error)) addHunts(*old);
    return targets;
}

// The enemy kinds the sample paints, each in its own look: those its maps
// place and the targets of its saved games' hunts.
std::set<std::int32_t> PaintedEnemyKinds() {
    std::set<std::int32_t> kinds = PlacedEnemyKinds();
    kinds.merge(SavedGamesHuntTargets());
    return kinds;
}

// Sheets of numbered figures for the enemy kinds the sample does not paint:
// up to three 32-pixel kinds side by side at x 0, 128 and 256, each with its
// walking rows (four 32-pixel frames, rows left, down, up) and below them
// its pose cells (two 48-pixel cells a row); and the 48-pixel kind's sheet,
// walking rows of four 48-pixel frames, then 64-pixel poses facing down and
// up from y 144 and sideways from x 192.
std::map<int, SampleFile> PlaceholderEnemySheets() {
    std::map<int, SampleFile> sheets;
    for (const int sheet : {101, 103, 104, 105, 106, 107, 108, 109, 110}) {
        SampleFile file = CharacterSheet(sheet, {});
        file.width = 384;
        for (int kind = 0; kind < 3; ++kind) {
            file.regions.push_back({128 * kind, 0, 32, 32, 4, 0, 12, EnemyPainter(sheet)});
            file.regions.push_back({128 * kind, 96, 48, 48, 2, 0, 6, EnemyPainter(sheet)});
        }
        sheets.emplace(sheet, std::move(file));
    }
    sheets.emplace(102, CharacterSheet(102, {{0, 0, 48, 48, 4, 0, 12, EnemyPainter(102)},
                                             {0, 144, 64, 64, 4, 0, 4, EnemyPainter(102)},
                                             {192, 0, 64, 64, 1, 0, 2, EnemyPainter(102)}}));
    return sheets;
}

// The side of a sheet that holds `extent` pixels: a power of two, 256 at least.
int SheetSide(int extent) {
    int side = 256;
    while (side < extent) side *= 2;
    return side;
}

// The enemies' sheets: every painted kind's cells, in its look, on its
// sheet, where its unit reads them. A cell that a kind before it reads too
// keeps that kind's figure: the giant slime is the slime at three times its
// size, and its hunt panel shows the slime. A placeholder region gives way
// to the painted cells it meets, and a sheet no placeholder holds is made
// for the kinds that read it (the last boss, SampleWorldBoss.h, a 64-pixel
// kind drawn twice its size, its 96-pixel poses two a row from y 192);
// `consistent` turns false when a cell lies across another or off its sheet.
std::map<int, SampleFile> EnemySheets(const std::set<std::int32_t>& kinds, bool& consistent) {
    std::map<int, std::vector<Region>> painted;  // by sheet
    for (const std::int32_t kind : kinds) {
        std::vector<Region>& cells = painted[qm::g_EnemyJobTable[static_cast<std::size_t>(kind)].sprite];
        for (Region& cell : EnemyKindCells(kind)) {
            const std::optional<Rect> under = Underneath(cells, CellRect(cell, 0));
            if (under != CellRect(cell, 0)) cells.push_back(std::move(cell));
        }
    }
    std::map<int, SampleFile> sheets = PlaceholderEnemySheets();
    for (auto& [number, cells] : painted) {
        const auto [at, made] = sheets.try_emplace(number, CharacterSheet(number, {}));
        SampleFile& sheet = at->second;
        if (made)
            for (const Region& cell : cells) {
                sheet.width = std::max(sheet.width, SheetSide(cell.x + cell.cellWidth));
                sheet.height = std::max(sheet.height, SheetSide(cell.y + cell.cellHeight));
            }
        std::erase_if(sheet.regions, [&cells](const Region& region) {
            for (int n = region.first; n < region.first + region.count; ++n)
                if (Underneath(cells, CellRect(region, n))) return true;
            return false;
        });
        for (Region& cell : cells) sheet.regions.push_back(std::move(cell));
    }
    for (const auto& [number, sheet] : sheets) CheckCellsApart(sheet, consistent);
    return sheets;
}

// The settings sliders' knob, resting at (32, 192) and held at (48, 192).
Region SliderKnobCells() { return {32, 192, 16, 15, 2, 0, 2, PaintSliderKnob}; }

// The world map's pictures besides the demo's sheet: the map itself and the
// cloud over each discovered region.
void AddWorldMapPictures(std::vector<SampleFile>& files) {
    files.push_back({"otherimg\\worldmap", 960, 720, kBlack, {Single(0, 0, 960, 720, PaintWorldMap)}});
    files.push_back({"otherimg\\map_cloud", 256, 256, 0, {Single(0, 0, 256, 256, PaintMapCloud)}});
}

// Every picture; `consistent` turns false when a job's or an enemy kind's
// cells would land on another user's cells or off the sheet.
std::vector<SampleFile> SampleFiles(bool& consistent) {
    std::vector<SampleFile> files = {
        // The system sheet: window skin in the top-left 32 x 32, the mouse
        // cursor at (32, 0), the list's scroll knob at (16, 32) and (16, 48),
        // the check box clear at (208, 32) and ticked at (208, 48),
        // and the 8 x 12 bitmap font, character c at column c % 32, row c / 32
        // from y 52 (printable ASCII only). The maps' markers take the
        // 32-pixel cells at (0, 64) and (0, 96), where the font's first four
        // columns would lie: those characters (" !\"#", "@ABC", "`abc") are
        // not written; the game's bitmap texts are digits, spaces, "ON" and
        // "OFF".
        {"otherimg\\system", 256, 256, kPictureColourKey,
         {Single(0, 0, 16, 16, PaintFrameCorner), Single(16, 0, 16, 16, PaintFrameTopEdge),
          Single(0, 16, 16, 16, PaintFrameLeftEdge), Single(16, 16, 16, 16, PaintFrameCentre),
          Single(32, 0, 32, 32, PaintCursor), {16, 32, 16, 16, 1, 0, 2, PaintKnob},
          {208, 32, 16, 16, 1, 0, 2, PaintCheckMark}, SliderKnobCells(),
          {0, 52, 8, 12, 32, 36, 28, PaintFontCell}, {0, 52, 8, 12, 32, 68, 28, PaintFontCell},
          {0, 52, 8, 12, 32, 100, 27, PaintFontCell}, Single(0, 64, 32, 32, PaintPlaceMarker),
          Single(0, 96, 32, 16, PaintNeighbourMarker),
          // What the map draws from it: the cursors' corners, the marker rows
          // and arrow, the shadow, the exit's base and ring, the clock panel
          // (face, hand, day bar, month icons), the corner map's frame and
          // the plan's markers.
          {32, 32, 14, 14, 2, 0, 2, PaintCursorCorner}, {0, 112, 48, 16, 1, 0, 5, PaintMarkerBand},
          Single(0, 192, 32, 16, PaintMarkerArrow), Single(192, 0, 64, 32, PaintShadow),
          {48, 104, 48, 24, 1, 0, 2, PaintExitRing}, Single(96, 128, 128, 128, PaintClockFace),
          Single(225, 137, 6, 110, PaintClockHand), {224, 128, 8, 8, 2, 0, 2, PaintDayBar},
          {0, 208, 24, 24, 4, 0, 6, PaintMonthIcon}, {224, 112, 8, 8, 4, 0, 4, PaintMiniMapFrame},
          {224, 104, 8, 8, 3, 0, 3, PaintPlanMarker},
          // The battle units' graves and the target arrow's head.
          {224, 32, 32, 16, 1, 0, 2, PaintGrave}, Single(177, 32, 30, 16, PaintTargetArrow),
          // The tutorial cursor's click marker.
          Single(128, 40, 32, 16, PaintClickMarker),
          // The skill trees' level marks, learned and not.
          {160, 104, 12, 8, 2, 0, 2, PaintLevelMark},
          // The lists' medal icons, grade g at (64 + 24 x (g - 1), 0).
          {64, 0, 24, 24, 3, 0, 3, PaintMedalIcon}}},
        IconSheet("otherimg\\itemicon", IconShape::Square),
        IconSheet("otherimg\\skillicon", IconShape::Disc),
        IconSheet("otherimg\\sticon", IconShape::Diamond),
        {"otherimg\\light", 256, 256, kBlack, {Single(0, 0, 256, 256, PaintLight)}},
        // The opening demo's and the title's sheet: the 960 x 720 map; in the
        // column from x 960 the arrow head (32 x 32), the trail dot (16 x 16 at
        // y 32) and the markers (64 x 64 from y 128); below the map the title
        // logo (640 x 294 at y 730) and beside it the three choices (320 x 64
        // from (640, 736)).
        {"otherimg\\op_demo", 1024, 1024, kPictureColourKey,
         {Single(0, 0, 960, 720, PaintDemoMap), Single(960, 0, 32, 32, PaintArrowHead),
          Single(960, 32, 16, 16, PaintTrailDot), {960, 128, 64, 64, 1, 0, 9, PaintMapMarker},
          Single(0, 730, 640, 294, PaintTitleLogo), {640, 736, 320, 64, 1, 0, 3, PaintTitleChoice}}},
    };
    // No two of the system sheet's users share a pixel, and all stay on it.
    CheckCellsApart(files.front(), consistent);
    // The medal award's picture: grade g's 64 x 64 cell at column g % 2, row g / 2.
    files.push_back({"otherimg\\order", 128, 128, kPictureColourKey, {{0, 0, 64, 64, 2, 0, 4, PaintMedal}}});
    // The tutorial's pictures 00 to 03 (numbered cards, 256 x 128).
    for (int picture = 0; picture < 4; ++picture) {
        char name[32];
        std::snprintf(name, sizeof name, "tutorial\\%02d", picture);
        files.push_back(
            {name, 256, 128, kPictureColourKey, {{0, 0, 256, 128, 1, 0, 1, NumberedFrom(picture, PaintTutorialCard)}}});
    }
    // The sixteen sheets the opening demo and the ending load, the picture a
    // new game keeps, and every party job's sheet. A job's sheet holds only
    // the cells a walking member reads (the ending draws the first of them);
    // a sheet no job draws from is a grid of numbered 32-pixel cells.
    std::map<int, SampleFile> sheets;
    for (int sheet = 0; sheet < 16; ++sheet) sheets.emplace(sheet, CharacterSheet(sheet));
    sheets.emplace(75, CharacterSheet(75));
    // The enemies' sheets, which a job may read too: sheet 100 holds the
    // slime's (x 0) and the wolf's (x 128) cells, and the picture-test job's
    // column is the wolf's.
    const std::set<std::int32_t> paintedKinds = PaintedEnemyKinds();
    std::set<int> enemySheets;
    for (auto& [number, sheet] : EnemySheets(paintedKinds, consistent)) {
        enemySheets.insert(number);
        sheets.insert_or_assign(number, std::move(sheet));
    }
    std::set<int> jobSheets;
    for (const qm::CPlayerJobData& job : qm::g_PlayerJobTable) {
        if (job.picture.CellSize() == 0) continue;  // a row that holds no job
        const int number = job.picture.number;
        if (jobSheets.insert(number).second && !enemySheets.contains(number))
            sheets.insert_or_assign(number, CharacterSheet(number, {}));
        SampleFile& sheet = sheets.at(number);
        for (Region& cell : WalkingCells(job.picture)) {
            const Rect rect{cell.x, cell.y, cell.cellWidth, cell.cellHeight};
            // Two jobs of one picture share their cells; any other cell under
            // one would be painted over.
            const bool inside = rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= sheet.width &&
                                rect.y + rect.h <= sheet.height;
            const std::optional<Rect> under = Underneath(sheet.regions, rect);
            const bool shared = under && under->x == rect.x && under->y == rect.y && under->w == rect.w;
            if (!inside || (under && !shared)) {
                std::fprintf(stderr, "%s: job %d's cell at (%d, %d) %s\n", sheet.name.c_str(), job.id, rect.x, rect.y,
                             inside ? "overlaps another picture's cell" : "reaches past the sheet");
                consistent = false;
            }
            // A shared cell keeps the figure of its first user.
            if (!shared) sheet.regions.push_back(std::move(cell));
        }
    }
    for (auto& [number, sheet] : sheets) files.push_back(std::move(sheet));
    // The finished hunt's wings.
    files.push_back({"character\\angel_wing", 160, 96, kPictureColourKey, {Single(0, 0, 160, 96, PaintAngelWing)}});
    // The map objects' sheet: gathering frames 0..2 (32 px) along the top (the
    // lost property's 64-px cell and the later chests' shut and open cells
    // read the same corner), the warp point's frames 0..2 (48 px) from x 96,
    // and the chests' closed and open cells in rows 160 (common) and 192 (rare).
    files.push_back({"character\\099", 256, 256, kPictureColourKey,
                     {{0, 0, 32, 32, 3, 0, 3, PaintHerbBox},
                      {96, 0, 48, 48, 3, 0, 3, NumberedFrom(3, PaintWarpPoint)},
                      {0, 160, 32, 32, 2, 0, 2, NumberedFrom(6, ChestPainter(false))},
                      {0, 192, 32, 32, 2, 0, 2, NumberedFrom(8, ChestPainter(true))}}});
    // The weapons the units swing: 20 x 20 cells on a 21-pixel grid, three by three.
    files.push_back({"character\\weapons", 64, 64, kPictureColourKey, {{0, 0, 21, 21, 3, 0, 9, PaintWeapon}}});
    // The ship, 128 pixels drawn from 64-pixel cells: facing left at (0, 0),
    // down at (0, 64), up at (64, 0).
    files.push_back({"character\\097", 256, 256, kPictureColourKey,
                     {Single(0, 0, 64, 64, ShipPainter(ShipView::Side)),
                      Single(64, 0, 64, 64, NumberedFrom(1, ShipPainter(ShipView::Away))),
                      Single(0, 64, 64, 64, NumberedFrom(2, ShipPainter(ShipView::Toward)))}});
    // Every cell a painted kind reads is one cell of its sheet: painted
    // with the kind's own figure, apart from every other user's cells.
    for (const std::int32_t kind : paintedKinds) {
        const qm::CEnemyJobData& record = qm::g_EnemyJobTable[static_cast<std::size_t>(kind)];
        char name[32];
        std::snprintf(name, sizeof name, "character\\%03d", static_cast<int>(record.sprite));
        const auto sheet = std::ranges::find(files, std::string(name), &SampleFile::name);
        for (const Region& cell : EnemyKindCells(kind)) {
            const Rect rect = CellRect(cell, 0);
            const std::optional<Rect> under =
                sheet != files.end() ? Underneath(sheet->regions, rect) : std::optional<Rect>();
            if (under == rect) continue;
            std::fprintf(stderr, "%s: enemy %d's cell at (%d, %d) %s\n", name, static_cast<int>(kind), rect.x, rect.y,
                         under ? "overlaps another picture's cell" : "is not painted");
            consistent = false;
        }
    }
    // The battle effect images: four 64 x 64 cells in two columns (the cell
    // animations' default sheet and the direction sheets), the stretched
    // beam's 91 one 256 x 256 cell.
    for (int image = 0; image <= 110; ++image) {
        char name[32];
        std::snprintf(name, sizeof name, "battleeffect\\%03d", image);
        if (image == 91)
            files.push_back({name, 256, 256, kPictureColourKey, {Single(0, 0, 256, 256, BattleEffectPainter(image))}});
        else
            files.push_back({name, 128, 128, kPictureColourKey, {{0, 0, 64, 64, 2, 0, 4, BattleEffectPainter(image)}}});
    }
    AddWorldMapPictures(files);
    // The map-chip sheets: sixteen rows of sixteen 16 x 16 chips.
    for (int sheet = 0; sheet < qm::kChipSheetCount; ++sheet) {
        char name[32];
        std::snprintf(name, sizeof name, "mapchip\\%02d", sheet);
        files.push_back({name, 256, 256, kPictureColourKey, {{0, 0, 16, 16, 16, 0, 256, MapChipPainter(sheet)}}});
    }
    return files;
}

// --- writing ---------------------------------------------------------------------

Canvas Paint(const SampleFile& file) {
    Canvas canvas(file.width, file.height, file.background);
    for (const Region& region : file.regions)
        for (int n = region.first; n < region.first + region.count; ++n) {
            const Cell cell{{region.x + n % region.columns * region.cellWidth,
                             region.y + n / region.columns * region.cellHeight, region.cellWidth, region.cellHeight},
                            n};
            canvas.SetClip(cell.rect);
            region.paint(canvas, cell);
        }
    return canvas;
}

bool Write(const std::filesystem::path& folder, const SampleFile& file) {
    const std::string name = qm::MakeDataPath(file.name.c_str());
    const Canvas canvas = Paint(file);
    const std::optional<std::vector<std::uint8_t>> png =
        qm::MakePngFile(canvas.Width(), canvas.Height(), canvas.Pixels(), name.c_str());
    return png.has_value() ? WriteDataFile(folder, name, *png) : NotWritten(name);
}

// --- help files ------------------------------------------------------------------

// A few help entries, so that help windows show text, links, colours and a
// value: the first command skills, and the basic term their text links to.
struct SampleHelpFile {
    const char* stem;  // under "data_r\help_r"
    std::vector<qm::tools::HelpEntrySource> entries;
};

// The settings screen's help, one entry a setting (codes 0x5800 to 0x5812).
SampleHelpFile OptionHelpFile() {
    return {"option00",
            {{0, "BGM", {"音楽の音量。0にすると音楽が止まる。"}},
             {1, "SE", {"効果音の音量。0にすると効果音が鳴らなくなる。"}},
             {2, "camera", {"カメラが自動で動く強さ。", "「無効」なら動かない。"}},
             {3, "scroll", {"画面を動かす操作。マウス、キーボード、その両方から選ぶ。"}},
             {4, "pace", {"仲間と歩く速さをそろえるかどうか。"}},
             {5, "hp bar", {"HPバーを出すかどうか。"}},
             {6, "arrow", {"狙っている相手を矢印で示す範囲。"}},
             {7, "wait", {"行動のときに少し待つ範囲。"}},
             {8, "stress", {"行動を目立たせる範囲。"}},
             {9, "autosave", {"自動でセーブするかどうか。"}},
             {10, "help", {"ヘルプ文の詳しさ。「詳細」では数値も出る。"}},
             {11, "text", {"文字が流れる速さ。"}},
             {12, "log lines", {"表示するログの行数。"}},
             {13, "log name", {"ログに出す名前。個人の名前かクラスの名前か。"}},
             {14, "recruit level", {"仲間を迎えるときのレベルの決め方。"}},
             {15, "recruit age", {"仲間を迎えるときの年齢の決め方。"}},
             {16, "auto equip", {"自動で選ぶ装備。"}},
             {17, "map top", {"「地形・敵情報」で最初に開く地図。"}},
             {18, "simple map", {"小さな地図を出すかどうか。"}}}};
}

std::vector<SampleHelpFile> SampleHelpFiles() {
    return {
        {"cskill00",
         {{0, "sample skill 0",
           {"★前方の敵一体を斬りつける。", "<hb2>攻撃力</>が高いほど威力が増す。", "",
            "<c#d00>習得レベル<pp/><c>で使える。", "<hard>ダメージ倍率は<p125%/>倍。</>",
            "<easy>ヘルプ文を「詳細」にすると倍率が見える。</>"}},
          {1, "sample skill 1", {"★味方一人の<hb0>HP</>を回復する。", "<hc0>前の技</>と組み合わせる。"}}}},
        {"basic00",
         {{0, "HP", {"体力。0になると戦えなくなる。"}},
          {2, "attack", {"攻撃の威力を決める値。", "<hc0>技</>の威力もこれで決まる。"}}}},
        OptionHelpFile(),
    };
}

// What the tactics choice lists show beside their rows: the help of the
// seeded conditions (files of 32 entries: 0..31, 256..287, 384..415), of the
// controls, and of the warrior's first command skills, added to the skill file.
std::vector<SampleHelpFile> TacticsChoiceHelpFiles() {
    return {
        {"tactics00",
         {{0, "always", {"いつでも満たす条件。", "並び順の上の行から調べられる。"}},
          {4, "in range", {"<hb2>射程</>の内にいる相手。"}},
          {5, "out of range", {"射程の外にいる相手。"}},
          {20, "stronger", {"自分より<hb2>攻撃力</>の高い相手。"}},
          {24, "faster", {"自分より素早い相手。"}}}},
        {"tactics08", {{4, "warrior", {"クラスが「戦士」の相手。", "味方か自分だけを対象にできる。"}}}},
        {"tactics12", {{22, "enemy kind", {"地図で選んだ種類の敵。"}}}},
        {"control00",
         {{0, "ignore", {"条件に合う相手を無視する。"}},
          {1, "only", {"条件に合う相手だけを狙う。"}},
          {16, "row 2", {"２行目へ飛ぶ。", "飛べるのは下の行だけ。"}},
          {31, "end", {"ここで作戦を終える。"}}}},
    };
}

void AddTacticsSkillHelp(std::vector<SampleHelpFile>& files) {
    for (SampleHelpFile& file : files) {
        if (std::string_view(file.stem) != "cskill00") continue;
        file.entries.push_back({8, "endure", {"攻撃に耐える構えをとる。", "自分にしか使えない。"}});
        file.entries.push_back({12, "body strike", {"胴をねらって打つ。"}});
    }
}

// What the status screens show on their third page and link to: the help of
// the first states, of the first job, and of the first enemies.
std::vector<SampleHelpFile> StatusScreenHelpFiles() {
    return {
        {"status00",
         {{0, "sleep", {"眠って動けない。", "攻撃を受けると目を覚ます。"}},
          {1, "poison", {"時間とともに<hb0>HP</>が減っていく。"}}}},
        {"job00", {{0, "first job", {"剣で前に立つクラス。", "<hb2>攻撃力</>が伸びやすい。"}}}},
        {"enemy00",
         {{0, "first enemy", {"草原に多い柔らかい魔物。", "<c#d00>打撃</><c>に弱い。"}},
          {4, "hunt target", {"群れから離れて暮らす魔物。"}}}},
    };
}

// The class list's help: every class of the table after the first (whose
// entry the status screens link to) gets an entry naming the groups the
// class list shows it under, in the class help file "job00".
void AddClassHelp(std::vector<SampleHelpFile>& files) {
    const auto file = std::ranges::find_if(files, [](const SampleHelpFile& f) { return std::string_view(f.stem) == "job00"; });
    if (file == files.end()) return;
    for (const qm::CPlayerJobData& job : qm::g_PlayerJobTable) {
        if (job.id <= 0 || job.id >= qm::tools::kHelpEntriesPerFile || job.name.empty()) continue;
        if (std::ranges::any_of(file->entries, [&](const auto& entry) { return entry.number == job.id; })) continue;
        std::string groups;
        for (const qm::CJobCategoryData& category : qm::g_JobCategoryTable) {
            if (category.id <= 1 || !category.Holds(job)) continue;
            if (!groups.empty()) groups += "・";
            groups += category.name;
        }
        file->entries.push_back({job.id, "class " + std::to_string(job.id),
                                 {"「" + job.name + "」の冒険者を迎えられる。",
                                  groups.empty() ? std::string("武器も鎧も選ばないクラス。") : groups + "に並ぶ。"}});
    }
    std::ranges::sort(file->entries, {}, &qm::tools::HelpEntrySource::number);
}

// The help of every skill a class's tree teaches, so that the learning
// menu's help windows show text for each node: entries are added to the
// files above or to new files of their own, a file's entries in number order.
void AddClassSkillHelp(std::vector<SampleHelpFile>& files) {
    std::set<std::int32_t> skills;
    for (const qm::CPlayerJobData& job : qm::g_PlayerJobTable)
        for (const qm::JobSkillEntry& entry : job.skills) skills.insert(entry.skillId);
    for (const std::int32_t skill : skills) {
        const bool command = skill < qm::kFirstAutoSkillId;
        const std::int32_t number = command ? skill : skill - qm::kFirstAutoSkillId;
        if (number < 0 || number >= (command ? qm::kCommandSkillCount : qm::kAutoSkillCount)) continue;
        char stem[16];
        std::snprintf(stem, sizeof stem, "%s%02d", command ? "cskill" : "askill", number / 32);
        auto file = std::ranges::find_if(files, [&](const SampleHelpFile& f) { return std::string(f.stem) == stem; });
        if (file == files.end()) {
            // The list keeps the stem's pointer: the names are kept for the run.
            static std::set<std::string> stems;
            files.push_back({stems.insert(stem).first->c_str(), {}});
            file = std::prev(files.end());
        }
        std::vector<qm::tools::HelpEntrySource>& entries = file->entries;
        const int at = number % 32;
        if (std::ranges::any_of(entries, [&](const auto& e) { return e.number == at; })) continue;
        char heading[32];
        std::snprintf(heading, sizeof heading, "%s skill %d", command ? "command" : "auto", number);
        entries.push_back({at, heading,
                           {command ? "クラスのスキルツリーで覚える技。" : "クラスのスキルツリーで覚える自動スキル。",
                            "<hb2>攻撃力</>や<hb0>HP</>を育てて使いこなす。"}});
        std::ranges::sort(entries, {}, &qm::tools::HelpEntrySource::number);
    }
}

// The help of the first two classes' medal skills (auto skills 216 to 221,
// entries 24 to 29 of the file of auto skills 192 to 223), which the skill
// notice and the medal list show.
SampleHelpFile MedalSkillHelpFile() {
    return {"askill06",
            {{24, "護身術の助言", {"部隊全員の<hb0>HP</>が上がる。", "勲章の数が増えても効果は変わらない。"}},
             {25, "誘導の法則", {"部隊全員に特性がつく。"}},
             {26, "免疫強化の定理", {"部隊全員に特性がつく。"}},
             {27, "観察眼の助言", {"部隊全員の命中が上がる。"}},
             {28, "望遠の法則", {"部隊全員に特性がつく。"}},
             {29, "撃墜の定理", {"部隊全員に特性がつく。"}}}};
}

// The item help of what the seeded members wear and hold (an entry a file
// past the first too: item 1, the armour 224 = file 7 entry 0, the charm 472
// = file 14 entry 24, the soul 530 = file 16 entry 18), and of the
// equipment lock (state 64 = file 2 entry 0).
std::vector<SampleHelpFile> EquipmentHelpFiles() {
    return {
        {"item00",
         {{0, "bronze sword", {"青銅を打った片手剣。", "軽く扱いやすい。"}},
          {1, "iron sword", {"鉄を打った片手剣。", "<hb2>攻撃力</>が一段上がる。"}},
          {2, "steel sword", {"鋼の片手剣。よく切れる。"}}}},
        {"item07", {{0, "bronze armour", {"青銅の板を綴じた鎧。"}}}},
        {"item14", {{24, "carved charm", {"木を彫った護符。", "身に着けると心が落ち着く。"}}}},
        {"item16", {{18, "first soul", {"魂の枠に宿す力。", "宿した者に技を授ける。"}}}},
        {"status02", {{0, "equipment lock", {"しばらくの間、装備を変えられない。"}}}},
    };
}

// The help of the seeded hunting requests (0 offered, 1 running, 10 with its
// target down), which the request menus and the explorer show beside it.
SampleHelpFile RequestHelpFile() {
    return {"explorer00",
            {{0, "slime", {"村はずれの沼に大きなスライムが出るという。", "<hb2>打撃</>がよく効くらしい。"}},
             {1, "rooster", {"金色のとさかの鶏が畑を荒らしている。", "夜明け前に鳴き声が聞こえる。"}},
             {10, "hunter", {"魔法使いばかりを狙う魔物がいる。", "<c#d00>魔法</><c>は通じにくい。"}}}};
}

// The help the farm and the gain notices show: the crops in the seeded slots
// (574 = file 17 entry 30; 579, 585, 586 = file 18 entries 3, 9, 10), the
// legendary weapon of the notice's picture (205 = file 6 entry 13).
std::vector<SampleHelpFile> FarmAndNoticeHelpFiles() {
    return {
        {"item06", {{13, "balance breaker", {"伝説に語られる武器。", "持つ者の力の釣り合いを崩す。"}}}},
        {"item17", {{30, "healing mushroom", {"かじると<hb0>HP</>が回復するキノコ。", "畑でよく育つ。"}}}},
        {"item18",
         {{3, "antidote herb", {"毒を消すハーブ。"}},
          {9, "stone", {"投げつけるための石ころ。"}},
          {10, "bursting tomato", {"当たると弾ける赤い実。"}}}},
    };
}

// The second enemy's help (entry 1 of the first enemies' file), which the
// enemy-information notice's picture lists beside the first.
void AddNoticeEnemyHelp(std::vector<SampleHelpFile>& files) {
    for (SampleHelpFile& file : files) {
        if (std::string_view(file.stem) != "enemy00") continue;
        file.entries.push_back({1, "wolf", {"群れで草原を駆ける獣。", "足が速い。"}});
        std::ranges::sort(file.entries, {}, &qm::tools::HelpEntrySource::number);
    }
}

// The help of the smith's sample items (the two-hander to make, the knife
// short of a spent material, the ice sword to upgrade), added to the weapons' file.
void AddSmithItemHelp(std::vector<SampleHelpFile>& files) {
    const auto file = std::ranges::find_if(files, [](const SampleHelpFile& f) { return std::string_view(f.stem) == "item00"; });
    if (file == files.end()) return;
    file->entries.push_back({7, "prairie knife", {"草原の獣の牙と皮で作る小刀。", "鍛えるほど切れ味が増す。"}});
    file->entries.push_back({13, "two-hander", {"両手で振るう大剣。", "重いが一撃が大きい。"}});
    file->entries.push_back({15, "ice sword", {"冷気を宿した剣。", "<hb2>攻撃力</>が鍛えるごとに上がる。"}});
    std::ranges::sort(file->entries, {}, &qm::tools::HelpEntrySource::number);
}

// The help of the macro commands' types (entries 0..9) and of the schedule
// types (entries 0..11), which their type lists show beside the list.
std::vector<SampleHelpFile> MacroHelpFiles() {
    return {
        {"macro00",
         {{0, "no command", {"何もしない。", "マクロを実行しても飛ばされる。"}},
          {2, "load equipment", {"選んだ仲間の装備を、", "お気に入りのファイルに替える。"}},
          {3, "save equipment", {"選んだ仲間の装備を、", "お気に入りのファイルに保存する。"}},
          {4, "load tactics", {"選んだ仲間のクラスの作戦を、", "お気に入りのファイルに替える。"}},
          {5, "save tactics", {"選んだ仲間のクラスの作戦を保存する。"}},
          {6, "click", {"選んだ仲間をクリックした状態にする。"}},
          {7, "zoom", {"マップの拡大率を変える。"}},
          {8, "escape mode", {"逃走モードを切り替える。"}},
          {9, "pause", {"ゲームを一時停止する。"}}}},
        {"schedule00",
         {{0, "no type", {"何も見張らない。"}},
          {1, "area change", {"エリアが変わると知らせる。"}},
          {2, "menu closed", {"メニューを閉じると知らせる。"}},
          {3, "battle", {"戦闘が始まると知らせる。", "戦闘の間、アラームが鳴り続ける。"}},
          {5, "hunt target", {"討伐モンスターが現れると知らせる。"}},
          {7, "play time", {"長く遊び続けると知らせる。"}},
          {8, "since save", {"長くセーブしていないと知らせる。"}},
          {9, "hp", {"仲間の<hb0>HP</>が変わると知らせる。"}},
          {10, "mp", {"仲間のMPが変わると知らせる。"}},
          {11, "status", {"仲間がステータス異常になると知らせる。"}}}},
    };
}

bool WriteHelp(const std::filesystem::path& folder, const SampleHelpFile& file) {
    std::vector<std::uint8_t> stored;
    std::string error;
    if (!qm::tools::BuildHelpFile(file.entries, stored, error)) {
        std::fprintf(stderr, "help file %s: %s\n", file.stem, error.c_str());
        return false;
    }
    return WriteDataFile(folder, std::string("data_r\\help_r\\") + file.stem, stored);
}

// The sample event scripts: committed sources (tools/event_asm/samples),
// assembled into "data_r\event\<stem>".
constexpr const char* kSampleScripts[] = {"event0000", "event0001", "event0002", "event0003", "event0004",
                                          "event0005", "event0006", "event0007", "event0101", "event0545",
                                          "event0559", "tutorial0000"};
// The maps where nothing happens share the source "quiet", whose entry does
// nothing: the game reads every map's script on entering it. The area map's
// two places, the dark cave and the road to the last boss (SampleWorldBoss.h).
constexpr const char* kQuietScript = "quiet";
constexpr int kQuietMaps[] = {8, 10, 74, 308, 309, 316, 318, 319, 321, 327, 329, 330};

// The source "<source>.txt" assembled into "data_r\event\<stem>".
bool WriteScript(const std::filesystem::path& folder, const std::string& source, const std::string& stem) {
    const std::filesystem::path path = std::filesystem::path(QM_EVENT_SOURCES) / (source + ".txt");
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
    std::fclose(in);
    const qm::tools::AsmResult assembled = qm::tools::AssembleEventScript(text);
    if (!assembled.ok) {
        for (const std::string& error : assembled.errors) std::fprintf(stderr, "%s:%s\n", path.c_str(), error.c_str());
        return false;
    }
    return WriteDataFile(folder, "data_r\\event\\" + stem, assembled.bytes);
}

bool WriteSampleScripts(const std::filesystem::path& folder) {
    bool all = true;
    for (const char* stem : kSampleScripts) all = WriteScript(folder, stem, stem) && all;
    for (const int map : kQuietMaps) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "event%04d", map);
        all = WriteScript(folder, kQuietScript, stem) && all;
    }
    return all;
}

// Maps as "data_r\mapdata\<number>" under the folder.
bool WriteMaps(const std::filesystem::path& folder,
               const std::vector<std::pair<std::int32_t, qm::tools::MapDataWriter>>& maps) {
    bool all = true;
    for (const auto& [number, map] : maps) {
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\mapdata\\%03d", static_cast<int>(number));
        all = WriteDataFile(folder, name, map.Bytes()) && all;
    }
    return all;
}

// The sample maps: the world (SampleMaps.h, SampleWorld.h), the area-map
// places and the road to the last boss (SampleWorldBoss.h).
bool WriteSampleMaps(const std::filesystem::path& folder) {
    auto maps = qm::tools::SampleMaps();
    for (auto* more : {qm::tools::SampleWorldMaps, qm::tools::AreaMapSampleMaps, qm::tools::SampleBossRoadMaps})
        for (auto& place : more()) maps.push_back(std::move(place));
    return WriteMaps(folder, maps);
}

// --- sounds ----------------------------------------------------------------------

// The effects the game loads at start-up, "data_r\se\00.wav" to "se\127.wav":
// a short plain tone each, so the sample folder is audible. Each number has
// its own tone: a pitch of three octaves from middle C, a semitone a number,
// and a length that grows with each round of the octaves (150 to 300 ms).
constexpr int kSampleSoundCount = 128;
constexpr int kSoundRate = 22050;  // mono, 16-bit

// A plain tone in -1..1, kSoundRate samples a second. A quick rise and a
// falling tail keep the ends from clicking.
std::vector<double> Tone(double frequency, int lengthMs) {
    const int count = kSoundRate * lengthMs / 1000;
    const int rise = kSoundRate * 5 / 1000;
    std::vector<double> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double envelope = std::min(1.0, static_cast<double>(i) / rise) * (1.0 - static_cast<double>(i) / count);
        samples[static_cast<std::size_t>(i)] = envelope * std::sin(2 * std::numbers::pi * frequency * t);
    }
    return samples;
}

std::vector<std::int16_t> ToneSamples(int number) {
    const double frequency = 261.63 * std::pow(2.0, (number % 36) / 12.0);
    std::vector<std::int16_t> samples;
    for (const double sample : Tone(frequency, 150 + number / 36 * 50))
        samples.push_back(static_cast<std::int16_t>(std::lround(9000 * sample)));
    return samples;
}

// The jingles the game plays over its music, "data_r\se\0.ogg" to
// "se\3.ogg" (a hunt's target beaten, an achievement, a new member...): a
// rising major arpeggio each, root, third and fifth 150 ms a note and the
// octave held 450 ms, each jingle a fourth above the one before from G4.
constexpr int kSampleJingleCount = 4;

std::vector<float> JingleSamples(int number) {
    constexpr std::array<int, 4> kSemitones = {0, 4, 7, 12};
    const double root = 392.0 * std::pow(2.0, number * 5 / 12.0);
    std::vector<float> samples;
    for (std::size_t note = 0; note < kSemitones.size(); ++note) {
        const int lengthMs = note + 1 < kSemitones.size() ? 150 : 450;
        for (const double sample : Tone(root * std::pow(2.0, kSemitones[note] / 12.0), lengthMs))
            samples.push_back(static_cast<float>(0.3 * sample));
    }
    return samples;
}

void PutLe(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A RIFF WAVE file of 16-bit mono PCM.
std::vector<std::uint8_t> WaveFile(const std::vector<std::int16_t>& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    PutLe(bytes, 36 + dataSize, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);  // PCM
    PutLe(bytes, 1, 2);  // channels
    PutLe(bytes, kSoundRate, 4);
    PutLe(bytes, kSoundRate * 2, 4);  // bytes a second
    PutLe(bytes, 2, 2);               // bytes a frame
    PutLe(bytes, 16, 2);              // bits a sample
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    PutLe(bytes, dataSize, 4);
    for (const std::int16_t sample : samples) PutLe(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

bool WriteSampleSounds(const std::filesystem::path& folder) {
    bool all = true;
    for (int number = 0; number < kSampleSoundCount; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\se\\%02d.wav", number);
        all = WriteDataFile(folder, name, WaveFile(ToneSamples(number))) && all;
    }
    for (int number = 0; number < kSampleJingleCount; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "data_r\\se\\%d.ogg", number);
        all = WriteDataFile(folder, name, qm::test::OggVorbisFile(1, kSoundRate, JingleSamples(number))) && all;
    }
    return all;
}

// --- save slots ------------------------------------------------------------------

// Three slots for the save and load lists to show: "save\00" the seeded
// play-through as the game saves it, with what the adventure record shows
// added, "save\01" an older file whose head keeps its clock as a stored
// number (the test writer's version-3 game), and "save\02" the seeded game
// with a byte of its body damaged, which the list shows by its head and
// refuses to load. A slot file already there is kept, whatever it holds:
// the demo folder is written again on every start, and a player who saved
// in one of these slots would lose that game.
constexpr int kSeededSlot = 0;
constexpr int kOldSlot = 1;
constexpr int kDamagedSlot = 2;

// The slots kept because a file was there, as the save list numbers them.
std::vector<int> g_keptSlots;

// Whether the slot is free for a sample: nothing stands at its name.
bool SlotFree(int slot) {
    if (!qm::GameFileExists(qm::SaveSlotName(slot).c_str())) return true;
    g_keptSlots.push_back(slot + 1);
    return false;
}

bool WriteSlot(const std::filesystem::path& folder, int slot, const std::vector<std::uint8_t>& bytes) {
    return !SlotFree(slot) || WriteDataFile(folder, qm::SaveSlotName(slot), bytes);
}

// The seeded game as a player leaves it who loads it and saves at once. The
// seeded play-through reached achievements it never recorded (their events
// were not played); a load's settling records them and announces each, and
// a slot saved before it would announce them all again at every load. Saved
// after its own load, the slot holds them, so loading it announces none.
bool WriteSeededSlot() {
    if (!qm::SaveGame(qm::g_GameRecord, kSeededSlot) || !qm::LoadGame(kSeededSlot) ||
        !qm::SaveGame(qm::g_GameRecord, kSeededSlot))
        return NotWritten(qm::SaveSlotName(kSeededSlot));
    ++g_filesWritten;
    return true;
}

bool WriteSampleSaves(const std::filesystem::path& folder) {
    qm::SetGameFolder(folder);
    // The factors that guard the stored numbers drawn afresh, so that the
    // slot's bytes do not hang on the games seeded and read for the pictures.
    qm::ResetNumberFactors();
    SeedSampleGame(qm::g_GameRecord);
    bool all = true;
    if (SlotFree(kSeededSlot)) all = WriteSeededSlot();
    std::vector<std::uint8_t> damaged = qm::MakeSaveFile(qm::g_GameRecord);
    all = WriteSlot(folder, kOldSlot, OldSampleGameFile()) && all;
    damaged[damaged.size() / 2] ^= 0x5a;
    all = WriteSlot(folder, kDamagedSlot, damaged) && all;
    return all;
}

// "wrote 374 files into demo", the slots kept and the files that could not
// be written: one line for the run.
void ReportWritten(const std::filesystem::path& folder) {
    std::printf("wrote %d files into %s", g_filesWritten, folder.c_str());
    if (!g_keptSlots.empty()) {
        std::printf(" (kept the save slot%s", g_keptSlots.size() == 1 ? "" : "s");
        for (std::size_t i = 0; i < g_keptSlots.size(); ++i)
            std::printf("%s No.%d", i == 0 ? "" : ",", g_keptSlots[i]);
        std::printf(" already there)");
    }
    if (!g_notWritten.empty()) {
        std::printf("; could not write");
        for (std::size_t i = 0; i < g_notWritten.size(); ++i)
            std::printf("%s %s", i == 0 ? "" : ",", g_notWritten[i].c_str());
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <game-folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    bool written = true;
    // The catalogue, for the enemies' pictures, the hunts of the saved games
    // whose targets are painted, and the saved games themselves.
    qm::ConstructGlobalObjects();
    qm::FillCatalogue();
    bool consistent = true;
    for (const SampleFile& file : SampleFiles(consistent)) written = Write(folder, file) && written;
    written = consistent && written;
    std::vector<SampleHelpFile> helpFiles = SampleHelpFiles();
    AddTacticsSkillHelp(helpFiles);  // before the trees' help, which keeps what is there
    AddClassSkillHelp(helpFiles);
    for (const SampleHelpFile& file : helpFiles) written = WriteHelp(folder, file) && written;
    for (const SampleHelpFile& file : TacticsChoiceHelpFiles()) written = WriteHelp(folder, file) && written;
    std::vector<SampleHelpFile> statusScreenFiles = StatusScreenHelpFiles();
    AddClassHelp(statusScreenFiles);
    AddNoticeEnemyHelp(statusScreenFiles);
    for (const SampleHelpFile& file : statusScreenFiles) written = WriteHelp(folder, file) && written;
    written = WriteHelp(folder, MedalSkillHelpFile()) && written;
    std::vector<SampleHelpFile> equipmentFiles = EquipmentHelpFiles();
    AddSmithItemHelp(equipmentFiles);
    for (const SampleHelpFile& file : equipmentFiles) written = WriteHelp(folder, file) && written;
    written = WriteHelp(folder, RequestHelpFile()) && written;
    for (const SampleHelpFile& file : FarmAndNoticeHelpFiles()) written = WriteHelp(folder, file) && written;
    for (const SampleHelpFile& file : MacroHelpFiles()) written = WriteHelp(folder, file) && written;
    written = WriteSampleScripts(folder) && written;
    written = WriteSampleMaps(folder) && written;
    written = WriteSampleSounds(folder) && written;
    written = WriteSampleSaves(folder) && written;
    qm::ReleaseGlobalObjects();
    ReportWritten(folder);
    return written ? 0 : 1;
}
