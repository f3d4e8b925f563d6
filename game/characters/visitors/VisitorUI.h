#pragma once

class VisitorUnit;

// The visitor's emotion bubble as the facilities drive it.
class VisitorUI {
public:
    // Served: the happy bubble.
    static void HappyEmotion(VisitorUnit& visitor);
    // Starts the waiting bubbles of a visitor at the counter.
    static void AngryEmotion(VisitorUnit& visitor);
};
