#include "ui/ex1/v02d1.h"

#include "core/diagnosis.h"
#include "core/randomsource.h"
#include "ui/accessibility.h"
#include "ui/answerbox.h"
#include "ui/ex1/readyimage.h"
#include "ui/host.h"
#include "ui/look.h"
#include "ui/module1.h"
#include "ui/pictures.h"

#include <QFrame>
#include <QImageReader>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>


namespace {

const FrameDesign frame{
    .windowName = "v02d1",
    .background = QColor(), // the system's button face
    .closeName = "Cerrar",
    .closeX = 72,
    .goToLabelName = "Label3",
    .goToLabelPlace = QRect(256, 8, 121, 25),
    .goToLabelAlignment = Qt::AlignLeft | Qt::AlignTop,
    .goTo = {{
        {.name = "Command6", .x = 376, .width = 49, .kind = GoToButton::Own},
        {.name = "Command1", .x = 424, .width = 49},
        {.name = "Command2", .x = 472, .width = 49},
        {.name = "Command3", .x = 520, .width = 49},
        {.name = "Command4", .x = 568, .width = 49},
    }},
    .charName = "Command5",
    .charPlace = QRect(16, 328, 49, 33),
    .keyTableName = "Label6",
    .keyTableX = 16,
    .charFocusesAnswer = true,
    .optionsMenuName = "mnuOpciones",
    .onTopCaption = "&OnTop",
    .help = Exercise::Ex1,
};

// A lesson's picture scaled to fit the picture box whole, centred in it; decoded within a
// limit, so that a file that claims a huge picture takes no more than the largest allowed.
QPixmap lessonPicture(const QString &path, const QSize &box)
{
    QImageReader reader(path);
    reader.setAllocationLimit(v02d1::pictureAllocationMiB);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QPixmap shown(box);
    shown.fill(Qt::transparent);
    if (image.isNull())
        return shown;
    const QImage scaled = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&shown);
    painter.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    return shown;
}

// A new text is laid out whole, which a long answer makes slow; a correction that changed
// nothing leaves the box as it is, with the cursor at the end as a new text puts it.
void showCorrected(QLineEdit *box, const QString &text)
{
    if (box->text() == text) {
        box->end(false);
        return;
    }
    answerbox::setTextInside(box, text);
}

} // namespace

const FrameDesign &v02d1::builtInFrame()
{
    return frame;
}

v02d1::v02d1(Host &app, std::span<const sentencerules::Item> items, int asks,
             std::span<const CatalogueEntry> exercises)
    : v02d1(app, frame, items, asks, exercises, nullptr)
{
}

v02d1::v02d1(Host &app, const SentencesDesign &lessonExercise, std::span<const CatalogueEntry> exercises)
    : v02d1(app, lessonExercise.frame, lessonExercise.items, lessonExercise.asks, exercises, &lessonExercise)
{
}

