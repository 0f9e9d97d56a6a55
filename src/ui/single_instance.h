#pragma once

#include <functional>
#include <memory>

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include "util/error.h"

namespace corvane::ui {

// One desktop copy per user and home directory: two copies would each rewrite
// the account store from their own records and drop each other's saves. The
// lock file decides who is first (a crashed copy's lock counts as free); the
// first copy listens on a local socket so later starts can hand over to it.
class SingleInstance {
public:
    // This copy's claim when it is the first; nullptr when another copy runs
    // and was asked to show its window; an error when another copy holds the
    // lock but does not answer.
    static util::Result<std::unique_ptr<SingleInstance>> claim();

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Runs whenever a later start hands over.
    void onHandOver(std::function<void()> handler) { onHandOver_ = std::move(handler); }

private:
    SingleInstance(const QString& key, const QString& lockPath);
    void listen();

    QString key_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<void()> onHandOver_;
};

}  // namespace corvane::ui
