#pragma once

namespace platform {

class Clock;
class Controls;
class Files;
class Network;
class Rasterizer;
class Screen;
class Sound;
class System;
class Vibrator;
class Workers;
struct Services;

/// Everything the game asks of the world outside it. All of it outlives the engine.
struct Host {
  Screen& screen;
  Rasterizer& rasterizer;
  Controls& controls;
  Sound& sound;
  Files& files;
  Clock& clock;
  Workers& workers;
  Network& network;
  Vibrator& vibrator;
  System& system;
  Services* services = nullptr;  ///< Ads, store and analytics; the engine itself needs none of them.
};

}  // namespace platform
