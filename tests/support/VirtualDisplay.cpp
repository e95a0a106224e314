/*
 * Starts an Xvfb server, connects to it as an ordinary X client, and works the visible top-level
 * window with synthetic events. The server picks its own display number and prints it, which gives
 * the name for this connection and for the program to be shown. Pictures, resizes and events look
 * the window up afresh, so a window that has been replaced is found again.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <span>
#include <stdexcept>

// Owns the connection. Its error handler replaces Xlib's default one, which would end the process,
// and holds for the whole process, not just for this display.
struct VirtualDisplay::Link {
  explicit Link(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (!display) throw std::runtime_error("Cannot reach the display " + name);
    // Windows come and go while they are being looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~Link() { XCloseDisplay(display); }

  /// The one that can be seen, or 0.
  Window Shown(XWindowAttributes& attributes) const {
    Window root = 0, parent = 0, *children = nullptr, shown = 0;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (const Window child : std::span(children, count)) {
      // Once a window is found, `!shown` also stops further queries, so `attributes` stays that of
      // the window returned.
      if (!shown && XGetWindowAttributes(display, child, &attributes) && attributes.map_state == IsViewable) {
        shown = child;
      }
    }
    XFree(children);
    return shown;
  }

  Window Shown() const {
    XWindowAttributes attributes{};
    return Shown(attributes);
  }

  void Send(XEvent event) const {
    event.xany.window = Shown();
    // With NoEventMask the event goes to the client that created the window, whatever events it
    // has selected.
    XSendEvent(display, event.xany.window, False, NoEventMask, &event);
    // Waits until the server has handled the request, not until the program has reacted to the
    // event.
    XSync(display, False);
  }

  Display* display;
};

VirtualDisplay::VirtualDisplay(int height)
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x" + std::to_string(height) + "x24", "-nolisten", "tcp",
               "-terminate"}) {
  // The newline shows that the number is complete: "1" could be the start of "12\n". A server that
  // has ended stops the wait early.
  const bool isReady = Eventually([this] { return _server.Output().ends_with('\n') || _server.HasEnded(); });
  if (!isReady || _server.HasEnded()) throw std::runtime_error("Xvfb did not start: " + _server.Errors());
  _name = ":" + std::to_string(std::stoi(_server.Output()));
  _link = std::make_unique<Link>(_name);
}

VirtualDisplay::~VirtualDisplay() {
  // The connection closes while the server still runs, because Xlib ends the process when it finds
  // a connection broken.
  _link.reset();
  _server.Signal(SIGTERM);
  _server.ExitCode();
}

platform::Bitmap VirtualDisplay::Picture() const {
  XWindowAttributes size{};
  const Window window = _link->Shown(size);
  XImage* image =
      window ? XGetImage(_link->display, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap) : nullptr;
  // The window may vanish between the lookup and the copy; XGetImage then gives null.
  if (!image) return {};

  platform::Bitmap picture{size.width, size.height};
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const unsigned long color = XGetPixel(image, x, y);
      // The shifts bring red, green and blue in turn to the lowest byte: 0x123456 gives 0x12,
      // 0x1234 and 0x123456, with low bytes 0x12, 0x34 and 0x56. The 255 is an opaque alpha.
      for (const unsigned long channel : {color >> 16, color >> 8, color, 255UL}) picture.pixels.push_back(channel);
    }
  }
  XDestroyImage(image);
  return picture;
}

bool VirtualDisplay::IsBlank() const {
  Display* display = _link->display;
  XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                            DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
  // The mask leaves out the bits above the 24 of color, which carry no meaning here.
  const bool black = (XGetPixel(image, 0, 0) & 0xFFFFFF) == 0;
  XDestroyImage(image);
  return black;
}

void VirtualDisplay::Resize(int width, int height) {
  XMoveResizeWindow(_link->display, _link->Shown(), 0, 0, width, height);
  XSync(_link->display, False);
}

void VirtualDisplay::Click(int x, int y) {
  _link->Send({.xmotion = {.type = MotionNotify, .x = x, .y = y}});
  _link->Send({.xbutton = {.type = ButtonPress, .x = x, .y = y, .button = Button1}});
  _link->Send({.xbutton = {.type = ButtonRelease, .x = x, .y = y, .button = Button1}});
}

void VirtualDisplay::Close() {
  // This is a window manager's polite request to close: the window is not destroyed, and the
  // program decides what to do.
  XEvent request{.xclient = {.type = ClientMessage, .format = 32}};
  request.xclient.message_type = XInternAtom(_link->display, "WM_PROTOCOLS", False);
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(_link->display, "WM_DELETE_WINDOW", False));
  _link->Send(request);
}
