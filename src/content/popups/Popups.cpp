/*
 * Files the popup builders in the catalog under the paths that name them. Nothing is built here,
 * only stored. The home scene's settings are not among them.
 */
#include "content/popups/Popups.h"

#include "content/popups/LossPopups.h"
#include "content/popups/OfferPopups.h"
#include "content/popups/SettingsPopup.h"

namespace content {

void RegisterPopups(Catalog& catalog) {
  catalog.templates["UI/AreYouSurePopup"] = BuildAreYouSurePopup;
  catalog.templates["UI/LosePopup"] = BuildLosePopup;
  catalog.templates["UI/SettingPopup"] = BuildLevelSettingPopup;
  catalog.templates["UI/RevivePopup"] = BuildRevivePopup;
  catalog.templates["UI/RefillHeart"] = BuildRefillPopup;
  catalog.templates["UI/MoreBoosterPoup"] = BuildMoreBoosterPopup;
}

}  // namespace content
