#pragma once

#include <string_view>

namespace ZazeVazeSample {

/// What the offers that cost coins have in common.
struct CoinSales {
  enum class Shop {
    HomePage,  ///< It lies beneath the offer, which must close.
    Popup,     ///< It covers the offer, which waits for the player's return.
  };

  /// Takes a player who is short of coins to the nearest shop.
  static Shop OpenShop();
  static void Report(std::string_view item, int quantity, int price);
};

}  // namespace ZazeVazeSample
