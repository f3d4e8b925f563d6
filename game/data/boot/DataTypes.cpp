/*
 * Binds the game-data component types to string names in the platform's type registry, so that a
 * type can be looked up by name. Register runs straight through with no branches and keeps no
 * state of its own. Some registrations also chain Method calls, which expose member functions by
 * name. The strings must stay in step with whatever data refers to these types, because renaming a
 * C++ class does not change its registered name.
 */
#include "game/data/boot/DataTypes.h"

#include "game/data/boot/DBLoader.h"
#include "game/data/components/AnimationTrigger.h"
#include "game/data/components/CharacterModel.h"
#include "game/data/components/CutoutMaskUI.h"
#include "game/data/components/Gauge.h"
#include "game/data/components/MainCamera.h"
#include "game/data/components/RedDot.h"
#include "game/data/components/TweenCapacityInitializer.h"
#include "game/data/correction/DataCorrectionManager.h"
#include "game/data/helpers/iOSPluginCallBacks.h"
#include "game/data/loading/Loader.h"
#include "game/data/loading/SceneChanger.h"
#include "game/data/loading/SplashUpdater.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/BGMPlayer.h"
#include "game/data/sound/SoundIniter.h"
#include "game/data/sound/SoundPlayer.h"
#include "platform/core/objects/TypeRegistry.h"

void DataTypes::Register() {
    // A global class is registered under its bare name, and a class in a namespace under its full
    // path with dots, so TALMERIX::Gauge becomes "TALMERIX.Gauge".
    platform::TypeRegistry::Register<ObjectPool>("ObjectPool");
    platform::TypeRegistry::Register<TALMERIX::ResourcesPoolingManager>("TALMERIX.ResourcesPoolingManager");
    platform::TypeRegistry::Register<TALMERIX::Sound::SoundPlayer>("TALMERIX.Sound.SoundPlayer");
    platform::TypeRegistry::Register<SoundIniter>("SoundIniter");
    platform::TypeRegistry::Register<TALMERIX::DB::DBLoader>("TALMERIX.DB.DBLoader");
    platform::TypeRegistry::Register<SceneChanger>("SceneChanger");
    platform::TypeRegistry::Register<BGMPlayer>("BGMPlayer");
    platform::TypeRegistry::Register<TALMERIX::Component::Cameras::MainCamera>(
        "TALMERIX.Component.Cameras.MainCamera");
    platform::TypeRegistry::Register<TALMERIX::DataCorrectionManager>("TALMERIX.DataCorrectionManager");
    platform::TypeRegistry::Register<TALMERIX::Gauge>("TALMERIX.Gauge");
    platform::TypeRegistry::Register<TALMERIX::CharacterModel>("TALMERIX.CharacterModel");
    // A method called by name needs its own entry here; registering the type alone does not list
    // it.
    platform::TypeRegistry::Register<CutoutMaskUI>("CutoutMaskUI")
        .Method("SetToCanvasSize", &CutoutMaskUI::SetToCanvasSize);
    platform::TypeRegistry::Register<RedDot>("RedDot")
        .Method("Activate", &RedDot::Activate)
        .Method("DeActivate", &RedDot::DeActivate);
    // End has an empty body but is still bound, so that an animation event naming it finds a
    // method.
    platform::TypeRegistry::Register<AnimationTrigger>("AnimationTrigger")
        .Method("AnimStart", &AnimationTrigger::AnimStart)
        .Method("End", &AnimationTrigger::End);
    platform::TypeRegistry::Register<TweenCapacityInitializer>("TweenCapacityInitializer");
    // The full path tells this Loader from Orrivane::Core::Loader, which FrameworkHooks uses.
    platform::TypeRegistry::Register<TALMERIX::Managers::Loader>("TALMERIX.Managers.Loader");
    platform::TypeRegistry::Register<TALMERIX::SplashScene::SplashUpdater>(
        "TALMERIX.SplashScene.SplashUpdater");
    platform::TypeRegistry::Register<TALMERIX::Platform::iOSPluginCallBacks>(
        "TALMERIX.Platform.iOSPluginCallBacks")
        .Method("OpenStore", &TALMERIX::Platform::iOSPluginCallBacks::OpenStore)
        .Method("QuitApplication", &TALMERIX::Platform::iOSPluginCallBacks::QuitApplication);
}
