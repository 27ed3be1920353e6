#pragma once
// A window without a screen: tests queue the events it yields and read back
// what the game asked of it.
#include <deque>
#include <string>

#include "platform/Window.h"

namespace qm::test {

class ScriptedWindow final : public IWindow {
public:
    explicit ScriptedWindow(IGraphicsDevice* device) : device_(device) {}

    bool Create(const WindowSpec& spec) override {
        ++creations;
        spec_ = spec;
        open_ = !failCreation;
        return open_;
    }
    bool IsOpen() const override { return open_; }
    void Apply(const WindowSpec& spec) override { spec_ = spec; ++applications; }
    void SetTitle(const std::string& titleUtf8) override { spec_.titleUtf8 = titleUtf8; }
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

    const WindowSpec& Spec() const { return spec_; }

    std::deque<WindowEvent> events;
    bool failCreation = false;
    bool cursorShown = true;
    int creations = 0;
    int applications = 0;

private:
    IGraphicsDevice* device_;
    WindowSpec spec_;
    bool open_ = false;
};

}  // namespace qm::test
