#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// The scenes that only `--scene` opens. None that a player can reach holds any of their parts.
void RegisterDeveloperScenes(Catalog& catalog);

// Tools.
void BuildMenuHackScene(Node& scene);
void BuildAdsTestingScene(Node& scene);
void BuildProductListScene(Node& scene);
void BuildSdkExampleScene(Node& scene);

// Samples.
void BuildPopupSampleScene(Node& scene);
void BuildSkeletonsScene(Node& scene);
void BuildSnapScrollScene(Node& scene);
void BuildSpreadsheetsScene(Node& scene);
void BuildStarterScene(Node& scene);

}  // namespace content
