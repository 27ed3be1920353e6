#pragma once
// What the battle tells the player over the map: a short pop-up text that
// hops up letter by letter over a unit and fades, and the lines of the map
// log naming a unit. The map mode keeps the pop-ups in a list, updates and
// draws them each frame, and deletes one when its update reports the end.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class CBattleObj;
class CMapMode;
class CMapObj;
class CMoveObj;

// A pop-up's letters in a buffer of their own, so that showing one allocates
// nothing; a longer text is cut to the capacity.
class PopupText {
public:
    static constexpr std::size_t kCapacity = 63;

    PopupText() = default;
    explicit PopupText(std::string_view letters) { Assign(letters); }
    void Assign(std::string_view letters);

    const char* c_str() const { return letters_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return letters_[i]; }
    operator std::string_view() const { return {letters_, size_}; }
    friend bool operator==(const PopupText& a, std::string_view b) { return std::string_view(a) == b; }

private:
    char letters_[kCapacity + 1] = {};
    std::size_t size_ = 0;
};
std::ostream& operator<<(std::ostream& out, const PopupText& text);

class CBattleMessage {
public:
    static constexpr std::int32_t kFadeStartAge = 144;
    static constexpr std::int32_t kFadeFrames = 16;

    // A null text becomes "ERROR!".
    CBattleMessage(std::int32_t atX, std::int32_t atY, std::uint32_t textColour, const char* message);
    virtual ~CBattleMessage() = default;
    // Starts the pop-up afresh, as the constructor does (a pooled pop-up is
    // reused this way).
    void Reset(std::int32_t atX, std::int32_t atY, std::uint32_t textColour, const char* message);
    CBattleMessage(const CBattleMessage&) = delete;
    CBattleMessage& operator=(const CBattleMessage&) = delete;

    // The letters, one more every 4 frames from the left, each hopping 16
    // pixels up and back as it comes, in the system font at 1.5 times.
    virtual void Draw(double cameraX, double cameraY, double zoom) const;
    virtual std::uint32_t GetColour() const { return colour; }
    // True while the pop-up lives: false once its fade has run.
    bool Update();

    // The number of letters shown at the current age.
    std::int32_t ShownLetters() const;
    // The y offset of letter k (negative is up).
    std::int32_t HopOffset(std::int32_t k) const;

    PopupText text;  // single-byte letters
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t colour = 0;
    std::int32_t age = 0;   // from -4 x length
    std::int32_t fade = 0;  // 0 until the fade starts, then 1, 2, ...
};

// The map's live pop-ups, oldest first. Ended pop-ups go back to a pool that
// the next ones reuse, so a running battle allocates none once it is warm.
class CPopupList {
public:
    CPopupList() = default;
    ~CPopupList();
    CPopupList(const CPopupList&) = delete;
    CPopupList& operator=(const CPopupList&) = delete;

    std::size_t size() const { return live_.size(); }
    bool empty() const { return live_.empty(); }
    CBattleMessage* operator[](std::size_t i) const { return live_[i].get(); }
    // A new pop-up at the end of the list.
    CBattleMessage& Add(std::int32_t x, std::int32_t y, std::uint32_t colour, const char* text);
    // Every live pop-up goes back to the pool.
    void clear();
    // How many pop-ups were ever added: the newest `Added() - before` are the
    // last ones of the list.
    std::uint64_t Added() const { return added_; }

    // Updates every pop-up and puts those that ended back in the pool (after
    // the walk, keeping the order of the others).
    void Update();
    void Draw(double cameraX, double cameraY, double zoom) const;

private:
    std::vector<std::unique_ptr<CBattleMessage>> live_;
    std::vector<std::unique_ptr<CBattleMessage>> pool_;
    std::uint64_t added_ = 0;
};

// A pop-up within 16 pixels of (x, y) (two draws: x, then y), at the end of
// the map's list.
void ShowPopupText(CMapMode& map, const char* text, std::int32_t x, std::int32_t y, std::uint32_t colour);
// A pop-up at the unit's draw position, only while the unit is on the map
// or has fallen (its defeat's drops come as it leaves).
void ShowUnitPopup(CMapMode& map, const CMoveObj& unit, const char* text, std::uint32_t colour);
// "　NAME -> TEXT" in the colour of the unit's side, value 0.
void AddUnitLog(CMapMode& map, const CMoveObj& unit, std::string_view text, std::uint32_t partyColour,
                std::uint32_t enemyColour, std::int32_t code);

// The line announcing that `unit` uses action `actionNumber` at `level`:
// "NAME が|の ACTION ！", naming the item for an item use, in blue when the
// unit's side matches the record's "が" bit, else red; linked to the item, or
// to the action with its level.
void LogActionUse(CMapMode& map, const CBattleObj& unit, std::int32_t actionNumber, std::int32_t level);

// Updates every pop-up and retires those that ended (after the walk).
void UpdatePopups(CPopupList& popups);
void DrawPopups(const CPopupList& popups, double cameraX, double cameraY, double zoom);

}  // namespace qm
