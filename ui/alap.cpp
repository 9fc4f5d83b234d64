#include "ui/alap.h"

#include "platform/setwindowpos.h"
#include "ui/accessibility.h"
#include "ui/anipushbutton.h"
#include "ui/feedback.h"
#include "ui/host.h"
#include "ui/look.h"
#include "ui/module1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace {

// Where each exercise of the catalogue stands in the menu, in its order: its button, and the
// heading and sub-heading beside it.
struct MenuRow {
    const char *button;
    int buttonTop;
    QRect headingPlace;
    QRect subHeadingPlace;
};

const MenuRow rows[] = {
    {"Button1", 88, QRect(96, 80, 297, 41), QRect(96, 120, 289, 17)},
    {"Button2", 152, QRect(96, 152, 273, 25), QRect(96, 176, 297, 17)},
    {"AniPushButton1", 208, QRect(96, 208, 273, 25), QRect(96, 232, 297, 17)},
    {"Button3", 264, QRect(96, 264, 297, 41), QRect(96, 304, 289, 17)},
    {"Button4", 328, QRect(96, 328, 273, 25), QRect(96, 352, 193, 17)},
};

// A catalogue with more exercises than those rows lists them all, one under the other, in a
// scrolling area between the panel and End.
constexpr QRect ScrolledPlace(0, 72, 399, 320);
constexpr int ScrolledPitch = 64;

// width: the scrolling area's, less its scroll bar; the texts take all of it beside the button.
MenuRow scrolledRow(std::size_t row, int width)
{
    const int top = int(row) * ScrolledPitch;
    return {"", top + 8, QRect(96, top, width - 96, 41), QRect(96, top + 40, width - 96, 17)};
}

