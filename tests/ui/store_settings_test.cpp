#include "ui/store_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/app_state.h"
#include "window_lookup.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

class StoreSettingsWindow : public ::testing::Test {
protected:
    void SetUp() override { state_.App = qApp; }
    void TearDown() override { closeAllWindows(); }

    QWidget* open() {
        ShowStoreSettings(state_, nullptr, {});
        window_ = visibleWindow(u"settingsWindow"_s);
        return window_;
    }
    template <class T>
    T* find(const char* name) const {
        return findNamed<T>(window_, name);
    }
    void save() const { find<QPushButton>("saveSettingsButton")->click(); }

    AppState state_;
    QWidget* window_ = nullptr;
};

TEST_F(StoreSettingsWindow, OutOfRangePrefsShowDefaultsAndSaveBack) {
    state_.Prefs.DefaultPasswordType = 7;
    state_.Prefs.Algorithm = 5;
    state_.Prefs.DefaultCustomLength = 0;
    state_.Prefs.ClipboardDelay = 7;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window_->windowTitle(), u"Settings"_s);
    if (kPinnedFontMetrics) {
        EXPECT_EQ(window_->size(), QSize(520, window_->sizeHint().height()));
    }

    EXPECT_EQ(find<QComboBox>("typeSelect")->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>("algorithmSelect")->currentIndex(), -1);
    EXPECT_FALSE(find<QWidget>("customLengthRow")->isVisibleTo(window_));
    EXPECT_EQ(find<QLineEdit>("lengthEntry")->text(), u"16"_s);
    EXPECT_EQ(find<QSlider>("lengthSlider")->value(), 16);
    EXPECT_EQ(find<QLabel>("delayLabel")->text(), u"7s"_s);
    auto* location = find<QLineEdit>("locationEntry");
    EXPECT_EQ(location->text(), u""_s);
    EXPECT_EQ(location->placeholderText(), QString::fromStdString(util::homeDir()));
    EXPECT_FALSE(location->isEnabled());
    EXPECT_FALSE(find<QPushButton>("browseButton")->isEnabled());

    const QPointer<QWidget> watched(window_);
    save();
    EXPECT_TRUE(closedAndDeleted(watched));
    const config::Prefs& saved = state_.Prefs;
    EXPECT_EQ(saved.StoreLocation, util::homeDir());
    EXPECT_EQ(saved.DefaultPasswordType, -1);
    EXPECT_EQ(saved.Algorithm, -1);
    EXPECT_EQ(saved.DefaultCustomLength, 16);
    EXPECT_EQ(saved.ClipboardDelay, 7);
    const auto loaded = config::Load();
    ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
    EXPECT_EQ(*loaded, saved);
}

TEST_F(StoreSettingsWindow, ControlsFollowEachOtherUntilSaved) {
    state_.Prefs.DefaultPasswordType = 3;
    state_.Prefs.DefaultCustomLength = 16;
    state_.Prefs.StoreLocation = "/somewhere/else";
    ASSERT_NE(open(), nullptr);
    const config::Prefs before = state_.Prefs;

    auto* row = find<QWidget>("customLengthRow");
    EXPECT_TRUE(row->isVisibleTo(window_));
    find<QComboBox>("typeSelect")->setCurrentIndex(1);
    EXPECT_FALSE(row->isVisibleTo(window_));

    find<QSlider>("lengthSlider")->setValue(37);

    auto* delay = find<QSlider>("delaySlider");
    delay->setValue(delay->maximum());
    EXPECT_EQ(find<QLabel>("delayLabel")->text(), u"120s"_s);
    delay->setValue(delay->minimum());
    EXPECT_EQ(find<QLabel>("delayLabel")->text(), u"10s"_s);

    auto* store = find<QCheckBox>("storeCheck");
    auto* location = find<QLineEdit>("locationEntry");
    store->setChecked(true);
    EXPECT_TRUE(location->isEnabled());
    EXPECT_TRUE(find<QPushButton>("browseButton")->isEnabled());
    store->setChecked(false);
    EXPECT_FALSE(location->isEnabled());
    EXPECT_FALSE(find<QPushButton>("browseButton")->isEnabled());
    store->setChecked(true);

    QTemporaryDir folder;
    find<QPushButton>("browseButton")->click();
    auto* chooser = window_->findChild<QFileDialog*>(u"folderChooser"_s);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
    chooser->selectFile(folder.path());
    static_cast<QDialog*>(chooser)->accept();
    const QString shown = QDir::toNativeSeparators(folder.path());
    EXPECT_EQ(location->text(), shown);

    EXPECT_EQ(state_.Prefs, before);
    save();
    EXPECT_TRUE(state_.Prefs.StoreAccounts);
    EXPECT_EQ(state_.Prefs.StoreLocation, shown.toStdString());
    EXPECT_EQ(state_.Prefs.DefaultPasswordType, 1);
    EXPECT_EQ(state_.Prefs.DefaultCustomLength, 37);
    EXPECT_EQ(state_.Prefs.ClipboardDelay, 10);
}

