// A whole play-through on the sample world, through the whole game on test
// doubles: the opening session's script (new game, recruits, a rule, the
// first fight), the first field won, the coast's fisherman and chest, home to
// the results, a save at the village's priest, the Escape menu's way back to
// the title, the load that lands in the church, the road east to the castle's
// throne room, the last boss's fall, the ending with its save question, the
// opening demo and the title. A failure names its step.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "support/GameHarness.h"
#include "support/MemberFixture.h"
#include "support/PlayThrough.h"
#include "support/ScriptTestController.h"

namespace qm {
namespace {

test::PlayThroughResult Failed(std::string step) {
    test::PlayThroughResult result;
    result.failure = std::move(step);
    return result;
}

test::PlayThroughOptions Drawn(bool draw, bool soundEffects = true) {
    test::PlayThroughOptions options;
    options.draw = draw;
    options.soundEffects = soundEffects;
    options.openingScript = QM_PLAYTHROUGH_SCRIPT;
    return options;
}

bool StartOnTheSampleWorld(test::GameHarness& game) {
    const std::string command =
        std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + game.folder.Path().string() + "' > /dev/null";
    return std::system(command.c_str()) == 0 && game.Start();
}

test::PlayThroughResult Play(test::PlayThroughOptions options) {
    test::GameHarness game;
    if (!StartOnTheSampleWorld(game)) return Failed("the game starts on the sample world");
    return test::PlayThrough(game, std::move(options)).Run();
}

// A run as lines of text: how a child process sends its run back, and how
// the cases that play the runs compared below leave them for the comparison.
std::string Transcript(const test::PlayThroughResult& run) {
    std::ostringstream out;
    out << run.failure << '\n'
        << run.endingEntered << ' ' << run.bossFallFrames << ' ' << run.endingFrames << ' ' << run.saveHash << ' '
        << run.frames << ' ' << run.draws << '\n';
    for (const test::PlayCheckpoint& checkpoint : run.checkpoints) {
        out << checkpoint.step << '\n' << checkpoint.mode << '\n' << checkpoint.record.size() << '\n';
        for (const auto& [field, text] : checkpoint.record) out << field << '\n' << text << '\n';
    }
    return out.str();
}

test::PlayThroughResult FromTranscript(const std::string& bytes) {
    std::istringstream in(bytes);
    test::PlayThroughResult run;
    std::string line;
    std::getline(in, run.failure);
    in >> run.endingEntered >> run.bossFallFrames >> run.endingFrames >> run.saveHash >> run.frames >> run.draws;
    std::getline(in, line);
    test::PlayCheckpoint checkpoint;
    while (std::getline(in, checkpoint.step) && std::getline(in, checkpoint.mode) && std::getline(in, line)) {
        checkpoint.record.clear();
        for (std::size_t fields = std::stoul(line); fields > 0; --fields) {
            std::string field, text;
            std::getline(in, field);
            std::getline(in, text);
            checkpoint.record[field] = text;
        }
        run.checkpoints.push_back(checkpoint);
    }
    return run;
}

// A run in a child process of its own, so that it starts from the program's
// state as the first run in it does, held to the first `cores` processors it
// may use (0: all). The child sends the result back as its transcript.
test::PlayThroughResult PlayAlone(test::PlayThroughOptions options, int cores = 0) {
    int channel[2];
    if (pipe(channel) != 0) return Failed("a pipe to the child");
    const pid_t child = fork();
    if (child < 0) return Failed("a child process");
    if (child == 0) {
        close(channel[0]);
        if (cores > 0) {
            cpu_set_t allowed, set;
            CPU_ZERO(&set);
            if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) _exit(1);
            for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cores; ++cpu)
                if (CPU_ISSET(cpu, &allowed)) {
                    CPU_SET(cpu, &set);
                    ++kept;
                }
            if (sched_setaffinity(0, sizeof set, &set) != 0) _exit(1);
        }
        const std::string bytes = Transcript(Play(std::move(options)));
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = write(channel[1], bytes.data() + sent, bytes.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string bytes;
    char buffer[65536];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Failed("the child's run ends normally");
    return FromTranscript(bytes);
}

// The runs compared for sameness, each played by a case of its own (a whole
// run takes seconds, minutes on a busy machine): each case leaves its run's
// transcript in a folder beside this program, and the comparison reads them
// (ctest runs it after them). A transcript is taken only if this very build
// wrote it, over the same sample world and opening script: its first line
// names the three files by size and time of change. One that is missing or
// was written by another build is played then and there, so the comparison
// also holds when it runs alone or before the others (a shuffled order).
struct RunVariant {
    const char* name;
    bool draw;
    bool soundEffects;
    int cores;  // -1: in this process; 0: in a child on every processor; n: in a child on n of them
};

constexpr RunVariant kDrawn{"drawn", true, true, -1};
constexpr RunVariant kAlone{"alone", true, true, 0};
constexpr RunVariant kTwoProcessors{"two-processors", true, true, 2};
constexpr RunVariant kUpdateOnly{"update-only", false, true, -1};
constexpr RunVariant kSilent{"silent", false, false, -1};

test::PlayThroughResult PlayVariant(const RunVariant& variant) {
    if (variant.cores < 0) return Play(Drawn(variant.draw, variant.soundEffects));
    return PlayAlone(Drawn(variant.draw, variant.soundEffects), variant.cores);
}

std::string ThisBuild() {
    std::string key;
    for (const char* path : {"/proc/self/exe", QM_SAMPLE_DATA_TOOL, QM_PLAYTHROUGH_SCRIPT}) {
        struct stat file {};
        if (::stat(path, &file) != 0) return "";
        key += std::to_string(file.st_ino) + ":" + std::to_string(file.st_size) + ":" +
               std::to_string(file.st_mtim.tv_sec) + "." + std::to_string(file.st_mtim.tv_nsec) + " ";
    }
    return key;
}

std::filesystem::path TranscriptPath(const RunVariant& variant) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "play_through_runs" /
           (std::string(variant.name) + ".txt");
}

// Written whole under a name of its own, then renamed: a comparison reading
// meanwhile finds the old file or the new one.
void KeepTranscript(const RunVariant& variant, const test::PlayThroughResult& run) {
    const std::filesystem::path path = TranscriptPath(variant);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path written = path;
    written += "." + std::to_string(getpid());
    {
        std::ofstream out(written, std::ios::binary);
        out << ThisBuild() << '\n' << Transcript(run);
    }
    std::filesystem::rename(written, path, error);
}

test::PlayThroughResult Kept(const RunVariant& variant) {
    std::ifstream in(TranscriptPath(variant), std::ios::binary);
    std::string build;
    const std::string now = ThisBuild();
    if (in && std::getline(in, build) && !now.empty() && build == now)
        return FromTranscript(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    std::printf("no transcript of the %s run from this build: played now\n", variant.name);
    const test::PlayThroughResult run = PlayVariant(variant);
    KeepTranscript(variant, run);
    return run;
}

std::vector<std::string> Steps(const test::PlayThroughResult& result) {
    std::vector<std::string> steps;
    for (const test::PlayCheckpoint& checkpoint : result.checkpoints)
        steps.push_back(checkpoint.step + " / " + checkpoint.mode);
    return steps;
}

const test::PlayCheckpoint* Find(const test::PlayThroughResult& result, const std::string& step) {
    for (const test::PlayCheckpoint& checkpoint : result.checkpoints)
        if (checkpoint.step == step) return &checkpoint;
    return nullptr;
}

// The effect volume is an option the record keeps (and the save with it):
// the one thing a run with the effects off may change.
test::PlayThroughResult WithoutEffectVolume(test::PlayThroughResult result) {
    for (test::PlayCheckpoint& checkpoint : result.checkpoints) checkpoint.record.erase("option" + std::to_string(kSeVolumeWord));
    result.saveHash = 0;
    return result;
}

// A member's dump reads name, second name, slot, roster index, level,
// experience, level at departure, ...: the level at departure becomes the
// level, as a load makes it.
std::string DepartureAsLevel(const std::string& party) {
    static const std::regex member(R"rx(("[^"]*","[^"]*",-?\d+,-?\d+,(-?\d+),[^,]*,)-?\d+,)rx");
    return std::regex_replace(party, member, "$1$2,");
}

// A run-length coded list of the dump ("a*3 b c*2") entry by entry. Entries
// hold spaces and runs of their own inside brackets; only a count after the
// last star, outside any bracket, repeats the entry. A name in quotes is
// CP932 text, whose second bytes include the brackets' codes ("ー" is 81 5B):
// nothing inside quotes counts.
std::vector<std::string> Entries(const std::string& runs) {
    std::vector<std::string> entries;
    const auto take = [&](const std::string& token) {
        const std::size_t star = token.rfind('*');
        const bool counted = star != std::string::npos && star + 1 < token.size() &&
                             token.find_first_not_of("0123456789", star + 1) == std::string::npos;
        const std::size_t count = counted ? std::stoul(token.substr(star + 1)) : 1;
        entries.insert(entries.end(), count, counted ? token.substr(0, star) : token);
    };
    int depth = 0;
    bool quoted = false;
    std::string token;
    for (const char c : runs) {
        if (c == ' ' && depth == 0 && !quoted) {
            take(token);
            token.clear();
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '[' || c == '(') - (c == ']' || c == ')');
        token += c;
    }
    if (!token.empty()) take(token);
    return entries;
}

// The jobs of the party's members, read from the dump's party, where each
// member's job is its last number.
std::set<int> JobsInTheParty(const std::string& party) {
    std::set<int> jobs;
    for (const std::string& member : Entries(party))
        if (member != "-") jobs.insert(std::stoi(member.substr(member.rfind(',') + 1)));
    return jobs;
}

// The list of bookmarks with each job's fourth one as `refill` (job, entry) gives it.
template <class Refill>
std::string WithFourthBookmarks(const std::string& bookmarks, Refill refill) {
    std::vector<std::string> entries = Entries(bookmarks);
    for (std::size_t b = kBookmarksPerJob - 1; b < entries.size(); b += kBookmarksPerJob)
        entries[b] = refill(static_cast<int>(b / kBookmarksPerJob), entries[b]);
    std::string text;
    for (const std::string& entry : entries) text += (text.empty() ? "" : " ") + entry;
    return text;
}

// The load fills each job's fourth tactics bookmark afresh from the job's
// tactics, and the items of the fourth equipment bookmark of each job with a
// party member from what that member wears. The other jobs' fourth equipment
// bookmarks, and every bookmark's switches, are what the save kept.
std::string WithoutFourthBookmarksFilledByTheLoad(const std::string& bookmarks, const std::set<int>& jobsWorn) {
    return WithFourthBookmarks(bookmarks, [&jobsWorn](int job, const std::string& bookmark) {
        if (!jobsWorn.contains(job)) return bookmark;
        // "([items],[switches])": the items end at the first bracket closed.
        return "([worn by the job's member]" + bookmark.substr(bookmark.find(']') + 1);
    });
}

std::string WithoutFourthTacticsBookmarks(const std::string& bookmarks) {
    return WithFourthBookmarks(bookmarks, [](int, const std::string&) { return std::string("(the job's tactics)"); });
}

// The load must bring back every field the save keeps. Left out, each for its
// reason, and only these:
// - what no save keeps: the battle log's totals and its index (the log starts
//   empty at a load), the departure's order checks (set when a party sets
//   out), the enemy counts taken on entering a region, and the macro runner's
//   frame counters (a save and a load start them again);
// - each member's level at departure, which no save keeps: a load makes it
//   the level;
// - the fourth bookmarks that the load fills (see
//   WithoutFourthBookmarksFilledByTheLoad and WithoutFourthTacticsBookmarks).
// The other fields no save keeps (the spoils bags, the new-item marks, the
// map-mode words, ...) stay in: the village holds them at their new-game
// values when the priest saves, and the load's reset must give them back so.
test::RecordDump KeptBySave(test::RecordDump record) {
    for (const char* notKept :
         {"battleTotals", "battleTotalsIndex", "pendingOrderChecks", "regionList", "macroRunState"})
        record.erase(notKept);
    record["party"] = DepartureAsLevel(record["party"]);
    record["equipBookmarks"] =
        WithoutFourthBookmarksFilledByTheLoad(record["equipBookmarks"], JobsInTheParty(record["party"]));
    record["bookmarkTactics"] = WithoutFourthTacticsBookmarks(record["bookmarkTactics"]);
    return record;
}

// The comparison leaves out only what the load fills afresh: a change to any
// other bookmark is a loss it must name.
class KeptBySaveTest : public test::MemberFixture {
protected:
    static constexpr int kSecondJob = 1;
};

TEST_F(KeptBySaveTest, LeavesOutOnlyTheFourthBookmarksTheLoadFills) {
    ASSERT_TRUE(Member(0).CreateNew(0, kFighter, 1, 20, -1));
    ASSERT_TRUE(Member(1).CreateNew(1, kSecondJob, 1, 20, -1));
    Member(0).name = "ルーク";  // a second byte that reads as a bracket
    const auto fourth = [](int job) -> CBookmarkEquipSet& {
        return g_GameRecord.equipBookmarks[static_cast<std::size_t>(job * kBookmarksPerJob + kBookmarksPerJob - 1)];
    };
    const struct {
        const char* what;
        void (*change)(CBookmarkEquipSet& warriors, CBookmarkEquipSet& fighters);
        bool named;
    } cases[] = {
        {"the fighter's items (the fighter's member wears them)",
         [](CBookmarkEquipSet&, CBookmarkEquipSet& fighters) { fighters.items[0] = kBronzeSword; }, false},
        {"the warrior's items (no member is a warrior)",
         [](CBookmarkEquipSet& warriors, CBookmarkEquipSet&) { warriors.items[0] = kBronzeSword; }, true},
        {"the fighter's switches", [](CBookmarkEquipSet&, CBookmarkEquipSet& fighters) { fighters.switches[0] = 0; },
         true},
    };
    const test::RecordDump saved = test::DumpGameRecord(g_GameRecord);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CBookmarkEquipSet warriors = fourth(kWarrior);
        const CBookmarkEquipSet fighters = fourth(kFighter);
        c.change(fourth(kWarrior), fourth(kFighter));
        const test::RecordDump loaded = test::DumpGameRecord(g_GameRecord);
        fourth(kWarrior) = warriors;
        fourth(kFighter) = fighters;
        EXPECT_EQ(test::DifferingFields(KeptBySave(saved), KeptBySave(loaded)) != "", c.named);
    }
    // Every job's fourth tactics bookmark is the job's tactics after a load.
    const test::RecordDump beforeTactics = test::DumpGameRecord(g_GameRecord);
    g_GameRecord.bookmarkTactics[kBookmarksPerJob - 1].slots[0].action = 7;
    EXPECT_EQ(test::DifferingFields(KeptBySave(beforeTactics), KeptBySave(test::DumpGameRecord(g_GameRecord))), "");
}

TEST(WholePlayThroughTest, FromANewGameThroughTheLastBossToTheTitle) {
    const test::PlayThroughResult run = PlayVariant(kDrawn);
    KeepTranscript(kDrawn, run);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(Steps(run), (std::vector<std::string>{
                              "title / title",
                              "new-game / title",
                              "first-member / map 559",
                              "gathered / map 559",
                              "village / map 0",
                              "to-church / map 0",
                              "church / map 1",
                              "priest-asks / map 1",
                              "church-menu / map 1",
                              "class-list / map 1",
                              "age-list / map 1",
                              "first-recruit / map 1",
                              "back-in-church / map 1",
                              "second-recruit / map 1",
                              "recruited / map 1",
                              "tactics / map 1",
                              "target-list / map 1",
                              "rule-changed / map 1",
                              "menus-closed / map 1",
                              "village-again / map 0",
                              "south-road-in-view / map 0",
                              "field / map 5",
                              "fighting / map 5",
                              "spoils / map 5",
                              "the first field won / map 5",
                              "map 7 / map 7",
                              "the fisherman's choice / map 7",
                              "the coast's chest / map 7",
                              "the first field won again / map 5",
                              "the results / map 0",
                              "the sword equipped / map 0",
                              "saved into slot 1 / map 0",
                              "back at the opening demo / opening demo",
                              "loaded: the church / map 1",
                              "the elder's gift / map 0",
                              "map 309 / map 309",
                              "map 308 / map 308",
                              "map 316 / map 316",
                              "map 318 / map 318",
                              "map 319 / map 319",
                              "map 321 / map 321",
                              "map 327 / map 327",
                              "map 329 / map 329",
                              "the last boss announced / map 330",
                              "the last boss's fall / map 330",
                              "the ending / ending",
                              "the ending's save question / ending",
                              "the title / title",
                          }));

    // The load lands in the church, whose entry sets nothing the village had
    // not set before the save: the two checkpoints agree on all that is kept.
    const test::PlayCheckpoint* saved = Find(run, "saved into slot 1");
    const test::PlayCheckpoint* loaded = Find(run, "loaded: the church");
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(test::DifferingFields(KeptBySave(saved->record), KeptBySave(loaded->record)), "")
        << "what the checkpoint \"loaded: the church\" lost of \"saved into slot 1\"";

    // The staged fall asks for the ending on its 812th frame. The ending,
    // with a roll that fits in one section of the music, lasts 147.7 s +
    // 96 s = 243.7 s of the clock: 14,622 frames of 1000 / 60 ms.
    EXPECT_TRUE(run.endingEntered);
    EXPECT_EQ(run.bossFallFrames, 812) << "step: the last boss's fall, from its staging to the ending's request";
    EXPECT_EQ(run.endingFrames, 14622) << "step: the ending, from its start to its save question";

    // The priest's save byte for byte: a field written otherwise, or left
    // out, changes its hash. The hash is pinned in a golden because a change
    // anywhere in the run before the save (a battle's timing, an
    // achievement's arguments) moves it too; such a change rewrites it with
    // QM_UPDATE_GOLDENS=1 after the comparison above has shown that the load
    // still brings the game back.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(run.saveHash));
    test::ExpectGoldenFile("tools/goldens/playthrough_save.txt",
                           std::string("slot 1 as the priest's save wrote it, FNV-1a ") + hash + "\n",
                           "the save's hash");
    EXPECT_GT(run.draws, run.frames) << "each frame draws";
    std::printf("play-through: %lld frames, %lld draws, save bytes FNV-1a %016llx\n",
                static_cast<long long>(run.frames), static_cast<long long>(run.draws),
                static_cast<unsigned long long>(run.saveHash));
}

// The run depends on nothing but its input and the fixed seed: played again
// it passes through the same checkpoints with the same records, frames and
// save bytes; so it does in a process of its own, on two processors, without
// drawing, and with the sound effects off. Each of those runs is a case of
// its own (one run a case, so that a limit fits each); the comparison with the
// drawn run of the case above follows them.
// A run after another in the same process plays as the first run of a fresh
// program does: nothing one run leaves behind reaches the next.
TEST(WholePlayThroughTest, PlaysTheSameTwiceInOneProcess) {
    const test::PlayThroughResult first = Play(Drawn(true));
    ASSERT_EQ(first.failure, "");
    EXPECT_EQ(test::FirstDifference(first, Play(Drawn(true))), "") << "drawn twice in one process";
}

TEST(WholePlayThroughTest, PlaysInAProcessOfItsOwn) {
    const test::PlayThroughResult run = PlayVariant(kAlone);
    KeepTranscript(kAlone, run);
    EXPECT_EQ(run.failure, "");
}

TEST(WholePlayThroughTest, PlaysOnTwoProcessors) {
    const test::PlayThroughResult run = PlayVariant(kTwoProcessors);
    KeepTranscript(kTwoProcessors, run);
    EXPECT_EQ(run.failure, "");
}

TEST(WholePlayThroughTest, PlaysWithoutDrawing) {
    const test::PlayThroughResult run = PlayVariant(kUpdateOnly);
    KeepTranscript(kUpdateOnly, run);
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(run.draws, 0);
}

TEST(WholePlayThroughTest, PlaysWithoutSoundEffects) {
    const test::PlayThroughResult run = PlayVariant(kSilent);
    KeepTranscript(kSilent, run);
    EXPECT_EQ(run.failure, "");
}

TEST(WholePlayThroughTest, RunsTheSameAgainOnTwoProcessorsWithoutDrawingAndWithoutSoundEffects) {
    const test::PlayThroughResult drawn = Kept(kDrawn);
    ASSERT_EQ(drawn.failure, "");
    EXPECT_EQ(test::FirstDifference(drawn, Kept(kAlone)), "") << "drawn in a process of its own";
    EXPECT_EQ(test::FirstDifference(drawn, Kept(kTwoProcessors)), "") << "drawn on two processors";
    EXPECT_EQ(test::FirstDifference(drawn, Kept(kUpdateOnly)), "") << "drawn against update-only";
    EXPECT_EQ(test::FirstDifference(WithoutEffectVolume(drawn), WithoutEffectVolume(Kept(kSilent))), "")
        << "with the sound effects off";
}

}  // namespace
}  // namespace qm
