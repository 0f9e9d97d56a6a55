#pragma once

#include <QString>
#include <string>

#include "util/error.h"

namespace corvane::ui {

// The error's message in the user's language: its template translated in the
// Message context and filled with its arguments, each message among them (the
// cause of a wrap too) translated in turn. An error built from a plain string
// shows its message as it is.
QString translated(const util::Error& error);

// A text the lower layers marked for translation (CORVANE_TEXT), in the
// user's language: a fingerprint's colour or symbol name, say.
QString translatedText(const char* text);

// A check's text (ValidatePIN, ValidatePasscode, validateLength) in the
// user's language; empty stays empty.
QString translatedCheck(const std::string& text);

}  // namespace corvane::ui
