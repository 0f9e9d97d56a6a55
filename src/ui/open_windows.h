#pragma once

#include <QStringView>

namespace corvane::ui {

// Brings the shown top-level window with this object name forward: restored
// if minimised, raised and activated. Whether there was one, so that asking
// again for a window opens no second one.
bool raiseOpenWindow(QStringView objectName);

// A window that shows what is in the open store.
class StoreView {
public:
    // Reads the store again: a record was saved, or the store was opened,
    // replaced or closed.
    virtual void storeChanged() = 0;

protected:
    ~StoreView() = default;
};

// Tells every open StoreView window that the store changed.
void refreshStoreViews();

}  // namespace corvane::ui
