/*
 * Loads an event script into a list of commands and a list of labels, and runs its threads
 * cooperatively, frame by frame. Labels, threads and the jump cache point straight into the
 * command list, so it must stay unchanged from the end of Parse until Reset drops them all
 * together. Triggers and the NewLine command take thread records through SpawnScriptThread;
 * RunScriptThreads visits the records each frame, and RunScriptThread handles control flow and
 * leaves other opcodes to the derived controller. Ended records stay in the list, marked free for
 * reuse.
 */
#include "field/script/EventController.h"

#include "data/EventCommandTable.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace qm {
namespace {

// The codes ExecuteCommand answers with. kDone is also what OnCommandRun is told for the commands
// the base runs itself.
constexpr std::int32_t kDone = -1;
constexpr std::int32_t kMoved = -2;
constexpr std::size_t kMaxTextBytes = 1023;  // before the end marker
// Script files larger than this are refused unread: held as commands a file
// takes some thirty times its size (16 MiB took 477 MB). A map's script of a
// few thousand commands with their texts is some tens of kilobytes.
constexpr std::size_t kMaxScriptFileBytes = std::size_t{2} << 20;

}  // namespace

// The expression is evaluated anew at each call, so a command that needs a value twice should keep
// it in a local.
std::int32_t CEventCommand::Argument(std::size_t n) {
    return n < arguments.size() ? arguments[n].Evaluate() : 0;
}

CEventController::CEventController() = default;
CEventController::~CEventController() = default;

// Everything that points into the commands or the records goes along with them: labels, cache,
// list head and running thread. The jump counters and the owner's budget and record cap are kept.
// It must not be called while a thread is running, because RunScriptThread holds references into
// both lists.
void CEventController::Reset() {
    head_ = nullptr;
    running_ = nullptr;
    records_.clear();
    labels_.clear();
    commands_.clear();
    frameCounter_ = 0;
    nextThreadId_ = 1;
    cache_.fill(CacheEntry{});
    cacheCursor_ = 0;
    budgetReported_ = false;
    gosubReported_ = false;
    gosubEntries_ = 0;
    recordsReported_ = false;
    recordsFull_ = false;
}

bool CEventController::LoadEventScript(const char* gamePath) {
    // Emptied before the read, so that a failed read does not leave the previous script in place.
    Reset();
    const std::optional<std::vector<std::uint8_t>> bytes = ReadGameFile(gamePath, "event script", kMaxScriptFileBytes);
    if (!bytes) return false;
    return LoadEventScriptBytes(*bytes, ShownGamePath(gamePath).c_str());
}

bool CEventController::LoadEventScriptBytes(std::span<const std::uint8_t> bytes, const char* name) {
    Reset();
    if (Parse(bytes, name)) return true;
    // Parse may fail after some commands are already stored; this drops the partial script.
    Reset();
    return false;
}

// Reads the file in two passes: it skips the labels to reach the commands, then returns to the
// start for the labels. A section may also end with the file instead of an end marker.
bool CEventController::Parse(std::span<const std::uint8_t> bytes, const char* name) {
    ScriptByteReader reader(bytes);
    // The labels point at commands, so they are read after them.
    std::int32_t kind = 0;
    while (reader.ReadInt32(kind) && kind > 0) {
        // The kind took 4 of a label's 16 bytes; these are the other three numbers.
        if (!reader.Skip(12)) {
            Log(LogLevel::Warning, "event script %s: a label is cut off by the end of the file; nothing loaded", name);
            return false;
        }
    }
    std::int32_t opcode = 0;
    while (reader.ReadInt32(opcode) && opcode > 0) {
        CEventCommand command;
        command.index = static_cast<std::int32_t>(commands_.size());
        command.opcode = opcode;
        // An opcode without a row is kept with no text and no arguments, so the very next number
        // is read as another opcode.
        const EventCommandRow* row = FindEventCommand(opcode);
        if (row != nullptr && row->hasText != 0) {
            command.hasText = true;
            std::uint8_t stored = 0;
            for (;;) {
                if (!reader.ReadByte(stored)) {
                    Log(LogLevel::Warning, "event script %s: command %d: a text is cut off by the end of the file; nothing loaded",
                        name, command.index);
                    return false;
                }
                // The subtraction is done in int and may go below 0; the inner cast wraps it back
                // into a byte. A stored 0x81 gives 0x41, and a stored 0x10 gives 0xD0.
                const auto decoded = static_cast<char>(static_cast<std::uint8_t>(stored - 0x40));
                if (decoded == 0) break;
                // Tested after the end marker and before the append, so a text of exactly 1023
                // bytes with its marker still loads.
                if (command.text.size() == kMaxTextBytes) {
                    Log(LogLevel::Warning, "event script %s: command %d: a text has no end within 1024 bytes; nothing loaded",
                        name, command.index);
                    return false;
                }
                command.text.push_back(decoded);
            }
        }
        const int count = row != nullptr ? row->argumentCount : 0;
        command.arguments.resize(static_cast<std::size_t>(count));
        for (CEventExpr& argument : command.arguments) {
            if (!argument.Read(reader)) {
                Log(LogLevel::Warning,
                    "event script %s: command %d: an argument is cut off by the end of the file or nests deeper than %d; nothing loaded",
                    name, command.index, CEventExpr::kMaxIndexDepth);
                return false;
            }
        }
        commands_.push_back(std::move(command));
    }
    // From here the command list no longer grows, so pointers to its elements stay valid.
    reader.Seek(0);
    while (reader.ReadInt32(kind) && kind > 0) {
        CEventLabel label;
        label.kind = kind;
        std::int32_t start = 0;
        // These reads need no check, as the first pass has already found 12 bytes after each
        // label's kind.
        reader.ReadInt32(label.number);
        reader.ReadInt32(label.gate);
        reader.ReadInt32(start);
        // A start past the last command leaves the pointer null, which SpawnScriptThread turns
        // into the first command.
        if (start <= 0)
            label.start = FirstCommand();
        else if (static_cast<std::size_t>(start) < commands_.size())
            label.start = &commands_[static_cast<std::size_t>(start)];
        labels_.push_back(label);
    }
    return true;
}

