#include "ui/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "ui/secret_entry.h"
#include "util/secure_bytes.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// The password as text, marked so that clipboard managers and clipboard
// history leave it out.
QMimeData* secretMimeData(const QString& password) {
    auto* mime = new QMimeData;
    mime->setText(password);
#if defined(Q_OS_WIN)
    const QByteArray noDword(4, '\0');
    mime->setData(
        uR"(application/x-qt-windows-mime;value="ExcludeClipboardContentFromMonitorProcessing")"_s,
        noDword);
    mime->setData(uR"(application/x-qt-windows-mime;value="CanIncludeInClipboardHistory")"_s,
                  noDword);
    mime->setData(uR"(application/x-qt-windows-mime;value="CanUploadToCloudClipboard")"_s, noDword);
#elif defined(Q_OS_MACOS)
    mime->setData(u"application/x-nspasteboard-concealed-type"_s, password.toUtf8());
#else
    mime->setData(u"x-kde-passwordManagerHint"_s, "secret");
#endif
    return mime;
}

// A timer cannot wait longer than INT_MAX milliseconds.
std::chrono::milliseconds wipeDelay(std::int64_t seconds) {
    constexpr std::int64_t kLongest = std::numeric_limits<int>::max() / 1000;
    return std::chrono::seconds(std::min(seconds, kLongest));
}

}  // namespace

PasswordClipboard::PasswordClipboard() : wipeKey_(32, Qt::Uninitialized) {
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(wipeKey_.data()),
                                          wipeKey_.size() / 4);
    // A password must not outlive the program on the clipboard.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        for (const QByteArray& digest : pendingWipes_) wipe(digest);
    });
}

void PasswordClipboard::copy(const QString& password, std::int64_t seconds) {
    QGuiApplication::clipboard()->setMimeData(secretMimeData(password));
    const QByteArray digest = keyedDigest(password);
    pendingWipes_.push_back(digest);
    QTimer::singleShot(wipeDelay(seconds), this, [this, digest] {
        pendingWipes_.erase(std::ranges::find(pendingWipes_, digest));
        wipe(digest);
    });
}

void PasswordClipboard::keepOutOfSelection(std::vector<const QLineEdit*> secrets) {
    secrets_ = std::move(secrets);
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::selectionChanged, this, [this, clipboard] {
        // Selecting text on X11 publishes it as the primary selection, where a
        // middle click pastes it anywhere long after the clipboard was wiped.
        if (!clipboard->ownsSelection() || clipboard->text(QClipboard::Selection).isEmpty()) return;
        if (std::ranges::any_of(secrets_, &QLineEdit::hasSelectedText))
            clipboard->clear(QClipboard::Selection);
    });
}

QByteArray PasswordClipboard::keyedDigest(const QString& text) const {
    QByteArray utf8 = text.toUtf8();
    QByteArray digest =
        QMessageAuthenticationCode::hash(utf8, wipeKey_, QCryptographicHash::Sha256);
    util::wipe(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return digest;
}

void PasswordClipboard::wipe(const QByteArray& digest) {
    // What the user copied since is theirs to keep.
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
        // Held across clear(), which frees the clipboard's share unwiped.
        QString held = clipboard->text(mode);
        if (keyedDigest(held) != digest) continue;
        clipboard->clear(mode);
        wipeUnsharedText(held);
    }
}

}  // namespace corvane::ui
