#include "content/Content.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  catalog.scenes["SPL"] = [](Node&) {};
  return catalog;
}

}  // namespace content
