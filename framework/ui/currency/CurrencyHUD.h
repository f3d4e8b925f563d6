#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "framework/ui/currency/CurrencyAmount.h"
#include "framework/ui/currency/CurrencyEffector.h"
#include "framework/util/CoroutineUtil.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/render/animation/Animation.h"
#include "platform/render/cameras/Camera.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::UI {

// An on-screen currency counter: an icon that pulses, a label with the balance, and a count-up when the
// balance grows, with a flight of icons into the counter when it has an effector. A concrete counter binds
// one currency through the hooks. Of all enabled counters of one concrete type the last enabled is the
// focused one: a balance change counts up there and the others jump to it.
template <typename Amount>
class CurrencyHUD : public platform::Behaviour {
public:
    using Traits = CurrencyAmount<Amount>;
    using Progress = typename Traits::Progress;
    // Takes the new balance.
    using ChangeCallback = std::function<void(Amount)>;

    // One pending gain: the part already shown and the whole.
    struct ObtainInfo {
        Progress Current;
        Amount Target;
    };
    // The enabled counters of one concrete type, the last the focused one, and the last broadcast.
    struct HUDInfos {
        int LastRefreshFrame = 0;
        std::optional<Amount> LastRefreshValue;
        std::vector<platform::Ref<CurrencyHUD>> List;
    };

    // Seconds of a count-up without an effector, and the shortest with one.
    static constexpr float COUNT_SECONDS = 0.25f;

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    platform::Ref<CurrencyEffector> _fx;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Animation> _iconAnim;
    platform::Ref<platform::TextMeshProUGUI> _valueTMP;
    std::shared_ptr<const platform::Sprite> _fxIcon;
    platform::Vector2 _fxSize = platform::Vector2::zero();

