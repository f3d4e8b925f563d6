#include "game/characters/visitors/VisitorUI.h"

#include "game/characters/visitors/VisitorUnit.h"

void VisitorUI::HappyEmotion(VisitorUnit& visitor) {
    visitor.currentEmotion = Emotion::Happy;
}

void VisitorUI::AngryEmotion(VisitorUnit& visitor) {
    visitor.currentEmotion = Emotion::Wait;
}
