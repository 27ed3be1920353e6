#pragma once
// The game's global objects and catalogue tables are built by one ordered list
// of steps, not by C++ static initialisation: the globals themselves are plain
// objects, and each step puts one of them into its program-start state (a
// table in its default rows, or filled where the table is built this early).
// The program runs the list before the application starts and releases it in
// reverse after the application ends; the test harness runs the same list to
// put the game back as at program start.
#include <span>
#include <string_view>

namespace qm {

struct GlobalObjectStep {
    std::string_view name;
    void (*construct)();  // the object as at program start
    void (*release)();    // what the object holds given back; tables to their default rows
};

// In the order in which they are constructed.
std::span<const GlobalObjectStep> GlobalObjectSteps();

// Runs every step's construct in order.
void ConstructGlobalObjects();
// Runs every step's release in reverse order.
void ReleaseGlobalObjects();

// One table builder of the game initialiser; a builder writes its whole table,
// so running it again leaves the same table.
struct CatalogueFillStep {
    std::string_view name;
    void (*fill)();
};

// The game initialiser's table builders, in the order in which they run.
std::span<const CatalogueFillStep> CatalogueFillSteps();

// Fills the catalogue as the game initialiser does (on the tables that
// ConstructGlobalObjects built); needs no window or device.
void FillCatalogue();

}  // namespace qm
