#pragma once
// The screenshot tool's argument language, shared with the tests that play
// whole runs: one action a word, "KIND:FRAME[:...]". The player's own input is
// click:FRAME[:HELD], key:FRAME:CODE (hex) and mouse:FRAME:X:Y; step:FRAME:NAME
// names the state after FRAME for a reader or a test; the other kinds set the
// game up for a picture (screenshot.cpp lists them).
#include <iosfwd>
#include <string>
#include <vector>

namespace qm::tools {

struct ScriptedPress {
    enum class Kind { Press, Release, Mouse, Help, Map, Zoom, Tint, Pause, Chain, Option, Seen, Effect, Party, Clock, Battle, Tutorial, Action, Select, Seed, Menu, Load, Notices, Choices, Demand, Step };
    int frame;
    int key;  // 0 = left click
    Kind kind = Kind::Press;
    int x = 0, y = 0;  // Mouse
    int code = 0;      // Help; Map: the map
    int entry = 0;     // Map
    double zoom = 1.0;
    unsigned colour = 0;  // Tint
    std::string name{};   // Effect, Step
    int held = 0;         // Press: frames the button stays down (0: a tap)
};

// Reads one action; false when the word is none.
bool ParsePress(const std::string& arg, ScriptedPress& press);
// What is wrong with a press read from a well-formed word, or null.
const char* PressFault(const ScriptedPress& press);
// Appends the press, and for a held one its release HELD frames later.
void AppendPress(std::vector<ScriptedPress>& presses, const ScriptedPress& press);

// Reads a script of one action a line; '#' starts a comment, blank lines are
// skipped. On a line that reads as no action, or as one that cannot be used,
// `error` names the line and the presses read so far stay.
bool ReadInputScript(std::istream& in, std::vector<ScriptedPress>& presses, std::string& error);

}  // namespace qm::tools