// Null after the last command, which ends the thread as an End command would.
CEventCommand* CEventController::CommandAfter(const CEventCommand& command) {
    const auto next = static_cast<std::size_t>(command.index) + 1;
    return next < commands_.size() ? &commands_[next] : nullptr;
}

// Labels are tried in file order and only the first match starts a thread, even if others would
// match too. The thread gets the number as paramA and runs no command yet.
std::int32_t CEventController::StartEventByTrigger(std::int32_t kind, std::int32_t number, CMapObj* object) {
    for (const CEventLabel& label : labels_) {
        if (label.kind != kind || label.gate > 0) continue;
        // A negative number on either side matches anything: a label with -1 answers every number,
        // and a call with -1 takes the first open label of its kind.
        if (label.number >= 0 && number >= 0 && label.number != number) continue;
        CEventThread* thread = SpawnScriptThread(label.start, kind, number, 0, object);
        return thread != nullptr ? thread->id : -1;
    }
    return -1;
}

// Reuses the first free record in the list and makes a new one only when there is none. Every
// field a previous thread may have left is set again, apart from the list link.
CEventThread* CEventController::SpawnScriptThread(CEventCommand* start, std::int32_t kind, std::int32_t paramA,
                                                  std::int32_t paramB, CMapObj* object) {
    if (recordsFull_) return nullptr;
    CEventThread* thread = head_;
    while (thread != nullptr && !thread->free) thread = thread->next;
    if (thread == nullptr) {
        if (records_.size() >= static_cast<std::size_t>(threadRecordCap)) {
            if (!recordsReported_)
                Log(LogLevel::Warning, "event script: %d threads at once; no more start", threadRecordCap);
            recordsReported_ = true;
            recordsFull_ = true;
            return nullptr;
        }
        // Each record is allocated on its own, so growing the vector does not move a thread that
        // is running while it starts another.
        records_.push_back(std::make_unique<CEventThread>());
        thread = records_.back().get();
        thread->next = head_;
        head_ = thread;
    }
    thread->free = false;
    thread->kind = kind;
    thread->paramA = paramA;
    thread->paramB = paramB;
    thread->object = object;
    thread->current = start != nullptr ? start : FirstCommand();
    // A reused record gets a new number, so an id that a script kept from the ended thread does
    // not name its successor.
    thread->id = nextThreadId_++;
    thread->startFrame = frameCounter_;
    thread->waitCounter = 0;
    ReleaseGosubStack(*thread);
    return thread;
}

// Looks in a cache of the last four uncached targets before going to the list. A target past the
// last command gives null, and that answer is cached too.
void CEventController::JumpToCommand(CEventThread& thread, std::int32_t target) {
    for (const CacheEntry& entry : cache_) {
        // Entries are filled in order and start with target -1, so the first such entry ends the
        // search.
        if (entry.target == -1) break;
        if (entry.target == target) {
            ++cacheHits_;
            thread.current = entry.command;
            return;
        }
    }
    // The list is held in file order, so the walk's end is known at once;
    // the count of steps it would take is kept for the trace.
    CEventCommand* result = nullptr;
    if (target >= 0) {
        const std::int32_t from =
            thread.current != nullptr && thread.current->index < target ? thread.current->index : 0;
        const auto count = static_cast<std::int32_t>(commands_.size());
        // With 100 commands, a jump from 10 to 30 counts 20 steps; from 50 to 30 it counts 30, as
        // the walk would begin at the front. A target of 200 from 10 counts 90.
        walkSteps_ += (target < count ? target : count) - (from < count ? from : count);
        if (target < count) result = &commands_[static_cast<std::size_t>(target)];
    }
    cache_[static_cast<std::size_t>(cacheCursor_)] = {target, result};
    cacheCursor_ = (cacheCursor_ + 1) & 3;
    thread.current = result;
}

