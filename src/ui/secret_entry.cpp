#include "ui/secret_entry.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

struct SecretEntry {
    Q_DECLARE_TR_FUNCTIONS(SecretEntry)
};

// An eye, struck through while the text is hidden. Drawn rather than taken
// from an icon theme, which not every desktop has.
QIcon eyeIcon(bool struck) {
    constexpr int kSize = 32;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QApplication::palette().color(QPalette::Text), 2.5));

    QPainterPath outline;
    outline.moveTo(3, 16);
    outline.quadTo(16, 2, 29, 16);
    outline.quadTo(16, 30, 3, 16);
    painter.drawPath(outline);
    painter.drawEllipse(QPointF(16, 16), 4.5, 4.5);
    if (struck) painter.drawLine(6, 27, 26, 5);
    return QIcon(pixmap);
}

}  // namespace

QLineEdit* makeSecretEntry(const QString& label, const QString& placeholder) {
    auto* entry = new QLineEdit;
    entry->setAccessibleName(label);
    entry->setPlaceholderText(placeholder);
    entry->setEchoMode(QLineEdit::Password);

    auto* reveal = entry->addAction(eyeIcon(true), QLineEdit::TrailingPosition);
    reveal->setCheckable(true);
    // The toggle takes no focus, which would put it between the fields in
    // the Tab order; the keyboard reaches it from its entry.
    reveal->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    reveal->setShortcutContext(Qt::WidgetShortcut);
    reveal->setToolTip(SecretEntry::tr("Show or hide (%1)")
                           .arg(reveal->shortcut().toString(QKeySequence::NativeText)));
    for (QObject* button : reveal->associatedObjects()) {
        if (auto* widget = qobject_cast<QWidget*>(button); widget != nullptr && widget != entry) {
            widget->setObjectName(u"revealToggle"_s);
            widget->setAccessibleName(SecretEntry::tr("Show or hide %1").arg(label));
        }
    }
    QObject::connect(reveal, &QAction::toggled, entry, [entry, reveal](bool shown) {
        entry->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        reveal->setIcon(eyeIcon(!shown));
    });
    return entry;
}

util::SecureBytes secretText(const QLineEdit& entry) {
    QByteArray utf8 = entry.text().toUtf8();
    util::SecureBytes bytes(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    util::wipe(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return bytes;
}

void clearSecretText(QLineEdit& entry) {
    // Held across clear(), each is left with this one owner, which wipes it.
    QString text = entry.text();
    QString shown = entry.displayText();
    entry.clear();
    wipeUnsharedText(text);
    wipeUnsharedText(shown);
}

void wipeUnsharedText(QString& text) {
    if (text.isDetached())
        util::wipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
}

}  // namespace corvane::ui
