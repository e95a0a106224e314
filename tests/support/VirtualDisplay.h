#pragma once

#include <memory>
#include <string>

#include "platform/Screen.h"
#include "support/Process.h"

/// An X server of a test's own, 1280 pixels wide, on which it plays the user and the window manager for one window.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(int height = 1000);
  ~VirtualDisplay();

  /// The value for DISPLAY.
  const std::string& Name() const { return _name; }

  /// What the window shows; empty while there is none.
  platform::Bitmap Picture() const;
  /// Nothing is drawn in the middle of the display. Quick enough to ask every millisecond.
  bool IsBlank() const;
  void Resize(int width, int height);
  /// Pixels from the window's top left.
  void Click(int x, int y);
  /// As its close button does.
  void Close();

 private:
  struct Link;

  Process _server;
  std::string _name;
  std::unique_ptr<Link> _link;
};
