/*
 * Builds what the exercise windows share: the menus, Close, the go-to row, the Char button with
 * its accent key table, and the caption and message handling. The constructor lays all this out
 * from a FrameDesign and the catalogue's exercises, one go-to button per exercise in the same
 * order, and later lookups rely on that order. A derived window then adds its own controls, sets
 * the caption and names a default button, which Enter clicks from anywhere the focused control
 * lets the key through. Messages take their title from the shared TitleText that setCaption fills.
 */
#include "ui/frame/exerciseframe.h"

#include "core/accentkeys.h"
#include "ui/accessibility.h"
#include "ui/feedback.h"
#include "ui/host.h"
#include "ui/look.h"
#include "ui/module1.h"
#include "ui/pictures.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include <cstring>

namespace {

// The Char table: each letter with its key in brackets; the first letter has always stood two
// blanks from its bracket.
QString composedKeyTableText()
{
    QStringList cells;
    for (const AccentKey &k : accentKeyTable)
        cells << QStringLiteral("%1 ( %2 )").arg(QChar(k.letter), QChar(k.key));
    // The blank goes in behind the first character only: "x ( y )" becomes "x  ( y )", and later
    // cells keep one blank.
    return cells.join(QStringLiteral(";  ")).insert(1, QLatin1Char(' '));
}

QStringList composedKeyTableItems()
{
    QStringList items;
    for (const AccentKey &k : accentKeyTable)
        items << QStringLiteral("%1: %2").arg(QChar(k.letter), QString::fromUtf16(k.spokenName));
    return items;
}

// The go-to row as it stands: the window's own places while the catalogue has no more
// exercises than it was laid out for; otherwise every button an equal share of the row from
// the first place to the client's edge, the laid-out ones keeping their names and kinds.
std::vector<GoToButton> goToRow(const FrameDesign &design, std::span<const CatalogueEntry> exercises,
                                std::optional<Exercise> ownKey)
{
    std::vector<GoToButton> row;
    const bool laidOut = exercises.size() <= design.goTo.size();
    // QRect::right() is the last pixel inside the label, so one more is the first free one. A file
    // lesson's frame has no laid-out buttons and starts here.
    const int left = design.goTo.empty() ? design.goToLabelPlace.right() + 1 : design.goTo.front().x;
    // Whole pixels only: 400 pixels shared by 9 exercises give 44 each, and the last 4 stay blank
    // at the right. The test for an empty list avoids a division by zero.
    const int width = exercises.empty() ? 0 : (ExerciseFrame::clientWidth - left) / int(exercises.size());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        // Without a key of its own a window knows its exercises by window name, so one window can
        // own several rows. The answer matters only for buttons past the laid-out ones, which
        // bring their own kind.
        const bool own = ownKey ? exercises[i].key == *ownKey
                                : std::strcmp(exercises[i].windowName, design.windowName) == 0;
        GoToButton g = i < design.goTo.size() ? design.goTo[i]
                                              : GoToButton{.kind = own ? GoToButton::Own : GoToButton::Opens};
        if (!laidOut) {
            g.x = left + int(i) * width;
            g.width = width;
        }
        row.push_back(g);
    }
    return row;
}

// Sets a go-to button's font smaller where a shared row leaves its caption less room than it
// needs; measured on the button itself, with the font it ends up with on this system.
void fitCaption(QPushButton *button)
{
    // The ampersand only marks the shortcut letter and takes no room on the button, so it must not
    // be measured.
    const QString shown = button->text().remove(QLatin1Char('&'));
    const int room = button->width() - 4;
    QFont font = button->font();
    const auto tooWide = [&] { return button->fontMetrics().horizontalAdvance(shown) > room; };
    // The look gives its fonts in pixels.
    while (font.pixelSize() > 8 && tooWide()) {
        font.setPixelSize(font.pixelSize() - 1);
        button->setFont(font);
    }
    // At 8 pixels the usual font gives way to an outline one, tried at 8, 7 and 6. If 6 is still
    // too wide it stays at 6 and the caption is cut.
    if (tooWide()) {
        font = look::outlineLookAlike(font);
        for (int size = 8; size >= 6; --size) {
            font.setPixelSize(size);
            button->setFont(font);
            if (!tooWide())
                break;
        }
    }
}

} // namespace

