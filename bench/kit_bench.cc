// Repainting a full 80 x 25 screen with a dialog open, on the in-memory
// screen: the cost of every keystroke's redraw.

#include <benchmark/benchmark.h>

#include "kit/application.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/platform/memoryScreen.h"
#include "kit/radioButtons.h"
#include "kit/staticText.h"

namespace {

void BM_RedrawScreenWithDialog(benchmark::State& state) {
  TMemoryScreen screen;
  TApplication app(screen);
  auto* d = new TDialog(TRect(12, 1, 67, 21), "Add Player to Roster");
  d->insert(new TStaticText(TRect(3, 2, 50, 3), "Every control of the kit, drawn again and again."));
  for (int i = 0; i < 4; ++i) {
    auto* line = new TInputLine(TRect(18, 4 + i * 2, 41, 5 + i * 2), 20);
    d->insert(line);
    d->insert(new TLabel(TRect(4, 4 + i * 2, 16, 5 + i * 2), "~F~ield:", line));
  }
  d->insert(new TRadioButtons(TRect(11, 12, 26, 16), {"~F~reshman", "S~o~phomore", "~J~unior", "~S~enior"}));
  d->insert(new TCheckBoxes(TRect(30, 12, 44, 17), {"~I~nfield", "~O~utfield", "~P~itcher", "~C~atcher", "~D~H"}));
  d->insert(new TButton(TRect(15, 17, 25, 19), "~O~K", cmOK, bfDefault));
  d->insert(new TButton(TRect(31, 17, 41, 19), "~C~ancel", cmCancel, bfNormal));
  app.deskTop->insert(d);
  for (auto _ : state) {
    app.redrawScreen();
    benchmark::DoNotOptimize(screen.cellAt(40, 12));
  }
  state.SetLabel("80x25, one dialog, microseconds per repaint and flush");
}
BENCHMARK(BM_RedrawScreenWithDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
