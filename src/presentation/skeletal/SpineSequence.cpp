/*
 * Chains animations by letting the completion callback of each one start the next through
 * Sequence.
 */
#include "presentation/skeletal/SpineSequence.h"

#include "presentation/skeletal/SpineUtils.h"

namespace TovixUlts {

void SpineSequence::StartSequence() {
  if (_spineUtils) Sequence(0);
}

void SpineSequence::Sequence(int index) {
  if (index < 0 || index >= std::ssize(_sequence)) return;
  const bool last = index == std::ssize(_sequence) - 1;
  // Only the last animation may loop. With _loopSequence on, its first completed cycle already
  // starts index 0 again, even if _loopEnd is set.
  _spineUtils->SetAnimProtect(_sequence[index], last && _loopEnd, 1, Bind([this, index, last] {
                                if (!last || _loopSequence) Sequence(last ? 0 : index + 1);
                              }));
}

void SpineSequence::OnCreate() {
  if (_startOnAwake) StartSequence();
}

void SpineSequence::OnShown() {
  if (_startOnEnable) StartSequence();
}

}  // namespace TovixUlts
