/*
 * Reports a visit to page 0 or 2, then lets the base pager move. The base's swipes and arrow
 * buttons come through LerpToPage too, so they are reported as well.
 */
#include "screens/home/ScrollSnapRect2.h"

#include "services/analytics/TrackingManager.h"

void ScrollSnapRect2::LerpToPage(int page) {
  if (page == kShopPage || page == kAlbumPage) {
    const char* const name = page == kShopPage ? "shop" : "collection";
    ZazeVaze::TrackingManager::Instance()->TrackFirebaseEvent("screen_reach", {{"screen_name", name}});
  }
  SnapScroll::ScrollSnapRect2::LerpToPage(page);
}
