#pragma once

#include "screens/pager/ScrollSnapRect2.h"

/// The home screen's pager, which reports each request for the shop or the album.
class ScrollSnapRect2 : public SnapScroll::ScrollSnapRect2 {
 public:
  static constexpr int kShopPage = 0, kHomePage = 1, kAlbumPage = 2;

  void LerpToPage(int page) override;
};
