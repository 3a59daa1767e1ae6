#pragma once
// A real terminal for the tests that need one (the end-to-end tests, the
// kit's terminal back end): one tmux server on a private socket with one
// detached session that runs a command. Keys go in with send-keys, the
// screen comes back with capture-pane. Nothing here waits a fixed time: the
// wait functions poll the screen until it matches or a timeout passes.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/scratchDir.h"

class tmuxSession {
 public:
  // True when a tmux binary can be run.
  static bool available();

  // Starts `argv` (no shell involved) in a width x height pane whose
  // working directory is `workDir`; `env` entries (NAME=value) are set for it.
  tmuxSession(const std::vector<std::string>& argv, int width, int height, const std::string& workDir,
              const std::vector<std::string>& env = {});
  ~tmuxSession();
  tmuxSession(const tmuxSession&) = delete;
  tmuxSession& operator=(const tmuxSession&) = delete;

  bool started() const { return started_; }

  // send-keys with tmux key names ("Escape", "F1", "M-x", "Enter", "Down")
  // or literal text when `literal` is set.
  void sendKeys(const std::vector<std::string>& keys);
  void sendText(const std::string& text);

  // Makes the terminal `width` x `height`, as a user dragging its window
  // would; the program gets the change as a terminal resize.
  void resize(int width, int height);

  // The visible screen, one line per row, trailing blanks kept as tmux gives them.
  std::string capture();
  std::vector<std::string> captureRows();
  // The visible screen with the escape sequences of its colours and attributes.
  std::string captureStyled();

  // A tmux format evaluated for the pane, e.g. "#{alternate_on}".
  std::string paneFormat(const std::string& format);

  // Polls the screen until `pred` holds or `timeout` passes; returns whether it held.
  bool waitFor(const std::function<bool(const std::string&)>& pred,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));
  bool waitForText(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  bool waitForGone(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Polls until the pane's command has ended (the pane is dead).
  bool waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Polls until the pane's command has read everything typed into it so far
  // (keys sent before are then read apart from keys sent after). The keys of
  // one sendKeys go to the terminal in one write, to be read in one go.
  bool waitForInputRead(std::chrono::milliseconds timeout = std::chrono::seconds(10));

 private:
  std::string tmux(const std::vector<std::string>& args, int* status = nullptr);
  // How many typed bytes wait on the pane's terminal to be read; -1 when
  // that cannot be known.
  int pendingInput();

  // Holds the server's socket, whose path must stay short (about 100 bytes).
  ScratchDir dir_{"sl-e2e", "/tmp"};
  std::string socket_;
  std::string target_ = "e2e:0.0";
  bool started_ = false;
};