void CEventController::MoveThreadTo(CEventThread& thread, std::int32_t target) {
    if (target < 0)
        thread.current = nullptr;
    else
        JumpToCommand(thread, target);
}

// Gives every live thread one turn on a shared budget. Ended threads keep their place in the list,
// so following next stays valid even when a thread ends itself or another during the pass.
void CEventController::RunScriptThreads() {
    ++frameCounter_;
    commandsLeft_ = commandBudget;
    inPass_ = true;
    CEventThread* predecessor = nullptr;
    // A thread started during the pass goes to the front and waits for the
    // next frame, unless it took a free record further on. Once the frame's
    // budget is spent, the threads not yet run wait for the next frame.
    for (CEventThread* thread = head_; thread != nullptr; thread = thread->next) {
        // With the budget spent, this call still comes for the remaining threads but returns
        // before running a command; a thread with no current command ends all the same.
        if (!thread->free) RunScriptThread(*thread, predecessor);
        running_ = nullptr;
        predecessor = thread;
    }
    inPass_ = false;
}

// An override must set the flag as well: a thread ended by Kill keeps its current command, and
// only this flag stops it from running on.
void CEventController::OnThreadEnd(CEventThread& thread, CEventThread* /*predecessor*/) { thread.free = true; }

// The thread's return points go back to the bound at once, memory and all: an
// ended thread of deep calls must not hold them until its record is reused.
void CEventController::ReleaseGosubStack(CEventThread& thread) {
    // Counted before the swap, which leaves the stack empty.
    gosubEntries_ -= thread.gosubStack.size();
    std::vector<std::int32_t>().swap(thread.gosubStack);
}

// The common end for threads that finish and threads that are killed. The freed record can be
// taken again, so the refusal of new starts is lifted.
void CEventController::EndThread(CEventThread& thread, CEventThread* predecessor) {
    ReleaseGosubStack(thread);
    OnThreadEnd(thread, predecessor);
    recordsFull_ = false;
}

// An id that no record holds does nothing. The calling thread is left alone here, because
// RunScriptThread still uses it and ends it itself.
void CEventController::Kill(CEventThread& self, std::int32_t id) {
    CEventThread* predecessor = nullptr;
    for (CEventThread* thread = head_; thread != nullptr; predecessor = thread, thread = thread->next) {
        if (thread->id != id) continue;
        if (thread != &self) EndThread(*thread, predecessor);
        return;
    }
}

// Only the first term of argument 0 names the destination, and it is found before the value is
// evaluated. If it is missing or is just the local cell, the value is evaluated but not stored.
void CEventController::Store(CEventCommand& command) {
    std::int32_t cell = 0;
    std::int32_t* destination = nullptr;
    if (!command.arguments.empty() && !command.arguments[0].Empty())
        destination = GetEventVariable(command.arguments[0].terms.front(), &cell);
    const std::int32_t value = command.Argument(1);
    if (destination != nullptr && destination != &cell) *destination = value;
}

bool CEventController::WaitHolds(const CEventThread& thread, std::int32_t frames) const {
    // The counter grows after each held frame, so 3 holds at counts 0, 1 and 2 and lets go at 3. A
    // negative number does not wait at all.
    if (frames != 0) return thread.waitCounter < frames;
    std::int32_t held = g_GlobalInput.buttons[Button::Decide];
    // A count of 1 lets the thread go on, and 2 to 20 hold it. Above that every third count
    // passes: 21 gives 1, 22 gives 2, 23 gives 3 and 24 gives 1 again.
    if (held > 20) held = held % 3 + 1;
    return held != 1;
}

