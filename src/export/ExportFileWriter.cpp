/*
 * Runs folder and file jobs on one worker thread, through a queue guarded by a single mutex.
 * MakeFolder and Write wrap their arguments in a Job for Hand, which queues it and wakes Run; Run
 * performs the jobs one at a time with the mutex released, and WriteOne takes it again to record
 * the outcome. If no thread could be started, Hand performs the job at once on the caller. A
 * writer given up early is cancelled and kept in a static list until it is idle.
 */
#include "export/ExportFileWriter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"

namespace qm {

namespace {

ExportFileWrite g_exportFileWrite = nullptr;

// A folder or anything else standing at the name is no file a page can use.
bool IsFileThere(const std::string& gameName) {
    std::error_code error;
    // The error_code overload reports a missing path or a failed lookup as false instead of
    // throwing, so such a file is written.
    return std::filesystem::is_regular_file(ResolveGamePath(gameName.c_str()), error);
}

// The list has no lock of its own, so the functions that use it must all be called from one
// thread.
std::vector<std::unique_ptr<CExportFileWriter>>& RetiredWriters() {
    static std::vector<std::unique_ptr<CExportFileWriter>> retired;
    return retired;
}

}  // namespace

void SetExportFileWrite(ExportFileWrite write) { g_exportFileWrite = write; }

CExportFileWriter::CExportFileWriter() : write_(g_exportFileWrite != nullptr ? g_exportFileWrite : WriteGameFile) {
    try {
        // Run uses the mutex, the queue and the flags at once, so thread_ has to stay the last
        // member declared: the others are then initialised before it starts.
        thread_ = std::thread(&CExportFileWriter::Run, this);
    } catch (const std::system_error& error) {
        // Slower frames, but every file all the same.
        Log(LogLevel::Warning, "the export writes its files on the main thread: %s", error.what());
    }
}

CExportFileWriter::~CExportFileWriter() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        jobs_.clear();
        cancelled_ = true;
        // Set under the mutex, so the worker cannot test its wait condition, miss this change and
        // then sleep through the notification.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void CExportFileWriter::MakeFolder(std::string gameName, std::vector<ExportFile> filesIfMissing) {
    Hand({.folder = true, .file = {std::move(gameName), {}}, .filesIfMissing = std::move(filesIfMissing)});
}

void CExportFileWriter::Write(ExportFile file) {
    Hand({.folder = false, .file = std::move(file), .filesIfMissing = {}});
}

void CExportFileWriter::Hand(Job job) {
    if (!thread_.joinable()) {
        // Called without the mutex held, because Perform and WriteOne lock it themselves and
        // std::mutex is not recursive.
        Perform(job);
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (cancelled_) return;
        jobs_.push_back(std::move(job));
    }
    // Both the worker and a Drain wait on this one condition variable; waking a single waiter
    // could pick the wrong one.
    changed_.notify_all();
}

bool CExportFileWriter::Idle() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return jobs_.empty() && !busy_;
}

void CExportFileWriter::Drain() {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return jobs_.empty() && !busy_; });
}

void CExportFileWriter::Cancel() {
    const std::lock_guard<std::mutex> hold(lock_);
    jobs_.clear();
    cancelled_ = true;
}

ExportFileResult CExportFileWriter::Result() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return result_;
}

void CExportFileWriter::Run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so Idle never sees an empty queue while a job is in
        // hand but not yet marked.
        busy_ = true;
        hold.unlock();
        Perform(job);
        hold.lock();
        busy_ = false;
        changed_.notify_all();  // a drain may be waiting
    }
}

void CExportFileWriter::Perform(const Job& job) {
    if (!job.folder) {
        WriteOne(job.file);
        return;
    }
    // Without the folder the fixed files would link to nothing; its pages
    // fail, and are reported.
    if (MakeGameFolder(job.file.gameName.c_str()) == GameFolderMade::Failed) return;
    for (const ExportFile& file : job.filesIfMissing) {
        // A cancel between the fixed files stops them too.
        {
            const std::lock_guard<std::mutex> hold(lock_);
            if (cancelled_) return;
        }
        if (!IsFileThere(file.gameName)) WriteOne(file);
    }
}

// Every file is attempted; one that fails is named in the log and counted,
// so that the menu can tell the player.
void CExportFileWriter::WriteOne(const ExportFile& file) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(file.bytes.data()),
                                             file.bytes.size());
    const bool written = write_(file.gameName.c_str(), data);
    if (!written)
        Log(LogLevel::Warning, "the adventure record's file %s was not written",
            ShownGamePath(file.gameName.c_str()).c_str());
    // Locked only after the write, so Idle and Result do not wait for the disk.
    const std::lock_guard<std::mutex> hold(lock_);
    if (written) {
        ++result_.written;
    } else {
        result_.failed.push_back(file.gameName);
    }
}

void RetireExportFileWriter(std::unique_ptr<CExportFileWriter> writer) {
    if (writer == nullptr) return;
    writer->Cancel();
    CloseIdleExportFileWriters();
    RetiredWriters().push_back(std::move(writer));
}

void CloseIdleExportFileWriters() {
    // Erasing destroys the writer, whose destructor joins; an idle worker is only waiting for
    // work, so the join is short.
    std::erase_if(RetiredWriters(), [](const std::unique_ptr<CExportFileWriter>& writer) { return writer->Idle(); });
}

void JoinExportFileWriters() { RetiredWriters().clear(); }

}  // namespace qm
