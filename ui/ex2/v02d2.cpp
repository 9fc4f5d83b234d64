#include "ui/ex2/v02d2.h"

#include "core/diagnosis.h"
#include "core/randomsource.h"
#include "ui/accentkeyfilter.h"
#include "ui/accessibility.h"
#include "ui/answerbox.h"
#include "ui/ex2/multilinebox.h"
#include "ui/host.h"
#include "ui/look.h"
#include "ui/module1.h"
#include "ui/pictures.h"

#include <QLabel>
#include <QTextDocument>
#include <QLineEdit>
#include <QPushButton>


namespace {

const FrameDesign design{
    .windowName = "v02d2",
    .background = QColor(0xCE, 0xDD, 0xDD),
    .closeName = "Command3",
    .closeX = 72,
    .goToLabelName = "Label4",
    .goToLabelPlace = QRect(288, 8, 129, 25),
    .goToLabelAlignment = Qt::AlignHCenter | Qt::AlignTop,
    .goTo = {{
        {.name = "Command10", .x = 416, .width = 41},
        // The mode buttons: they switch between 2/a and 2/b inside the window.
        {.name = "Command5", .x = 456, .width = 41, .kind = GoToButton::Window},
        {.name = "Command6", .x = 496, .width = 41, .kind = GoToButton::Window},
        {.name = "Command7", .x = 536, .width = 41},
        {.name = "Command8", .x = 576, .width = 41},
    }},
    .charName = "Command11",
    .charPlace = QRect(16, 320, 57, 33),
    .keyTableName = "Label6",
    .keyTableX = 16,
    .keyTableWraps = true,
    .charFocusesAnswer = true,
    .help = Exercise::Ex2a,
};

const QString heading = QStringLiteral("Put in the correct suffixes:");

} // namespace

const FrameDesign &v02d2::builtInFrame()
{
    return design;
}

v02d2::v02d2(Host &app, std::span<const conjugation::Item> items, const QString &solution,
             std::span<const CatalogueEntry> exercises)
    : v02d2(app, design, items, solution, exercises, nullptr)
{
}

v02d2::v02d2(Host &app, const ConjugationDesign &lessonExercise, std::span<const CatalogueEntry> exercises)
    : v02d2(app, lessonExercise.frame, lessonExercise.items, lessonExercise.solution, exercises, &lessonExercise)
{
}

