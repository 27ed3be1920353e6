/*
 * Runs scripts through the base interpreter and keeps what a test checks: the commands handed
 * over, the threads that ended and a text trace. LoadSource comes first, then Frames, and the
 * trace can go to the golden helpers, which compare it with a file. The controller registers
 * itself globally for as long as it lives.
 */
#include "support/ScriptTestController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "event_asm/EventAssembler.h"
#include "field/script/ScriptWorld.h"

namespace qm::test {

ScriptTestController::ScriptTestController() { g_StandInScriptWorld.controller = this; }

ScriptTestController::~ScriptTestController() {
    // Clears only its own registration: if a second controller was made since, destroying the
    // first leaves the second in place.
    if (g_StandInScriptWorld.controller == this) g_StandInScriptWorld.controller = nullptr;
}

bool ScriptTestController::LoadSource(std::string_view source) {
    const tools::AsmResult assembled = tools::AssembleEventScript(source);
    std::string errors;
    for (const std::string& error : assembled.errors) errors += error + "\n";
    // Reports the errors but goes on, so the caller also gets false and nothing is loaded.
    EXPECT_TRUE(assembled.ok) << errors;
    return assembled.ok && LoadEventScriptBytes(assembled.bytes, "test script");
}

void ScriptTestController::Frames(int frames) {
    for (int i = 0; i < frames; ++i) RunScriptThreads();
}

std::int32_t ScriptTestController::ExecuteCommand(qm::CEventThread& thread, bool& wait) {
    // Copies the values now, so the record does not depend on the thread's later state.
    Executed record{thread.id, thread.current->opcode, thread.current->text, {}};
    for (std::size_t i = 0; i < thread.current->arguments.size(); ++i)
        record.arguments.push_back(thread.current->Argument(i));
    executed.push_back(std::move(record));
    wait = executeWaits;
    return executeResult;
}

void ScriptTestController::OnThreadEnd(qm::CEventThread& thread, qm::CEventThread* predecessor) {
    endedIds.push_back(thread.id);
    CEventController::OnThreadEnd(thread, predecessor);
}

void ScriptTestController::OnCommandRun(const qm::CEventThread& thread, const qm::CEventCommand& command, Step step,
                                        std::int32_t result) {
    // Indexed by the value of Step, so the names must keep the order of its enumerators.
    static constexpr const char* kSteps[] = {"next", "wait", "moved", "ended"};
    if (!tracing) return;
    trace += "frame " + std::to_string(FrameCounter()) + " thread " + std::to_string(thread.id) + " command " +
             std::to_string(command.index) + " opcode " + std::to_string(command.opcode) + " " +
             kSteps[static_cast<int>(step)];
    // A negative result is left out of the line.
    if (result >= 0) trace += " result " + std::to_string(result);
    trace += " cache-hits " + std::to_string(JumpCacheHits()) + "\n";
}

void ExpectGolden(const std::string& name, const std::string& text) { ExpectGoldenFile("field/script/goldens/" + name, text); }

void ExpectGoldenFile(const std::string& relativePath, const std::string& text, const std::string& what) {
    const std::string path = std::string(QM_TEST_SOURCE_DIR) + "/" + relativePath;
    const std::string& name = relativePath;
    const char* update = std::getenv("QM_UPDATE_GOLDENS");
    if (update != nullptr && std::string(update) == "1") {
        // Rewriting returns without comparing, so such a run does not check the text.
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A fatal assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(in) << "no golden " << path << " (run with QM_UPDATE_GOLDENS=1 to write it)";
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!what.empty())
        EXPECT_EQ(golden, text) << what << " changed (golden " << name
                                << "): rewrite with QM_UPDATE_GOLDENS=1 if intended";
    else
        EXPECT_EQ(golden, text) << "golden " << name << " differs (QM_UPDATE_GOLDENS=1 rewrites it)";
}

}  // namespace qm::test
