#pragma once

#include <QString>

#include "util/secure_bytes.h"

class QLineEdit;

namespace corvane::ui {

// A masked single-line entry with a trailing toggle that reveals its text;
// `label` names both for screen readers.
QLineEdit* makeSecretEntry(const QString& label, const QString& placeholder);

// The entry's text as UTF-8, in a buffer that wipes itself; the temporary
// conversion is wiped too.
util::SecureBytes secretText(const QLineEdit& entry);

// Empties the entry and wipes what it held: its text and the copy of it laid
// out for display, which Qt would free unwiped. A text still shared, as the
// clipboard shares a copied password, is left to its other owner.
void clearSecretText(QLineEdit& entry);

// Wipes the characters `text` holds, unless another string still shares
// them: then their last owner is left to wipe them.
void wipeUnsharedText(QString& text);

}  // namespace corvane::ui
