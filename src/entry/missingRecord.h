#pragma once
// A roster player of whom the open game's file holds no record (the file was
// changed by hand, or by a program that did not reach every game): the
// statistics commands never open nothing in silence, they say so and offer
// to add the record.

class gameFile;
class playerName;
class playerRecord;

// The record of |key|'s player in |game| (re-reads). When the game's file
// holds none, the coach is asked, in a confirmation box with Yes and No:
//   The game file T001G002.SLG has no record of "Baker, Bo".  Add a record
//   for this player?
// Yes adds one with his names and no figures, written at once. Null after
// No, when the record could not be written, or when the file cannot be
// read (each failure has shown its message). The record stays owned by the
// game.
playerRecord* recordToEnter(gameFile& game, const playerName& key);
