#include "ui/dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace corvane::ui {
namespace {

void openMessage(QMessageBox::Icon icon, QWidget* parent, const char* objectName,
                 const QString& title, const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setObjectName(objectName);
    // Messages can carry paths and names; show them as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

void showError(QWidget* parent, std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    openMessage(QMessageBox::Critical, parent, "errorDialog", "Error", text);
}

void showInformation(QWidget* parent, const QString& title, const QString& text) {
    openMessage(QMessageBox::Information, parent, "informationDialog", title, text);
}

void showCheckDialog(QWidget* parent, const CheckDialog& content, CheckDialogHandler onClosed) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(content.objectName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(content.title);

    auto* layout = new QVBoxLayout(dialog);
    for (const QString& line : content.lines) layout->addWidget(new QLabel(line));
    auto* check = new QCheckBox(content.checkText);
    layout->addWidget(check);

    auto* buttons = new QDialogButtonBox;
    if (!content.confirmText.isEmpty()) {
        buttons->addButton(content.confirmText, QDialogButtonBox::AcceptRole);
    }
    buttons->addButton(content.dismissText, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    QObject::connect(dialog, &QDialog::finished, dialog,
                     [check, onClosed = std::move(onClosed)](int result) mutable {
                         onClosed(result == QDialog::Accepted, check->isChecked());
                     });
    dialog->open();
}

void centreOnScreen(QWidget& window) {
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

}  // namespace corvane::ui
