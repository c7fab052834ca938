#pragma once

// Marks a text of the game's form that the Qt-free rules hand to a window: the captions they
// set and the messages they show. It stays English here; the window shows it in the reader's
// language, looked up in the windows' catalogue with the form's own captions (the context is
// always "GameForm"). Qt's lupdate reads this mark as QT_TRANSLATE_NOOP (see ui/CMakeLists.txt).
#define FORM_TEXT(context, text) text
