// Writes the macro fuzzer's seed corpus into the folder given: the ten macros
// and eight schedules of a record in their save form, written by their own
// savers: all reset, every macro function with list and number parameters,
// every schedule type with its alarm and both macros, and one cut short.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/macro/MacroFunction.h"
#include "game/record/BinaryIO.h"

namespace {

struct Record {
    std::array<qm::CMacro, qm::kMacroCount> macros{};
    std::array<qm::CSchedule, qm::kScheduleCount> schedules{};

    Record() {
        for (qm::CMacro& macro : macros) macro.Reset();
        for (qm::CSchedule& schedule : schedules) schedule.Reset();
    }
    std::vector<std::uint8_t> Bytes() const {
        qm::BinaryWriter out;
        for (const qm::CMacro& macro : macros) macro.Save(out);
        for (const qm::CSchedule& schedule : schedules) schedule.Save(out);
        return out.Bytes();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
    seeds.emplace_back("reset", Record().Bytes());
    Record functions;
    for (int m = 0; m < qm::kMacroCount; ++m)
        for (int step = 0; step < qm::kMacroFunctionCount; ++step) {
            qm::CMacroFunction& f = functions.macros[static_cast<std::size_t>(m)].functions[static_cast<std::size_t>(step)];
            f.function = (m * qm::kMacroFunctionCount + step) % (qm::kLastMacroFunction + 1);
            f.firstParameter = step;
            f.secondParameter = std::int64_t{m} << 32 | static_cast<std::uint32_t>(step * 7);
        }
    seeds.emplace_back("functions", functions.Bytes());
    Record schedules = functions;
    for (int s = 0; s < qm::kScheduleCount; ++s) {
        qm::CSchedule& schedule = schedules.schedules[static_cast<std::size_t>(s)];
        schedule.function = s + 1;
        schedule.firstParameter = s;
        schedule.alarm = static_cast<std::int16_t>(s + 1);
        schedule.pauseOnStart = s % 2 == 0;
        schedule.macroOnStart = s;
        schedule.macroOnEnd = 9 - s;
    }
    seeds.emplace_back("schedules", schedules.Bytes());
    std::vector<std::uint8_t> cut = schedules.Bytes();
    cut.resize(cut.size() / 2);
    seeds.emplace_back("cut", cut);
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(std::filesystem::path(argv[1]) / ("seed-" + name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
