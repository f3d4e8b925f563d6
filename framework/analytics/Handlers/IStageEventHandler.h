#pragma once

#include <cstdio>
#include <string>

#include "framework/analytics/Handlers/IEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the stage reports: starts, completions with a score, and failures, each in six
// shapes (a stage; a world and a stage; with a state; the same with type texts for world and stage). Every
// shape comes to one report of the stage.
class IStageEventHandler : public IEventHandler {
public:
    // The six argument shapes.
    enum class Shape { S1, S2, S3, S4, S5, S6 };
    // One stage report as its shape gave it; what the shape has not is empty or 0.
    struct Stage {
        Shape shape = Shape::S1;
        std::string worldType;
        int worldId = 0;
        std::string stageType;
        int stageId = 0;
        std::string stateName;

        // Whether the shape names a world.
        bool HasWorld() const {
            return shape == Shape::S2 || shape == Shape::S3 || shape == Shape::S5 || shape == Shape::S6;
        }
        // Whether the shape gives type texts.
        bool HasTypes() const { return shape == Shape::S4 || shape == Shape::S5 || shape == Shape::S6; }
        // Whether the shape gives a state.
        bool HasState() const { return shape == Shape::S3 || shape == Shape::S6; }
    };

    void StartStage(int stageId) { Start({Shape::S1, "", 0, "", stageId, ""}); }
    void StartStage(int worldId, int stageId) { Start({Shape::S2, "", worldId, "", stageId, ""}); }
    void StartStage(int worldId, int stageId, const std::string& stateName) {
        Start({Shape::S3, "", worldId, "", stageId, stateName});
    }
    void StartStage(const std::string& stageType, int stageId) {
        Start({Shape::S4, "", 0, stageType, stageId, ""});
    }
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) {
        Start({Shape::S5, worldType, worldId, stageType, stageId, ""});
    }
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                    const std::string& stateName) {
        Start({Shape::S6, worldType, worldId, stageType, stageId, stateName});
    }
    void CompleteStage(int stageId, int score) { Complete({Shape::S1, "", 0, "", stageId, ""}, score); }
    void CompleteStage(int worldId, int stageId, int score) {
        Complete({Shape::S2, "", worldId, "", stageId, ""}, score);
    }
    void CompleteStage(int worldId, int stageId, const std::string& stateName, int score) {
        Complete({Shape::S3, "", worldId, "", stageId, stateName}, score);
    }
    void CompleteStage(const std::string& stageType, int stageId, int score) {
        Complete({Shape::S4, "", 0, stageType, stageId, ""}, score);
    }
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                       int score) {
        Complete({Shape::S5, worldType, worldId, stageType, stageId, ""}, score);
    }
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                       const std::string& stateName, int score) {
        Complete({Shape::S6, worldType, worldId, stageType, stageId, stateName}, score);
    }
    void FailStage(int stageId) { Fail({Shape::S1, "", 0, "", stageId, ""}); }
    void FailStage(int worldId, int stageId) { Fail({Shape::S2, "", worldId, "", stageId, ""}); }
    void FailStage(int worldId, int stageId, const std::string& stateName) {
        Fail({Shape::S3, "", worldId, "", stageId, stateName});
    }
    void FailStage(const std::string& stageType, int stageId) {
        Fail({Shape::S4, "", 0, stageType, stageId, ""});
    }
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) {
        Fail({Shape::S5, worldType, worldId, stageType, stageId, ""});
    }
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                   const std::string& stateName) {
        Fail({Shape::S6, worldType, worldId, stageType, stageId, stateName});
    }

protected:
    virtual void Start(const Stage& stage) = 0;
    virtual void Complete(const Stage& stage, int score) = 0;
    virtual void Fail(const Stage& stage) = 0;

    // A number with leading zeros up to three digits: 2 is "002", 1234 stays "1234".
    static std::string ThreeDigits(int number) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", number);
        return digits;
    }
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
