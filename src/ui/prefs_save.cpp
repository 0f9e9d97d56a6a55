#include "ui/prefs_save.h"

#include <QPointer>
#include <QWidget>

#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/worker.h"

namespace corvane::ui {

void rememberChoices(AppState& state, QWidget* over) {
    state.Work->runSave([prefs = state.Prefs] { return prefs.Save(); },
                        [&state, over = QPointer(over)](const util::Status& saved) {
                            if (saved) return;
                            QWidget* parent = over ? over.data() : state.MainWin;
                            showError(parent,
                                      "your choice was not saved, so it holds only until CorVane "
                                      "quits: " +
                                          saved.error().message);
                        });
}

}  // namespace corvane::ui
