/*
 * Turns words such as "key:30:1b" into ScriptedPress records, either singly or from a whole text
 * script. ReadInputScript cuts each line down to a word, ParsePress matches it against the known
 * forms, PressFault checks limits that parsing lets through, and AppendPress stores the result. A
 * caller that uses ParsePress directly must ask PressFault itself, or a frame of 0 gets through.
 * Nothing is kept between calls: the presses gather in the caller's vector.
 */
#include "input_script/InputScript.h"

#include <algorithm>
#include <cstdio>
#include <istream>

#include "game/save/SaveGame.h"
#include "ui/MenuIds.h"

namespace qm::tools {

// Tries each form in turn; sscanf's count shows whether every field was read. `press` is assigned
// only on a match, so a false return leaves it as it was.
bool ParsePress(const std::string& arg, ScriptedPress& press) {
    int frame = 0;
    unsigned key = 0;
    int held = 0;
    // The held form must come before the plain one, which would also match "click:10:5" and lose
    // the 5. A hold of 0 fails here and falls through to a tap.
    if (std::sscanf(arg.c_str(), "click:%d:%d", &frame, &held) == 2 && held > 0) {
        press = {frame, 0};
        press.held = held;
        return true;
    }
    if (std::sscanf(arg.c_str(), "click:%d", &frame) == 1) {
        press = {frame, 0};
        return true;
    }
    // The code is hexadecimal, so "key:30:1b" gives key 27. Zero is refused because key 0 means
    // the left click.
    if (std::sscanf(arg.c_str(), "key:%d:%x", &frame, &key) == 2 && key > 0 && key < 256) {
        press = {frame, static_cast<int>(key)};
        return true;
    }
    int x = 0, y = 0;
    if (std::sscanf(arg.c_str(), "mouse:%d:%d:%d", &frame, &x, &y) == 3) {
        // These initialisers follow the field order of ScriptedPress, with fillers for the fields
        // a kind does not use. A field inserted in the middle of the struct would shift the values
        // in every longer list below.
        press = {frame, 0, ScriptedPress::Kind::Mouse, x, y};
        return true;
    }
    int code = 0;
    if (std::sscanf(arg.c_str(), "help:%d:%d", &frame, &code) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Help, 0, 0, code};
        return true;
    }
    int entry = 0;
    if (std::sscanf(arg.c_str(), "map:%d:%d:%d", &frame, &code, &entry) == 3) {
        press = {frame, 0, ScriptedPress::Kind::Map, 0, 0, code, entry};
        return true;
    }
    double zoom = 1.0;
    // The comparison turns away zero, negative numbers and NaN.
    if (std::sscanf(arg.c_str(), "zoom:%d:%lf", &frame, &zoom) == 2 && zoom > 0.0) {
        press = {frame, 0, ScriptedPress::Kind::Zoom, 0, 0, 0, 0, zoom};
        return true;
    }
    unsigned colour = 0;
    if (std::sscanf(arg.c_str(), "tint:%d:%x", &frame, &colour) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Tint, 0, 0, 0, 0, 1.0, colour};
        return true;
    }
    if (std::sscanf(arg.c_str(), "pause:%d", &frame) == 1) {
        press = {frame, 0, ScriptedPress::Kind::Pause};
        return true;
    }
    if (std::sscanf(arg.c_str(), "chain:%d:%d", &frame, &code) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Chain, 0, 0, code};
        return true;
    }
    if (std::sscanf(arg.c_str(), "option:%d:%d:%d", &frame, &code, &entry) == 3 && code >= 1 && code <= 21) {
        press = {frame, 0, ScriptedPress::Kind::Option, 0, 0, code, entry};
        return true;
    }
    if (std::sscanf(arg.c_str(), "seen:%d", &frame) == 1) {
        press = {frame, 0, ScriptedPress::Kind::Seen};
        return true;
    }
    if (std::sscanf(arg.c_str(), "party:%d:%d", &frame, &code) == 2 && code >= 1 && code <= 5) {
        press = {frame, 0, ScriptedPress::Kind::Party, 0, 0, code};
        return true;
    }
    if (std::sscanf(arg.c_str(), "clock:%d:%d", &frame, &code) == 2 && code >= 0) {
        press = {frame, 0, ScriptedPress::Kind::Clock, 0, 0, code};
        return true;
    }
    if (std::sscanf(arg.c_str(), "battle:%d:%d", &frame, &code) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Battle, 0, 0, code};
        return true;
    }
    if (std::sscanf(arg.c_str(), "action:%d:%d:%d", &frame, &code, &entry) == 3) {
        press = {frame, 0, ScriptedPress::Kind::Action, 0, 0, code, entry};
        return true;
    }
    if (std::sscanf(arg.c_str(), "select:%d:%d", &frame, &code) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Select, 0, 0, code};
        return true;
    }
    if (std::sscanf(arg.c_str(), "seed:%d", &frame) == 1) {
        press = {frame, 0, ScriptedPress::Kind::Seed};
        return true;
    }
    if (std::sscanf(arg.c_str(), "notices:%d", &frame) == 1) {
        press = {frame, 0, ScriptedPress::Kind::Notices};
        return true;
    }
    // Unlike the other forms, the last field is read with %i, which takes its base from the
    // prefix: 0x10 is 16 and 010 is 8.
    if (std::sscanf(arg.c_str(), "menu:%d:%d:%i", &frame, &code, &entry) == 3) {
        press = {frame, 0, ScriptedPress::Kind::Menu, 0, 0, code, entry};
        return true;
    }
    if (std::sscanf(arg.c_str(), "choices:%d:%d", &frame, &code) == 2 && code >= 0 && code <= 99) {
        press = {frame, 0, ScriptedPress::Kind::Choices, 0, 0, code};
        return true;
    }
    if (std::sscanf(arg.c_str(), "demand:%d:%d:%d", &frame, &code, &entry) == 3) {
        press = {frame, 0, ScriptedPress::Kind::Demand, 0, 0, code, entry};
        return true;
    }
    if (std::sscanf(arg.c_str(), "load:%d:%d", &frame, &code) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Load, 0, 0, code};
        return true;
    }
    if (std::sscanf(arg.c_str(), "tutorial:%d", &frame) == 1) {
        press = {frame, 0, ScriptedPress::Kind::Tutorial};
        return true;
    }
    char name[32] = {};
    // The width of 31 leaves room for the terminator in the 32-byte buffer; it must change with
    // the buffer. Reading stops at white space, not at a colon.
    if (std::sscanf(arg.c_str(), "effect:%d:%31s", &frame, name) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Effect, 0, 0, 0, 0, 1.0, 0, name};
        return true;
    }
    char step[64] = {};
    if (std::sscanf(arg.c_str(), "step:%d:%63s", &frame, step) == 2) {
        press = {frame, 0, ScriptedPress::Kind::Step, 0, 0, 0, 0, 1.0, 0, step};
        return true;
    }
    return false;
}

