#pragma once
// What the help system reads of the game: each category's records (the
// catalogue tables) and known flags (the game record), the help-text option
// and the event variables. Installed at start-up, after the help categories.
namespace qm {

// Option word of the help texts: 1 easy (the default), 0 detailed.
inline constexpr int kHelpTextOptionWord = 3;

void LinkHelpSources();

}  // namespace qm
