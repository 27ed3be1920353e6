/*
 * Draws one centred line of text; its update does nothing.
 */
#include "game/TitleMode.h"

#include "platform/Text.h"

namespace qm {

void CTitleMode::Update() {}

void CTitleMode::Draw() { DrawString(5, 0, 300, 1024, 100, "タイトル", TextFormat::Centre, 0xffffffff); }

}  // namespace qm
