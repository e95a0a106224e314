/*
 * Turns a skeleton's JSON and the SVG files it names into one SkeletonData, in which parts,
 * pictures, bones and slots refer to each other by index instead of by name. The reader goes
 * through the sections in a fixed order, because each name is looked up among what has been read
 * so far and an unknown one fails at the place that used it. Once read, skins and animations are
 * found by name, and a picture loads its sprite with just the palette swaps that concern it.
 */
#include "engine/motion/SkeletonData.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "engine/scene/Resources.h"

namespace {

using Channel = SkeletonPose::Channel;

// Alpha is absent because it belongs to slots, not bones; PoseIndex handles it before searching
// here.
constexpr std::array<std::pair<std::string_view, Channel>, 6> kChannels{{{"x", Channel::X},
                                                                         {"y", Channel::Y},
                                                                         {"turn", Channel::Turn},
                                                                         {"scale", Channel::Scale},
                                                                         {"scaleY", Channel::ScaleY},
                                                                         {"stretch", Channel::Stretch}}};
// Stands in a skin's name for the palette's name.
constexpr std::string_view kEachPalette = "{}";

template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
  // The first match wins, and the pointer lasts only as long as the list is not changed.
  const auto match = std::ranges::find(list, name, &T::name);
  return match == list.end() ? nullptr : &*match;
}

template <class T>
int IndexOfNamed(const std::vector<T>& list, const std::string& name, const JsonView& where) {
  // Lists are searched while they are still being filled, so a bone can only name an earlier bone
  // as its parent. Skeleton::PlaceBones depends on that order. Fail must not return, since match
  // would be null below.
  const T* match = FindNamed(list, name);
  if (!match) where.Fail("names \"" + name + "\", which is not declared before it");
  return static_cast<int>(match - list.data());
}

std::vector<std::pair<std::string, JsonView>> MembersIfAny(const JsonView& json) {
  if (!json.Exists()) return {};
  return json.Members();
}

/// Calls `read(time, items)` for each `[time, value, ...]` of a list.
template <class Reader>
void ForEachKey(const JsonView& json, float length, Reader read) {
  // Starting at 0 also rejects negative times. Equal times are allowed, as is one exactly at the
  // end: for a length of 2, the times 0, 1, 1, 2 pass and 0, 1.5, 1 fail.
  float previous = 0;
  for (const JsonView& key : json.Items()) {
    const std::vector<JsonView> items = key.Items();
    if (items.size() < 2) key.Fail("needs a time and a value");
    const auto time = items[0].As<float>();
    if (time < previous || time > length) key.Fail("is out of order, or past the animation's end");
    read(time, items);
    previous = time;
  }
}

class SkeletonReader {
 public:
  explicit SkeletonReader(const JsonView& json)
      : _json(json), _folder(json["art"].As<std::string>() + "/"), _origin(json["origin"].Or(Vec2(0, 0))) {}

  // Callable only on a temporary, because it moves the finished data out and leaves the reader
  // spent.
  SkeletonData Read() && {
    _data.mixDuration = _json["mix"].Or(0.0F);
    _data.baseSkin = ReadSkin("", _json["parts"]);
    // All skins come before slots and animations, because ReadPart accepts only parts that some
    // skin has declared.
    for (const auto& [name, skin] : MembersIfAny(_json["skins"])) AddSkins(ReadSkin(name, skin));
    for (const JsonView& bone : _json["bones"].Items()) _data.bones.push_back(ReadBone(bone));
    // Slots need the bones, and the rest pose made from both gives the animations their track
    // indexes.
    ReadSlots(_json["slots"]);
    for (const auto& [name, animation] : _json["animations"].Members()) {
      _data.animations.push_back(ReadAnimation(name, animation));
    }
    return std::move(_data);
  }

 private:
  // Drawings count y downwards and skeletons upwards. With the origin at (100, 200), the point
  // (130, 150) becomes (30, 50).
  Vec2 FromDrawing(Vec2 point) const { return {point.x - _origin.x, _origin.y - point.y}; }

  Skin ReadSkin(const std::string& name, const JsonView& json) {
    Skin skin{name};
    for (const auto& [part, file] : json.Members()) skin.entries.push_back({DeclarePart(part), DeclarePicture(file)});
    return skin;
  }