v02d1::v02d1(Host &app, const FrameDesign &frame, std::span<const sentencerules::Item> items, int asks,
             std::span<const CatalogueEntry> exercises, const SentencesDesign *lessonExercise)
    : ExerciseFrame(app, frame, exercises,
                    lessonExercise ? std::optional<Exercise>(lessonExercise->own) : std::nullopt)
    , m_items(items)
    , m_lesson(lessonExercise)
    , m_run(app.random(), items, asks)
{
    const int sentenceItemCount = int(items.size());
    QWidget *c = client();
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QFont buttonFont = look::font(sansSerif, 9.75, true);

    Comenzar = look::button(c, QStringLiteral("Comenzar"), QStringLiteral("&Start"), QRect(0, 0, 73, 33), buttonFont);
    Solucion = look::button(c, QStringLiteral("Solución"), QStringLiteral("So&lution"),
                            QRect(144, 0, 73, 33), buttonFont);
    Modelo = look::button(c, QStringLiteral("Modelo"), QStringLiteral("&Example"), QRect(488, 120, 89, 33), buttonFont);
    Siguiente = look::button(c, QStringLiteral("Siguiente"), QStringLiteral("&Next"), QRect(488, 160, 89, 33),
                             buttonFont);
    Plusd1 = look::button(c, QStringLiteral("Plusd1"), QStringLiteral("&Plus"), QRect(520, 312, 57, 41), buttonFont);
    Solucion->hide();
    Siguiente->hide();

    Label4 = look::label(c, QStringLiteral("Label4"), QStringLiteral("1. Make sentences:"), QRect(8, 48, 169, 25),
                         look::font(QStringLiteral("Times New Roman"), 14.25, true));
    Label5 = look::label(c, QStringLiteral("Label5"), QString(), QRect(32, 72, 129, 25),
                         look::font(QStringLiteral("Arial"), 9.75, true));

    Picture1 = new QFrame(c);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(184, 40, 273, 193);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    look::setBackground(Picture1, QColor(0xC0, 0xFF, 0xFF));
    // The picture's place counts from inside the box's border.
    Image1 = new ReadyImage(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Picture1->lineWidth() + 5, Picture1->lineWidth() + 4, 262, 183);
    // A group around the picture; a plain frame would read as a window of its own.
    accessibility::setRole(Picture1, QAccessible::Grouping);
    Picture1->setAccessibleName(QStringLiteral("Picture"));
    // A picture even while it shows none, so that its role does not change under a reader.
    accessibility::setRole(Image1, QAccessible::Graphic);

    Text1 = new QLineEdit(c);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(40, 240, 537, 33);
    Text1->setFont(look::font(QStringLiteral("MS Serif"), 12, true));
    Text1->hide();
    answerbox::setUp(Text1);
    setAnswerBox(Text1);

    Label1 = look::boxedLabel(c, QStringLiteral("Label1"), QString(), QRect(40, 280, 537, 25),
                              look::font(sansSerif, 12, true), Qt::AlignLeft | Qt::AlignTop,
                              QColor(0xFF, 0xFF, 0xFF));
    Label1->hide();
    accessibility::setLanguage(Label1, QStringLiteral("hu"));
    Label2 = look::boxedLabel(c, QStringLiteral("Label2"),
                              QStringLiteral(" If you want to practise with an extended variant  of this exercise, "
                                             "click the \"Plus\" button:"),
                              QRect(184, 312, 329, 41), buttonFont, Qt::AlignLeft | Qt::AlignTop,
                              QColor(0xC0, 0xFF, 0xC0));

    // The store lies just below the client area, out of the learner's sight. A picture is
    // read as it is shown: one is on show at a time, and a run shows six.
    for (int i = 0; i < sentenceItemCount; ++i) {
        auto *store = new QLabel(c);
        store->setObjectName(QStringLiteral("Image2(%1)").arg(i));
        store->setGeometry(8 + 16 * i, clientHeight, 225, 137);
        store->setScaledContents(true);
        // Hidden as well, so that no screen reader finds them either.
        store->hide();
        Image2 << store;
    }
    // A lesson that asks every item in a normal run has no extended one.
    if (m_lesson && m_run.count() == sentenceItemCount) {
        Plusd1->hide();
        Label2->hide();
    }
    if (m_lesson) {
        Label4->setText(m_lesson->heading);
        Label4->setGeometry(8, 40, 176, 33);
        Label4->setWordWrap(true);
        Label4->setFont(look::font(QStringLiteral("Times New Roman"), 10, true));
    }

    connect(Comenzar, &QPushButton::clicked, this, &v02d1::startClicked);
    connect(Plusd1, &QPushButton::clicked, this, &v02d1::plusClicked);
    connect(Modelo, &QPushButton::clicked, this, &v02d1::exampleClicked);
    connect(Solucion, &QPushButton::clicked, this, &v02d1::solutionClicked);
    connect(Siguiente, &QPushButton::clicked, this, &v02d1::nextClicked);
    connect(Image1, &ClickableImage::clicked, this, &v02d1::pictureClicked);
    m_prepare.setSingleShot(true);
    m_prepare.setInterval(0);
    connect(&m_prepare, &QTimer::timeout, this, &v02d1::prepareUpcoming);
    // The keyboard's way to the nouns: the picture takes no focus, so as not to change Tab.
    auto *hint = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(hint, &QShortcut::activated, this, &v02d1::pictureClicked);
    connect(Text1, &QLineEdit::textChanged, Label1, &QLabel::hide);

    showPicture(-1);

    centre();
    toggleOnTop();
    disableOwnButton();
    show();
    Comenzar->setFocus();
    setCaption(m_lesson ? m_lesson->caption : QStringLiteral(" 1."));
}

QPixmap v02d1::storedPicture(int item) const
{
    // Only the picture on show is held: the others are let go, to be read again if they
    // come back, as an extended run would otherwise hold all 17 at once.
    for (int i = 0; i < int(Image2.size()); ++i) {
        if (i != item && !Image2[i]->pixmap().isNull())
            Image2[i]->clear();
    }
    // It holds the picture stretched for its place alone: the picture as read is let go.
    QLabel *store = Image2[std::size_t(item)];
    if (store->pixmap().isNull()) {
        const QPixmap ready = Image1->prepared(item);
        store->setPixmap(ready.isNull() ? Image1->stretched(readPicture(item)) : ready);
    }
    return store->pixmap();
}

