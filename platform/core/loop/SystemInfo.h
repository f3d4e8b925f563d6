#pragma once

namespace platform {

// The graphics interfaces the engine can draw with; headless runs draw with none.
enum class GraphicsDeviceType {
    OpenGLES2 = 8,
    OpenGLES3 = 11,
    Metal = 16,
    OpenGLCore = 17,
    Vulkan = 21,
    Null = 4,
};

// What the device offers: its graphics interface and its processors.
class SystemInfo {
public:
    // The graphics interface in use (Null headless; the window front end sets OpenGLCore).
    static GraphicsDeviceType graphicsDeviceType() { return graphicsDeviceType_; }
    static void set_graphicsDeviceType(GraphicsDeviceType type) { graphicsDeviceType_ = type; }
    // Logical processors; the machine's count unless set (tests and the front end may set it).
    static int processorCount();
    static void set_processorCount(int count) { processorCount_ = count; }

private:
    static inline GraphicsDeviceType graphicsDeviceType_ = GraphicsDeviceType::Null;
    static inline int processorCount_ = 0;
};

}  // namespace platform
