/*
 * Turns one mediation event into a call of one delegate slot, picked by the event's kind from the
 * table of its ad format. A kind that the table leaves out has a null slot, which Raise skips.
 */
#include "sdk/ads/PVSDKAdSlots.h"

#include "sdk/PavoSDK.h"

void PVSDKAdSlots::Forward(const platform::AdEvent& event) const {
  using enum platform::AdEvent::Kind;
  const std::string& unit = event.info.adUnitId;
  switch (event.kind) {
    case Loaded:
      return PavoSDK::Raise(loaded, unit, event.info);
    // A failed load hands on the error and not the info, of which just the unit id is used.
    case LoadFailed:
      return PavoSDK::Raise(loadFailed, unit, event.error);
    case Displayed:
      return PavoSDK::Raise(displayed, unit, event.info);
    case DisplayFailed:
      return PavoSDK::Raise(displayFailed, unit, event.error, event.info);
    case Clicked:
      return PavoSDK::Raise(clicked, unit, event.info);
    case RevenuePaid:
      return PavoSDK::Raise(revenuePaid, unit, event.info);
    case Rewarded:
      return PavoSDK::Raise(rewarded, unit, event.reward, event.info);
    case Hidden:
      return PavoSDK::Raise(hidden, unit, event.info);
    case Expanded:
      return PavoSDK::Raise(expanded, unit, event.info);
    case Collapsed:
      return PavoSDK::Raise(collapsed, unit, event.info);
  }
}
