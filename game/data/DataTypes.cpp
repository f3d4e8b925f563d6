#include "game/data/DataTypes.h"

#include "game/data/MainCamera.h"
#include "game/data/DBLoader.h"
#include "game/data/ObjectPool.h"
#include "game/data/ResourcesPoolingManager.h"
#include "game/data/SceneChanger.h"
#include "game/data/sound/BGMPlayer.h"
#include "game/data/sound/SoundIniter.h"
#include "game/data/sound/SoundPlayer.h"
#include "platform/core/TypeRegistry.h"

void DataTypes::Register() {
    platform::TypeRegistry::Register<ObjectPool>("ObjectPool");
    platform::TypeRegistry::Register<TALMERIX::ResourcesPoolingManager>("TALMERIX.ResourcesPoolingManager");
    platform::TypeRegistry::Register<TALMERIX::Sound::SoundPlayer>("TALMERIX.Sound.SoundPlayer");
    platform::TypeRegistry::Register<SoundIniter>("SoundIniter");
    platform::TypeRegistry::Register<TALMERIX::DB::DBLoader>("TALMERIX.DB.DBLoader");
    platform::TypeRegistry::Register<SceneChanger>("SceneChanger");
    platform::TypeRegistry::Register<BGMPlayer>("BGMPlayer");
    platform::TypeRegistry::Register<TALMERIX::Component::Cameras::MainCamera>(
        "TALMERIX.Component.Cameras.MainCamera");
}
