/*
 * Creates the node that holds the app's managers, one child for each, under the scene passed in.
 * The data tables are read before any node is made. Time, player data and scene loading come next,
 * then audio, the curtain and toasts, and last the remote, advert, tracking and store services.
 * Managers that need data from a file get it right after they are added.
 */
#include "content/scenes/PersistentRoot.h"

#include "content/scenes/Curtain.h"
#include "content/scenes/Toasts.h"
#include "content/services/AdServices.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Resources.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/time/DateTimeManager.h"
#include "gameplay/flow/HeartManager.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "player/items/BoosterInfoCollection.h"
#include "player/items/ItemResourceData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioPlayer.h"
#include "presentation/audio/AudioTable.h"
#include "presentation/canvas/CanvasPrefTable.h"
#include "presentation/haptics/VibrationManager.h"
#include "presentation/pool/PoolingTable.h"
#include "screens/album/LevelThemeInfoCollection.h"
#include "services/ads/APIPlayerSetting.h"
#include "services/analytics/TrackingManager.h"
#include "services/app/DontDestroy.h"
#include "services/app/TimeManager.h"
#include "services/remote/FirebaseRemote.h"
#include "services/store/IAPManager.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace content {
namespace {

template <class Manager>
Manager& AddManager(Node& root) {
  // The child is named after its manager's class, so the tree shows which node holds what.
  return root.AddChild(BareClassName(typeid(Manager))).Add<Manager>();
}

void AddAudio(Node& root) {
  Node& node = root.AddChild("Audio");
  auto& mixer = node.Add<AudioMixer>();
  auto& volumes = node.Add<MixerAudioManager>();
  volumes.masterMixer = mixer;
  // The master group is added first, because the speakers' groups name it as their parent.
  mixer.AddGroup(volumes.masterMixerGroupName);

  // Adds a group under the master and a speaker on a child node that plays through it. Music and
  // effects get one each, so that their volumes can be set apart.
  const auto addSpeaker = [&](const std::string& group) -> AudioSource& {
    mixer.AddGroup(group, volumes.masterMixerGroupName);
    auto& speaker = node.AddChild(group).Add<AudioSource>();
    speaker.mixer = mixer;
    speaker.group = group;
    return speaker;
  };
  auto& player = node.Add<AudioPlayer>();
  // The player takes its group names from the volumes component, so mixer and speakers agree on
  // them without the names being repeated here.
  player.mixerAudioManager = volumes;
  player.musicSpeaker = addSpeaker(volumes.musicMixerGroupName);
  player.soundSpeaker = addSpeaker(volumes.soundFXMixerGroupName);
  node.Add<AudioManager>();
}

/// Read by the hooks that first need them, a bad table would leave the player before a game that never gets going. Read
/// here, it ends the start with one error that names it.
void ReadTables() {
  // The results are dropped, as the calls are made for the reading itself. A new table that can
  // fail to load belongs in this list.
  APIPlayerSetting::Instance();
  AudioTable::Load();
  CanvasPrefTable::Load();
  PoolingTable::Load();
  ItemResourceData::Instance();
  ProjectTemplate::BoosterInfoCollection::Instance();
  ProjectTemplate::LevelThemeInfoCollection::Instance();
}

}  // namespace

// Managers are created in this order, each after those that its creation needs.
void AddPersistentRoot(Node& scene) {
  // Comes before the first node, so that a table that fails leaves no half-built root behind.
  ReadTables();
  Node& root = scene.AddChild("App");
  root.Add<DontDestroy>();

  AddManager<TovixUlts::CoroutineRunner>(root);
  AddManager<TovixUlts::DateTimeScripts::DateTimeManager>(root);
  AddManager<TimeManager>(root);
  // The list is assigned after Add returns, so nothing that the component does while it is being
  // added can count on it. The same goes for the store's products below.
  AddManager<GameConfig>(root).LevelHard = Resources::ReadJson("LevelHard")["LevelHard"].As<std::vector<int>>();
  AddManager<GameData>(root);
  AddManager<HeartManager>(root);
  AddManager<Vibration::VibrationManager>(root);
  AddManager<SceneLoadManager>(root);

  AddAudio(root);
  AddCurtain(root);
  AddToasts(root);

  AddManager<FirebaseRemote>(root);
  AddAdServices(root);
  AddManager<TrackingManager>(root);
  AddManager<IAPManager>(root).products = Resources::ReadJson("IAPProducts").As<std::vector<IAPManager::IAPProduct>>();
}

}  // namespace content
