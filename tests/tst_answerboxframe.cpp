// An answer box with the focus, repainted after its first paint, takes its panel from a copy:
// what the window then shows of the box must be the very pixels of painting the box anew, in
// every state of the box, on the program's palette and a dark one (run once more at scale 2).
#include "ui/answerbox.h"
#include "ui/look.h"
#include "testapp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

enum class State { Unfocused, Focused, Disabled };
// What changes after a first repaint made the copy, before the box is repainted again.
enum class Then { Nothing, DarkPalette, Resized, FocusLost };

QPalette dark()
{
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            if (r != QPalette::NoRole)
                p.setColor(group, QPalette::ColorRole(r), QColor(0x3A, 0x20, 0x50));
        p.setColor(group, QPalette::Base, QColor(0x24, 0x18, 0x3C));
        p.setColor(group, QPalette::Text, QColor(0xE6, 0xE6, 0xF0));
        p.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    }
    return p;
}

// Counts the paints of what it watches, so that a test can wait for a repaint it asked for.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(int &count) : m_count(count) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int &m_count;
};

} // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Then)

class tst_answerboxframe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void repaintAsPaintedWhole_data();
    void repaintAsPaintedWhole();
    void copiesGoWithTheirBox();
};

void tst_answerboxframe::initTestCase()
{
    setUpTestApplication();
    // A blinking cursor would make two looks at the box differ.
    QApplication::setCursorFlashTime(0);
    QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? 2.0 : 1.0);
}

void tst_answerboxframe::repaintAsPaintedWhole_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("darkPalette");
    QTest::addColumn<Then>("then");
    QTest::newRow("unfocused") << State::Unfocused << false << Then::Nothing;
    QTest::newRow("focused") << State::Focused << false << Then::Nothing;
    QTest::newRow("disabled") << State::Disabled << false << Then::Nothing;
    QTest::newRow("dark_unfocused") << State::Unfocused << true << Then::Nothing;
    QTest::newRow("dark_focused") << State::Focused << true << Then::Nothing;
    QTest::newRow("dark_disabled") << State::Disabled << true << Then::Nothing;
    QTest::newRow("palette_changed_after_the_copy") << State::Focused << false << Then::DarkPalette;
    QTest::newRow("resized_after_the_copy") << State::Focused << false << Then::Resized;
    QTest::newRow("focus_lost_after_the_copy") << State::Focused << false << Then::FocusLost;
}

void tst_answerboxframe::repaintAsPaintedWhole()
{
    QFETCH(State, state);
    QFETCH(bool, darkPalette);
    QFETCH(Then, then);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("Text1"));
    answerbox::setUp(box);
    auto *other = new QPushButton(QStringLiteral("OK"), &window);
    layout->addWidget(box);
    layout->addWidget(other);
    box->setFixedSize(400, 25);
    int paintCount = 0;
    PaintCounter counter(paintCount);
    box->installEventFilter(&counter);
    if (darkPalette)
        window.setPalette(dark());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (state == State::Focused ? static_cast<QWidget *>(box) : other)->setFocus();
    QTRY_COMPARE(box->hasFocus(), state == State::Focused);

    const auto onScreen = [&] {
        const QRect place(box->mapTo(&window, QPoint(0, 0)), box->size());
        const qreal ratio = window.devicePixelRatio();
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .copy(QRect(place.topLeft() * ratio, place.size() * ratio))
            .convertToFormat(QImage::Format_RGB32);
    };
    // The box painted anew, whole, as the style draws it without a copy; the screen then shows
    // that, so what was shown before must be taken first.
    const auto paintedWhole = [&] {
        look::useFrameCopies(false);
        box->repaint();
        look::useFrameCopies(true);
        return onScreen();
    };
    // A change of the text, by real keys (an accent key among them) where the box takes them;
    // the toolkit repaints the box whole for it. The box's first paint in a state is a fresh
    // one: the copy is made at the next.
    const auto change = [&](const QString &keys) {
        const int paints = paintCount;
        if (state == State::Disabled)
            box->setText(box->text() + keys);
        else
            typeText(box, keys);
        QTRY_VERIFY(paintCount > paints);
        const QImage shown = onScreen();
        QCOMPARE(shown, paintedWhole());
    };
    // Repaints from the copy: a check's change of the text (the inside of the frame, and the
    // line of text from edge to edge that the toolkit adds), the inside alone, the whole box.
    const auto repaintParts = [&](const QString &text) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        for (int part = 0; part < 3; ++part) {
            const int copies = look::framesPaintedFromCopy();
            const int paints = paintCount;
            if (part == 0)
                answerbox::setTextInside(box, text);
            else if (part == 1)
                box->update(box->rect().adjusted(frame, frame, -frame, -frame));
            else
                box->update();
            QTRY_VERIFY(paintCount > paints);
            const QImage shown = onScreen();
            QCOMPARE(shown, paintedWhole());
            // Only the box with the focus, where the learner types and checks, has a copy.
            if (box->hasFocus())
                QVERIFY(look::framesPaintedFromCopy() > copies);
            else
                QCOMPARE(look::framesPaintedFromCopy(), copies);
        }
    };

    if (state == State::Disabled)
        box->setEnabled(false);
    QTRY_VERIFY(paintCount > 0);
    change(QStringLiteral("a f;n"));
    QCOMPARE(box->text(), state == State::Disabled ? QStringLiteral("a f;n") : QStringLiteral("a fén"));
    repaintParts(QStringLiteral("A fán."));
    if (QTest::currentTestFailed())
        return;
    switch (then) {
    case Then::Nothing:
        break;
    case Then::DarkPalette:
        window.setPalette(dark());
        break;
    case Then::Resized:
        box->setFixedSize(300, 31);
        break;
    case Then::FocusLost:
        other->setFocus();
        QTRY_VERIFY(!box->hasFocus());
        break;
    }
    change(QStringLiteral(" -[\\"));
    repaintParts(QString());
    // The frame is there to compare: the box is not one colour.
    const QImage whole = paintedWhole();
    QVERIFY(whole.pixel(0, whole.height() / 2) != whole.pixel(whole.width() / 2, whole.height() / 2));
}

// A box's copy serves only that box: once its window is gone, the style holds nothing of it.
void tst_answerboxframe::copiesGoWithTheirBox()
{
    auto *window = new QWidget;
    auto *layout = new QVBoxLayout(window);
    auto *box = new QLineEdit(window);
    answerbox::setUp(box);
    box->setFixedSize(400, 25);
    layout->addWidget(box);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    const int copies = look::framesPaintedFromCopy();
    // The first repaint with the focus marks the place, the next makes and uses the copy.
    QTest::keyClicks(box, QStringLiteral("a"));
    QTest::keyClicks(box, QStringLiteral("b"));
    QTRY_VERIFY(look::framesPaintedFromCopy() > copies);
    QVERIFY(look::frameCopiesHeld() > 0);
    delete window;
    QCOMPARE(look::frameCopiesHeld(), 0);
}

QTEST_MAIN(tst_answerboxframe)
#include "tst_answerboxframe.moc"
