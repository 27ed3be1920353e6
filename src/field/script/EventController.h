#pragma once
// A loaded event script and the cooperative threads that run it. Each frame
// the owner calls RunScriptThreads once; every live thread then runs commands
// until one makes it wait or it ends. The base runs the control-flow commands
// (End, Goto, NewLine, Kill, If, Store, Break, Gosub, Return, Wait) and hands
// every other opcode to ExecuteCommand of the map or tutorial controller.
//
// The script file: a label section (16-byte records {kind, number, gate,
// start}, ended by a kind of 0 or less), then commands ({opcode; a text when
// the opcode's row has the text flag; its row's count of argument
// expressions}, ended by an opcode of 0 or less). Texts are stored as
// (byte + 0x40) mod 256 up to a stored 0x40.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "field/script/EventExpr.h"

namespace qm {

class CMapObj;

struct CEventCommand {
    std::int32_t index = 0;   // position in the command section, from 0
    std::int32_t opcode = 0;
    std::vector<CEventExpr> arguments;  // as many as the opcode's row reads
    bool hasText = false;
    std::string text;  // CP932, decoded

    // Argument n (from 0), 0 for an argument the row does not read.
    std::int32_t Argument(std::size_t n);
};

struct CEventLabel {
    std::int32_t kind = 0;
    std::int32_t number = 0;  // negative: matches any number
    std::int32_t gate = 0;    // only 0 or less is chosen by a trigger
    CEventCommand* start = nullptr;  // null: the thread begins at the first command
};

class CEventThread {
public:
    std::int32_t waitCounter = 0;  // frames waited on the current command
    bool free = false;
    std::int32_t id = 0;
    std::int32_t startFrame = 0;
    std::int32_t kind = 0;
    std::int32_t paramA = 0;
    std::int32_t paramB = 0;
    CMapObj* object = nullptr;
    CEventCommand* current = nullptr;  // null: the thread ends at its next step
    CEventThread* next = nullptr;            // the next record of the thread list
    std::vector<std::int32_t> gosubStack;
};

class CEventController {
public:
    // Commands all threads together may run in one frame; the threads not yet
    // run are held to the next frame. A script that loops without waiting, or
    // starts thousands of threads that do, must not hang the game: a real
    // map's scripts run a few dozen commands in their busiest frame.
    static constexpr int kCommandBudget = 65536;
    // Return points all threads together may hold (4 MiB of them). A script
    // nests a handful of calls; only one that calls itself without end comes
    // near, and the thread that would pass the bound ends, with a log line,
    // instead of eating the machine's memory.
    static constexpr std::size_t kGosubEntryLimit = std::size_t{1} << 20;
    // Thread records one script may hold; past this no thread can start.
    static constexpr int kMaxThreadRecords = 4096;

    CEventController();
    virtual ~CEventController();
    CEventController(const CEventController&) = delete;
    CEventController& operator=(const CEventController&) = delete;

    // Empties the controller, then loads the script at the game path. False,
    // leaving it empty, for a missing or damaged file.
    bool LoadEventScript(const char* gamePath);
    // No script and no thread, as before any load.
    void Clear() { Reset(); }
    // The same from the file's bytes.
    bool LoadEventScriptBytes(std::span<const std::uint8_t> bytes, const char* name);

    // The id of the thread started at the first label that matches, or -1.
    std::int32_t StartEventByTrigger(std::int32_t kind, std::int32_t number, CMapObj* object);
    // A thread at `start` (the first command when null), or null when no
    // record can be had.
    CEventThread* SpawnScriptThread(CEventCommand* start, std::int32_t kind, std::int32_t paramA,
                                    std::int32_t paramB, CMapObj* object);
    void JumpToCommand(CEventThread& thread, std::int32_t target);
    void RunScriptThreads();
    // 2 when the thread ended, 1 when it waits, or the result of
    // ExecuteCommand that ended it.
    std::int32_t RunScriptThread(CEventThread& thread, CEventThread* predecessor);

    CEventThread* RunningThread() const { return running_; }
    CEventThread* FirstThread() const { return head_; }
    const std::vector<CEventCommand>& Commands() const { return commands_; }
    const std::vector<CEventLabel>& Labels() const { return labels_; }
    std::int32_t FrameCounter() const { return frameCounter_; }
    std::int32_t NextThreadId() const { return nextThreadId_; }
    // Jumps served by the cache, and command steps walked by the others.
    std::int64_t JumpCacheHits() const { return cacheHits_; }
    std::int64_t JumpWalkSteps() const { return walkSteps_; }

    // The per-frame command budget shared by all threads (kCommandBudget;
    // some fuzzers lower it so that each input runs quickly). A thread run
    // on its own, outside a frame's pass, has the whole budget.
    int commandBudget = kCommandBudget;
    // Thread records one script may hold (kMaxThreadRecords; the fuzzer
    // lowers it too).
    int threadRecordCap = kMaxThreadRecords;

protected:
    // The thread has ended: marks its record free.
    virtual void OnThreadEnd(CEventThread& thread, CEventThread* predecessor);
    // Runs a command the base does not: -1 done (the thread waits this frame
    // when it set `wait`), -2 it moved the thread itself, 0 or more ends the
    // thread with that result. Other negatives act as -1.
    virtual std::int32_t ExecuteCommand(CEventThread& thread, bool& wait) = 0;
    // Told after every command run, with what it led to (the debug trace).
    enum class Step { Next, Wait, Moved, Ended };
    virtual void OnCommandRun(const CEventThread& /*thread*/, const CEventCommand& /*command*/, Step /*step*/,
                              std::int32_t /*result*/) {}

private:
    // A jump of a command: a negative target has no command, so the thread ends.
    void MoveThreadTo(CEventThread& thread, std::int32_t target);
    struct CacheEntry {
        std::int32_t target = -1;
        CEventCommand* command = nullptr;
    };

    void Reset();
    bool Parse(std::span<const std::uint8_t> bytes, const char* name);
    CEventCommand* FirstCommand() { return commands_.empty() ? nullptr : &commands_.front(); }
    CEventCommand* CommandAfter(const CEventCommand& command);
    void ReleaseGosubStack(CEventThread& thread);
    void EndThread(CEventThread& thread, CEventThread* predecessor);
    void Kill(CEventThread& self, std::int32_t id);
    void Store(CEventCommand& command);
    bool WaitHolds(const CEventThread& thread, std::int32_t frames) const;

    std::int32_t frameCounter_ = 0;
    std::int32_t nextThreadId_ = 1;
    CEventThread* head_ = nullptr;
    std::vector<std::unique_ptr<CEventThread>> records_;  // owns the list's records
    CEventThread* running_ = nullptr;
    std::vector<CEventLabel> labels_;
    std::vector<CEventCommand> commands_;
    std::array<CacheEntry, 4> cache_{};
    int cacheCursor_ = 0;
    std::int64_t cacheHits_ = 0;
    std::int64_t walkSteps_ = 0;
    int commandsLeft_ = 0;  // of this frame's budget
    bool inPass_ = false;   // RunScriptThreads is running the threads
    bool budgetReported_ = false;
    bool gosubReported_ = false;
    std::size_t gosubEntries_ = 0;  // return points held by all thread records
    bool recordsReported_ = false;
    // Every record is in use and none has ended since a start was refused:
    // a further start is refused at once, without walking the records (a
    // script starting threads in a loop at the cap must not cost a walk of
    // every record per command).
    bool recordsFull_ = false;
};

}  // namespace qm
