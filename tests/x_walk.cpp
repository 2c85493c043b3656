// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk of real X events over a program's windows, as a
// restless user would make them: clicks and drags anywhere on its windows,
// keys, closing windows the way a window manager's close button does. After
// every step the program must show a window within a moment or have ended;
// a process that runs on without any window looks closed to its user while
// it holds its files and blocks the next start.
//
//   x_walk [--seed N] [--events N] [--settle MS] [--look COMMAND] -- PROGRAM [ARGS...]
//
// --look names a command run with the pid of a program found without a
// window, before it is ended (e.g. a debugger printing its stack).
//
// Run it on a display of its own (Xvfb), with or without a window manager.
// When the program ends, the walk starts it again until all events are
// spent. Exit 0: every step ended with a window or a finished program;
// 1: a step left the program running without a window (the last steps are
// printed); 2: the walk could not be made.
//
// File dialogs (dialogs without the program's title; its questions carry
// it) get only keys that stay in the folder they open in (a name, Return,
// Escape): a walk must not save into the folders around it. Start the
// program with a home folder of its own.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Shown {
  Window window = 0;
  int x = 0, y = 0, width = 0, height = 0;  // on the screen
  bool popup = false;                       // menu, list or tip (override-redirect)
  bool file_dialog = false;
  std::string title;
};

class Walk {
 public:
  Walk(Display* display, unsigned seed) : display_(display), random_(seed) {
    pid_atom_ = XInternAtom(display_, "_NET_WM_PID", False);
    protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    delete_window_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    net_name_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8_ = XInternAtom(display_, "UTF8_STRING", False);
    window_type_ = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
    dialog_type_ = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  }

  // Every viewable window of the process, outermost first.
  std::vector<Shown> Windows(pid_t pid) {
    std::vector<Shown> found;
    Collect(DefaultRootWindow(display_), pid, found);
    // The program's main window is the first one it ever showed; dialogs
    // other than its questions (which carry its title) are file dialogs.
    for (Shown& s : found) {
      if (s.popup) continue;
      if (main_title_.empty()) main_title_ = Trimmed(s.title);
      s.file_dialog = IsDialog(s.window) && Trimmed(s.title) != main_title_;
    }
    return found;
  }

  // One step; returns what it did, for the report.
  std::string Step(const std::vector<Shown>& windows) {
    bool file_dialog = false;
    std::vector<const Shown*> targets;
    for (const Shown& s : windows) {
      if (s.file_dialog)
        file_dialog = true;
      else
        targets.push_back(&s);
    }
    const int choice = Uniform(0, 99);
    if (file_dialog) return SafeKey();
    if (targets.empty()) return "nothing to reach";
    const Shown& target = *targets[Uniform(0, static_cast<int>(targets.size()) - 1)];
    if (choice < 45) return Click(target);
    if (choice < 55) return Drag(target);
    if (choice < 97) return Key();
    if (target.popup) return Key();
    return Close(target);
  }

  void ForgetProgram() { main_title_.clear(); }
  // Names the program's hidden windows on standard error.
  void ListHidden(pid_t pid) {
    all_ = true;
    std::vector<Shown> found;
    Collect(DefaultRootWindow(display_), pid, found);
    all_ = false;
  }