// The messages are string literals, so the caller frees nothing.
const char* PressFault(const ScriptedPress& press) {
    if (press.frame < 1) return "frames count from 1";
    // The ranges in these messages are written out by hand, so a change to either constant needs
    // its text changed as well.
    if (press.kind == ScriptedPress::Kind::Menu && (press.code < 0 || press.code >= kMenuIdCount))
        return "the menu id is outside 0..104";
    if (press.kind == ScriptedPress::Kind::Load && (press.code < 0 || press.code >= kSaveSlotCount))
        return "the save slot is outside 0..9";
    return nullptr;
}

// "click:10:5" adds a press at frame 10 and a release at frame 15. The release goes in directly
// after its press, so with a following "click:12" the list runs 10, 15, 12 and is not sorted by
// frame.
void AppendPress(std::vector<ScriptedPress>& presses, const ScriptedPress& press) {
    presses.push_back(press);
    if (press.kind == ScriptedPress::Kind::Press && press.held > 0)
        presses.push_back({press.frame + press.held, press.key, ScriptedPress::Kind::Release});
}

bool ReadInputScript(std::istream& in, std::vector<ScriptedPress>& presses, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find gives npos, and erase would throw on it; the smaller value is then
        // the line's size, which erases nothing.
        line.erase(std::min(line.find('#'), line.size()));
        // Counting '\r' as blank lets files with CRLF line ends read the same. Skipped lines still
        // advance the number used in errors.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        const std::string word = line.substr(first, last - first + 1);
        ScriptedPress press{};
        if (!ParsePress(word, press)) {
            error = "line " + std::to_string(number) + ": cannot read '" + word + "'";
            return false;
        }
        if (const char* fault = PressFault(press)) {
            error = "line " + std::to_string(number) + ": cannot use '" + word + "': " + fault;
            return false;
        }
        AppendPress(presses, press);
    }
    return true;
}

}  // namespace qm::tools
