/*
 * Plays a list of scripts in a bubble, typing each one character by character, then shrinks the
 * bubble and returns it to the pool. Init resets the state and starts two things side by side: the
 * Dialogue task and the routine that keeps the bubble turned with the camera. Dialogue places the
 * bubble on the speaker, grows it, awaits Type and pauses before the next line. Disabling the
 * object cancels the typing and pauses through cts, so Init has to run again for each use.
 */
#include "game/characters/workers/UIScription.h"

#include <cmath>

#include "game/characters/avatar/Player.h"
#include "game/characters/workers/UIHireWorker.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/render/cameras/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Component::Worker {

namespace {
// Seconds the bubble takes to grow in and to shrink away.
constexpr float kScaleSeconds = 0.2f;

// Where the character after the one starting at `at` starts (a character may take several bytes).
std::size_t NextCharacter(const std::string& text, std::size_t at) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are skipped.
    // For "é", stored as C3 A9, the next start after 0 is 2; cutting at 1 would leave a broken
    // character.
    std::size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0u) == 0x80u) {
        ++next;
    }
    return next;
}

// How many characters the first `bytes` bytes of `text` hold.
int CharactersIn(const std::string& text, std::size_t bytes) {
    int count = 0;
    for (std::size_t at = 0; at < bytes; at = NextCharacter(text, at)) {
        ++count;
    }
    return count;
}

// Seconds of `seconds` taken as the nearest whole number of milliseconds.
float WholeMilliseconds(float seconds) {
    // Anything under half a millisecond becomes 0, a case Type handles on its own.
    return std::round(seconds * 1000.0f) / 1000.0f;
}
}  // namespace

void UIScription::Init(ScriptionType _scriptionType) {
    transform().set_localRotation(platform::Quaternion::identity());
    transform().set_localPosition(pos);
    Clear();
    dialogue.clear();
    scriptsAmountIndex = 0;
    scriptionIndex = 0;
    if (_scriptionType == ScriptionType::HireWorker) {
        scriptList.clear();
        const auto language = static_cast<std::size_t>(LanguageManager::Lang);
        // The rows come in key order, the same order Dialogue walks, so position in scriptList and
        // row stay matched.
        for (const auto& [num, row] : GameInfo::hireWorkerScriptsDatasSortedDic()) {
            scriptList.push_back(row.context[language]);
        }
    }
    cts.emplace();
    StartTask([this, token = cts->Token()] { return Dialogue(token); }, platform::TaskLifetime::UntilDisabled)
        .Forget();
    // The bubble is reused, so a routine left from an earlier Init is stopped before a new one
    // starts.
    StopCoroutine(camCo);
    camCo = StartCoroutine(FaceCamera());
}

void UIScription::Clear() {
    if (dialogueText) {
        dialogueText->set_text("");
        LanguageManager::ResizeTextContent(*dialogueText);
    }
}

platform::Task<void> UIScription::Dialogue(platform::CancellationToken token) {
    // Held as a local for the whole task, because the iterator must stay valid across the waits.
    const std::map<int, DB::HireScripts> rows = GameInfo::hireWorkerScriptsDatasSortedDic();
    auto row = rows.begin();
    while (scriptsAmountIndex < static_cast<int>(rows.size()) &&
           scriptsAmountIndex < static_cast<int>(scriptList.size())) {
        Clear();
        dialogue = scriptList[static_cast<std::size_t>(scriptsAmountIndex)];
        TALMERIX::Component::Players::Player* avatar = TALMERIX::Component::Players::Player::Existing();
        // A line meant for the player falls back to targetTransform when there is no avatar. With
        // neither, the bubble stays where it is.
        if (row->second.transformStr == playerStr && avatar) {
            SetPos(avatar->transform());
        } else if (targetTransform) {
            SetPos(*targetTransform);
        }
        // Must follow SetPos, which sets the full scale; the growth then starts from nothing.
        transform().set_localScale(platform::Vector3::zero());
        co_await platform::Tweens::DOScale(transform(), defaultScale, kScaleSeconds)
            .SetEase(platform::Ease::OutCubic)
            .SetLink(&gameObject())
            .AsyncWaitForCompletion();
        co_await Type(token);
        co_await platform::Tasks::Delay(WholeMilliseconds(delayTimeScriptEnd), platform::DelayType::DeltaTime,
                                        token);
        // Index and iterator move together, or the text would be paired with another row's
        // speaker.
        ++scriptsAmountIndex;
        ++row;
    }
    Finish();
}

