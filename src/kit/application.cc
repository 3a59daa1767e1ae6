#include "kit/application.h"

#include "kit/deskTop.h"

TApplication::TApplication(TScreen& screen, const TProgramHooks& hooks) : TProgram(screen, hooks) {}

TApplication::TApplication(std::unique_ptr<TScreen> screen, const TProgramHooks& hooks)
    : TProgram(*screen, hooks), ownedScreen_(std::move(screen)) {}

TApplication::~TApplication() = default;

void TApplication::handleEvent(TEvent& event) {
  TProgram::handleEvent(event);
  if (event.what == evCommand && deskTop) {
    switch (event.message.command) {
      case cmNext:
      case cmPrev:
        deskTop->handleEvent(event);
        break;
      default:
        break;
    }
  }
}
