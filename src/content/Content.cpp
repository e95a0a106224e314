#include "content/Content.h"

#include "content/services/AdServices.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  catalog.scenes["SPL"] = [](Node&) {};
  AddAdTemplates(catalog);
  return catalog;
}

}  // namespace content