const QString ExerciseFrame::keyTableText = composedKeyTableText();

const QStringList ExerciseFrame::keyTableItems = composedKeyTableItems();

// Must stay below keyTableItems: constants in one source file are initialised in the order they
// are defined, and this one reads that list.
const QString ExerciseFrame::keyTableReading =
    keyTableItems.join(QStringLiteral("; ")) + QStringLiteral(". With Shift, the capital letters.");

// The design and the exercises are needed after construction too, by setCaption, goToButton,
// disableOwnButton and the help item. Pass own for a lesson's exercise, whose go-to button is then
// found by key instead of window name.
ExerciseFrame::ExerciseFrame(Host &app, const FrameDesign &design, std::span<const CatalogueEntry> exercises,
                             std::optional<Exercise> own)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_app(app)
    , m_design(design)
    , m_exercises(exercises)
    , m_own(own)
    , m_client(new QWidget)
{
    // Marked before anything asks for its interface: hidden controls stay out of the tree.
    accessibility::listShownChildrenOnly(m_client);
    setObjectName(QLatin1String(design.windowName));
    // Closing the window also deletes it, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, qApp, &pictures::letGoUnshownSoon);

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QLatin1String(design.optionsMenuName));
    m_onTop = addOnTopItem(options, QString::fromUtf8(design.onTopCaption), this);
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *mnuHow = help->addAction(QStringLiteral("&How to..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));
    QAction *mnuAbout = help->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(clientWidth, clientHeight);
    // A design that leaves its background unset has an invalid colour and gets the system's button
    // colour.
    look::setBackground(m_client, design.background.isValid()
                                      ? design.background
                                      : m_client->palette().color(QPalette::Button));
    setCentralWidget(m_client);
    // The window takes its size from the fixed client area plus the menu bar, and the learner
    // can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QString sansSerif = QStringLiteral("MS Sans Serif");
    m_close = look::button(m_client, QLatin1String(design.closeName), QStringLiteral("&Close"),
                           QRect(design.closeX, 0, 73, 33), look::font(sansSerif, 9.75, true));
    QLabel *goToLabel = look::label(m_client, QLatin1String(design.goToLabelName), QStringLiteral("Go to exercise:"),
                                    design.goToLabelPlace, look::font(QStringLiteral("Arial"), 12, true),
                                    design.goToLabelAlignment);
    goToLabel->setWordWrap(false);
    const std::vector<GoToButton> row = goToRow(design, exercises, own);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const CatalogueEntry &exercise = exercises[i];
        const GoToButton &g = row[i];
        // A button without a laid-out name is named after its exercise: the id x7 gives "goTox7".
        const QString name = *g.name ? QLatin1String(g.name) : QStringLiteral("goTo%1").arg(QLatin1String(exercise.id));
        const QString caption = QString::fromUtf8(exercise.goToCaption);
        QPushButton *b = look::button(m_client, name, caption, QRect(g.x, 0, g.width, 33),
                                      look::font(sansSerif, 13.5, true));
        // Comes after the button has its place and font, since both decide whether the caption
        // fits.
        fitCaption(b);
        m_goTo.push_back(b);
        // Heard alone, "2a" says nothing of where it goes.
        b->setAccessibleName(QStringLiteral("Exercise %1").arg(QString::fromUtf8(exercise.spokenName)));
        // An Own button gets no click handler here, which leaves a derived window free to use it,
        // as v02d2 does for switching between its two modes.
        if (g.kind == GoToButton::Opens) {
            const Exercise target = exercise.key;
            connect(b, &QPushButton::clicked, this, [this, target] { m_app.OpenExercise(target, this); });
        }
    }
    QPushButton *charButton = look::button(m_client, QLatin1String(design.charName), QStringLiteral("Cha&r"),
                                           design.charPlace, look::font(sansSerif, 9.75, true));
    m_keyTable = look::boxedLabel(m_client, QLatin1String(design.keyTableName), keyTableText,
                                  QRect(design.keyTableX, 360, 593, 25),
                                  look::font(QStringLiteral("MS Serif"), 12, true), Qt::AlignCenter,
                                  QColor(0xFF, 0xFF, 0xFF));
    look::setTextColour(m_keyTable, QColor(0x40, 0x40, 0x40));
    m_keyTable->setWordWrap(design.keyTableWraps);
    m_keyTable->hide();
    // Read aloud, the table's brackets and semicolons say nothing; one key after the other does.
    accessibility::readAsList(m_keyTable, keyTableItems, QStringLiteral(";"));
    accessibility::describe(m_keyTable, QStringLiteral("Accent keys"), keyTableReading);

    connect(m_close, &QPushButton::clicked, this, &ExerciseFrame::closeClicked);
    connect(charButton, &QPushButton::clicked, this, &ExerciseFrame::charClicked);
    // The help text goes by the design's help entry and not by the window's own key: a lesson's
    // exercise borrows the help of the built-in exercise of its kind.
    connect(mnuHow, &QAction::triggered, this, [this] {
        message(QMessageBox::Information, catalogue::helpText(catalogue::entry(m_design.help), m().CrLf));
    });
    connect(mnuAbout, &QAction::triggered, this, [this] { m_app.ShowAboutWindow(); });
}

