#pragma once

struct Catalog;

namespace content {

/// The scene "GamePlay", its levels and the popup that unlocks a booster.
void RegisterGamePlay(Catalog& catalog);

}  // namespace content
