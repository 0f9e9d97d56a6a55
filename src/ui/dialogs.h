#pragma once

#include <functional>
#include <string_view>

#include <QString>
#include <QStringList>

class QWidget;

namespace corvane::ui {

// Every dialog here is shown over `parent` without blocking the caller and
// deletes itself when it closes.

// The standard error dialog ("errorDialog"): title "Error", the message with
// its first letter raised to upper case, and an "OK" button.
void showError(QWidget* parent, std::string_view message);

// An information dialog ("informationDialog") with an "OK" button.
void showInformation(QWidget* parent, const QString& title, const QString& text);

// Lines of text above one unticked check box. Without `confirmText` the
// dialog has only its dismiss button.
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
void showCheckDialog(QWidget* parent, const CheckDialog& content, CheckDialogHandler onClosed);

// Places a top-level window in the middle of its screen's free area.
void centreOnScreen(QWidget& window);

}  // namespace corvane::ui
