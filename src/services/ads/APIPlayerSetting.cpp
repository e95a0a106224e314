/*
 * Loads the integration settings once per run and fits the facade's node to them. Read picks which
 * settings resource to use, and Instance keeps the result for later callers. CheckComponent
 * applies that result: it adds or removes the network components, hands the facade the managers
 * that remain, then has the facade initialise its own settings. ApplyDefines only reports which
 * switches the same settings imply.
 */
#include "services/ads/APIPlayerSetting.h"

#include <optional>

#include "engine/scene/Resources.h"
#include "services/ads/API.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MaxManager.h"
#include "services/ads/StubManagers.h"
#include "services/analytics/TrackingManager.h"

namespace ZazeVaze {
namespace {

// Empty until the first call of Instance, which is how that method knows it still has to load.
PerRun<std::optional<APIPlayerSetting>> loaded;

// Does nothing when the node already matches, so the settings can be applied again without
// doubling a component.
template <class T>
void AddOrRemoveComponent(Node& node, bool wanted) {
  T* const present = node.Find<T>();
  if (wanted && !present) node.Add<T>();
  if (!wanted && present) present->DestroyComponent();
}

void ApplyTracking() { TrackingManager::Instance(); }

}  // namespace

APIPlayerSetting APIPlayerSetting::Read(const JsonView& json) {
  APIPlayerSetting setting;
  setting._autoChangeSettingBasePlatform = json["_autoChangeSettingBasePlatform"].Or(true);
  // With the flag on, which is also its value when the field is absent, the editor ignores the
  // path in the file and reads "ZazeVazeSettings".
  const bool repointed = setting._autoChangeSettingBasePlatform && API::IsEditor();
  const std::string path = repointed ? "ZazeVazeSettings" : json["_zazeVazeSetting"].As<std::string>();
  setting._zazeVazeSetting = Resources::ReadJson(path).As<ZazeVazeSettings>();
  return setting;
}

APIPlayerSetting& APIPlayerSetting::Instance() {
  // Later calls return this same object, so settings replaced through SetZazeVazeSetting stay in
  // force for the run.
  if (!*loaded) *loaded = Resources::ReadJson("APIPlayerSetting").As<APIPlayerSetting>();
  return **loaded;
}

void APIPlayerSetting::CheckComponent() const {
  ApplyMediation();
  ApplyTracking();
  API::Instance()->InitSettings();
}

void APIPlayerSetting::ApplyMediation() const {
  const ZazeVazeSettings& settings = _zazeVazeSetting;
  API& api = *API::Instance();
  Node& node = api.GetNode();
  AddOrRemoveComponent<IronScrManager>(node, settings.IsUseAnyMediation(MediationType::IronSource));
  AddOrRemoveComponent<MaxManager>(node, settings.IsUseAnyMediation(MediationType::Applovin));
  AddOrRemoveComponent<AdmobManager>(node, settings.IsUseAnyMediation(MediationType::Admob));

  std::vector<Ref<AdsManager>> managers;
  // Collected after the components are fitted, so that a manager just added is in the list too.
  node.CollectInChildren(managers);
  // Those just removed stay on the node until the frame ends.
  std::erase_if(managers, [&](const auto& manager) { return !settings.IsUseAnyMediation(manager->MediationType()); });
  api.SetListAdsManager(std::move(managers));

  // These two follow one setting each, not any use of the network: with aoaMediation on another
  // network the app-open component goes, even if Admob serves other ads.
  AddOrRemoveComponent<AppOpenAdManager>(node, settings.aoaMediation == MediationType::Admob);
  AddOrRemoveComponent<NativeAdsAdmod>(node, settings.nativeMediation == MediationType::Admob);
}

// The symbols come in the order of the table. They are views of string literals, so they stay
// valid after the table is gone.
std::vector<std::string_view> APIPlayerSetting::ApplyDefines() const {
  const ZazeVazeSettings& settings = _zazeVazeSetting;
  const std::pair<std::string_view, bool> switches[] = {
      {"USE_GG_REVIVEW", settings.useGGReview},
      {"USE_APPLOVIN_ADS", settings.IsUseAnyMediation(MediationType::Applovin)},
      {"USE_ADJUST", settings.mmpType == MMPType::Adjust},
      {"USE_ADMOB_APPOPEN", settings.aoaMediation == MediationType::Admob},
      {"USE_AF", settings.mmpType == MMPType::Appsflyer},
      {"USE_SINGULAR", settings.mmpType == MMPType::Singular},
      {"USE_ADVERTY", settings.useAdverty},
      {"USE_IAP", settings.useIap},
      {"USE_FIREBASE", settings.useFirebase},
      {"USE_ADMOB_NATIVE_ADS", settings.nativeMediation == MediationType::Admob || settings.useAdmobNative},
      {"USE_ADMOB_ADS", settings.IsUseAnyMediation(MediationType::Admob)},
      {"USE_FIREBASE_IAP", settings.useFirebaseIAP},
      {"USE_SPINE", settings.useSpine},
      {"USE_IRS_ADS", settings.IsUseAnyMediation(MediationType::IronSource)},
      {"USE_LOCAL_NOTIFICATION", settings.useLocalNotification},
  };
  std::vector<std::string_view> symbols;
  for (const auto& [symbol, on] : switches) {
    if (on) symbols.push_back(symbol);
  }
  return symbols;
}

}  // namespace ZazeVaze
