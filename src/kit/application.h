#pragma once
// TApplication: the program frame a program derives from. It adds to
// TProgram the standard window-list commands and a constructor that opens
// the terminal itself when no screen is given.

#include <memory>
#include <optional>

#include "kit/program.h"

class TApplication : public TProgram {
 public:
  // Runs on `screen`, which must outlive the application.
  explicit TApplication(TScreen& screen, const TProgramHooks& hooks = {});
  // Runs on the terminal, opened here and closed with the application, in
  // `mode` where the terminal can show it (see TTerminalScreen). Defined
  // with the terminal back end: a program that uses it links sl_kit_terminal.
  explicit TApplication(const TProgramHooks& hooks = {}, std::optional<TScreenMode> mode = std::nullopt);
  ~TApplication() override;

  void handleEvent(TEvent& event) override;

 private:
  TApplication(std::unique_ptr<TScreen> screen, const TProgramHooks& hooks);
  std::unique_ptr<TScreen> ownedScreen_;
};