platform::Task<void> UIScription::Type(platform::CancellationToken token) {
    // One character every `delayTime` from the first, by the clock rather than by frames, so that a frame
    // longer than the step shows the characters it owes at once.
    const float step = WholeMilliseconds(delayTime);
    const float start = platform::Time::time();
    std::size_t shown = 0;
    while (shown < dialogue.size()) {
        // With a step of 0.05 s and 0.12 s elapsed, floor(2.4) + 1 makes 3 characters due; at the
        // very start 1 is due. A step of 0 would divide by zero, so a huge count shows the whole
        // line at once.
        const float due = step > 0.0f ? std::floor((platform::Time::time() - start) / step) + 1.0f : 1e9f;
        // shown counts bytes but due counts characters, so the bytes are converted before
        // comparing.
        for (int count = CharactersIn(dialogue, shown);
             shown < dialogue.size() && static_cast<float>(count) < due; ++count) {
            shown = NextCharacter(dialogue, shown);
        }
        scriptionIndex = static_cast<int>(shown);
        if (dialogueText) {
            dialogueText->set_text(dialogue.substr(0, shown));
            LanguageManager::ResizeTextContent(*dialogueText);
        }
        if (shown < dialogue.size()) {
            co_await platform::Tasks::NextFrame(token);
        }
    }
}

// The local values are set after the change of parent, since they are relative to the new one.
void UIScription::SetPos(platform::Transform& _parent) {
    target = &_parent;
    transform().SetParent(&_parent, false);
    transform().set_localPosition(pos);
    transform().set_localRotation(platform::Quaternion::identity());
    transform().set_localScale(defaultScale);
}

void UIScription::Finish() {
    transform().set_localScale(defaultScale);
    StartTask([this] { return Away(); }, platform::TaskLifetime::UntilDisabled).Forget();
}

// The pool gets the bubble last, after the routine is stopped and the opener has dropped its
// reference.
platform::Task<void> UIScription::Away() {
    co_await platform::Tweens::DOScale(transform(), platform::Vector3::zero(), kScaleSeconds)
        .SetEase(platform::Ease::OutCubic)
        .SetLink(&gameObject())
        .AsyncWaitForCompletion();
    StopCoroutine(camCo);
    // The object that opened the bubble must not give it back again once someone else holds it.
    if (targetTransform) {
        if (auto* owner = targetTransform->gameObject().GetComponent<UIHireWorker>()) {
            owner->Forget(gameObject());
        }
    }
    ObjectPool::Instance().ReturnObjectToPool(&gameObject());
}

platform::Routine UIScription::FaceCamera() {
    while (gameObject().activeInHierarchy()) {
        if (const platform::Camera* camera = platform::Camera::main()) {
            // Takes the camera's direction rather than aiming at its position, so the bubble stays
            // parallel to the view even at the edge of the screen.
            transform().set_forward(camera->transform().forward());
        }
        co_await platform::NextFrame{};
    }
}

// Cancelling before the reset ends waits that hold the token; dropping the source alone would not
// request it.
void UIScription::OnDisable() {
    if (cts && !cts->IsCancellationRequested()) {
        cts->Cancel();
    }
    cts.reset();
}

void UIScription::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("dialogueText", dialogueText);
    visitor.Field("delayTime", delayTime);
    visitor.Field("delayTimeScriptEnd", delayTimeScriptEnd);
    visitor.Field("defaultScale", defaultScale);
    visitor.Field("pos", pos);
}

}  // namespace TALMERIX::Component::Worker