  void AddSkins(const Skin& skin) {
    const std::size_t gap = skin.name.find(kEachPalette);
    // A name without the placeholder is a single skin. Otherwise there is one copy for each
    // palette: "cat-{}" with the palettes "grey" and "red" gives "cat-grey" and "cat-red".
    if (gap == std::string::npos) return _data.skins.push_back(skin);
    for (const auto& [paletteName, palette] : _json["palettes"].Members()) {
      Skin& coloured = _data.skins.emplace_back(skin);
      coloured.name.replace(gap, kEachPalette.size(), paletteName);
      for (const auto& [role, colour] : palette.Members()) {
        // Pairs the colour as the drawing has it, found through its role, with the palette's
        // replacement for that role.
        coloured.palette.emplace_back(_json["colours"][role].As<std::string>(), colour.As<std::string>());
      }
    }
  }

  int DeclarePart(const std::string& name) {
    auto match = std::ranges::find(_data.parts, name);
    // New parts go at the end, so indexes handed out earlier stay valid.
    if (match == _data.parts.end()) match = _data.parts.insert(match, name);
    return static_cast<int>(match - _data.parts.begin());
  }

  // Never adds a part, unlike DeclarePart, so a misspelt name fails instead of silently showing
  // nothing. A missing or empty name means that the slot shows no part.
  int ReadPart(const JsonView& json) const {
    const auto name = json.Or<std::string>("");
    if (name.empty()) return SkeletonPose::kNothing;
    const auto match = std::ranges::find(_data.parts, name);
    if (match == _data.parts.end()) json.Fail("names the part \"" + name + "\", which no skin has");
    return static_cast<int>(match - _data.parts.begin());
  }

  int DeclarePicture(const JsonView& file) {
    const auto name = file.As<std::string>();
    // An entry without a file name still names its part, but gives it no picture.
    if (name.empty()) return SkeletonPose::kNothing;
    const std::string path = _folder + name;
    // Skins that name the same file share one picture, and the file is read only the first time.
    auto match = std::ranges::find(_data.pictures, path, &SkeletonData::Picture::path);
    if (match == _data.pictures.end()) match = _data.pictures.insert(match, ReadPicture(path, file));
    return static_cast<int>(match - _data.pictures.begin());
  }

  SkeletonData::Picture ReadPicture(const std::string& path, const JsonView& where) const {
    const std::string svg = Resources::ReadFile(path, ".svg");
    // The viewBox keeps its place in the whole drawing. With the origin at (50, 100), a box at
    // (10, 20) sized 40 by 60 has its centre at (30, 50), which becomes (-20, 50).
    SkeletonData::Picture picture{path, FromDrawing(ReadViewBox(svg, where).Center()), {}};
    for (const auto& [role, json] : MembersIfAny(_json["colours"])) {
      const auto colour = json.As<std::string>();
      // This is a plain text search, so a colour counts only if the file spells it exactly as the
      // JSON does.
      if (svg.find(colour) != std::string::npos) picture.colours.push_back(colour);
    }
    return picture;
  }