// Runs commands until one waits, the thread ends or the budget is spent. Running off the end of
// the list, or jumping to no command, ends the thread with 2, as End does.
std::int32_t CEventController::RunScriptThread(CEventThread& thread, CEventThread* predecessor) {
    running_ = &thread;
    std::int32_t endResult = 2;
    if (!inPass_) commandsLeft_ = commandBudget;
    while (thread.current != nullptr) {
        // The current command and the wait counter are untouched, so the thread takes up the same
        // command at its next turn.
        if (commandsLeft_ <= 0) {
            if (!budgetReported_)
                Log(LogLevel::Warning,
                    "event script: the threads ran %d commands in one frame without waiting (thread %d the last); "
                    "the rest held a frame",
                    commandBudget, thread.id);
            budgetReported_ = true;
            return 1;
        }
        --commandsLeft_;
        CEventCommand& command = *thread.current;
        g_EventCommandIndex = command.index;
        bool wait = false;
        Step step = Step::Next;
        std::int32_t result = kDone;
        switch (command.opcode) {
            case 1:  // End
                step = Step::Ended;
                break;
            case 2: {  // Goto
                const std::int32_t target = command.Argument(0);
                MoveThreadTo(thread, target);
                step = Step::Moved;
                break;
            }
            case 3: {  // NewLine
                const std::int32_t a = command.Argument(0);
                const std::int32_t b = command.Argument(1);
                const std::int32_t target = command.Argument(2);
                // Started at the first command and then moved to the target; a negative target
                // leaves it nothing to run, so it ends at its first turn. The script reads the new
                // id from g_EventRet, or -1 if no record was free.
                CEventThread* started = SpawnScriptThread(nullptr, 0, a, b, nullptr);
                if (started != nullptr) {
                    if (target < 0)
                        started->current = nullptr;
                    else
                        JumpToCommand(*started, target);
                    g_EventRet = started->id;
                } else {
                    g_EventRet = -1;
                }
                break;
            }
            case 4: {  // Kill
                const std::int32_t id = command.Argument(0);
                // Ending itself goes through the normal way out of the loop, so OnCommandRun is
                // still told.
                if (id == thread.id)
                    step = Step::Ended;
                else
                    Kill(thread, id);
                break;
            }
            case 5: {  // If
                const std::int32_t x = command.Argument(0);
                const std::int32_t y = command.Argument(1);
                const std::int32_t comparison = command.Argument(2);
                const std::int32_t target = command.Argument(3);
                // Any other comparison number is never taken, and the thread goes on to the next
                // command.
                const bool taken = (comparison == 0 && x == y) || (comparison == 1 && x > y) ||
                                   (comparison == 2 && x < y) || (comparison == 3 && x != y);
                if (taken) {
                    MoveThreadTo(thread, target);
                    step = Step::Moved;
                }
                break;
            }
            case 10:  // Store
                Store(command);
                break;
            case 11:  // Break
                break;
            case 12: {  // Gosub
                const std::int32_t target = command.Argument(0);
                // Tested before the push, so the shared count cannot pass the limit.
                if (gosubEntries_ >= kGosubEntryLimit) {
                    // Reported once per script, like the other caps: a script
                    // may start such a thread every frame.
                    if (!gosubReported_)
                        Log(LogLevel::Warning,
                            "event script: the threads hold %zu Gosub return points, thread %d (%zu deep) would "
                            "pass them at command %d; it ends (and so does any later thread that would)",
                            kGosubEntryLimit, thread.id, thread.gosubStack.size(), command.index);
                    gosubReported_ = true;
                    step = Step::Ended;
                    break;
                }
                // The place of the Gosub itself is stored and Return adds 1: a call at command 12
                // comes back to 13. After a Gosub that is the last command, Return finds no
                // command and the thread ends.
                thread.gosubStack.push_back(command.index);
                ++gosubEntries_;
                MoveThreadTo(thread, target);
                step = Step::Moved;
                break;
            }
            case 13: {  // Return
                if (thread.gosubStack.empty()) {
                    step = Step::Ended;
                    break;
                }
                const std::int32_t back = thread.gosubStack.back();
                thread.gosubStack.pop_back();
                --gosubEntries_;
                MoveThreadTo(thread, back + 1);
                step = Step::Moved;
                break;
            }
            case 110:  // Wait
                // A held command runs again each frame, so its argument is evaluated again too and
                // the length may change during the wait.
                wait = WaitHolds(thread, command.Argument(0));
                break;
            default:
                result = ExecuteCommand(thread, wait);
                if (result >= 0) {
                    step = Step::Ended;
                    endResult = result;
                } else if (result == kMoved) {
                    step = Step::Moved;
                }
                break;
        }
        // A wait counts only for a command that neither moved nor ended the thread.
        if (step == Step::Next && wait) step = Step::Wait;
        // Told before the thread is advanced or its record freed, so the receiver still sees the
        // state the command left.
        OnCommandRun(thread, command, step, result);
        if (step == Step::Ended) break;
        if (step == Step::Moved) continue;
        if (wait) {
            ++thread.waitCounter;
            return 1;
        }
        // Cleared on moving forward, so that the next waiting command counts from 0.
        thread.waitCounter = 0;
        // The next command follows from the one just run, not from thread.current: a derived
        // command that changes the position must return kMoved, or its change is lost here.
        thread.current = CommandAfter(command);
    }
    thread.current = nullptr;
    EndThread(thread, predecessor);
    return endResult;
}

}  // namespace qm