Module1 &ExerciseFrame::m() const
{
    return m_app.module();
}

// Works by position, as m_goTo holds one button per exercise in catalogue order. Null when the row
// has no such exercise.
QPushButton *ExerciseFrame::goToButton(Exercise exercise) const
{
    for (std::size_t i = 0; i < m_exercises.size(); ++i) {
        if (m_exercises[i].key == exercise)
            return m_goTo[i];
    }
    return nullptr;
}

// Does nothing unless overridden; v02d2 does so because one window serves two exercises.
void ExerciseFrame::openedAs(Exercise)
{
}

void ExerciseFrame::centre()
{
    Module1::CenterForm(this);
}

void ExerciseFrame::toggleOnTop()
{
    Module1::ToggleOnTop(this, m_onTop);
}

// The kinds are not stored, so the row is worked out again from the same input, which gives the
// same order as the buttons.
void ExerciseFrame::disableOwnButton()
{
    const std::vector<GoToButton> row = goToRow(m_design, m_exercises, m_own);
    for (std::size_t i = 0; i < m_goTo.size(); ++i) {
        if (row[i].kind == GoToButton::Own)
            m_goTo[i]->setEnabled(false);
    }
}

// A lesson's title replaces the text InitMessages leaves, so the order of these steps matters. The
// title Verbs with the suffix " 2." makes a caption ending in "Verbs: 2.". TitleText is shared
// through the host and also heads this window's message boxes.
void ExerciseFrame::setCaption(const QString &suffix)
{
    m().InitMessages();
    if (!m_design.lessonTitle.isEmpty())
        m().TitleText = QStringLiteral("  Vidoma!  ---  ") + m_design.lessonTitle + QLatin1Char(':');
    m().TitleText += suffix;
    setWindowTitle(m().TitleText);
}

// The old button loses its mark first, so at most one set here carries it. Null leaves the window
// without a default. Qt acts on the mark only in dialogs; here keyPressEvent does the clicking.
void ExerciseFrame::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void ExerciseFrame::message(QMessageBox::Icon icon, const QString &text, const QString &informative)
{
    m_app.feedback().message(icon, m().TitleText, text, informative, this);
}

void ExerciseFrame::beep()
{
    m_app.feedback().beep();
}

void ExerciseFrame::keyPressEvent(QKeyEvent *event)
{
    // Enter reaches the window when the focused control does not take it: a focused button
    // clicks itself, an answer box passes it on to the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A hidden or disabled default button is passed over, and the key goes on to the base class.
    // After a click the event counts as handled and must not go there as well.
    if (enter && m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ExerciseFrame::charClicked()
{
    // isHidden() looks at the table's own state, where isVisible() would also depend on the window
    // being shown.
    if (!m_keyTable->isHidden()) {
        m_keyTable->hide();
        return;
    }
    m_keyTable->show();
    accessibility::announce(m_client, QStringLiteral("Accent keys: ") + keyTableReading);
    // Clicking Char took the focus from the answer; where the design asks for it, the learner can
    // type on at once. Hiding the table moves no focus.
    if (m_design.charFocusesAnswer && m_answerBox && !m_answerBox->isHidden())
        m_answerBox->setFocus();
}

void ExerciseFrame::closeClicked()
{
    // The menu is shown before this window closes, as Qt by default ends the program when its last
    // visible window is closed.
    m_app.showMainMenu();
    close();
}
