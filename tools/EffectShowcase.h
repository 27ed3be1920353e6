#pragma once
// One battle effect class shown on the map for the screenshot tool, before any
// action spawns them: a small action holds the effects spawned round party
// member 0 (a second party member, when there is one, is the other end of the
// shots, beams and swings; else a point to its right). Names are the classes'
// without the leading C and the trailing "Effect", in lower case: animation,
// stretch, fadeinout, fadeout, particle, spinparticle, snowman, weaponrain,
// shorten, spread, subspread, bamboo, move, fademove, spinmove, circlemove,
// shot, spinshot, ironball, concentrate, subconcentrate, accelarate, phoenix,
// spotlight, beam, box, holyconcentrate, line, tailline, tornade, thunder,
// objcolor, objcolorfade, giantgrow.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/core/Action.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/LightEffects.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/effects/TrailEffects.h"
#include "battle/effects/UnitColourEffects.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/record/GameRecord.h"

namespace qm::tools {

struct EffectShowcase {
    CAction action;
    CMoveObj* unit = nullptr;
    CMoveObj* other = nullptr;
    CMoveObj stand;  // the other end when the party has one member
};

// The party member's unit, put on the map round the view's centre when it is
// not there yet; an empty party slot gets a new member first, as the window
// showcases do.
inline CMoveObj* PartyWalker(std::int32_t slot) {
    CMoveObj& unit = g_MapMode.Unit(slot);
    if (unit.active != 0) return &unit;
    CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
    if (member.inUse == 0) member.CreateNew(slot, slot * 4, 10, 16 + slot, -1);
    g_MapMode.PlacePartyMember(slot);
    return &unit;
}

// Members 0 and 1 on the map, hurt; member 0 charging `action` at member 1
// with its target mark shown; the HP bars on. False without the two members.
inline bool ShowUnitInBattle(std::int32_t action) {
    auto* unit = dynamic_cast<CBattleObj*>(PartyWalker(0));
    auto* other = dynamic_cast<CBattleObj*>(PartyWalker(1));
    if (unit == nullptr || other == nullptr || unit->active == 0 || other->active == 0) return false;
    g_GameRecord.OptionWord(16) = 1;  // "HPバーの表示"
    // Apart, so that the target line shows.
    other->x = unit->x + 160;
    other->y = unit->y + 64;
    for (CBattleObj* member : {unit, other})
        if (member->character != nullptr) member->character->hp.Set(member->GetMaxHP() * 0.6);
    unit->actionNumber = action;
    unit->levelBlock = 1;
    unit->actionState = 1;
    unit->targetSlot = other->index;
    unit->chargeCounter = unit->GetActionChargeTime() / 2;
    unit->targetMarkCountdown = 20;  // the units do not count it down yet: part-way along
    return true;
}

// Spawns the named class's effects; false for an unknown name or no party member 0.
inline bool SpawnShowcaseEffect(EffectShowcase& show, const std::string& name) {
    show.unit = PartyWalker(0);
    if (show.unit->active == 0) return false;
    show.other = PartyWalker(1);
    if (show.other->active == 0) {
        show.stand.x = show.unit->x + 200;
        show.stand.y = show.unit->y - 60;
        show.other = &show.stand;
    }
    CMoveObj* u = show.unit;
    CMoveObj* o = show.other;
    double ux = 0, uy = 0, ox = 0, oy = 0;
    u->GetDrawPosition(ux, uy);
    o->GetDrawPosition(ox, oy);
    const int x = static_cast<int>(ux), y = static_cast<int>(uy);
    auto& effects = show.action.effects;
    const auto add = [&](CActionEffect* effect) { effects.emplace_back(effect); };
    const std::map<std::string, std::function<void()>> spawners = {
        {"animation", [&] { add(new CAnimationEffect(0, 0, x, y, 0xffffffff, 0)); }},
        {"stretch",
         [&] {
             auto* beam = new CStretchEffect(x, y, 0.0);
             beam->Set((ux + ox) / 2, (uy + oy) / 2, static_cast<int>(std::hypot(ox - ux, oy - uy)), 48,
                       std::atan2(oy - uy, ox - ux));
             add(beam);
         }},
        {"fadeinout", [&] { add(new CFadeInOutEffect(1, 0, x, y, 30, 2, 0xffffffff)); }},
        {"fadeout", [&] { add(new CFadeOutEffect(0, x, y)); }},
        {"particle", [&] { for (int i = 0; i < 24; ++i) add(new CParticleEffect(5, x, y, 30, 2, 0xffffffff, 6.0, 0.2)); }},
        {"spinparticle",
         [&] {
             for (int i = 0; i < 24; ++i) {
                 auto* p = new CSpinParticleEffect(6, x, y, 30, 2, 0xffffffff, 5.0, 0.0);
                 p->spin = 0.3;
                 add(p);
             }
         }},
        {"snowman", [&] { for (int i = 0; i < 24; ++i) add(new CSnowmanEffect(u, i)); }},
        {"weaponrain",
         [&] { for (int i = 0; i < 5; ++i) add(new CWeaponRainEffect(7, x - 80 + 40 * i, y, 0, 0xffffffff)); }},
        {"shorten", [&] { add(new CShortenEffect(8, 0, u, 0xffffffff)); }},
        {"spread", [&] { add(new CSpreadEffect(0, x, y, 0xffffffff, 3.0, 30)); }},
        {"subspread", [&] { add(new CSubSpreadEffect(0, x, y, 3.0)); }},
        {"bamboo", [&] { add(new CBambooEffect(10, x, y + 16, 64, 64, 0, 0xffffffff, 2.0, 30)); }},
        {"move",
         [&] { add(new CMoveEffect(11, x, y, 64, 64, 0, 0xffffffff, 2.0, -1.0, 0.0, 1.0, 40, false, false)); }},
        {"fademove", [&] { add(new CFadeMoveEffect(12, x, y, 2, 0xffffffff, 3.0, 0.0, 0.0, 1.5)); }},
        {"spinmove", [&] { add(new CSpinMoveEffect(13, x, y, 2, 0xffffffff, -2.0, 0.0, 0.2, 2.0)); }},
        {"circlemove",
         [&] { for (int i = 0; i < 6; ++i) add(new CCircleMoveEffect(u, 0.1, i * 3.14159265 / 3, 0.05)); }},
        {"shot", [&] { add(new CShotEffect(14, ox, oy, u, true, 2, 0xffffffff)); }},
        {"spinshot", [&] { add(new CSpinShotEffect(15, ox, oy, u, true, 2, 0xffffffff, 0.4, 1.5)); }},
        {"ironball", [&] { add(new CIronBallEffect(u, 16, 32, o, 0.8)); }},
        {"concentrate", [&] { for (int i = 0; i < 16; ++i) add(new CConcentrateEffect(u, 120, 17, 30, 0xffffffff)); }},
        {"subconcentrate",
         [&] { for (int i = 0; i < 16; ++i) add(new CSubConcentrateEffect(u, 120, 19, 30, 0xffffffff)); }},
        {"accelarate",
         [&] {
             for (int i = 0; i < 8; ++i)
                 add(new CAccelarateEffect(x - 60 + 15 * i, y, 2, 0.0, -1.0, 0.0, -0.3, 0.0, 1.0, 30, true, true));
         }},
        {"phoenix", [&] { add(new CPhoenixEffect(u, 2, 4)); }},
        {"spotlight", [&] { add(new CSpotLightEffect(u, 2, 0xffffe080)); }},
        {"beam", [&] { add(new CBeamEffect(u, o, 20, 3.0)); }},
        {"box", [&] { add(new CBoxEffect(ux, uy, 96, 96, 0, {0x80ff0000, 0x8000ff00, 0x800000ff, 0x80ffffff})); }},
        {"holyconcentrate",
         [&] {
             for (int i = 0; i < 8; ++i)
                 add(new CHolyConcentrateEffect(u, 40, i * 3.14159265 / 4, 0.1, 140, 12, 12, 2,
                                                {0xffffff80, 0xffffff80, 0xffffffff, 0xffffffff}));
         }},
        {"line", [&] { add(new CLineEffect(ux, uy, ox, oy, 0xffff4040, 0, 4.0)); }},
        {"tailline",
         [&] {
             for (int i = 0; i < 6; ++i)
                 add(new CTailLineEffect(ux, uy, 20, std::cos(i) * 6, std::sin(i) * 4, 0xff40c0ff, 3.0));
         }},
        {"tornade", [&] { for (int i = 0; i < 6; ++i) add(new CTornadeEffect(ux, uy + 16, i * 1.0472, 64)); }},
        {"thunder", [&] { add(new CThunderEffect(show.action, ux, uy - 300, 8.0)); }},
        {"objcolor", [&] { add(new CObjColorEffect(u, 60, 2, 0xffff4040)); }},
        {"objcolorfade", [&] { add(new CObjColorFadeEffect(u, 60, 2, 0xff40ff40)); }},
        {"giantgrow", [&] { add(new CGiantGrowEffect(u, 40, 0, 0xffffffff, 3.0)); }},
    };
    const auto found = spawners.find(name);
    if (found == spawners.end()) return false;
    found->second();
    return true;
}

}  // namespace qm::tools
