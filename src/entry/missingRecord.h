#pragma once
// A roster player of whom the open game's file holds no record (the file was
// changed by hand, or by a program that did not reach every game): the
// statistics commands and the box score never leave him out in silence,
// they say so and offer to add the record.

class MessageSink;
class gameFile;
class playerName;
class playerRecord;
class slTmFile;

// The record of |key|'s player in |game| (re-reads). When the game's file
// holds none, the coach is asked, in a confirmation box with Yes and No:
//   The game file T001G002.SLG has no record of "Baker, Bo".  Add a record
//   for this player?
// Yes adds one with his names and no figures, written at once. Null after
// No, when the record could not be written, or when the file cannot be
// read (each failure has shown its message). The record stays owned by the
// game.
playerRecord* recordToEnter(gameFile& game, const playerName& key);

// The same for every player of |team|'s roster (those kept only for their
// figures aside) of whom |game|'s file holds no record, asked once through
// |messages| with Yes and No, naming them:
//   The game file T001G002.SLG has no records of "Baker, Bo" and "Cole,
//   Cy".  Add records for these players?
// Yes adds them, written at once. Nothing is asked when none is missing.
void offerMissingRecords(gameFile& game, const slTmFile& team, MessageSink& messages);
