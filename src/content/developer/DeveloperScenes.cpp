/*
 * Lists the developer scenes in the catalog, each with its builder and a line on its purpose.
 */
#include "content/developer/DeveloperScenes.h"

namespace content {

void RegisterDeveloperScenes(Catalog& catalog) {
  // Puts a name in both maps at once, so that a scene listed here can be opened and also has its
  // description. `scenes` holds the player's scenes too, so a name already used there would be
  // replaced.
  const auto add = [&](const char* name, Template build, const char* purpose) {
    catalog.scenes[name] = std::move(build);
    catalog.developerScenes[name] = purpose;
  };
  add("MenuHack", BuildMenuHackScene, "Set the coins, jump to a level, hide the UI");
  add("AdsTesting", BuildAdsTestingScene, "Ask for each kind of ad by hand");
  add("ProductList", BuildProductListScene, "Write iap.csv for the store's console");
  add("SdkExample", BuildSdkExampleScene, "The publisher's wrapper, without the game");
  add("PopupSample", BuildPopupSampleScene, "Notices that wait their turn");
  add("Skeletons", BuildSkeletonsScene, "Sequences, pooled skeletons and effects");
  add("SnapScroll", BuildSnapScrollScene, "The pager and tab bar, without analytics");
  add("Spreadsheets", BuildSpreadsheetsScene, "Two tables that were authored as sheets");
  add("Starter", BuildStarterScene, "The plain shop, victory and rate popups");
}

}  // namespace content
