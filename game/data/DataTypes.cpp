/*
 * Ties the game-data components to the names they are looked up by and connects the framework to
 * the game. Register first enters each component type in the type registry, some with methods that
 * can be called by name. It then sets the app's start-up hook and gives the framework's loader
 * three functions for the first stage load. Through these the framework drives SceneChanger
 * without including it.
 */
#include "game/data/DataTypes.h"

#include "framework/app/App.h"
#include "framework/app/Loader.h"
#include "game/data/AnimationTrigger.h"
#include "game/data/CharacterModel.h"
#include "game/data/CutoutMaskUI.h"
#include "game/data/DBLoader.h"
#include "game/data/DataCorrectionManager.h"
#include "game/data/Gauge.h"
#include "game/data/HookManager.h"
#include "game/data/Loader.h"
#include "game/data/MainCamera.h"
#include "game/data/ObjectPool.h"
#include "game/data/RedDot.h"
#include "game/data/ResourcesPoolingManager.h"
#include "game/data/SceneChanger.h"
#include "game/data/SplashUpdater.h"
#include "game/data/TweenCapacityInitializer.h"
#include "game/data/iOSPluginCallBacks.h"
#include "game/data/sound/BGMPlayer.h"
#include "game/data/sound/SoundIniter.h"
#include "game/data/sound/SoundPlayer.h"
#include "platform/core/TypeRegistry.h"

void DataTypes::Register() {
    // The text is the lookup name and is independent of the C++ type: renaming a class leaves it
    // alone, while changing the text breaks whatever asks for the old name.
    platform::TypeRegistry::Register<ObjectPool>("ObjectPool");
    platform::TypeRegistry::Register<TALMERIX::ResourcesPoolingManager>("TALMERIX.ResourcesPoolingManager");
    platform::TypeRegistry::Register<TALMERIX::Sound::SoundPlayer>("TALMERIX.Sound.SoundPlayer");
    platform::TypeRegistry::Register<SoundIniter>("SoundIniter");
    platform::TypeRegistry::Register<TALMERIX::DB::DBLoader>("TALMERIX.DB.DBLoader");
    platform::TypeRegistry::Register<SceneChanger>("SceneChanger");
    platform::TypeRegistry::Register<BGMPlayer>("BGMPlayer");
    // A type inside a namespace is registered with its full path, dots replacing the C++ colons; a
    // global type such as BGMPlayer has its bare name.
    platform::TypeRegistry::Register<TALMERIX::Component::Cameras::MainCamera>(
        "TALMERIX.Component.Cameras.MainCamera");
    platform::TypeRegistry::Register<TALMERIX::DataCorrectionManager>("TALMERIX.DataCorrectionManager");
    platform::TypeRegistry::Register<TALMERIX::Gauge>("TALMERIX.Gauge");
    platform::TypeRegistry::Register<TALMERIX::CharacterModel>("TALMERIX.CharacterModel");
    // Method makes a member function reachable by its text name, so the name and the pointer have
    // to be kept in step when either changes.
    platform::TypeRegistry::Register<CutoutMaskUI>("CutoutMaskUI")
        .Method("SetToCanvasSize", &CutoutMaskUI::SetToCanvasSize);
    // Only the two public entry points are registered; the shared Show behind them is private.
    platform::TypeRegistry::Register<RedDot>("RedDot")
        .Method("Activate", &RedDot::Activate)
        .Method("DeActivate", &RedDot::DeActivate);
    platform::TypeRegistry::Register<AnimationTrigger>("AnimationTrigger")
        .Method("AnimStart", &AnimationTrigger::AnimStart)
        .Method("End", &AnimationTrigger::End);
    platform::TypeRegistry::Register<TweenCapacityInitializer>("TweenCapacityInitializer");
    // This is the game's own Loader component, a different type from the framework's
    // Orrivane::Core::Loader, whose stageLoad functions are set further down.
    platform::TypeRegistry::Register<TALMERIX::Managers::Loader>("TALMERIX.Managers.Loader");
    platform::TypeRegistry::Register<TALMERIX::SplashScene::SplashUpdater>(
        "TALMERIX.SplashScene.SplashUpdater");
    platform::TypeRegistry::Register<TALMERIX::Platform::iOSPluginCallBacks>(
        "TALMERIX.Platform.iOSPluginCallBacks")
        .Method("OpenStore", &TALMERIX::Platform::iOSPluginCallBacks::OpenStore)
        .Method("QuitApplication", &TALMERIX::Platform::iOSPluginCallBacks::QuitApplication);
    // The app object wakes in the loading scene and runs the game's start-up hook there.
    Orrivane::Core::App::startUpHook = HookManager::Init;
    // The loading screen reaches the first stage load through the start-up flags.
    Orrivane::Core::Loader::stageLoad = {
        .changeScene = &SceneChanger::ChangeScene,
        .isReadyChangeScene = [] { return SceneChanger::IsReadyChangeScene; },
        .setReadyMove = [] { SceneChanger::IsReadyMove = true; },
    };
}
