/*
 * Queues a save of the preferences on the worker and reports a failure in a dialog.
 */
#include "ui/prefs_save.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/worker.h"

namespace corvane::ui {

namespace {

struct Choices {
    Q_DECLARE_TR_FUNCTIONS(Choices)
};

}  // namespace

void rememberChoices(AppState& state, QWidget* over) {
    // The job gets its own copy of the preferences, so changes made while it waits stay out of it.
    state.Work->runSave([prefs = state.Prefs] { return prefs.Save(); },
                        [&state, over = QPointer(over)](const util::Status& saved) {
                            if (saved) return;
                            // The widget may be destroyed before the save ends; the QPointer is
                            // then null and the main window stands in.
                            QWidget* parent = over ? over.data() : state.MainWin;
                            showError(parent, Choices::tr("your choice was not saved, so it "
                                                          "holds only until CorVane quits: %1")
                                                  .arg(translated(saved.error())));
                        });
}

}  // namespace corvane::ui