 private:
  static std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string Title(Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, w, net_name_, 0, 1024, False, utf8_, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      title.assign(reinterpret_cast<char*>(data), count);
      XFree(data);
    }
    return title;
  }

  bool IsDialog(Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool dialog = false;
    if (XGetWindowProperty(display_, w, window_type_, 0, 16, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      const Atom* types = reinterpret_cast<Atom*>(data);
      for (unsigned long i = 0; i < count; ++i)
        dialog = dialog || types[i] == dialog_type_;
      XFree(data);
    }
    return dialog;
  }

  std::optional<pid_t> PidOf(Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display_, w, pid_atom_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      if (count == 1 && format == 32) pid = static_cast<pid_t>(*reinterpret_cast<long*>(data));
      XFree(data);
    }
    return pid;
  }

  void Collect(Window parent, pid_t pid, std::vector<Shown>& found) {
    Window root, up, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, parent, &root, &up, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(display_, children[i], &a)) continue;
      if (a.map_state != IsViewable) {
        if (all_ && PidOf(children[i]) == pid)
          std::fprintf(stderr, "  hidden window: \"%s\" %dx%d\n", Title(children[i]).c_str(),
                       a.width, a.height);
        continue;
      }
      if (PidOf(children[i]) == pid) {
        Shown s;
        s.window = children[i];
        Window child;
        XTranslateCoordinates(display_, children[i], root, 0, 0, &s.x, &s.y, &child);
        s.width = a.width;
        s.height = a.height;
        s.popup = a.override_redirect;
        s.title = Title(children[i]);
        found.push_back(s);
      } else {
        Collect(children[i], pid, found);  // a window manager's frame holds the window
      }
    }
    if (children) XFree(children);
  }

  std::string Where(const Shown& s, int x, int y) {
    return "(" + std::to_string(x - s.x) + "," + std::to_string(y - s.y) + ") in \"" +
           Trimmed(s.title) + "\"" + (s.popup ? " (popup)" : "");
  }

  std::string Click(const Shown& s) {
    const int x = s.x + Uniform(0, s.width - 1), y = s.y + Uniform(0, s.height - 1);
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    return "click " + Where(s, x, y);
  }

  std::string Drag(const Shown& s) {
    const int x = s.x + Uniform(0, s.width - 1), y = s.y + Uniform(0, s.height - 1);
    const int to_x = s.x + Uniform(0, s.width - 1), to_y = s.y + Uniform(0, s.height - 1);
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    for (int i = 1; i <= 4; ++i) {
      XTestFakeMotionEvent(display_, -1, x + (to_x - x) * i / 4, y + (to_y - y) * i / 4, 10);
      XFlush(display_);
    }
    XTestFakeButtonEvent(display_, 1, False, 10);
    return "drag " + Where(s, x, y) + " to " + Where(s, to_x, to_y);
  }

  std::string Press(KeySym key, KeySym modifier = NoSymbol) {
    const KeyCode code = XKeysymToKeycode(display_, key);
    const KeyCode mod = modifier == NoSymbol ? 0 : XKeysymToKeycode(display_, modifier);
    if (code == 0) return "no key " + std::string(XKeysymToString(key));
    if (mod) XTestFakeKeyEvent(display_, mod, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (mod) XTestFakeKeyEvent(display_, mod, False, CurrentTime);
    std::string name = XKeysymToString(key);
    if (mod) name = std::string(XKeysymToString(modifier)) + "+" + name;
    return "key " + name;
  }

  std::string Key() {
    static const KeySym keys[] = {XK_Tab,   XK_Tab,    XK_Return, XK_space,     XK_Escape,
                                  XK_Up,    XK_Down,   XK_Left,   XK_Right,     XK_Prior,
                                  XK_Next,  XK_Home,   XK_End,    XK_1,         XK_5,
                                  XK_comma, XK_period, XK_x,      XK_BackSpace, XK_Delete};
    const int n = static_cast<int>(std::size(keys));
    const int k = Uniform(0, n + 2);
    if (k == n) return Press(XK_Tab, XK_Shift_L);
    if (k == n + 1) return Press(XK_k, XK_Control_L);  // high contrast
    // A window manager closes the active window on Alt+F4; rarer, or the
    // program would seldom live long enough to reach its deeper states.
    if (k == n + 2) return Press(Uniform(0, 3) == 0 ? XK_F4 : XK_Return, XK_Alt_L);
    return Press(keys[k]);
  }

  std::string SafeKey() {
    static const KeySym keys[] = {XK_Return, XK_Escape, XK_x, XK_1, XK_BackSpace};
    return Press(keys[Uniform(0, static_cast<int>(std::size(keys)) - 1)]) + " (file dialog)";
  }

  // What a window manager sends when its close button is clicked.
  std::string Close(const Shown& s) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = s.window;
    e.xclient.message_type = protocols_;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(delete_window_);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, s.window, False, NoEventMask, &e);
    return "close \"" + Trimmed(s.title) + "\"";
  }

  Display* display_;
  std::mt19937 random_;
  Atom pid_atom_, protocols_, delete_window_, net_name_, utf8_, window_type_, dialog_type_;
  std::string main_title_;
  bool all_ = false;  // Collect names hidden windows too
};

