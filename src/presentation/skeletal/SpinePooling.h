#pragma once

#include <string>

#include "presentation/pool/BasePooling.h"
#include "presentation/skeletal/SpineUtils.h"

namespace TovixUlts {

/// A pooled skeleton that plays one animation each time it is handed out.
class SpinePooling : public ZazeVaze::BasePooling {
 public:
  // Set by the template.
  Ref<TovixUlts::SpineUtils> _spineUtils;
  std::string _nameAnim;
  bool _loop = false;
  bool _autoPlay = true;
  bool _autoDisable = true;

  Ref<TovixUlts::SpineUtils> SpineUtils() const { return _spineUtils; }
  const std::string& NameAnim() const { return _nameAnim; }
  bool Loop() const { return _loop; }
  bool AutoPlay() const { return _autoPlay; }
  bool AutoDisable() const { return _autoDisable; }

 protected:
  void OnShown() override {
    BasePooling::OnShown();
    if (_autoPlay) _spineUtils->SetAnimProtect(_nameAnim, _loop);
  }
};

}  // namespace TovixUlts
