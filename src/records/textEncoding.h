#pragma once
// The program keeps one byte per character, in Latin-1: inside, in the data
// files, and in every fixed-width layout. Text leaves and enters in the
// user's locale: in a UTF-8 locale, report text and CSV written to a file,
// to standard output or to the printer are converted after the layout (so
// columns still line up by character), and names given on the command line
// are converted before they are looked up.

#include <optional>
#include <string>
#include <string_view>

// The UTF-8 form of Latin-1 text (every byte is a character).
std::string latin1ToUtf8(std::string_view latin1);

// The Latin-1 form of UTF-8 text; nothing when the text is not valid UTF-8
// or holds a character outside Latin-1.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);

// The Latin-1 text that stands in for `ch`, a character typed or given
// that the program cannot keep as it is: itself when it is Latin-1; else
// its transliteration by the C library's iconv ("ISO-8859-1//TRANSLIT",
// with the tables of a UTF-8 locale whatever the user's locale is): Ł is
// L, œ is oe. The Hungarian double acute becomes the diaeresis Latin-1
// has (ő is ö, ű is ü). Nothing when the character has no such form (a
// Chinese character, an emoji) or only a control character would stand in.
std::optional<std::string> latin1Form(char32_t ch);

// Whether the character set of the current C locale (LC_CTYPE, as set by
// setlocale) is UTF-8.
bool localeIsUtf8();

// Whether `c`, a character of program text (Latin-1), is a control
// character: C0 but the line feed, DEL, and C1. Names and texts read from
// files or given as arguments may hold them; shown as they are they could
// drive the user's terminal (ESC [ ...), so every edge shows them as '?'.
bool isControlChar(unsigned char c);

// The form of program text (Latin-1) that goes out to a file, a pipe or the
// printer: control characters as '?', then UTF-8 when `utf8` is set, else
// the bytes as they are.
std::string textForOutside(std::string_view latin1, bool utf8);

// The form of text from outside (an argument) that the program stores:
// converted from UTF-8 when `utf8` is set; nothing when it cannot be held.
std::optional<std::string> textFromOutside(std::string_view text, bool utf8);

// Whether `text` is well-formed UTF-8 (any character, no overlong form, no
// surrogate, nothing past U+10FFFF).
bool isValidUtf8(std::string_view text);

// The form of a name given on the command line that the program looks up,
// whatever the locale: well-formed UTF-8 is read as UTF-8 (nothing when it
// holds a character outside Latin-1); anything else is taken as Latin-1
// bytes, so that "Garc\xeda" and its UTF-8 form find the same player.
std::optional<std::string> argumentFromOutside(std::string_view text);

// The program's form of a text from outside that is only shown (what another
// program wrote): read as UTF-8 when `utf8` is set, a character outside
// Latin-1 or a byte that is no part of a UTF-8 character shown as '?', and
// control characters as '?'. Never fails.
std::string textShownFromOutside(std::string_view text, bool utf8);
