#pragma once

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "util/paths.h"

// The home folder the program sees: a scratch folder in every widget test.
inline QDir home() { return QDir(QString::fromStdString(corvane::util::homeDir())); }

// Whether widgets are laid out with the fonts the pinned sizes were measured
// with. The offscreen platform finds them through fontconfig on Linux; on
// Windows it has no fontconfig and falls back to another face, so sizes differ.
#ifdef _WIN32
inline constexpr bool kPinnedFontMetrics = false;
#else
inline constexpr bool kPinnedFontMetrics = true;
#endif

// The child of `parent` with this object name; a test failure when missing.
template <class T>
T* findNamed(const QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1StringView(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The visible top-level window with this object name, or nullptr.
inline QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

// Closes every window and lets Qt delete those that delete themselves.
inline void closeAllWindows() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// True once a window that deletes itself on close has closed and is gone.
inline bool closedAndDeleted(const QPointer<QWidget>& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}
