#pragma once
// The list of the game's plays and substitutions by half inning, to choose
// one to change (Enter, a double click or Change), to put a forgotten play
// before (Ins or Insert) or to take out (Del or Remove, after a question).
//
//   Top 1st      Al Adams: S8/L
//   Top 1st      Bo Baker: W.1-2
//   Bottom 1st   h1: K

#include <cstddef>

#include "scoring/scorebookGame.h"

class TDeskTop;
class MessageSink;

// The choice: true with the record's index and what to do with it; false
// on Cancel. A game without plays says so through `messages` instead.
bool getPlayChoice(TDeskTop& desktop, const scorebookGame& game, MessageSink& messages, std::size_t& record,
                   scorebookGame::edit& kind);
