#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The picture the screen shows at the end of the frame, for captures of the whole screen. The window
// front end lends its reader while it draws; headless nothing is drawn, and a capture keeps its pixels.
class ScreenFrame {
public:
    // One picture: 8-bit RGBA, the top row first.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    using Reader = std::function<Pixels()>;

private:
    static inline Reader reader_;

public:
    // The front end's reader, or none to forget it.
    static void SetReader(Reader reader) { reader_ = std::move(reader); }
    // True while something draws the screen.
    static bool IsDrawn() { return static_cast<bool>(reader_); }
    // The last drawn picture; empty when nothing draws the screen.
    static Pixels Read() { return reader_ ? reader_() : Pixels(); }
};

}  // namespace platform
