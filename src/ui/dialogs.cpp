/*
 * Builds dialogs that open without blocking the caller and delete themselves on closing. The error
 * and information dialogs share one builder and open at once; the check dialog lays out its own
 * widgets, reports to a handler and can queue behind another dialog. Both routes end in the same
 * opening step, which picks the default button, installs the key filter and only then shows the
 * dialog. A returned pointer must not be used once its dialog has closed, unless through a
 * QPointer.
 */
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/keyboard.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

struct Dialogs {
    Q_DECLARE_TR_FUNCTIONS(Dialogs)
};

void openWithFocus(QDialog* dialog, QPushButton* defaultButton) {
    defaultButton->setDefault(true);
    defaultButton->setFocus();
    // Enter held down, or pressed twice, to generate must not answer it unread.
    takeOnlyFreshKeys(dialog);
    // Opening comes after the filter is installed, because the filter starts its clock on the
    // dialog's Show event; a filter that missed it would count no press as fresh.
    dialog->open();
    // Without this the blocked window may keep the keyboard.
    dialog->activateWindow();
}

// Opens at once when there is nothing to wait for, which includes an `after` that exists but is
// not visible. Otherwise the dialog stays built but hidden until `after` finishes.
void openInTurn(QDialog* dialog, QPushButton* defaultButton, QDialog* after) {
    if (after == nullptr || !after->isVisible()) {
        openWithFocus(dialog, defaultButton);
        return;
    }
    // With `dialog` as the context object, the connection goes away if the dialog is destroyed
    // while it waits, so the lambda never runs on dangling pointers.
    QObject::connect(after, &QDialog::finished, dialog,
                     [dialog, defaultButton] { openWithFocus(dialog, defaultButton); });
}

QDialog* openMessage(QMessageBox::Icon icon, QWidget* parent, const QString& objectName,
                     const QString& title, const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent);
    box->setObjectName(objectName);
    // Messages can carry paths and names; show them as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    ok->setObjectName(u"okButton"_s);
    // Some desktop themes put an icon on standard buttons; the box has its own.
    ok->setIcon(QIcon());
    openWithFocus(box, ok);
    return box;
}

}  // namespace

QDialog* showError(QWidget* parent, QString text) {
    // Indexing the first character of an empty string is not allowed, hence the check. "no such
    // file" becomes "No such file".
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return openMessage(QMessageBox::Critical, parent, u"errorDialog"_s, Dialogs::tr("Error"), text);
}

QDialog* showInformation(QWidget* parent, const QString& title, const QString& text) {
    return openMessage(QMessageBox::Information, parent, u"informationDialog"_s, title, text);
}

QDialog* showCheckDialog(QWidget* parent, const CheckDialog& content, CheckDialogHandler onClosed,
                         QDialog* after) {
    // A question to answer, not a window to keep: no minimise or maximise button.
    auto* dialog = new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint);
    dialog->setObjectName(content.objectName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(content.title);

    auto* layout = new QVBoxLayout(dialog);
    for (const QString& line : content.lines) layout->addWidget(new QLabel(line));
    auto* check = new QCheckBox(content.checkText);
    check->setObjectName(u"dialogCheck"_s);
    layout->addWidget(check);

    auto* buttons = new QDialogButtonBox;
    if (!content.confirmText.isEmpty()) {
        buttons->addButton(content.confirmText, QDialogButtonBox::AcceptRole)
            ->setObjectName(u"confirmButton"_s);
    }
    QPushButton* dismiss = buttons->addButton(content.dismissText, QDialogButtonBox::RejectRole);
    dismiss->setObjectName(u"dismissButton"_s);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // The signal follows every way of closing: the confirm button gives Accepted, while the
    // dismiss button, Escape and the title bar's close button give Rejected. The check box can
    // still be read here, since WA_DeleteOnClose defers the deletion.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [check, onClosed = std::move(onClosed)](int result) mutable {
                         onClosed(result == QDialog::Accepted, check->isChecked());
                     });
    openInTurn(dialog, dismiss, after);
    return dialog;
}

}  // namespace corvane::ui
