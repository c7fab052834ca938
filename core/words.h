#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The words of the Qt-free code (the games' rules, the players' sentences, lottery-sim) in the
// reader's language, through GNU gettext. A program names its catalogue once at start
// (useCatalogue); every text marked with words() or wordsCount() is then looked up in it, in
// the locale the program set (setlocale(LC_ALL, "")). Without a catalogue for the language, and
// in an English or C locale, the words are the code's own.
//
// The marks are what xgettext collects into po/lottery.pot (see po/CMakeLists.txt):
// the context names where a text is said, so one English text may read differently in two
// places.

// Marks a text for the catalogue where it is written (a table of constants), to be looked up
// later with words(context, text) by a variable: xgettext reads the mark as words().
#define WORDS_NOOP(context, text) text

// Reads catalogues named `domain` from `folder`/<language>/LC_MESSAGES/`domain`.mo.
void useCatalogue(const char* domain, const std::string& folder);

// The folder that holds this program's catalogues: the build tree's when the program runs from
// it, else the one it is installed with.
std::string catalogueFolder();

std::string words(const char* context, const char* text);

// A text that says a count: `singular` for one in English, `plural` otherwise; a language
// picks among its own forms by n.
std::string wordsCount(const char* context, const char* singular, const char* plural,
                       std::uint64_t n);

// A text with its places filled: %1 by the first value, %2 by the second, up to %9, so that a
// translation may put them in its own order. Any other % stands as it is.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);
