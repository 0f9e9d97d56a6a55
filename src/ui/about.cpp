/*
 * Builds the About window in code and shows it, one at a time: a call while it is open raises that
 * one instead. The widgets are made without a parent and pass to the window through its layout, so
 * they are deleted along with it. Key handling, size and place follow once the content is in, and
 * the focus comes last.
 */
#include "ui/about.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/keyboard.h"
#include "ui/open_windows.h"
#include "ui/screen_fit.h"
#include "ui/widgets.h"
#include "util/version.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a tr() with the translation context "About".
struct About {
    Q_DECLARE_TR_FUNCTIONS(About)
};

QLabel* makeLabel(const QString& text, bool bold = false, bool italic = false) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    // Without this Qt would guess from the text whether to read it as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    return label;
}

}  // namespace

void ShowAbout(QWidget* asking) {
    if (raiseOpenWindow(u"aboutWindow")) return;
    auto* about = new QWidget(nullptr, Qt::Window);
    // Has to stay the name given to raiseOpenWindow above, by which an open window is found.
    about->setObjectName("aboutWindow");
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowTitle(About::tr("About CorVane"));

    auto* logo = new QLabel;
    logo->setPixmap(QPixmap(u":/CorVanelogo.png"_s));
    logo->setAlignment(Qt::AlignCenter);
    logo->setMinimumSize(186, 146);
    logo->setAccessibleName(About::tr("CorVane logo"));

    auto* ok = makeButton("okButton", About::tr("&OK"));
    QObject::connect(ok, &QPushButton::clicked, about, &QWidget::close);

    auto* layout = new QVBoxLayout(about);
    // The logo alone has a stretch factor, so it takes the spare height.
    layout->addWidget(logo, 1);
    layout->addWidget(makeSeparator());
    layout->addWidget(makeLabel(About::tr("CorVane Password Manager"), true));
    auto* version = makeLabel(About::tr("Version %1").arg(QLatin1StringView(util::kRelease)));
    version->setObjectName("aboutVersionLabel");
    layout->addWidget(version);
    layout->addWidget(makeSeparator());
    layout->addWidget(makeLabel(About::tr("Remember just one password and a PIN\n"
                                          "for all the passwords you'll ever need!"),
                                false, true));
    layout->addWidget(makeSeparator());
    layout->addWidget(makeLabel(u"Halvord Ltd"_s));
    layout->addWidget(makeLabel(u"https://corvane.app"_s));
    layout->addWidget(ok);

    enterPressesFocusedButton(about);
    escapeCloses(about);
    about->setFixedSize(sizeOnScreen(about, QSize(360, 400)));
    placeOver(*about, asking);
    about->show();
    // Enter presses the button that has the focus, so from the start it closes the window.
    ok->setFocus();
}

}  // namespace corvane::ui