    // The focused counter of concrete type `key`, or nullptr.
    static CurrencyHUD* GetFocusedHUD(std::type_index key) {
        const std::vector<platform::Ref<CurrencyHUD>>* list = GetHUDList(key);
        return list != nullptr ? list->back().Get() : nullptr;
    }
    template <typename T>
    static T* GetFocusedHUD() {
        return dynamic_cast<T*>(GetFocusedHUD(typeid(T)));
    }
    // The enabled counters of concrete type `key`, or nullptr when there is none.
    static const std::vector<platform::Ref<CurrencyHUD>>* GetHUDList(std::type_index key) {
        if (!registry_) {
            return nullptr;
        }
        const auto found = registry_->find(key);
        return found != registry_->end() && !found->second.List.empty() ? &found->second.List : nullptr;
    }
    // A new balance to every enabled counter of `key`: the focused one counts, the others jump. A repeat of
    // the same balance in the same frame (each counter's own subscription) is dropped unless `force`.
    static void RefreshAll(std::type_index key, const Amount& value, bool force) {
        if (!registry_) {
            return;
        }
        HUDInfos& infos = (*registry_)[key];
        const int frame = platform::Time::frameCount();
        if (!force && frame == infos.LastRefreshFrame && infos.LastRefreshValue == value) {
            return;
        }
        infos.LastRefreshFrame = frame;
        infos.LastRefreshValue = value;
        bool focused = true;
        const std::vector<platform::Ref<CurrencyHUD>> list = infos.List;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (CurrencyHUD* hud = it->Get()) {
                hud->Refresh(value, !focused);
                focused = false;
            }
        }
    }

    // Refreshes with the balance of the player's data.
    void Refresh(bool useSkipAnim) { Refresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    // Jumps to `value` (`useSkipAnim`), or counts a gain up and takes a loss at once.
    void Refresh(const Amount& value, bool useSkipAnim);
    void SetSpreadPoint_FromUI(platform::Vector3 worldPosition) {
        if (_fx) {
            _fx->SetSpreadPoint_FromUI(worldPosition);
        }
    }
    void SetAbsorbPoint_FromUI(platform::Vector3 worldPosition) {
        if (_fx) {
            _fx->SetAbsorbPoint_FromUI(worldPosition);
        }
    }
    // The spread point at a point of the 3D scene as `worldCamera` shows it on the canvas `uiCanvasRect`.
    void SetSpreadPoint_FromWorld(platform::Vector3 worldPos, const platform::Camera& worldCamera,
                                  const platform::RectTransform& uiCanvasRect);
    void SetIcon(std::shared_ptr<const platform::Sprite> icon) {
        if (_icon) {
            _icon->set_sprite(std::move(icon));
        }
    }
    void SetFxInfo(std::shared_ptr<const platform::Sprite> icon, platform::Vector2 size) {
        _fxIcon = std::move(icon);
        _fxSize = size;
    }
    void ClearFxInfo() { SetFxInfo(nullptr, platform::Vector2::zero()); }
    void SetFxCountInfo(int min, int max, float countPerValue) {
        _minFxMaxCountPerObtain = min;
        _maxFxMaxCountPerObtain = max;
        _fxCountPerValue = countPerValue;
    }
    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void set_UseAbsorbFx(bool value) { _useAbsorbFx = value; }
    // The settled amount.
    const Amount& Value() const { return _value; }
    // The gains still counting.
    std::size_t PendingCount() const { return _obtainInfos.size(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override { _Start(); }
    void OnDisable() override;
    void OnDestroy() override;
    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    // Plays the icon pulse from its start.
    virtual void PlayIconAnim() {
        if (_iconAnim) {
            _iconAnim->Stop();
            _iconAnim->Play();
        }
    }
    virtual void PlayHaptic() = 0;
    virtual void RegistEvent(const ChangeCallback& callback) = 0;
    virtual void UnregistEvent(const ChangeCallback& callback) = 0;
    virtual void _ApplyValue_ForUI(const Amount& value) = 0;
    virtual Amount GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(const Amount& value) { return Traits::Text(value); }

private:
    struct FlightTimes {
        bool called = false;
        float delay = 0.0f;
        float length = COUNT_SECONDS;
    };

    // The count-up of the gain at `gain`.
    platform::Routine Co_Obtain(typename std::list<ObtainInfo>::iterator gain);
    // Writes the shown amount to the label and the hook.
    void Show();
    // One landing: the pulse and the haptic, each at most once per interval, then the hook.
    void OnAbsorb();
    Amount TargetAmount() const;

    static inline std::unique_ptr<std::map<std::type_index, HUDInfos>> registry_;

    Amount _value{};
    float _lastAnimAt = 0.0f;
    float _lastHapticAt = 0.0f;
    std::list<ObtainInfo> _obtainInfos;
    ChangeCallback changeCallback_;
    int absorbListener_ = 0;
};

// The counter of 32-bit amounts.
using CurrencyHUDBase = CurrencyHUD<std::int32_t>;
// The counter of 64-bit amounts.
using CurrencyHUDBase_Long = CurrencyHUD<std::int64_t>;
// The counter of big amounts.
using CurrencyHUDBase_BigInt = CurrencyHUD<platform::BigInteger>;

template <typename Amount>
void CurrencyHUD<Amount>::Refresh(const Amount& value, bool useSkipAnim) {
    if (useSkipAnim) {
        StopAllCoroutines();
        if (_fx) {
            _fx->HideAllParticle();
        }
        _obtainInfos.clear();
        _value = value;
        Show();
        return;
    }
    const Amount delta = value - TargetAmount();
    if (Traits::Positive(delta) && gameObject().activeInHierarchy()) {
        _obtainInfos.push_back({Traits::Zero(), delta});
        StartCoroutine(Co_Obtain(std::prev(_obtainInfos.end())));
        return;
    }
    _value = _value + delta;
    Show();
}

template <typename Amount>
void CurrencyHUD<Amount>::SetSpreadPoint_FromWorld(platform::Vector3 worldPos,
                                                   const platform::Camera& worldCamera,
                                                   const platform::RectTransform& uiCanvasRect) {
    const platform::Vector3 s = worldCamera.WorldToScreenPoint(worldPos);
    const float w = uiCanvasRect.rect().width;
    const float h = uiCanvasRect.rect().height;
    const platform::Vector3 p = uiCanvasRect.transform().position();
    const float k = uiCanvasRect.transform().localScale().x;
    SetSpreadPoint_FromUI(platform::Vector3(
        p.x + (s.x / static_cast<float>(platform::Screen::width()) * w - w * 0.5f) * k,
        p.y + (s.y / static_cast<float>(platform::Screen::height()) * h - h * 0.5f) * k, p.z));
}

template <typename Amount>
void CurrencyHUD<Amount>::Awake() {
    if (_fx) {
        _fx->Init();
        absorbListener_ = _fx->OnAbsorbParticle().AddListener([self = platform::Ref<CurrencyHUD>(this)] {
            if (self) {
                self->OnAbsorb();
            }
        });
    }
    _Awake();
}

template <typename Amount>
void CurrencyHUD<Amount>::OnEnable() {
    if (!registry_) {
        registry_ = std::make_unique<std::map<std::type_index, HUDInfos>>();
    }
    (*registry_)[typeid(*this)].List.emplace_back(this);
    changeCallback_ = [self = platform::Ref<CurrencyHUD>(this)](Amount value) {
        if (self) {
            RefreshAll(typeid(*self.Get()), value, false);
        }
    };
    RegistEvent(changeCallback_);
    Refresh(GetCurrencyValue_FromUserData(), true);
    _OnEnable();
}

template <typename Amount>
void CurrencyHUD<Amount>::OnDisable() {
    _OnDisable();
    if (registry_) {
        std::vector<platform::Ref<CurrencyHUD>>& list = (*registry_)[typeid(*this)].List;
        std::erase_if(list,
                      [this](const platform::Ref<CurrencyHUD>& hud) { return hud.Get() == this || !hud; });
    }
    UnregistEvent(changeCallback_);
}

template <typename Amount>
void CurrencyHUD<Amount>::OnDestroy() {
    if (_fx && absorbListener_ != 0) {
        _fx->OnAbsorbParticle().RemoveListener(absorbListener_);
    }
    _obtainInfos.clear();
    _OnDestroy();
}

template <typename Amount>
void CurrencyHUD<Amount>::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_useAbsorbFx", _useAbsorbFx);
    visitor.Field("_minFxMaxCountPerObtain", _minFxMaxCountPerObtain);
    visitor.Field("_maxFxMaxCountPerObtain", _maxFxMaxCountPerObtain);
    visitor.Field("_fxCountPerValue", _fxCountPerValue);
    visitor.Field("_fx", _fx);
    visitor.Field("_icon", _icon);
    visitor.Field("_iconAnim", _iconAnim);
    visitor.Field("_valueTMP", _valueTMP);
    visitor.Field("_fxIcon", _fxIcon);
    visitor.Field("_fxSize", _fxSize);
}

template <typename Amount>
platform::Routine CurrencyHUD<Amount>::Co_Obtain(typename std::list<ObtainInfo>::iterator gain) {
    // Shared with the effector's callback, which may come after this routine was stopped.
    auto times = std::make_shared<FlightTimes>();
    if (_useAbsorbFx && _fx) {
        std::shared_ptr<const platform::Sprite> sprite = _fxIcon;
        platform::Vector2 size = _fxSize;
        if (!sprite && _icon) {
            sprite = _icon->sprite();
            size = _icon->rectTransform().sizeDelta();
        }
        const long long count =
            std::clamp<long long>(Traits::IconCount(_fxCountPerValue, gain->Target), _minFxMaxCountPerObtain,
                                  std::max(_minFxMaxCountPerObtain, _maxFxMaxCountPerObtain));
        _fx->Play(
            sprite, size, static_cast<int>(count),
            [times](float minAbsorbTime, float maxAbsorbTime) {
                times->called = true;
                times->delay = minAbsorbTime;
                times->length = std::max(COUNT_SECONDS, maxAbsorbTime - minAbsorbTime);
            },
            {}, nullptr);
        while (!times->called) {
            co_await platform::NextFrame{};
        }
        if (times->delay > 0.0f) {
            co_await Util::CoroutineUtil::WaitForSeconds(times->delay);
        }
    }
    float elapsed = 0.0f;
    do {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
        gain->Current = Traits::Share(gain->Target, elapsed / times->length);
        Show();
        if (_useAbsorbFx && !_fx) {
            OnAbsorb();
        }
    } while (elapsed < times->length);
    _value = _value + gain->Target;
    _obtainInfos.erase(gain);
    Show();
}

template <typename Amount>
void CurrencyHUD<Amount>::Show() {
    Progress sum = Traits::Start(_value);
    for (const ObtainInfo& info : _obtainInfos) {
        sum = Traits::Add(sum, info.Current);
    }
    const Amount shown = Traits::Shown(sum);
    if (_valueTMP) {
        _valueTMP->set_text(ValueToString(shown));
    }
    _ApplyValue_ForUI(shown);
}

template <typename Amount>
void CurrencyHUD<Amount>::OnAbsorb() {
    const float t = platform::Time::time();
    if (t - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = t;
    }
    if (t - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = t;
    }
    _OnAbsorbParticle();
}

template <typename Amount>
Amount CurrencyHUD<Amount>::TargetAmount() const {
    Amount target = _value;
    for (const ObtainInfo& info : _obtainInfos) {
        target = target + info.Target;
    }
    return target;
}

}  // namespace Orrivane::UI
