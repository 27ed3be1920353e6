#pragma once
// Plays a script of a player's input (the screenshot tool's language: clicks,
// keys and pointer moves at frame numbers) through the game harness, and takes
// a checkpoint at each named step: the mode, the open menus and the game
// record, with the record's fields that moved since the step before.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "input_script/InputScript.h"
#include "support/GameHarness.h"
#include "support/GameRecordDump.h"

namespace qm::test {

struct Checkpoint {
    std::string name;
    std::int64_t frame = 0;
    std::string mode;    // the running mode, any change asked for and the open menus
    std::string moved;   // the record's fields that moved since the last checkpoint, by name
    RecordDump record;
    std::uint64_t recordHash = 0;  // of the whole record dump

    // One line: frame, name, mode, moved fields and hash.
    std::string Line() const;
};

// The running mode ("demo", "title", "ending", "map N" with the map's input
// lock when it holds one), a change asked for ("-> map N") and the open menus
// by class, bottom first.
std::string DescribeMode();

class InputScriptPlayer {
public:
    explicit InputScriptPlayer(GameHarness& game) : game_(game) {}

    // Reads a script file; a line that is no player's input (only clicks,
    // keys, pointer moves and steps are) fails the read. The error names the line.
    bool Load(const std::filesystem::path& path, std::string& error);
    bool Load(const std::string& text, std::string& error);

    // Plays the script to its end, or to the end of the step `lastStep` when
    // given: each action is queued before its frame, and after each step's
    // frame a checkpoint is taken and handed to `onStep`. False when the game
    // ended before the script did or a line's frame was already past
    // (`Error` says which).
    using StepHandler = std::function<void(const Checkpoint&)>;
    bool Play(const StepHandler& onStep, const std::string& lastStep = {});

    // Called after every frame the player runs (a tracer for writing scripts).
    std::function<void()> afterFrame;

    const std::string& Error() const { return error_; }
    const std::vector<Checkpoint>& Checkpoints() const { return checkpoints_; }
    // The checkpoints' lines, one a line.
    std::string Transcript() const;

private:
    bool RunFrame();
    // Queues the input of a frame; the steps named at it.
    std::vector<std::string> QueueFrame(std::int64_t frame);
    void TakeCheckpoint(const std::string& name);

    GameHarness& game_;
    std::vector<tools::ScriptedPress> presses_;
    std::size_t next_ = 0;
    std::vector<Checkpoint> checkpoints_;
    std::string error_;
};

// The steps of two runs side by side: the first checkpoint that differs, by
// name, with what moved in each; empty when they agree.
std::string FirstDifferingCheckpoint(const std::vector<Checkpoint>& a, const std::vector<Checkpoint>& b);

}  // namespace qm::test
