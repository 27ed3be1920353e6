/*
 * Plays a scripted sequence of input into the game and records the game's state at named steps.
 * Load parses the script, refuses entries a player could not make and sorts the rest by frame.
 * Play then runs frames, queues the input due just before its frame, and takes a checkpoint after
 * that frame for each step found there. A checkpoint holds the mode, the dumped record, its hash
 * and the fields changed since the one before. Transcript and FirstDifferingCheckpoint turn these
 * into text for comparing runs.
 */
#include "support/InputScriptPlayer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "field/map/MapMode.h"
#include "game/modes/EndingMode.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/modes/TitleMode.h"
#include "game/record/GameRecord.h"
#include "ui/MenuData.h"

namespace qm::test {
namespace {

using tools::ScriptedPress;

// A class's name as written, without the game's namespace.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the pointer must release it with free, not
    // delete. If it fails, the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (text.starts_with("qm::")) text.erase(0, 4);
    return text;
}

std::string DescribeTarget(std::int32_t target) {
    switch (target) {
    case kTargetTitle: return "title";
    case kTargetOpeningDemo: return "demo";
    case kTargetEnding: return "ending";
    default: return "map " + std::to_string(target);
    }
}

// FNV-1a over the dump's names and texts: two records that dump alike hash alike.
std::uint64_t HashDump(const RecordDump& dump) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&](const std::string& text) {
        // The cast keeps bytes above 0x7f from being sign-extended, which would flip the upper
        // bits of the hash as well.
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        hash = (hash ^ 0xff) * 1099511628211ull;  // the end of a text, so "ab" "c" and "a" "bc" differ
    };
    for (const auto& [field, text] : dump) {
        add(field);
        add(text);
    }
    return hash;
}

// The names of the fields DifferingFields lists, one a line, joined by commas.
std::string FieldNames(const std::string& differing) {
    std::string names;
    std::istringstream lines(differing);
    for (std::string line; std::getline(lines, line);) {
        if (!names.empty()) names += ", ";
        // Relies on the line layout of DifferingFields: "clock: 10  vs  12" gives "clock".
        names += line.substr(0, line.find(':'));
    }
    return names;
}

bool IsPlayersInput(const ScriptedPress& press) {
    switch (press.kind) {
    case ScriptedPress::Kind::Press:
    case ScriptedPress::Kind::Release:
    case ScriptedPress::Kind::Mouse:
    case ScriptedPress::Kind::Step:
        return true;
    // Kinds not named above are refused, so a new kind of entry stays out until it is added here.
    default:
        return false;
    }
}

}  // namespace

std::string Checkpoint::Line() const {
    // Sixteen padded hex digits and the terminator.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(recordHash));
    return "frame " + std::to_string(frame) + " " + name + ": " + mode + " | moved: " + (moved.empty() ? "-" : moved) +
           " | record " + hash;
}

std::string DescribeMode() {
    std::string text;
    // The map mode is known by its address, three others by their type; anything else shows its
    // class name, so a new mode needs no change here.
    if (g_CurrentMode == nullptr)
        text = "none";
    else if (g_CurrentMode == &g_MapMode) {
        text = "map " + std::to_string(g_MapMode.areaNumber);
        // What holds the player's hand back: a message, an event, the entry.
        if (g_MapMode.inputLock != 0) {
            char lock[24];
            std::snprintf(lock, sizeof lock, " lock 0x%x", static_cast<unsigned>(g_MapMode.inputLock));
            text += lock;
        }
    }
    else if (dynamic_cast<const COPDemoMode*>(g_CurrentMode) != nullptr)
        text = "demo";
    else if (dynamic_cast<const CTitleMode*>(g_CurrentMode) != nullptr)
        text = "title";
    else if (dynamic_cast<const CEndingMode*>(g_CurrentMode) != nullptr)
        text = "ending";
    else
        text = ClassName(typeid(*g_CurrentMode));
    // A change asked for but not yet made shows behind the current mode, as in "title -> map 12".
    if (g_ModeChangeRequest.pending) text += " -> " + DescribeTarget(g_ModeChangeRequest.target);
    // The root only heads the list and is not printed. Two menus A and B read ", menus A > B",
    // with " (closing)" after one whose state is not 0.
    for (const CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get())
        text += (menu == g_MenuRoot.next.get() ? ", menus " : " > ") + ClassName(typeid(*menu)) +
                (menu->state != 0 ? " (closing)" : "");
    return text;
}

bool InputScriptPlayer::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Load(text.str(), error);
}

