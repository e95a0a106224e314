/*
 * Reads the service settings from JSON and answers which manager serves a kind of ad and which
 * networks are in use. The order of listAdsFullMediation drives the choice: GetAdsFullManager
 * takes the first entry of a kind, and GetAdsFullManagerBackFill steps on from a given entry. Both
 * then look the network up among the managers that API holds.
 */
#include "services/ads/ZazeVazeSettings.h"

#include <algorithm>

#include "services/ads/API.h"
#include "services/ads/APIPlayerSetting.h"
#include "services/ads/AdsManager.h"

namespace ZazeVaze {
namespace {

// None is left out, so a setting left at None does not count as a network in use.
constexpr MediationType kNetworks[] = {MediationType::Admob, MediationType::IronSource, MediationType::Applovin};

}  // namespace

AdsTypeElement AdsTypeElement::Read(const JsonView& json) {
  return {json["MediationType"].As<ZazeVaze::MediationType>(), json["AdsType"].As<AnalyticID::AdsType>()};
}

ZazeVazeSettings ZazeVazeSettings::Read(const JsonView& json) {
  ZazeVazeSettings settings;
// The member's name doubles as its JSON key, so renaming a member changes the key that is read. A
// missing key keeps the header's default, such as 1 for timeRetryLoadAds.
#define READ(member) settings.member = json[#member].Or(settings.member)
  READ(buildVersion);
  READ(useSpine);
  READ(useGGReview);
  READ(useLocalNotification);
  READ(useFirebase);
  READ(useIap);
  READ(useFirebaseIAP);
  READ(useAdverty);
  READ(mmpType);
  READ(adjustAppToken);
  READ(afDevKey);
  READ(afAppID);
  READ(singularAPIKey);
  READ(singularAPISecret);
  READ(listAdsFullMediation);
  READ(useBackfill);
  READ(bannerMediation);
  READ(aoaMediation);
  READ(nativeMediation);
  READ(mrecMediation);
  READ(useAdmobBanner);
  READ(useAdmobNative);
  READ(timeRetryLoadAds);
  READ(admobAppID);
  READ(admobAppOpenID);
  READ(admobNativeID);
  READ(admobBannerID);
  READ(admobCollapsibleBannerID);
  READ(admobInterstitialID);
  READ(admobRewardVideoID);
  READ(irsAppKey);
  READ(applovinSDKKey);
  READ(applovinBannerID);
  READ(applovinInterstitialID);
  READ(applovinRewardVideoID);
  READ(applovinAppOpenID);
  READ(applovinMrecID);
#undef READ
  return settings;
}

const ZazeVazeSettings& ZazeVazeSettings::Instance() { return APIPlayerSetting::Instance().ZazeVazeSetting(); }

Ref<AdsManager> ZazeVazeSettings::GetManagerByMediation(MediationType mediationType) const {
  for (const Ref<AdsManager>& manager : API::Instance()->ListAdsManager()) {
    // Empty references in the list are skipped.
    if (manager && manager->MediationType() == mediationType) return manager;
  }
  return nullptr;
}

Ref<AdsManager> ZazeVazeSettings::GetAdsFullManager(AnalyticID::AdsType adsType) const {
  // Only the first entry of the kind counts: if its network has no manager the result is empty,
  // and later entries are not tried.
  const auto source = std::ranges::find(listAdsFullMediation, adsType, &AdsTypeElement::AdsType);
  return source == listAdsFullMediation.end() ? nullptr : GetManagerByMediation(source->MediationType);
}

Ref<AdsManager> ZazeVazeSettings::GetAdsFullManagerBackFill(MediationType mediationType, AnalyticID::AdsType adsType,
                                                            AnalyticID::AdsType& outAdsType) const {
  outAdsType = AnalyticID::AdsType::none;
  const auto& sources = listAdsFullMediation;
  auto source = std::ranges::find(sources, AdsTypeElement{mediationType, adsType});
  if (!useBackfill || source == sources.end()) return nullptr;

  // With the entries A, B, A, C, a walk from A gives B, one from B skips the second A and gives C,
  // and one from C ends.
  while (++source != sources.end()) {
    // A repeated source would lead the walk back to where it first stood.
    if (std::find(sources.begin(), source, *source) != source) continue;
    // Set even if the network turns out to have no manager, which tells that case from the end of
    // the list, where the kind stays none.
    outAdsType = source->AdsType;
    return GetManagerByMediation(source->MediationType);
  }
  return nullptr;
}

bool ZazeVazeSettings::IsUseAnyMediation(MediationType mediationType) const {
  return IsUseAnyFull(mediationType) || mediationType == bannerMediation || mediationType == aoaMediation ||
         mediationType == nativeMediation || mediationType == mrecMediation ||
         (mediationType == MediationType::Admob && (useAdmobBanner || useAdmobNative));
}

bool ZazeVazeSettings::IsUseAnyMediation() const {
  return std::ranges::any_of(kNetworks, [this](MediationType network) { return IsUseAnyMediation(network); });
}

bool ZazeVazeSettings::IsUseAnyFull(MediationType mediationType) const {
  return std::ranges::count(listAdsFullMediation, mediationType, &AdsTypeElement::MediationType) > 0;
}

bool ZazeVazeSettings::IsUseAnyFull() const {
  return std::ranges::any_of(kNetworks, [this](MediationType network) { return IsUseAnyFull(network); });
}

}  // namespace ZazeVaze
