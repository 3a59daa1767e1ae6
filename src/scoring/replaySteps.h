#pragma once
// The replay's steps for each kind of record, shared by replay.cc and the
// files that hold them. Each returns the sentence of refusal (without the
// inning's prefix, which the caller adds) or "" and then has applied the
// record; a refused record leaves the state as it was.

#include <string>

#include "scoring/eventRecord.h"
#include "scoring/gameState.h"

std::string applyStart(gameState& state, const eventRecord& record);
std::string applySub(gameState& state, const eventRecord& record);
std::string applyPlay(gameState& state, const eventRecord& record);

// "Max Muncy", or the id when the file gives no name.
std::string nameOf(const gamePlayer& player);
// "the visitors" or "the home side".
std::string sideWords(side s);
