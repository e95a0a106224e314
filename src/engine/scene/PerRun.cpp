#include "engine/scene/PerRun.h"

namespace {

constinit PerRunBase* first = nullptr;

}  // namespace

PerRunBase::PerRunBase() : _next(first) { first = this; }

void PerRunBase::ResetAll() {
  for (PerRunBase* value = first; value != nullptr; value = value->_next) value->Reset();
}
