#pragma once
// The window that shows one help entry: the entry's record as a title row, the
// laid-out text, and optionally a ">>詳細" link that opens the full help menu
// of the same entry. It is the body of the help menus and, opened without
// links, a tooltip beside lists. Subclasses change the size, the text origin
// and what is drawn besides the text.
#include <cstdint>

#include "ui/HelpText.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CHelpWindow : public CPlaneWindow {
public:
    struct Point {
        std::int32_t x, y;
    };

    CHelpWindow() { active = 0; }

    void Draw(Colour frameColour) override;

    // At the screen centre, at the default size.
    virtual void OpenCentered(bool hasDetail, bool withDetailText);
    // At (x, y) and the given size, opening; with both flags the detail link
    // sits in the upper right corner of the text area.
    virtual void OpenAtSize(std::int32_t atX, std::int32_t atY, std::int32_t w, std::int32_t h, bool hasDetail,
                            bool withDetailText);
    virtual void OpenAt(std::int32_t atX, std::int32_t atY, bool hasDetail, bool withDetailText);
    // Shows the entry of `entryCode`; may be called again at any time.
    virtual void SetEntry(std::int32_t entryCode, std::int32_t value);
    // Called every frame by the owner: the window's animation, then the
    // links' hover and clicks (only while `linksActive`).
    virtual void UpdateLinks(bool linksActive);
    virtual Size GetDefaultSize() const { return {350, 400}; }
    virtual Point GetTextOrigin() const { return {0, 30}; }
    virtual bool HasTitle() const { return true; }
    virtual bool HasDetailLink() const { return true; }

    std::uint8_t hasDetailLink = 1;  // also whether the text's links work
    std::int32_t code = -1;
    std::int32_t param = 0;
    CHelpText text;
    HelpSegment detailLink;
};

// Takes the size of its laid-out text: set the entry before opening.
class CStretchHelpWindow : public CHelpWindow {
public:
    Size GetDefaultSize() const override;
};

}  // namespace qm