bool InputScriptPlayer::Load(const std::string& text, std::string& error) {
    std::istringstream in(text);
    // Parsed into a local list, so a script that fails to load leaves the earlier one and its
    // position untouched.
    std::vector<ScriptedPress> presses;
    if (!tools::ReadInputScript(in, presses, error)) return false;
    for (const ScriptedPress& press : presses) {
        if (IsPlayersInput(press)) continue;
        error = "frame " + std::to_string(press.frame) + ": only clicks, keys, pointer moves and steps are a player's";
        return false;
    }
    // A held click's release lands among later lines: the frames decide the order.
    std::stable_sort(presses.begin(), presses.end(),
                     [](const ScriptedPress& a, const ScriptedPress& b) { return a.frame < b.frame; });
    presses_ = std::move(presses);
    next_ = 0;
    return true;
}

std::vector<std::string> InputScriptPlayer::QueueFrame(std::int64_t frame) {
    std::vector<std::string> steps;
    // Needs the frame order made by Load: it stops at the first entry of another frame, and next_
    // keeps the place for the next call.
    for (; next_ < presses_.size() && presses_[next_].frame == frame; ++next_) {
        const ScriptedPress& press = presses_[next_];
        switch (press.kind) {
        case ScriptedPress::Kind::Step:
            // Only collected here, because the checkpoint has to show the game after this frame
            // has run.
            steps.push_back(press.name);
            break;
        case ScriptedPress::Kind::Mouse:
            game_.window.events.push_back({.type = WindowEventType::MouseMove, .x = press.x, .y = press.y});
            break;
        case ScriptedPress::Kind::Press:
            // Down and up before one frame is a tap: the input layer latches the press.
            if (press.key == 0) game_.MouseDown(0); else game_.KeyDown(press.key);
            // A held press is let go by a later entry of its own. A tap falls through to the
            // release, so both reach the game before the same frame.
            if (press.held > 0) break;
            [[fallthrough]];
        default:  // the release
            if (press.key == 0) game_.MouseUp(0); else game_.KeyUp(press.key);
            break;
        }
    }
    return steps;
}

void InputScriptPlayer::TakeCheckpoint(const std::string& name) {
    Checkpoint checkpoint;
    checkpoint.name = name;
    checkpoint.frame = game_.FrameCount();
    checkpoint.mode = DescribeMode();
    checkpoint.record = DumpGameRecord(g_GameRecord);
    checkpoint.recordHash = HashDump(checkpoint.record);
    // Must run before the push below, while back() is still the previous checkpoint. The first has
    // none to compare with, so its moved stays empty and prints as "-".
    if (!checkpoints_.empty()) checkpoint.moved = FieldNames(DifferingFields(checkpoints_.back().record, checkpoint.record));
    checkpoints_.push_back(std::move(checkpoint));
}

bool InputScriptPlayer::RunFrame() {
    // When the game ends, the afterFrame hook is not called for that frame.
    if (!game_.Frame()) {
        error_ = "the game ended at frame " + std::to_string(game_.FrameCount());
        return false;
    }
    if (afterFrame) afterFrame();
    return true;
}

bool InputScriptPlayer::Play(const StepHandler& onStep, const std::string& lastStep) {
    while (next_ < presses_.size()) {
        const std::int64_t frame = presses_[next_].frame;
        // Input has to be queued before its frame runs, so an entry for the current or an earlier
        // frame can no longer be played and stops the run.
        if (frame <= game_.FrameCount()) {
            error_ = "the script's frame " + std::to_string(frame) + " is past: the game stands at frame " +
                     std::to_string(game_.FrameCount());
            return false;
        }
        // With the game at frame 7 and the next entry at 10, frames run until the count is 9; the
        // input is then queued for the frame after.
        while (game_.FrameCount() < frame - 1)
            if (!RunFrame()) return false;
        const std::vector<std::string> steps = QueueFrame(frame);
        if (!RunFrame()) return false;
        for (const std::string& step : steps) {
            TakeCheckpoint(step);
            // Called before the test for lastStep, so the handler sees the last step too. An empty
            // handler is skipped.
            if (onStep) onStep(checkpoints_.back());
            if (step == lastStep) return true;
        }
    }
    // Reaching the end of the script counts as success, whether or not lastStep came up.
    return true;
}

std::string InputScriptPlayer::Transcript() const {
    std::string text;
    for (const Checkpoint& checkpoint : checkpoints_) text += checkpoint.Line() + '\n';
    return text;
}

std::string FirstDifferingCheckpoint(const std::vector<Checkpoint>& a, const std::vector<Checkpoint>& b) {
    // Runs to the longer list, so a checkpoint that only one run reached is reported by name once
    // the shared ones agree.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size())
            return "checkpoint " + (i < a.size() ? a[i] : b[i]).name + " is in one run only";
        // The line covers frame, mode and hash; comparing the records as well means equal hashes
        // alone never pass as equal records.
        if (a[i].Line() != b[i].Line() || a[i].record != b[i].record)
            return "checkpoint " + a[i].name + " differs:\n  " + a[i].Line() + "\n  " + b[i].Line() + "\n" +
                   DifferingFields(a[i].record, b[i].record);
    }
    // An empty text means the two runs agree.
    return {};
}

}  // namespace qm::test
