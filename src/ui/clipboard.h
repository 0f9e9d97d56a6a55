#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QObject>

class QLineEdit;
class QString;

namespace corvane::ui {

// The system clipboard as it lends a password: for a while only, and without
// keeping the password's text to recognise it when the time is up.
class PasswordClipboard final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PasswordClipboard)

public:
    PasswordClipboard();

    // Puts `password` on the clipboard, marked for clipboard managers to leave
    // out, and clears it after `seconds` or when the program quits, unless
    // something else was copied since.
    void copy(const QString& password, std::int64_t seconds);
    // Clears the primary selection whenever selecting text in one of
    // `secrets` publishes it.
    void keepOutOfSelection(std::vector<const QLineEdit*> secrets);

private:
    [[nodiscard]] QByteArray keyedDigest(const QString& text) const;
    // Clears the clipboard and the primary selection where they still hold
    // the copied password whose keyed digest this is.
    void wipe(const QByteArray& digest);

    // A pending wipe knows the password only by a digest keyed for this run.
    QByteArray wipeKey_;
    std::vector<QByteArray> pendingWipes_;
    std::vector<const QLineEdit*> secrets_;
};

}  // namespace corvane::ui
