#pragma once
// The export's files written off the main thread. Every file is synced to
// the disk as it is written (a temporary file, a sync, a rename), which on a
// busy machine takes frames; so the frame that finishes a page only hands its
// bytes over and goes on, and a worker thread writes the files one after the
// other in the order they were handed over.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace qm {

// What became of the files of a run.
struct ExportFileResult {
    int written = 0;
    std::vector<std::string> failed;  // game names (UTF-8) of the files not written
};

struct ExportFile {
    std::string gameName;  // UTF-8, as WriteGameFile takes it
    std::string bytes;
};

// How a file reaches the disk: WriteGameFile, unless a test stands in for the
// disk (null puts WriteGameFile back). A writer keeps the one set when it was made.
// A test hook: the game never sets it and writes through WriteGameFile.
using ExportFileWrite = bool (*)(const char* gameName, std::span<const std::uint8_t> bytes);
void SetExportFileWrite(ExportFileWrite write);

class CExportFileWriter {
public:
    CExportFileWriter();
    // Drops the files not begun and waits for the one being written.
    ~CExportFileWriter();
    CExportFileWriter(const CExportFileWriter&) = delete;
    CExportFileWriter& operator=(const CExportFileWriter&) = delete;

    // Makes the folder unless it is there, then writes each of `filesIfMissing`
    // that is not there as a file (the fixed files: one a player has edited
    // stays; one missing, as after a disk that filled up, is written again).
    // None is written when the folder cannot be made.
    void MakeFolder(std::string gameName, std::vector<ExportFile> filesIfMissing);
    void Write(ExportFile file);
    // Whether every file handed over has been written or has failed.
    bool Idle() const;
    // Waits until it is idle.
    void Drain();
    // Drops the files not begun yet and any handed over later; the one being
    // written is finished.
    void Cancel();
    // What became of the files so far (all of them once idle).
    ExportFileResult Result() const;

private:
    struct Job {
        bool folder = false;
        ExportFile file;                          // the file, or the folder's name
        std::vector<ExportFile> filesIfMissing;  // a folder's
    };
    void Hand(Job job);
    void Run();
    // On the worker; on the caller only when no thread could be started.
    void Perform(const Job& job);
    void WriteOne(const ExportFile& file);

    ExportFileWrite write_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;      // a job is being performed
    bool stopping_ = false;  // the worker is to end
    bool cancelled_ = false; // nothing more is begun
    ExportFileResult result_;
    std::thread thread_;
};

// A writer whose run was dropped before its files were all written (the menu
// left mid-export): its files not begun are dropped, and it is joined once
// the file it is writing is done, so that no frame waits for the disk.
void RetireExportFileWriter(std::unique_ptr<CExportFileWriter> writer);
// Joins the retired writers that are done (the others stay).
void CloseIdleExportFileWriters();
// Waits for every retired writer (the program's end).
void JoinExportFileWriters();

}  // namespace qm
