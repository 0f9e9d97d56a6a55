#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace corvane::ui {

// Every dialog here is shown over `parent` without blocking the caller and
// deletes itself when it closes. It opens with the keyboard focus on its
// default button, so Enter and Escape answer it, though no key pressed before
// it appeared, nor a second press right after, does. Given a dialog that
// is still open in `after`, it waits and opens when that one closes, so two
// dialogs never stack. Each returns the dialog it shows.

// The standard error dialog ("errorDialog"): title "Error", the message with
// its first letter raised to upper case, and an "OK" button.
QDialog* showError(QWidget* parent, QString message);

// An information dialog ("informationDialog") with an "OK" button.
QDialog* showInformation(QWidget* parent, const QString& title, const QString& text);

// Lines of text above one unticked check box. Without `confirmText` the
// dialog has only its dismiss button; the dismiss button is the default, the
// answer that changes nothing.
struct CheckDialog {
    QString objectName;
    QString title;
    QStringList lines;
    QString checkText;
    QString confirmText;
    QString dismissText;
};

// `onClosed` runs once when the dialog closes, whichever way, with whether it
// was confirmed and whether the box was ticked.
using CheckDialogHandler = std::move_only_function<void(bool confirmed, bool ticked)>;
QDialog* showCheckDialog(QWidget* parent, const CheckDialog& content, CheckDialogHandler onClosed,
                         QDialog* after = nullptr);

}  // namespace corvane::ui