v02d2::v02d2(Host &app, const FrameDesign &frame, std::span<const conjugation::Item> items, const QString &solution,
             std::span<const CatalogueEntry> exercises, const ConjugationDesign *lessonExercise)
    : ExerciseFrame(app, frame, exercises,
                    lessonExercise ? std::optional<Exercise>(lessonExercise->own) : std::nullopt)
    , m_items(items)
    , m_lesson(lessonExercise)
    , m_solution(solution)
    , m_run(items)
{
    QWidget *c = client();
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QFont buttonFont = look::font(sansSerif, 9.75, true);
    const QFont serif = look::font(QStringLiteral("MS Serif"), 12, true);

    Command1 = look::button(c, QStringLiteral("Command1"), QStringLiteral("&Start"), QRect(0, 0, 73, 33), buttonFont);
    Command4 = look::button(c, QStringLiteral("Command4"), QStringLiteral("S&olution"), QRect(144, 0, 73, 33),
                            buttonFont);
    Command4->setEnabled(false);
    // A lesson's exercise keeps its one mode; its go-to buttons only go to other exercises.
    Command5 = m_lesson ? nullptr : goToButton(Exercise::Ex2a);
    Command6 = m_lesson ? nullptr : goToButton(Exercise::Ex2b);

    Label2 = look::label(c, QStringLiteral("Label2"), QString(), QRect(8, 40, 281, 33),
                         look::font(QStringLiteral("Arial"), 12, true));
    Label3 = look::boxedLabel(c, QStringLiteral("Label3"), QString(), QRect(24, 64, 569, 169), serif,
                              Qt::AlignHCenter | Qt::AlignTop, QColor(0xFF, 0xFF, 0xFF));

    Image1 = new QLabel(c);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(144, 240, 49, 49);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    Image1->setScaledContents(true);
    Image1->hide();
    // A picture even while it shows none, so that its role does not change under a reader.
    accessibility::setRole(Image1, QAccessible::Graphic);

    Label1 = look::boxedLabel(c, QStringLiteral("Label1"), QString(), QRect(200, 256, 41, 33),
                              look::font(sansSerif, 12, true), Qt::AlignHCenter | Qt::AlignTop,
                              QColor(0x80, 0xFF, 0x80));
    look::setTextColour(Label1, QColor(0x00, 0x00, 0x00));
    Label1->hide();
    // The pronoun, the stem and the forms found are Hungarian.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label3})
        accessibility::setLanguage(w, QStringLiteral("hu"));

    // The stem box ends where the gap box begins and its text sits on the gap box's line,
    // so stem and ending read as one word.
    Text1 = new QLineEdit(c);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(248, 256, 121, 33);
    Text1->setFont(serif);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Text1->setReadOnly(true);
    // Not an accent-key box, but it takes the learner's stem for the forms of "van".
    Text1->setMaxLength(answerbox::maxLength);
    look::setBackground(Text1, QColor(0xFF, 0xFF, 0xFF));
    accessibility::setLanguage(Text1, QStringLiteral("hu"));

    Text2 = new MultiLineBox(c);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(368, 256, 49, 33);
    Text2->setFont(serif);
    Text2->document()->setDocumentMargin(1);
    look::setBackground(Text2, QColor(0xFF, 0xFF, 0xFF));
    look::setTextColour(Text2, QColor(0xFF, 0x00, 0x00));
    Text2->setMaxLength(answerbox::maxLength);
    AccentKeyFilter::install(Text2);
    accessibility::setLanguage(Text2, QStringLiteral("hu"));
    setAnswerBox(Text2);

    Command2 = look::button(c, QStringLiteral("Command2"), QStringLiteral("&Next"), QRect(256, 304, 81, 33),
                            buttonFont);
    Command2->setEnabled(false);
    setDefaultButton(Command2);
    accessibility::describe(Text1, QStringLiteral("Stem"), QString());
    accessibility::describe(Text2, QStringLiteral("Ending"), QString());
    accessibility::describe(Image1, QStringLiteral("Pronoun picture"), QString());

    connect(Command1, &QPushButton::clicked, this, &v02d2::startClicked);
    connect(Command2, &QPushButton::clicked, this, &v02d2::nextClicked);
    connect(Command4, &QPushButton::clicked, this, &v02d2::solutionClicked);
    if (Command5)
        connect(Command5, &QPushButton::clicked, this, &v02d2::mode2aClicked);
    if (Command6)
        connect(Command6, &QPushButton::clicked, this, &v02d2::mode2bClicked);

    toggleOnTop();
    centre();
    QString suffix;
    if (m_lesson) {
        m_run.switchMode(m_lesson->mode);
        suffix = m_lesson->caption;
        Label2->setText(m_lesson->heading);
        // A lesson's heading may be longer than the built-in one.
        Label2->setGeometry(8, 36, 598, 28);
    } else if (m().ConjMode == 2) {
        suffix = QStringLiteral(" 2/a.");
        Label2->setText(QStringLiteral("2/a.  ") + heading);
    } else if (m().ConjMode == 3) {
        suffix = QStringLiteral(" 2/b.");
        Label2->setText(QStringLiteral("2/b. ") + heading);
    }
    setCaption(suffix);
    // The learner begins at Start, so Enter does not reach Close first.
    Command1->setFocus();
}

void v02d2::openedAs(Exercise exercise)
{
    // The chosen mode's button is greyed out after the load.
    if (m_lesson)
        return;
    if (exercise == Exercise::Ex2a) {
        m_run.switchMode(conjugation::Mode::Words);
        Command5->setEnabled(false);
    } else if (exercise == Exercise::Ex2b) {
        m_run.switchMode(conjugation::Mode::Pictures);
        Command6->setEnabled(false);
    }
}

void v02d2::nevmas()
{
    const conjugation::Item &shown = item(m_run.itemNo());
    // A lesson's person without a picture is shown as a word only.
    if (shown.person >= 0 && shown.person < 3)
        Image1->setPixmap(pictures::pronoun(conjugation::pronounPicture(shown)));
    Label1->setText(conjugation::pronounText(shown));
    describeItem();
}

