/*
 * Draws a plain window labelled with the id of the menu it was opened for; the opening parameter
 * is kept but not drawn.
 */
#include "menus/PlaceholderMenu.h"

#include <cstdio>

#include "platform/Text.h"

namespace qm {

CPlaceholderMenu::CPlaceholderMenu(std::int32_t id, std::int32_t param) : id_(id), param_(param) { window_.Setup(412, 334, 200, 100); }

void CPlaceholderMenu::Draw() {
    CPlaneWindowMenu::Draw();
    char label[32];
    std::snprintf(label, sizeof label, "メニュー %d", id_);
    DrawWindowText(window_, 1, label, -8, -8, 0xffffffff, TextFormat::Centre | TextFormat::VCentre);
}

}  // namespace qm
