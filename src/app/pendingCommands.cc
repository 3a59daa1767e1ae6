// The handlers of the Enter commands whose
// dialogs are not part of the program yet. Each is reached through the
// command dispatch and its enabling rule, and returns without doing
// anything; a handler moves to the file of its menu group when its dialogs
// are built.

#include "app/statApp.h"

void StatApp::enterGameScore(TDeskTop*) {}
void StatApp::enterOpntStats(TDeskTop*) {}
void StatApp::enterHittingStats(TDeskTop*) {}
void StatApp::enterFieldingStats(TDeskTop*) {}
void StatApp::enterPitchingStats(TDeskTop*) {}
void StatApp::enterCatchingStats(TDeskTop*) {}
