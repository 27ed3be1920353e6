#pragma once
// The message window of map events and the tutorial. Its text is written with
// "$" escapes: "$n" a line break, "$s" a space, "$f" and "$m" nothing (they
// steer the event script, not the text), and "$" before any other character
// that character itself. The owner draws the text; the window counts the
// frames it has been in view.
#include <array>
#include <cstdint>

#include "ui/PlaneWindow.h"

namespace qm {

class CMapMessageWindow : public CPlaneWindow {
public:
    static constexpr std::size_t kTextCapacity = 256;  // with the terminator
    static constexpr std::int32_t kShownY = 588;
    static constexpr double kInViewBelow = 658.0;

    // Stores the message with its escapes translated, at most 255 bytes and
    // never half a character, then glides up into view.
    void SetText(const char* message);
    void Update() override;
    // The frame and the text revealed so far: transparent for the first
    // frames in view, then `textSpeed` frames a character (0: all at once).
    void DrawText(std::int32_t textSpeed) const;

    const char* Text() const { return text.data(); }

    std::array<char, kTextCapacity> text{};
    std::int32_t shownFrames = 0;  // frames in view since the text was set
};

// How many bytes of `text` show after `shown` frames in view at `textSpeed`
// frames a character (a byte with its high bit set starts a two-byte one);
// the whole text when the cut falls past its last byte.
std::size_t RevealedLength(const char* text, std::int32_t shown, std::int32_t textSpeed);

}  // namespace qm
