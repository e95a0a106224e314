/*
 * Resizes or moves a panel as the banner comes and goes. BannerShowing events reach CheckBanner
 * while the panel is shown, and the shared isShowBanner lets a panel that was hidden meanwhile
 * catch up in OnShown.
 */
#include "services/app/CanvasDetechBanner.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/routines/CoroutineUtils.h"
#include "services/ads/API.h"

namespace ZazeVaze {
namespace {

constexpr float kReturnDelay = 0.5F;

}  // namespace

void CanvasDetechBanner::OnShown() {
  CheckBanner(*isShowBanner);
  RegisterListener(EventID::BannerShowing, Bind(&CanvasDetechBanner::OnBannerShowing));
  // Once ads are removed no banner will return, so later hides skip the wait.
  if (keepPosition) keepPosition = !API::Instance()->IsRemoveAds();
}

void CanvasDetechBanner::OnHidden() {
  RemoveListener(EventID::BannerShowing, Bind(&CanvasDetechBanner::OnBannerShowing));
}

void CanvasDetechBanner::OnBannerShowing(Component* /*sender*/, const Args& args) { CheckBanner(args.Get<bool>(0)); }

void CanvasDetechBanner::CheckBanner(bool isShow) {
  *isShowBanner = isShow;
  if (useForAnchor) {
    rectTransform->SetAnchoredPosition(isShow ? anchorPosBanner : anchorPosNormal);
  } else if (isShow) {
    // A pending return would otherwise take the room away under the banner that has just come
    // back.
    _delayedReturn.Stop();
    // The upper offset is negative because it points inwards: bottom 100 and top 50 give (0, 100)
    // and (0, -50).
    rectTransform->SetOffsets({0, bottom}, {0, -top});
  } else if (!keepPosition) {
    // A return that is already waiting is left alone, so repeated hide events do not put it off.
    BackToNormal();
  } else if (!_delayedReturn.IsRunning()) {
    _delayedReturn =
        TovixUlts::CoroutineUtils::DelayedCall(*this, kReturnDelay, Bind(&CanvasDetechBanner::BackToNormal));
  }
}

void CanvasDetechBanner::BackToNormal() {
  if (API::Instance()->IsRemoveAds()) rectTransform->SetOffsets({0, 0}, {0, 0});
}

}  // namespace ZazeVaze
