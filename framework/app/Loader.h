#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/LoadingGauge.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/render/animation/Animator.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::Core {

// The loading screen of the scene "Loader": it plays the logo, shows the bar with a loading picture,
// starts the game's first stage load and fills its gauge while it waits for the stage load, for the app's
// start-up sequence and, for a while, for an app-open ad. Then it lets the player move, shows the app-open
// ad when that is allowed, removes itself and marks the profile so that later starts may show app-open ads.
class Loader : public platform::Behaviour {
public:
    // One logo: its animator and its images.
    struct LogoInfo {
        platform::Ref<platform::Animator> _animator;
        platform::Ref<platform::Image> _mainLogo;
        std::vector<platform::Ref<platform::Image>> _subLogos;

        void Serialize(platform::FieldVisitor& visitor);
    };
    // The logo group shown without a partner.
    struct LogoOrrivaneOnly {
        platform::Ref<platform::CanvasGroup> _canvasGroup;
        LogoInfo _orrivane;

        void Serialize(platform::FieldVisitor& visitor);
    };
    // The logo group shown beside a partner's logo.
    struct LogoWithPartner {
        platform::Ref<platform::CanvasGroup> _canvasGroup;
        LogoInfo _orrivane;
        LogoInfo _partner;

        void Serialize(platform::FieldVisitor& visitor);
    };
    // What the loading screen asks of the game's first stage load; the game installs them at boot.
    struct StageLoadHooks {
        // Starts the first stage load, without waiting for it.
        std::function<void()> changeScene;
        // The stage load has loaded the stage's sprites and pool, so the stage scene may load.
        std::function<bool()> isReadyChangeScene;
        // Tells the stage load that the loading screen has finished.
        std::function<void()> setReadyMove;
    };
    using SpriteList = std::vector<std::shared_ptr<const platform::Sprite>>;

    // The gauge fill; its size in the scene is the full size.
    platform::Ref<platform::RectTransform> _loadingGauge;
    // The loading bar, hidden until the logo has faded.
    platform::Ref<platform::GameObject> _bar;
    // The loading picture.
    platform::Ref<platform::Image> _loadingMessage;
    // Loading pictures for every language but Japanese and Korean.
    SpriteList _loadingMessageSprites;
    // Loading pictures for Korean.
    SpriteList _loadingMessageSprites_kr;
    // Loading pictures for Japanese.
    SpriteList _loadingMessageSprites_jp;
    // The logo group used without a partner.
    LogoOrrivaneOnly _logoOrrivaneOnly;
    // The logo group used with a partner.
    LogoWithPartner _logoWithParnter;

    // False until the loading routine has finished.
    static inline bool IsDone = false;
    // Invoked once when the loading routine has finished, then dropped.
    static inline std::optional<platform::Event<>> OnLoadComplete{std::in_place};
    // The game's first stage load.
    static inline StageLoadHooks stageLoad;

    void Serialize(platform::FieldVisitor& visitor) override;
    // Starts the opening routine.
    void Start() override;
    // In a development build, three or more fingers on the screen open the ad test panel.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Logo, loading routine, completion and the closing steps.
    platform::Routine Opening();
    // The logo animation and fade, the bar, the stage load and the gauge with its waits.
    platform::Routine Loading();
    // Runs the gauge while `ready` is false, the gauge lasts and `adClock` (seconds) is not spent.
    platform::Routine WaitForAd(std::function<bool()> ready, float& adClock);
    // Fades the chosen logo group out over one second of scaled time.
    platform::Routine FadeLogo();
    // Chooses the logo group by the build's partner logo and shows it.
    void ChooseLogo();
    // Shows the bar with a random loading picture for the app language.
    void ShowBar();
    // The loading pictures of the app language.
    const SpriteList& LoadingPictures() const;
    // Removes the loading scene's input event system, so that only the stage's takes input.
    static void RemoveEventSystem();
    // Runs the gauge clock down by `seconds` and sizes the fill to it.
    void RunGauge(float seconds);
    // Sizes the fill, when the scene gives one.
    void SetGaugeSize(platform::Vector2 size);
    // Invokes and drops OnLoadComplete, then marks the loading screen done.
    static void Complete();
    // The minimum-version gate ("AO_MV"): an older application asks for the update popup, whose answer
    // Update opens the store page ("USPATH_A"); then, or at once, the closing steps.
    void RunVersionGate();
    // Whether `version` is older than `minimum`, part by part as numbers; none when the two have different
    // numbers of parts.
    static std::optional<bool> IsOlderThan(const std::string& version, const std::string& minimum);
    // The closing steps: the app-open ad when allowed, the loading screen's removal and the profile's mark.
    void Close();
    // Shows the app-open ad unless ads are removed, the profile does not allow it or the A/B test is off.
    static void ShowAppOpenAdIfAvailable();
    // Logs the references the scene left unset; the steps that need them are skipped.
    void LogMissingReferences() const;

    // The animators that play the logo.
    std::vector<platform::Ref<platform::Animator>> animators_;
    // The canvas group of the logo group shown.
    platform::Ref<platform::CanvasGroup> logoGroup_;
    LoadingGauge gauge_;
};

}  // namespace Orrivane::Core
