/*
 * Builds a window that runs in one of two ways, depending on AboutSeen in the shared Module1.
 * While it is 0, Timer1 ends the window after 0.8 s through splashTimeUp and handOver, which bring
 * up the main menu and then close. Once it is non-zero, the constructor goes straight on to
 * enterAboutMode, which stops that timer and offers the OK button. closeEvent sets AboutSeen, so
 * the first window that closes decides how later ones behave. Timer2 turns the emblem in both
 * cases, and a message box open over the window postpones the hand-over through m_handOverDue.
 */
#include "ui/sobre.h"

#include "platform/setwindowpos.h"
#include "ui/accessibility.h"
#include "ui/alap.h"
#include "ui/feedback.h"
#include "ui/host.h"
#include "ui/look/controls.h"
#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/module1.h"
#include "ui/pictures.h"

#include <QShortcut>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString serif = QStringLiteral("Times New Roman");

// The label is never shown; it just holds one emblem frame for nextEmblem to copy from. Its pixmap
// also shares data with the picture store, which keeps letGoUnshownSoon from dropping the frame
// while this window lives.
QLabel *hiddenPicture(QWidget *parent, const QString &name, const QPixmap &picture)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(picture);
    l->hide();
    return l;
}

} // namespace

// The constructor shows the window itself and starts both timers, so creating it with new is
// enough. It must be on the heap, because closing deletes it.
sobre::sobre(Host &app)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_app(app)
{
    accessibility::setRole(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("sobre"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, qApp, &pictures::letGoUnshownSoon);
    setWindowTitle(QStringLiteral("  About Vidoma!"));
    setFixedSize(363, 227);
    look::setBackground(this, QColor(0xC0, 0xC0, 0xC0));
    // The wait pointer belongs to the splash; enterAboutMode replaces it with the arrow.
    setCursor(Qt::WaitCursor);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(8, 8, 345, 209);
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);

    SSPanel2 = look::label(SSPanel1, QStringLiteral("SSPanel2"), QStringLiteral("V I D O M A !"),
                           QRect(80, 32, 177, 33), look::font(serif, 18, true), Qt::AlignCenter);
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel2->setLineWidth(2);
    SSPanel2->setWordWrap(false);
    Label5 = look::label(SSPanel1, QStringLiteral("Label5"),
                         QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
                         QRect(72, 64, 209, 41), look::font(serif, 12), Qt::AlignHCenter | Qt::AlignTop);
    // The English line is a few pixels wider than the box in the metric-compatible serif
    // faces; a hair less letter spacing keeps the text on the two lines it was set in.
    QFont tight = Label5->font();
    tight.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    Label5->setFont(tight);
    Label1 = look::label(SSPanel1, QStringLiteral("Label1"),
                         QStringLiteral("On the basis of the book: Zumirka  "), QRect(24, 112, 265, 17),
                         look::font(serif, 9, false, true));
    Label4 = look::label(SSPanel1, QStringLiteral("Label4"),
                         QStringLiteral("Trial version\nby its authors"), QRect(24, 136, 97, 41),
                         look::font(serif, 9));
    Image1 = new QLabel(SSPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(304, 8, 33, 33);
    Image1->setScaledContents(true);
    Image2 = new ClickableImage(SSPanel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(312, 176, 24, 24);
    Image2->setPixmap(pictures::notepad());
    Image2->setCursor(Qt::PointingHandCursor);
    // Reached by Tab after OK and pressed with Space or Enter, for those who use no mouse.
    Image2->setFocusPolicy(Qt::TabFocus);
    accessibility::setRole(Image2, QAccessible::Button);
    accessibility::describe(Image2, QStringLiteral("More information"),
                            QStringLiteral("A notepad: opens the message about the program."));
    Label6 = look::label(SSPanel1, QStringLiteral("Label6"),
                         QStringLiteral("For more information click here:"), QRect(128, 184, 185, 17),
                         look::font(serif, 9.75, false, true));

    Command1 = look::button(this, QStringLiteral("Command1"), QStringLiteral("&OK"),
                            QRect(24, 184, 57, 25), look::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    // Stays hidden through the splash. The Escape shortcut below tests this visibility to tell the
    // two modes apart.
    Command1->hide();
    QWidget::setTabOrder(Command1, Image2);

    Image3 = hiddenPicture(this, QStringLiteral("Image3"), pictures::emblem(1));
    Image4 = hiddenPicture(this, QStringLiteral("Image4"), pictures::emblem(2));
    Image5 = hiddenPicture(this, QStringLiteral("Image5"), pictures::emblem(3));

    // Both timers repeat. In an undisturbed splash the second frame appears at 700 ms and the
    // hand-over follows at 800 ms, so the third frame is seen only if the window stays longer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(800);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(700);

    connect(Timer1, &QTimer::timeout, this, &sobre::splashTimeUp);
    connect(Timer2, &QTimer::timeout, this, &sobre::nextEmblem);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // Escape does what OK does, once there is an OK; the splash stays its 0.8 s.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (Command1->isVisible() && Command1->isEnabled())
            Command1->click();
    });
    connect(Image2, &ClickableImage::clicked, this, &sobre::notepadClicked);

    // Load.
    Module1::CenterForm(this);
    winpos::SetWindowPos(this, winpos::InsertAfter::TopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize);
    // The picture and m_emblemOnShow are set together here and in nextEmblem, since the next frame
    // is worked out from the pointer and not from the pixmap.
    Image1->setPixmap(Image3->pixmap());
    m_emblemOnShow = Image3;
    Timer1->start();
    Timer2->start();
    show();
    // Timer1 is already running, but its timeout needs the event loop, so stopping it here comes
    // before any tick.
    if (m_app.module().AboutSeen != 0)
        enterAboutMode();
}

void sobre::enterAboutMode()
{
    // Without the stop and the cleared flag, a tick or a postponed hand-over would still open the
    // menu and close the window.
    Timer1->stop();
    m_handOverDue = false;
    setCursor(Qt::ArrowCursor);
    Command1->setEnabled(true);
    Command1->show();
    // OK before the notepad, which could take the focus while OK was hidden.
    Command1->setFocus();
}

void sobre::splashTimeUp()
{
    if (m_app.ending())
        return;
    // The About message may be open over the splash: closing the splash now would free the
    // box under its own loop. The hand-over waits until the box is closed.
    if (Feedback::anyOpen()) {
        // Timer1 keeps ticking meanwhile. If the box is open from 0.5 s to 3 s, the ticks at 0.8,
        // 1.6 and 2.4 s set this flag, and notepadClicked hands over at 3 s without waiting for
        // the tick at 3.2 s.
        m_handOverDue = true;
        return;
    }
    handOver();
}

void sobre::handOver()
{
    // Stopped first because the timer repeats, and a further tick would hand over a second time.
    Timer1->stop();
    m_handOverDue = false;
    // The splash ends only once the menu stands, so the program never has no window.
    m_app.showMainMenu();
    close();
}

void sobre::nextEmblem()
{
    // Cycles Image3, Image4, Image5 and back to Image3.
    const QLabel *next = m_emblemOnShow == Image3 ? Image4 : m_emblemOnShow == Image4 ? Image5 : Image3;
    Image1->setPixmap(next->pixmap());
    m_emblemOnShow = next;
}

void sobre::notepadClicked()
{
    // Timers still fire while the message is open, so m_handOverDue may have changed by the time
    // this call returns.
    m_app.feedback().message(QMessageBox::Information, QStringLiteral("About Vidoma!"),
                           aboutMessage(m_app.module().CrLf), {}, this);
    if (m_handOverDue && !m_app.ending())
        handOver();
}

QString sobre::aboutMessage(const QString &crLf)
{
    const QString p1 = QStringLiteral(
        "     This program is the first (trial) version of a component of a complex multimedia "
        "software package that is being developed on the basis of the textbook \"Zumirka\" by "
        "its two authors. \"Zumirka\" is a textbook of Hungarian for foreigners, published by "
        "its publisher, 1992-2001.");
    const QString p2 = QStringLiteral(
        "     The program is free: you may download, copy, duplicate and distribute it, provided "
        "that it is distributed unchanged and without charging for the copy. It is available on "
        "the Internet at vidoma.example.org. It is a normal desktop application for "
        "Windows, macOS and Linux, developed with C++ and Qt.");
    const QString p3 = QStringLiteral(
        "     If you have any remark or suggestion, or you just want to let us know you are using "
        "the program, please contact me:  ");
    const QString p4 = QString(49, QLatin1Char(' ')) + QStringLiteral("vidoma@example.org");
    // A double crLf leaves an empty line between paragraphs; the single one puts the address
    // directly under the last, moved right by its 49 spaces.
    return p1 + crLf + crLf + p2 + crLf + crLf + p3 + crLf + p4;
}

void sobre::closeEvent(QCloseEvent *event)
{
    // The window has no close box: only OK and the splash timer close it.
    if (event->spontaneous()) {
        // A spontaneous event comes from the window system, such as a close by keyboard. The
        // close() calls behind OK and handOver are not spontaneous and pass on.
        event->ignore();
        return;
    }
    // Recorded on closing, not on opening, so an ignored close leaves the mode of the next window
    // unchanged.
    m_app.module().AboutSeen = 1;
    QWidget::closeEvent(event);
}