pid_t Start(char** command) {
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  return pid;
}

bool HasWindow(const std::vector<Shown>& windows) {
  for (const Shown& s : windows)
    if (!s.popup) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  int events = 3000;
  int settle_ms = 3000;
  const char* look = nullptr;  // a command given the pid of a program left without a window
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
    if (i + 1 >= argc) break;
    if (!std::strcmp(argv[i], "--seed"))
      seed = static_cast<unsigned>(std::atol(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--events"))
      events = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--settle"))
      settle_ms = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--look"))
      look = argv[i + 1];
    else
      break;
  }
  if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) {
    std::fprintf(stderr,
                 "usage: x_walk [--seed N] [--events N] [--settle MS] [--look COMMAND] -- PROGRAM "
                 "[ARGS...]\n");
    return 2;
  }
  char** command = argv + i + 1;
  Display* display = XOpenDisplay(nullptr);
  int event_base, error_base, major, minor;
  if (!display || !XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "x_walk: no X display with the XTEST extension\n");
    return 2;
  }
  // Windows vanish between a look and the next; such errors are expected.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

  using Clock = std::chrono::steady_clock;
  Walk walk(display, seed);
  std::deque<std::string> last;
  int starts = 0, ended = 0;
  pid_t pid = -1;
  const auto report = [&](const char* what, int step) {
    std::fprintf(stderr, "x_walk: %s after step %d of seed %u; the last steps:\n", what, step,
                 seed);
    for (const std::string& s : last)
      std::fprintf(stderr, "  %s\n", s.c_str());
  };
  for (int step = 0; step <= events; ++step) {
    // A program that ended is started again and given time to show itself.
    if (pid < 0) {
      pid = Start(command);
      ++starts;
      walk.ForgetProgram();
      const auto until = Clock::now() + std::chrono::seconds(20);
      std::vector<Shown> windows;
      while (Clock::now() < until && !HasWindow(windows = walk.Windows(pid)))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (!HasWindow(windows)) {
        report("the program showed no window within 20 s of its start", step);
        kill(pid, SIGKILL);
        return 1;
      }
    }
    std::string did = "start";
    if (step > 0) {
      did = walk.Step(walk.Windows(pid));
      XSync(display, False);
    }
    last.push_back(std::to_string(step) + ": " + did);
    if (last.size() > 25) last.pop_front();
    // The step has settled when the program shows a window again or ended.
    const auto until = Clock::now() + std::chrono::milliseconds(settle_ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    for (;;) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
          report(WIFSIGNALED(status) ? "the program was killed by a signal"
                                     : "the program ended with a failure",
                 step);
          return 1;
        }
        ++ended;
        pid = -1;
        break;
      }
      if (HasWindow(walk.Windows(pid))) break;
      if (Clock::now() > until) {
        report("the program runs without a window", step);
        walk.ListHidden(pid);
        if (look) {
          const std::string command = std::string(look) + " " + std::to_string(pid);
          if (std::system(command.c_str()) != 0) std::fprintf(stderr, "x_walk: %s failed\n", look);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (pid > 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  std::printf(
      "x_walk: %d steps of seed %u, %d starts, %d ends by the program itself, always a window\n",
      events, seed, starts, ended);
  return 0;
}
