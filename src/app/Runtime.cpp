#include "app/Runtime.h"

#include <utility>

namespace app {

Runtime::Runtime(host::Device& device, Catalog catalog, const Options& /*options*/)
    : _engine(device.Platform(), std::move(catalog)) {}

void Runtime::Update(double seconds) { _engine.Update(seconds); }

}  // namespace app
