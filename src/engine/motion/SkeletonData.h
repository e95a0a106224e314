#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonPose.h"
#include "engine/motion/Skin.h"

class JsonView;

/// What all skeletons of one kind share, as docs/skeletons.md describes it. Points are pixels from the origin, y up.
class SkeletonData {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone.
    Vec2 pivot{0, 0};
    bool mirror = false;
  };
  struct Slot {
    std::string name;
    int bone = 0;
  };
  struct Picture {
    /// In those colours of the palette that the picture has, so that coats share whatever they do not change.
    Sprite Load(const Palette& palette) const;

    std::string path;
    Vec2 centre{0, 0};
    std::vector<std::string> colours;
  };

  static SkeletonData Read(const JsonView& json);

  /// Null when there is none of that name.
  const Skin* FindSkin(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  /// The names by which slots ask skins for pictures.
  std::vector<std::string> parts;
  std::vector<Picture> pictures;
  SkeletonPose restPose;
  /// Lies under every other skin.
  Skin baseSkin;
  std::vector<Skin> skins;
  std::vector<SkeletonAnimation> animations;
  /// The seconds in which one animation gives way to the next.
  float mixDuration = 0;
};