  static Rect ReadViewBox(const std::string& svg, const JsonView& where) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const std::size_t start = svg.find(kAttribute);
    std::istringstream numbers(start == std::string::npos ? "" : svg.substr(start + kAttribute.size()));
    Rect box;
    // The four numbers must be separated by white space; a comma between them makes the read fail.
    if (!(numbers >> box.x >> box.y >> box.width >> box.height)) where.Fail("names a picture without a viewBox");
    return box;
  }

  SkeletonData::Bone ReadBone(const JsonView& json) const {
    const JsonView parent = json["parent"];
    // A bone without a parent gets -1 and hangs from the skeleton's own scale.
    return {.name = json["name"].As<std::string>(),
            .parent = parent.Exists() ? IndexOfNamed(_data.bones, parent.As<std::string>(), parent) : -1,
            .pivot = FromDrawing(json["pivot"].As<Vec2>()),
            .mirror = json["mirror"].Or(false)};
  }

  void ReadSlots(const JsonView& json) {
    std::vector<int> shown;
    for (const JsonView& slot : json.Items()) {
      const JsonView bone = slot["bone"];
      _data.slots.push_back({slot["name"].As<std::string>(), IndexOfNamed(_data.bones, bone.As<std::string>(), bone)});
      shown.push_back(ReadPart(slot["show"]));
    }
    _data.restPose = SkeletonPose(static_cast<int>(_data.bones.size()), std::move(shown));
  }

  SkeletonAnimation ReadAnimation(const std::string& name, const JsonView& json) const {
    SkeletonAnimation animation;
    animation.name = name;
    animation.length = json["length"].As<float>();
    // The length is a divisor in SkeletonAnimation::Apply and the step by which a looping play
    // winds back, so 0 cannot be let through.
    if (animation.length <= 0) json["length"].Fail("must be above 0");
    animation.vary = json["vary"].Or(0.0F);
    for (const auto& [key, track] : json["tracks"].Members()) {
      const std::size_t dot = key.find('.');
      if (dot == std::string::npos) track.Fail("must be named <target>.<channel>");
      // One entry can drive several targets: "armL,armR.turn" adds the same turn track to both
      // bones. The first dot ends the targets, so their names cannot contain one.
      std::istringstream targets(key.substr(0, dot));
      for (std::string target; std::getline(targets, target, ',');) {
        AddTrack(animation, target, key.substr(dot + 1), track);
      }
    }
    if (json["events"].Exists()) {
      ForEachKey(json["events"], animation.length, [&](float time, const std::vector<JsonView>& key) {
        animation.events.push_back({key[1].As<std::string>(), time});
      });
    }
    return animation;
  }

  void AddTrack(SkeletonAnimation& animation, const std::string& target, const std::string& channel,
                const JsonView& json) const {
    if (channel == "show") {
      // Here the target is a slot, and the keys become swaps that take effect at once instead of a
      // curve.
      const int slot = IndexOfNamed(_data.slots, target, json);
      ForEachKey(json, animation.length, [&](float time, const std::vector<JsonView>& key) {
        animation.swaps.push_back({slot, time, ReadPart(key[1])});
      });
    } else if (json.IsObject()) {
      // An object describes a wave around a constant, held by a single key at 0: about 5 with a
      // swing of 2 moves between 3 and 7.
      animation.tracks.push_back({PoseIndex(target, channel, json),
                                  Curve{{0, json["about"].Or(0.0F)}},
                                  {json["swing"].As<float>(), json["cycles"].As<float>(), json["phase"].Or(0.0F)}});
    } else {
      animation.tracks.push_back({PoseIndex(target, channel, json), ReadCurve(json, animation.length), {}});
    }
  }

  int PoseIndex(const std::string& target, const std::string& channelName, const JsonView& where) const {
    if (channelName == "alpha") return _data.restPose.IndexOfAlpha(IndexOfNamed(_data.slots, target, where));
    for (const auto& [name, channel] : kChannels) {
      if (name == channelName) return _data.restPose.IndexOf(IndexOfNamed(_data.bones, target, where), channel);
    }
    where.Fail("has the unknown channel \"" + channelName + "\"");
  }

  static Curve ReadCurve(const JsonView& json, float length) {
    std::vector<Curve::Key> keys;
    ForEachKey(json, length, [&](float time, const std::vector<JsonView>& key) {
      // The optional third item eases the way into this key, not out of it.
      keys.push_back({time, key[1].As<float>(), key.size() > 2 ? key[2].As<Ease>() : Ease::InOutSine});
    });
    if (keys.empty()) json.Fail("has no keys");
    return Curve(std::move(keys));
  }

  JsonView _json;
  std::string _folder;
  Vec2 _origin;
  SkeletonData _data;
};

}  // namespace

Sprite SkeletonData::Picture::Load(const Palette& palette) const {
  Palette own = palette;
  // If the picture has only the first of two swapped colours, the second swap is dropped, so skins
  // that differ only in the second request the same sprite.
  std::erase_if(own, [this](const auto& swap) { return std::ranges::count(colours, swap.first) == 0; });
  return Sprite::Load(path, own);
}

SkeletonData SkeletonData::Read(const JsonView& json) { return SkeletonReader(json).Read(); }

const Skin* SkeletonData::FindSkin(std::string_view name) const { return FindNamed(skins, name); }

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  return FindNamed(animations, name);
}