void v02d2::describeItem()
{
    // What the learner sees beside the gap: the pronoun, as a word or as its picture, and
    // the stem; the gap's description changes with each item, so a screen reader says it.
    const conjugation::Item &shown = item(m_run.itemNo());
    const bool picture = m_run.mode() == conjugation::Mode::Pictures;
    const QString shows = QStringLiteral("a stick figure whose head is the digit %1").arg(shown.person + 1);
    accessibility::describe(Image1, QStringLiteral("Pronoun picture"), picture ? shows : QString());
    const QString who = picture ? shows : conjugation::pronounText(shown);
    accessibility::describe(Text2, QStringLiteral("Ending"), QStringLiteral("%1: %2___").arg(who, shown.stem));
}

void v02d2::showItem()
{
    Text1->setText(item(m_run.itemNo()).stem);
    Text2->setFocus();
    nevmas();
    Text1->setReadOnly(!item(m_run.itemNo()).stemEditable);
}

void v02d2::startClicked()
{
    const bool wordMode = m_run.mode() == conjugation::Mode::Words;
    Label1->setVisible(wordMode);
    Image1->setVisible(!wordMode);
    Command4->setEnabled(true);
    Command2->setEnabled(true);
    Label3->clear();
    m_run.start(app().random());
    showItem();
    Command1->setEnabled(false);
}

void v02d2::nextClicked()
{
    const QString answer = conjugation::answer(Text1->text(), Text2->toPlainText());
    const int item = m_run.itemNo();
    const QString accepted = m_run.accepted();
    const conjugation::Outcome outcome = m_run.check(answer, app().random());
    if (outcome == conjugation::Outcome::Wrong)
        WrongAnswer(answer, item, accepted);
    else
        RightAnswer(accepted, outcome);
}

void v02d2::WrongAnswer(const QString &answer, int item, const QString &accepted)
{
    beep();
    message(QMessageBox::Warning, m().MsgWrong,
            diagnosis::diagnose(answer, {accepted}, conjugation::diagnosisContext(this->item(item))).text);
}

void v02d2::RightAnswer(const QString &accepted, conjugation::Outcome outcome)
{
    Label3->setText(Label3->text() + conjugation::listEntry(accepted));
    Text1->clear();
    Text2->clear();
    if (outcome == conjugation::Outcome::Next) {
        showItem();
        return;
    }
    message(QMessageBox::Warning, m().MsgDone, m_run.summary());
    Command2->setEnabled(false);
    Command4->setEnabled(false);
    Image1->clear();
    Label1->clear();
    accessibility::describe(Image1, QStringLiteral("Pronoun picture"), QString());
    accessibility::describe(Text2, QStringLiteral("Ending"), QString());
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    // The focus waits on the window, not on Restart, where one more habitual Enter would wipe
    // the 24 solved forms; Enter there presses the greyed-out Next, which does nothing.
    client()->setFocus(Qt::OtherFocusReason);
}

void v02d2::solutionClicked()
{
    m_run.solutionShown();
    message(QMessageBox::Warning, m_solution + m_run.accepted());
    Text2->setFocus();
}

void v02d2::Change(conjugation::Mode mode)
{
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Start"));
    Command4->setEnabled(false);
    Command2->setEnabled(false);
    Text1->clear();
    Text2->clear();
    Label1->clear();
    Label3->clear();
    m_run.switchMode(mode);
    Image1->clear();
    accessibility::describe(Image1, QStringLiteral("Pronoun picture"), QString());
    accessibility::describe(Text2, QStringLiteral("Ending"), QString());
}

void v02d2::mode2aClicked()
{
    Command6->setEnabled(true);
    Change(conjugation::Mode::Words);
    // The caption carries the mode; the message titles stay plain after a switch.
    m().InitMessages();
    setWindowTitle(m().TitleText + QStringLiteral(" 2/a."));
    Label2->setText(QStringLiteral("2/a. ") + heading);
    Command5->setEnabled(false);
    focusStartAfterSwitch();
    accessibility::announce(client(), Label2->text());
}

void v02d2::mode2bClicked()
{
    m().InitMessages();
    setWindowTitle(m().TitleText + QStringLiteral(" 2/b."));
    Label2->setText(QStringLiteral("2/b. ") + heading);
    Command5->setEnabled(true);
    Image1->show();
    Label1->hide();
    Change(conjugation::Mode::Pictures);
    Command6->setEnabled(false);
    focusStartAfterSwitch();
    accessibility::announce(client(), Label2->text());
}

void v02d2::focusStartAfterSwitch()
{
    // The clicked mode button has just disabled itself, and Qt would hand its focus to the
    // next button in the row, so that Enter would open another exercise or switch back.
    Command1->setFocus();
}
