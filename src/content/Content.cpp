#include "content/Content.h"

#include "content/scenes/SplashScene.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  catalog.scenes["SPL"] = BuildSplashScene;
  return catalog;
}

}  // namespace content
