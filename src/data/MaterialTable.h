#pragma once
// The material and valuable rows as the table writes them. The records keep
// only the sort key of a reading, so the readings are kept here for the
// catalogue dump and the tests.
#include <cstdint>
#include <span>

namespace qm {

struct MaterialRow {
    std::int32_t id;
    const char* name;
    std::int32_t orderValue;  // the list order less 604
    const char* reading;      // half-width katakana
};

// Every written row, in id order.
std::span<const MaterialRow> MaterialRows();

}  // namespace qm