QPixmap v02d1::readPicture(int item) const
{
    if (m_lesson)
        return lessonPicture(m_items[std::size_t(item)].picture, Image1->size());
    return pictures::exercise1(item);
}

void v02d1::startClicked()
{
    Text1->show();
    Text1->setFocus();
    m_run.start();
    showItem();
    Siguiente->show();
    setDefaultButton(Siguiente);
    Solucion->show();
    Label1->hide();
    Modelo->hide();
    Comenzar->setEnabled(false);
    Plusd1->setEnabled(false);
}

void v02d1::plusClicked()
{
    m_run.extend();
    Comenzar->setFocus();
    Label5->setText(QStringLiteral("(Extended)"));
    accessibility::announce(client(), Label5->text());
    Label2->hide();
    Plusd1->hide();
}

void v02d1::exampleClicked()
{
    Label1->setText(m_items[0].sentence());
    Label1->show();
    showPicture(0);
    Comenzar->setFocus();
}

void v02d1::solutionClicked()
{
    m_run.solutionShown();
    Label1->show();
    Text1->setFocus();
    // The model sentence appears where no focus goes.
    accessibility::announce(client(), Label1->text());
}

void v02d1::pictureClicked()
{
    // Outside a run the picture is only an example, and has no hint.
    if (!m_run.running())
        return;
    message(QMessageBox::Information, m_run.current().nouns);
}

void v02d1::nextClicked()
{
    Label1->hide();
    // Read first, so that what the learner cannot see takes no part in the corrections; the
    // box shows each correction as it is made.
    const sentencesrun::Corrections corrected = sentencesrun::correct(Text1->text(), Text1->maxLength());
    showCorrected(Text1, corrected.read);
    Squeeze(corrected);
    Upper(corrected);
    pontok(corrected);
    switch (m_run.answer(corrected.answer)) {
    case sentencesrun::Run::Outcome::Next:
        showItem();
        answerbox::setTextInside(Text1, QString());
        break;
    case sentencesrun::Run::Outcome::Done:
        beep();
        message(QMessageBox::Warning, m().MsgDone, m_run.summary());
        Comenzar->setText(QStringLiteral("&Restart"));
        Change();
        Text1->clear();
        break;
    case sentencesrun::Run::Outcome::Wrong:
        beep();
        // The model sentence, which Solution shows, and the other ways standard Hungarian says it.
        message(QMessageBox::Warning, m().MsgWrong,
                diagnosis::diagnose(corrected.answer, m_run.current().accepted, {.sentence = true}).text);
        break;
    }
    Text1->setFocus();
}

void v02d1::showItem()
{
    showPicture(m_run.ItemNo());
    Label1->setText((m_lesson ? m_lesson->solution : QString()) + m_run.current().sentence());
    // What the learner sees comes first: the next item waits until the window is idle.
    m_prepare.start();
}

void v02d1::prepareUpcoming()
{
    m_run.drawAhead();
    const int next = m_run.upcoming();
    if (next >= 0)
        Image1->prepare(next, [this, next] { return readPicture(next); });
}

void v02d1::showPicture(int item)
{
    if (item < 0) {
        Image1->clear();
        accessibility::describe(Image1, QStringLiteral("no picture"), QString());
        accessibility::describe(Text1, QStringLiteral("Your sentence"), QString());
        return;
    }
    Image1->setPicture(storedPicture(item), [this, item] { return readPicture(item); });
    const QString shows = m_items[std::size_t(item)].description;
    accessibility::describe(Image1, shows,
                            QStringLiteral("The picture to say in a sentence. During a run, F2 shows the nouns to use."));
    accessibility::describe(Text1, QStringLiteral("Your sentence"), QStringLiteral("The picture shows ") + shows + u'.');
}

void v02d1::Change()
{
    m_prepare.stop();
    Image1->dropPrepared();
    showPicture(-1);
    Comenzar->setEnabled(true);
    Comenzar->setFocus();
    Plusd1->setEnabled(true);
    Label5->clear();
    Plusd1->show();
    Modelo->show();
    Label2->show();
    Siguiente->hide();
    Solucion->hide();
}

void v02d1::Squeeze(const sentencesrun::Corrections &corrected)
{
    showCorrected(Text1, corrected.squeezed);
}

void v02d1::Upper(const sentencesrun::Corrections &corrected)
{
    showCorrected(Text1, corrected.capital.text);
    if (corrected.capital.warn) {
        beep();
        message(QMessageBox::Warning, m().MsgCapitals);
    }
}

void v02d1::pontok(const sentencesrun::Corrections &corrected)
{
    showCorrected(Text1, corrected.stop.text);
    if (corrected.stop.warn)
        message(QMessageBox::Warning, m().MsgFullStop);
}
