#pragma once

#include "sdk/PavoSDKDelegate.h"

/// Which of the delegate's slots hears each event of one ad format. An event without a slot is dropped.
struct PVSDKAdSlots {
  using Delegate = PavoSDKDelegate;
  template <class... Details>
  using Slot = Callback<Delegate::Unit, Details...> Delegate::*;

  Slot<Delegate::Info> loaded = nullptr;
  Slot<Delegate::Error> loadFailed = nullptr;
  Slot<Delegate::Info> displayed = nullptr, clicked = nullptr, revenuePaid = nullptr, hidden = nullptr;
  Slot<Delegate::Error, Delegate::Info> displayFailed = nullptr;
  Slot<Delegate::Reward, Delegate::Info> rewarded = nullptr;
  Slot<Delegate::Info> expanded = nullptr, collapsed = nullptr;

  void Forward(const platform::AdEvent& event) const;
};
