#pragma once

#include <string>
#include <vector>

#include "foundation/collections/Dict.h"
#include "foundation/editor/Markers.h"
#include "services/ads/AdRequest.h"
#include "services/ads/MediationType.h"

namespace ZazeVaze {

class AdsManager;

/// The attribution service in use.
NAMED_ENUM(MMPType, None, Appsflyer, Adjust, Singular);

/// One source of full-screen ads.
struct AdsTypeElement {
  static AdsTypeElement Read(const JsonView& json);
  bool operator==(const AdsTypeElement&) const = default;

  ZazeVaze::MediationType MediationType = ZazeVaze::MediationType::None;
  AnalyticID::AdsType AdsType = AnalyticID::AdsType::none;
};

/// Which outside services the game uses, with their keys and ad units.
struct ZazeVazeSettings {
  using UnitIds = Dict<AnalyticID::KeyAds, std::vector<std::string>>;

  static ZazeVazeSettings Read(const JsonView& json);
  static const ZazeVazeSettings& Instance();

  const std::string& GetBuildVersion() const { return buildVersion; }

  /// The facade's first manager of that network; empty when it has none.
  Ref<AdsManager> GetManagerByMediation(MediationType mediationType) const;
  /// The manager of the first source of that kind.
  Ref<AdsManager> GetAdsFullManager(AnalyticID::AdsType adsType) const;
  /// The manager and kind of the source that follows the given one; empty at the end, or with backfill off.
  Ref<AdsManager> GetAdsFullManagerBackFill(MediationType mediationType, AnalyticID::AdsType adsType,
                                            AnalyticID::AdsType& outAdsType) const;

  bool IsUseAnyMediation(MediationType mediationType) const;
  bool IsUseAnyMediation() const;
  bool IsUseAnyFull(MediationType mediationType) const;
  bool IsUseAnyFull() const;

  TovixUlts::Ults::HideInNormalInspector<std::string> buildVersion;
  bool useSpine = false, useGGReview = false, useLocalNotification = false;
  bool useFirebase = false, useIap = false, useFirebaseIAP = false, useAdverty = false;

  MMPType mmpType = MMPType::None;
  std::string adjustAppToken, afDevKey, afAppID, singularAPIKey, singularAPISecret;

  /// The first source of a kind serves it; those after it are its backfill.
  std::vector<AdsTypeElement> listAdsFullMediation;
  bool useBackfill = false;
  MediationType bannerMediation = MediationType::None, aoaMediation = MediationType::None;
  MediationType nativeMediation = MediationType::None, mrecMediation = MediationType::None;
  bool useAdmobBanner = false, useAdmobNative = false;
  /// Seconds before the first reload of an ad that failed.
  float timeRetryLoadAds = 1;

  std::string admobAppID;
  UnitIds admobAppOpenID, admobNativeID, admobBannerID, admobCollapsibleBannerID, admobInterstitialID,
      admobRewardVideoID;
  std::string irsAppKey;
  std::string applovinSDKKey;
  /// An empty id switches its format off.
  std::string applovinBannerID, applovinInterstitialID, applovinRewardVideoID, applovinAppOpenID, applovinMrecID;
};

}  // namespace ZazeVaze
