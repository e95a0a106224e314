#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

/// Keyed changes to some nodes.
struct AnimationClip {
  /// X and Y are the anchored position; Alpha is that of the node's CanvasGroup or, without one, of its Graphic.
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

  struct Track {
    Ref<Node> node;
    Property property = Property::Scale;
    Curve curve;
  };
  struct Event {
    float time = 0;
    std::string name;
  };

  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

/// Plays one named state on each layer, or fades from one to the next.
///
/// The first state added to a layer is its default, and the animator starts over from it whenever it is shown.
class Animator : public Component {
 public:
  struct StateInfo {
    std::string_view name;
    float length = 0;
    /// Cycles played. It goes on past 1 even where the pose holds still.
    float normalizedTime = 0;
  };

  /// Off for an animator that is advanced by hand.
  bool autoUpdate = true;
  /// Goes on while the game is paused.
  bool realTime = false;
  Signal<const std::string&> onEvent;

  void AddState(std::string name, AnimationClip clip, int layer = 0);
  /// Whenever the named flag is set, layer 0 goes to that state.
  void AddTransition(std::string flag, std::string state);
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;

  bool HasState(std::string_view name, int layer = 0) const;
  /// During a cross-fade, still the state that is being left.
  StateInfo CurrentState(int layer = 0) const;
  /// An unknown state is ignored, and so is the current one unless `restart` is set.
  void Play(std::string_view name, int layer = 0, bool restart = false);
  /// An unknown state is ignored, and so is the one that is playing alone.
  void CrossFade(std::string_view name, float seconds, int layer = 0);
  /// Back to the default states.
  void Rebind();
  /// Moves time on and applies the pose.
  void Advance(float seconds);

 private:
  struct State {
    std::string name;
    AnimationClip clip;
  };
  struct Playhead {
    int state = 0;
    double time = 0;
  };
  struct Layer {
    std::vector<State> states;
    Playhead current;
    std::optional<Playhead> next;
    float fadeTime = 0, fadeLength = 0;
  };
  struct Flag {
    std::string name, state;
    bool isSet = false;
  };

  void OnShown() override;
  void Tick() override;
  void OnHidden() override;

  std::optional<int> FindState(std::string_view name, int layer) const;
  void Advance(Layer& layer, float seconds);

  std::vector<Layer> _layers;
  std::vector<Flag> _flags;
};
