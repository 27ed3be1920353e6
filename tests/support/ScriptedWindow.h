#pragma once
// A window without a screen: tests queue the events it yields and read back
// what the game asked of it.
#include <deque>
#include <optional>
#include <string>

#include "platform/Window.h"

namespace qm::test {

class ScriptedWindow final : public IWindow {
public:
    explicit ScriptedWindow(IGraphicsDevice* device) : device_(device) {}

    bool Create(const WindowLayout& layout) override {
        ++creations;
        layout_ = layout;
        open_ = !failCreation;
        return open_;
    }
    bool IsOpen() const override { return open_; }
    void Apply(const WindowLayout& layout) override { layout_ = layout; ++applications; }
    void SetTitle(const std::string& titleUtf8) override { layout_.titleUtf8 = titleUtf8; }
    void ShowSystemCursor(bool shown) override { cursorShown = shown; }
    bool PollEvent(WindowEvent& event) override {
        if (events.empty()) return false;
        event = events.front();
        events.pop_front();
        return true;
    }
    IGraphicsDevice* Device() override { return open_ ? device_ : nullptr; }
    void ClientToLogical(int clientX, int clientY, int& x, int& y) const override {
        x = clientX;
        y = clientY;
    }
    void PlaceCursor(int x, int y) override {
        placedCursorX = x;
        placedCursorY = y;
    }

    bool ReadJoystick(JoystickState& state) override {
        state = joystick.value_or(JoystickState{});
        return joystick.has_value();
    }

    const WindowLayout& Layout() const { return layout_; }

    std::deque<WindowEvent> events;
    std::optional<JoystickState> joystick;  // the attached joystick's state now; none when empty
    bool failCreation = false;
    bool cursorShown = true;
    int placedCursorX = -1;  // the last logical point the game put the system cursor on
    int placedCursorY = -1;
    int creations = 0;
    int applications = 0;

private:
    IGraphicsDevice* device_;
    WindowLayout layout_;
    bool open_ = false;
};

}  // namespace qm::test