TEST_F(StoreSettingsWindow, SwitchingTheStoreOffWipesItEvenWhenSavingFails) {
    QTemporaryDir storeDir;
    auto db = store::Open(storeDir.path().toStdString(), "correct horse battery", "1379");
    ASSERT_TRUE(db.has_value()) << db.error().message;
    const auto opened = std::make_shared<store::DB>(std::move(*db));
    state_.DB = opened;
    state_.Prefs.StoreAccounts = true;

    // A directory where the preferences file must go makes the write fail.
    const QString blocker = home().filePath(u".corvane.json"_s);
    QFile::remove(blocker);
    ASSERT_TRUE(QDir().mkpath(blocker));
    ASSERT_NE(open(), nullptr);
    find<QCheckBox>("storeCheck")->setChecked(false);
    save();

    EXPECT_EQ(state_.DB, nullptr);
    EXPECT_FALSE(opened->GetAll().has_value());
    EXPECT_TRUE(window_->isVisible());
    auto* error = window_->findChild<QMessageBox*>(u"errorDialog"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->windowTitle(), u"Error"_s);
    const auto failure = state_.Prefs.Save();
    ASSERT_FALSE(failure.has_value());
    QString message = QString::fromStdString(failure.error().message);
    message[0] = message[0].toUpper();
    EXPECT_EQ(error->text(), message);
    EXPECT_EQ(error->standardButtons(), QMessageBox::Ok);
    error->accept();

    ASSERT_TRUE(QDir(blocker).removeRecursively());
    const QPointer<QWidget> watched(window_);
    save();
    EXPECT_TRUE(closedAndDeleted(watched));
    EXPECT_FALSE(state_.Prefs.StoreAccounts);
}

TEST_F(StoreSettingsWindow, StartAtLoginIsTheAutostartEntryWrittenOnSaveAndRemovedAgain) {
#ifdef _WIN32
    GTEST_SKIP() << "the Run value is the user's own; the installed program's test under Wine "
                    "checks it";
#endif
    const QString entry = home().filePath(u".config/autostart/app.corvane.CorVane.desktop"_s);
    ASSERT_NE(open(), nullptr);
    auto* login = find<QCheckBox>("loginCheck");
    EXPECT_FALSE(login->isChecked());
    login->setChecked(true);
    EXPECT_FALSE(QFile::exists(entry)) << "nothing changes before saving";
    save();
    QFile written(entry);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray exec = "\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + '\n';
    EXPECT_TRUE(written.readAll().contains(exec));
    const config::Prefs prefs = state_.Prefs;

    ASSERT_NE(open(), nullptr);
    login = find<QCheckBox>("loginCheck");
    EXPECT_TRUE(login->isChecked());
    login->setChecked(false);
    save();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_TRUE(QDir(home().filePath(u".config/autostart"_s)).isEmpty());
    EXPECT_EQ(state_.Prefs, prefs) << "the setting is no preference";
}

}  // namespace
}  // namespace corvane::ui