// A sub-heading in brackets is said without them.
QString unbracketed(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

alap::alap(Host &app, std::span<const CatalogueEntry> exercises)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_app(app)
    , m_exercises(exercises)
{
    setObjectName(QStringLiteral("alap"));
    setAttribute(Qt::WA_DeleteOnClose);

    mnuLesson = menuBar()->addMenu(QStringLiteral("&Lesson"));
    mnuLesson->setObjectName(QStringLiteral("mnuLesson"));
    mnuOpenLesson = mnuLesson->addAction(QStringLiteral("&Open lesson..."));
    mnuOpenLesson->setObjectName(QStringLiteral("mnuOpenLesson"));
    mnuOpenLesson->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuBuiltInLesson = mnuLesson->addAction(QStringLiteral("&Built-in lesson"));
    mnuBuiltInLesson->setObjectName(QStringLiteral("mnuBuiltInLesson"));
    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOntop = addOnTopItem(mnuOptions, QStringLiteral("&OnTop"), this);
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About..."));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuHow = mnuHelp->addAction(QStringLiteral("&How to ..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));

    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(399, 461);
    look::setBackground(client, QColor(0xC0, 0xC0, 0xC0));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont heading = look::font(QStringLiteral("Times New Roman"), 12, true);
    const QFont subHeading = look::font(QStringLiteral("Times New Roman"), 9.75, false, true);
    AniPushButton **buttons[] = {&Button1, &Button2, &AniPushButton1, &Button3, &Button4};
    const bool laidOut = exercises.size() <= std::size(rows);
    QWidget *rowsParent = client;
    if (!laidOut) {
        auto *area = new QScrollArea(client);
        area->setObjectName(QStringLiteral("menuRows"));
        area->setGeometry(ScrolledPlace);
        area->setFrameShape(QFrame::NoFrame);
        // Tab goes from button to button; the area itself is no stop.
        area->setFocusPolicy(Qt::NoFocus);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rowsParent = new QWidget;
        rowsParent->setObjectName(QStringLiteral("menuRowsContent"));
        rowsParent->setFixedSize(ScrolledPlace.width() - area->verticalScrollBar()->sizeHint().width(),
                                 int(exercises.size()) * ScrolledPitch);
        look::setBackground(rowsParent, QColor(0xC0, 0xC0, 0xC0));
        area->setWidget(rowsParent);
    }
    for (std::size_t row = 0; row < exercises.size(); ++row) {
        const MenuRow r = laidOut ? rows[row] : scrolledRow(row, rowsParent->width());
        const CatalogueEntry &exercise = exercises[row];
        auto *b = new AniPushButton(QString::fromUtf8(exercise.goToCaption), rowsParent);
        b->setObjectName(row < std::size(rows) ? QLatin1String(rows[row].button)
                                               : QStringLiteral("menuButton%1").arg(QLatin1String(exercise.id)));
        b->setGeometry(16, r.buttonTop, 73, 42);
        // The caption is only the exercise's number; the labels beside it say what it is.
        // Named apart from the fonts above: a QString passed where a QFont is expected would
        // silently become a font of a family named by the text.
        const QString headingText = QString::fromUtf8(exercise.heading).simplified();
        const QString subText = QString::fromUtf8(exercise.subHeading).simplified();
        accessibility::describe(b,
                                QStringLiteral("Exercise %1: %2").arg(QString::fromUtf8(exercise.spokenName), headingText),
                                subText.isEmpty() ? headingText : unbracketed(subText));
        const Exercise target = exercise.key;
        connect(b, &QPushButton::clicked, this, [this, target] { m_app.OpenExercise(target, this); });
        if (row < std::size(buttons))
            *buttons[row] = b;
        m_exerciseButtons << b;
        look::label(rowsParent, QStringLiteral("heading%1").arg(row + 1), QString::fromUtf8(exercise.heading),
                    r.headingPlace, heading);
        look::label(rowsParent, QStringLiteral("subHeading%1").arg(row + 1), QString::fromUtf8(exercise.subHeading),
                    r.subHeadingPlace, subHeading);
    }

    Panel3D1 = look::label(client, QStringLiteral("Panel3D1"),
                           QStringLiteral("Choose an exercise and click the icon"), QRect(16, 16, 361, 50),
                           look::font(QStringLiteral("Times New Roman"), 14.25, true), Qt::AlignCenter);
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setLineWidth(2);

    Command1 = look::button(client, QStringLiteral("Command1"), QStringLiteral("&End"),
                            QRect(152, 400, 81, 33), look::font(QStringLiteral("MS Sans Serif"), 12, true));

    connect(Command1, &QPushButton::clicked, this, [this] { m_app.endProgram(); });
    connect(mnuOpenLesson, &QAction::triggered, this, &alap::openLessonRequested);
    connect(mnuBuiltInLesson, &QAction::triggered, this, &alap::builtInLessonRequested);
    connect(mnuAbout, &QAction::triggered, this, [this] { m_app.ShowAboutWindow(); });
    connect(mnuHow, &QAction::triggered, this, [this] {
        m_app.feedback().message(QMessageBox::Information, m_app.module().TitleText + QStringLiteral("     How to ..."),
                               howToText(), {}, this);
    });

    // Load.
    m_app.showBackground();
    Module1::CenterForm(this);
    m_app.module().InitMessages();
    // Top-most from the start, yet the OnTop item stays unmarked.
    winpos::SetWindowPos(this, winpos::InsertAfter::TopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize);
    setWindowTitle(m_app.module().TitleText);
}

QString alap::howToText()
{
    return QStringLiteral("Select the exercise you want to work with by clicking on its number. "
                          "(All of them correspond to those in the part D of  \"Zumirka\".)");
}

QPushButton *alap::exerciseButton(Exercise exercise) const
{
    for (qsizetype i = 0; i < m_exerciseButtons.size(); ++i) {
        if (m_exercises[std::size_t(i)].key == exercise)
            return m_exerciseButtons.at(i);
    }
    return nullptr;
}

void alap::closeEvent(QCloseEvent *event)
{
    // No close box: the menu goes only when an exercise is chosen or End is pressed.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
