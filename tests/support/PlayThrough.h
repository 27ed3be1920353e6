#pragma once
// A whole play-through on the sample world, played as a player plays it
// through the real start-up and frame driver: the opening session from its
// script (a new game, the church's recruits, a rule changed, the first
// fight), then the first field won, the coast with the fisherman's choice and
// the chest's sword, home to the expedition's results, a save at the
// village's priest, back to the title by the Escape menu, the load that lands
// in the church, the road east to the castle's throne room, the last boss's
// fall and its staged end, the ending and its save question, the opening
// demo and the title again. Each step names itself; a step that does not
// come about ends the run with its name.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/GameRecordDump.h"

namespace qm {
class CMapObj;
}

namespace qm::test {

struct PlayThroughOptions {
    // The player's opening session as a script of input at frame numbers
    // (new game, recruits, tactics, the first fight); the run goes on from
    // where it leaves the party.
    std::filesystem::path openingScript;
    bool draw = true;          // false: every frame updates only
    bool soundEffects = true;  // false: the effect volume at 0 from the start
    // Called after every frame with the frame's number, e.g. to take a picture.
    std::function<void(std::int64_t)> afterFrame;
};

// What a step saw: the game record as text and the running mode.
struct PlayCheckpoint {
    std::string step;
    std::string mode;
    RecordDump record;
};

struct PlayThroughResult {
    std::string failure;  // the step that did not come about, empty when the run got through
    std::vector<PlayCheckpoint> checkpoints;
    bool endingEntered = false;
    std::int64_t bossFallFrames = 0;  // from the staged fall's start to the ending's request
    std::int64_t endingFrames = 0;    // from the ending's start to its save question
    std::uint64_t saveHash = 0;       // FNV-1a of slot 1's bytes as the priest's save wrote them
    std::int64_t frames = 0;
    std::int64_t draws = 0;
};

// The step of the run where two results first part, or empty when they agree.
std::string FirstDifference(const PlayThroughResult& a, const PlayThroughResult& b);

class PlayThrough {
public:
    // Plays the run on a started harness whose folder holds the sample world.
    PlayThrough(GameHarness& game, PlayThroughOptions options);
    PlayThroughResult Run();

private:
    bool Play();
    bool TheOpeningScript();
    bool TheFirstFieldWon();
    bool TheCoast();
    bool HomeWithTheSpoils();
    bool AnotherRound();
    bool EquipTheSword();
    bool MeetAnEnemy();
    bool WinTheFight();
    bool TakeTheRoad(const std::string& road, std::int32_t point, std::int32_t area, const std::string& place);
    bool SaveAtThePriest();
    bool BackToTheTitle();
    bool LoadFromTheTitle();
    bool OutOfTheChurchToTheEastRoad();
    bool WalkTheRoad();
    bool FellTheLastBoss();
    bool ThroughTheEnding();

    void Frame();
    void Counted();
    void Frames(int count);
    template <typename Done>
    bool Until(Done done, int limit);
    void PointAt(int x, int y);
    void Click();
    void Tap(int key);
    void HoldDecide();
    bool ClickOnMap(double x, double y, bool click = true);
    bool ClickOn(const CMapObj& object);
    bool TalkTo(std::int32_t object);
    void ChooseRow(int row);
    bool Fail(std::string step);
    void Checkpoint(std::string step);

    GameHarness& game_;
    PlayThroughOptions options_;
    PlayThroughResult result_;
};

}  // namespace qm::test
