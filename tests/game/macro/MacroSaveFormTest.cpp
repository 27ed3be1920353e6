/*
 * Pins the saved byte form of macro functions, schedules and macros, and what a schedule keeps
 * when it is read or switched. Objects are saved through a BinaryWriter and compared with literal
 * bytes, or read back through a BinaryReader whose failure flag and remaining count show whether
 * the sizes agree. Settings must survive the trip, while a schedule's running state (lastState,
 * alarmSounding, alarmTimer) must come back idle. Hand-built input covers values that Save would
 * not normally be given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/macro/MacroFunction.h"
#include "game/record/BinaryIO.h"

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The reader lives only inside this helper, so its failure flag has to be copied out before
// returning. Callers that leave out the pointer check only the resulting fields.
CSchedule LoadedSchedule(const Bytes& bytes, bool* failed = nullptr) {
    CSchedule s;
    BinaryReader in(bytes);
    s.Load(in);
    if (failed != nullptr) *failed = in.Failed();
    return s;
}

// The bytes below are written out by hand from the file layout: enabled byte,
// function int, two raw 8-byte parameters, then for a schedule a spare byte,
// pause byte, 2-byte alarm and the two macro ints, all little-endian.
TEST(MacroSaveFormTest, FunctionAndScheduleWriteTheirFieldsInOrder) {
    CMacroFunction f;
    f.enabled = false;
    f.function = 7;
    f.firstParameter = 0x0102030405060708;
    f.secondParameter = -2;
    BinaryWriter out;
    f.Save(out);
    // 1 + 4 + 8 + 8 = 21 bytes. The first parameter has eight different bytes, so a swapped or
    // dropped byte shows, and -2 becomes fe followed by seven ff.
    const Bytes function{0,    7,    0,    0,    0,    0x08, 0x07, 0x06, 0x05, 0x04, 0x03,
                         0x02, 0x01, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(out.Bytes(), function);

    CSchedule s;
    s.function = 9;
    s.firstParameter = 0x20;      // job 0
    s.secondParameter = 15;       // "＜50％"
    s.pauseOnStart = true;
    s.alarm = 3;
    s.macroOnStart = 4;
    s.macroOnEnd = -1;
    s.lastState = true;           // running state: not saved
    s.alarmTimer = 12;
    BinaryWriter scheduleOut;
    s.Save(scheduleOut);
    // The leading 1 is the default of enabled, which was not set above. The 21 function bytes are
    // followed by 1 + 1 + 2 + 4 + 4, giving 33.
    const Bytes schedule{1, 9, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0,
                         0, 1, 3, 0, 4, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(scheduleOut.Bytes(), schedule);
    EXPECT_EQ(static_cast<int>(schedule.size()), kScheduleSaveSize);
    EXPECT_EQ(static_cast<int>(function.size()), kMacroFunctionSaveSize);
}

TEST(MacroSaveFormTest, ScheduleReadsBackWhatItWroteAndComesBackOff) {
    CSchedule s;
    s.enabled = false;
    s.function = 11;
    // Bits 63 and 0 are both set, so cutting the value to 32 bits or losing the sign bit would
    // change it.
    s.firstParameter = static_cast<std::int64_t>(0x8000000000000001ull);
    s.secondParameter = 1ll << 61;
    s.pauseOnStart = true;
    s.alarm = 8;
    s.macroOnStart = 0;
    s.macroOnEnd = 9;
    BinaryWriter out;
    s.Save(out);

    CSchedule loaded;
    // Running state is made non-idle first, so the idle values checked below must come from Load
    // and not from the constructor.
    loaded.lastState = true;
    loaded.alarmSounding = 2;
    loaded.alarmTimer = 40;
    BinaryReader in(out.Bytes());
    loaded.Load(in);
    EXPECT_FALSE(in.Failed());
    // Nothing left over means Load consumed the spare byte as well; skipping it would shift the
    // later fields.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_FALSE(loaded.enabled);
    EXPECT_EQ(loaded.function, 11);
    EXPECT_EQ(loaded.firstParameter, s.firstParameter);
    EXPECT_EQ(loaded.secondParameter, s.secondParameter);
    EXPECT_TRUE(loaded.pauseOnStart);
    EXPECT_EQ(loaded.alarm, 8);
    EXPECT_EQ(loaded.macroOnStart, 0);
    EXPECT_EQ(loaded.macroOnEnd, 9);
    // A loaded schedule waits for its trigger afresh.
    EXPECT_FALSE(loaded.lastState);
    EXPECT_EQ(loaded.alarmSounding, 0);
    EXPECT_EQ(loaded.alarmTimer, -1);
}

TEST(MacroSaveFormTest, ScheduleFromAFileKeepsOnlyAlarmsAndMacrosThatExist) {
    struct Case {
        std::uint8_t enabledByte;
        std::int16_t alarm;
        std::int32_t onStart, onEnd;
        bool enabled;
        std::int16_t wantAlarm;
        std::int32_t wantStart, wantEnd;
    };
    // Alarms 0 to 8 and macros 0 to 9 are kept as they are. Outside those ranges an alarm becomes
    // 0 and a macro -1, so alarm 9 gives 0 and macro 10 gives -1.
    const Case cases[] = {
        {5, 8, 9, 0, true, 8, 9, 0},          // any non-zero byte is true; the edges kept
        {0, 9, 10, -2, false, 0, -1, -1},     // one past the alarms and macros
        {1, -1, -1, 0x7fffffff, true, 0, -1, -1},
    };
    for (const Case& c : cases) {
        Bytes bytes{c.enabledByte, 2, 0, 0, 0};
        // Five bytes are in place, so growing to 21 zeroes both 8-byte parameters and puts the
        // next byte at the spare position.
        bytes.resize(21, 0);
        bytes.push_back(0x77);  // the spare byte is read and dropped
        bytes.push_back(0);
        bytes.push_back(static_cast<std::uint8_t>(c.alarm & 0xff));
        bytes.push_back(static_cast<std::uint8_t>((c.alarm >> 8) & 0xff));
        for (std::int32_t v : {c.onStart, c.onEnd})
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
        const CSchedule s = LoadedSchedule(bytes);
        EXPECT_EQ(s.enabled, c.enabled) << c.alarm;
        EXPECT_EQ(s.function, 2);
        EXPECT_FALSE(s.pauseOnStart);
        EXPECT_EQ(s.alarm, c.wantAlarm) << c.alarm;
        EXPECT_EQ(s.macroOnStart, c.wantStart) << c.onStart;
        EXPECT_EQ(s.macroOnEnd, c.wantEnd) << c.onEnd;
    }
}

TEST(MacroSaveFormTest, ShortScheduleFailsTheReader) {
    // One byte short, so the input runs out inside the last macro int.
    Bytes bytes(kScheduleSaveSize - 1, 0);
    bool failed = false;
    LoadedSchedule(bytes, &failed);
    EXPECT_TRUE(failed);
}

TEST(MacroSaveFormTest, MacroIsItsConfirmByteAndSixFunctions) {
    CMacro macro;
    macro.confirmBeforeRunning = true;
    macro.functions[5].function = 9;
    macro.functions[5].firstParameter = 2;
    BinaryWriter out;
    macro.Save(out);
    // An assertion that stops the test, because the lines below index into these 127 bytes. The
    // sixth function starts at 1 + 5 * 21 = 106, its function int at 107 and its first parameter
    // at 111.
    ASSERT_EQ(out.Bytes().size(), 1u + 6u * 21u);
    EXPECT_EQ(out.Bytes()[0], 1);
    EXPECT_EQ(out.Bytes()[1 + 5 * 21], 1);      // enabled
    EXPECT_EQ(out.Bytes()[1 + 5 * 21 + 1], 9);  // function
    EXPECT_EQ(out.Bytes()[1 + 5 * 21 + 5], 2);  // first parameter

    CMacro loaded;
    BinaryReader in(out.Bytes());
    loaded.Load(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(loaded.confirmBeforeRunning);
    EXPECT_EQ(loaded.functions[5].function, 9);
    EXPECT_EQ(loaded.functions[5].firstParameter, 2);
    EXPECT_EQ(loaded.functions[0].function, 0);
    EXPECT_TRUE(loaded.NeedsConfirmation());
}

TEST(MacroSaveFormTest, SwitchingAScheduleLeavesItOffButKeepsItsSettings) {
    CSchedule s;
    s.function = 3;
    s.alarm = 2;
    s.macroOnEnd = 4;
    s.lastState = true;
    s.alarmSounding = 2;
    s.alarmTimer = 33;
    // A schedule starts enabled, so this call is no change and must not disturb a running alarm.
    // Only the real switch below resets the running state.
    s.SetEnabled(true);  // unchanged: nothing happens
    EXPECT_TRUE(s.lastState);
    EXPECT_EQ(s.alarmTimer, 33);
    s.SetEnabled(false);
    EXPECT_FALSE(s.enabled);
    EXPECT_FALSE(s.lastState);
    EXPECT_EQ(s.alarmSounding, 0);
    EXPECT_EQ(s.alarmTimer, -1);
    EXPECT_EQ(s.alarm, 2);
    EXPECT_EQ(s.macroOnEnd, 4);
}

}  // namespace
}  // namespace qm
