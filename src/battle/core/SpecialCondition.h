#pragma once
// The special conditions an enemy carries: one decides whether its special
// drop is paid out, the other whether it appears. Stand-in until the
// conditions land: CreateSpCond makes none, so an enemy appears, never pays
// its special drop and hears no battle event.
#include <cstdint>
#include <memory>

namespace qm {

class CBattleObj;

class CSpCond {
public:
    virtual ~CSpCond() = default;
    // Whether the condition holds now.
    virtual bool IsSatisfied() const { return false; }
    // A battle event (code, value) the map hands to its listeners.
    virtual void Notify(std::int32_t /*code*/, std::int32_t /*value*/) {}
};

// The condition of `type` with its two parameters for `owner`; none yet.
std::unique_ptr<CSpCond> CreateSpCond(std::int32_t type, CBattleObj* owner, std::int32_t first, std::int32_t second);

}  // namespace qm
