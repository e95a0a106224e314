/*
 * Gives typed shorthands for looking up catalogue entries, one function per IAPItemName. Each goes
 * through GetProduct to the current IAPManager and keeps nothing, so an IAPManager must exist when
 * one is called.
 */
#pragma once

#include "services/store/IAPManager.h"

/// The catalogue's entries by product; null for one that it lacks.
struct IAPUlts {
  using Entry = const IAPManager::IAPProduct*;

  // The result points into the manager's products vector, so it must not be kept across a change
  // to that vector. IAPItemName::RemoveAds, for example, becomes a search for the entry named
  // "RemoveAds".
  static Entry GetProduct(IAPItemName nameIap) { return IAPManager::Instance()->FindProduct(NameOf(nameIap)); }

  static Entry RemoveAds() { return GetProduct(IAPItemName::RemoveAds); }
  static Entry RemoveAdsBundle() { return GetProduct(IAPItemName::RemoveAdsBundle); }
  static Entry Beginner() { return GetProduct(IAPItemName::Beginner); }
  static Entry Great() { return GetProduct(IAPItemName::Great); }
  static Entry Epic() { return GetProduct(IAPItemName::Epic); }
  static Entry GiantPack() { return GetProduct(IAPItemName::GiantPack); }
  static Entry MegaPack() { return GetProduct(IAPItemName::MegaPack); }
  static Entry ChampionBundlePack() { return GetProduct(IAPItemName::ChampionBundlePack); }
  static Entry GodBundlePack() { return GetProduct(IAPItemName::GodBundlePack); }
  static Entry Coin1000() { return GetProduct(IAPItemName::Coin1000); }
  static Entry Coin2600() { return GetProduct(IAPItemName::Coin2600); }
  static Entry Coin5500() { return GetProduct(IAPItemName::Coin5500); }
  static Entry Coin12000() { return GetProduct(IAPItemName::Coin12000); }
  static Entry Coin25000() { return GetProduct(IAPItemName::Coin25000); }
  static Entry Coin65000() { return GetProduct(IAPItemName::Coin65000); }
  static Entry Coin125000() { return GetProduct(IAPItemName::Coin125000); }
};
