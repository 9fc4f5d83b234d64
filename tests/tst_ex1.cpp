// Exercise 1 in its window: layout, the run with its corrections and messages, Example,
// Solution, Plus, the noun hint, Char's focus rule and the 17 pictures (the rest of the frame
// is tested for all windows in tst_frame).
#include "content/exercises.h"
#include "content/builtincontent.h"
#include "kinds/sentencerules.h"
#include "ui/alap.h"
#include "ui/answerbox.h"
#include "ui/look/style.h"
#include "ui/ex1/readyimage.h"
#include "ui/ex1/v02d1.h"
#include "ui/pictures.h"
#include "controls.h"
#include "testapp.h"
#include "texts.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The caption of the window and of its message boxes. warning(), expected() and readyState()
// compare against it, so a box that opens under another caption fails the test even when its text
// is right.
const QString title = texts::title + QStringLiteral(" 1.");

// Items are numbered 0 to 16. typedSentences and hints hold their entries in the same order, and
// picture, hint and sentence are looked up with one index, so a new item must go to the same place
// in both lists. The normal variant uses items 0 to 5, the extended one 0 to 16.
constexpr int pictureCount = 17;

// The model sentences as a learner types them with the accent keys of an English keyboard.
const QStringList typedSentences{
    QStringLiteral("Az asztal az ajt= mellett van."),
    QStringLiteral("A taxi a fa alatt van."),
    QStringLiteral("A telefon az 'gy ;s a szekr;ny k0z0tt van."),
    QStringLiteral("A taxi'llom's a p'lyaudvar el[tt van."),
    QStringLiteral("A kulcs a telefon f0l0tt van."),
    QStringLiteral("A fa a h'z m0g0tt van."),
    QStringLiteral("A l'mpa az asztal f0l0tt van."),
    QStringLiteral("A t'ska az asztal alatt van."),
    QStringLiteral("A taxi a sz'lloda el[tt van."),
    QStringLiteral("A parkol= a sz'lloda m0g0tt van."),
    QStringLiteral("A posta a sz'lloda mellett van."),
    QStringLiteral("Az asztal az ablak el[tt van."),
    QStringLiteral("A k;p az ablak mellett van."),
    QStringLiteral("A szekr;ny az ablak ;s az ajt= k0z0tt van."),
    QStringLiteral("A h`d a templom m0g0tt van."),
    QStringLiteral("A templom a foly= mellett van."),
    QStringLiteral("A l;pcs[ a lift mellett van."),
};

// What a click on the picture shows during a run: the nouns of the sentence, without articles or
// the word for the place. Entry i belongs to typedSentences[i].
const QStringList hints{
    QStringLiteral("asztal, ajtó"),
    QStringLiteral("taxi, fa"),
    QStringLiteral("telefon, ágy, szekrény"),
    QStringLiteral("taxiállomás, pályaudvar"),
    QStringLiteral("kulcs, telefon"),
    QStringLiteral("fa, ház"),
    QStringLiteral("lámpa, asztal"),
    QStringLiteral("táska, asztal"),
    QStringLiteral("taxi, szálloda"),
    QStringLiteral("parkoló, szálloda"),
    QStringLiteral("posta, szálloda"),
    QStringLiteral("asztal, ablak"),
    QStringLiteral("kép, ablak"),
    QStringLiteral("szekrény, ablak, ajtó"),
    QStringLiteral("híd, templom"),
    QStringLiteral("templom, folyó"),
    QStringLiteral("lépcső, lift"),
};

// A warning box without a line under its text. Boxes that may carry such a line are built in
// expected() with the longer call.
FeedbackCall warning(const QString &text)
{
    return FeedbackCall::message(QMessageBox::Warning, title, text);
}

// Short names for the expected beeps and boxes: beep, capitals, fullstop, wrong, done. A box
// with a line under its text is "wrong=line" or "done=line".
QList<FeedbackCall> expected(const QStringList &codes)
{
    // The order of the codes is the order in which the program must beep and open its boxes, since
    // the two lists are compared entry by entry.
    QList<FeedbackCall> calls;
    // A misspelt code stops the program through qFatal, so a typing error in a table can't quietly
    // change what a test expects.
    for (const QString &entry : codes) {
        // The code is what stands before the first equals sign and the line is the whole rest.
        // "wrong=One word is missing." splits into "wrong" and "One word is missing."; a bare
        // "beep" gives an empty line.
        const QString code = entry.section(u'=', 0, 0);
        const QString informative = entry.section(u'=', 1);
        if (code == QLatin1String("beep"))
            calls << FeedbackCall::beep();
        else if (code == QLatin1String("capitals"))
            calls << warning(texts::capitals);
        else if (code == QLatin1String("fullstop"))
            calls << warning(texts::fullStop);
        else if (code == QLatin1String("wrong"))
            calls << FeedbackCall::message(QMessageBox::Warning, title, texts::wrong, informative);
        else if (code == QLatin1String("done"))
            calls << FeedbackCall::message(QMessageBox::Warning, title, texts::done, informative);
        else
            qFatal("unknown feedback code");
    }
    return calls;
}

// The completion box's line after a run without a wrong answer or a solution looked at.
QString doneClean(int items)
{
    // Gives an entry for expected(), not the box's text alone: doneClean(6) starts with "done=6
    // items", and expected() cuts it at the equals sign.
    return QStringLiteral("done=%1 items \u00B7 0 wrong tries \u00B7 0 solutions shown").arg(items);
}

const QString sans = QStringLiteral("MS Sans Serif");
const QString serif = QStringLiteral("MS Serif");
const QString arial = QStringLiteral("Arial");

// Every control of the window with its place, text, font and the state it opens in.
const ControlDesign ex1Controls[] = {
    {.name = "Comenzar", .place = QRect(0, 0, 73, 33), .text = texts::start, .family = sans,
     .points = 9.75, .shown = true, .enabled = true},
    {.name = "Solución", .place = QRect(144, 0, 73, 33), .text = texts::solutionL, .family = sans,
     .points = 9.75, .shown = false},
    {.name = "Modelo", .place = QRect(488, 120, 89, 33), .text = QStringLiteral("&Example"), .family = sans,
     .points = 9.75, .shown = true},
    {.name = "Siguiente", .place = QRect(488, 160, 89, 33), .text = texts::next, .family = sans,
     .points = 9.75, .shown = false},
    {.name = "Plusd1", .place = QRect(520, 312, 57, 41), .text = texts::plus, .family = sans,
     .points = 9.75, .shown = true, .enabled = true},
    {.name = "Label4", .place = QRect(8, 48, 169, 25), .text = texts::heading1,
     .family = QStringLiteral("Times New Roman"), .points = 14.25, .shown = true},
    {.name = "Label5", .place = QRect(32, 72, 129, 25), .text = QString(), .family = arial, .points = 9.75,
     .shown = true},
    {.name = "Picture1", .place = QRect(184, 40, 273, 193), .shown = true, .background = QColor(0xC0, 0xFF, 0xFF)},
    {.name = "Text1", .place = QRect(40, 240, 537, 33), .text = QString(), .family = serif, .points = 12,
     .shown = false},
    {.name = "Label1", .place = QRect(40, 280, 537, 25), .text = QString(), .family = sans, .points = 12,
     .shown = false, .background = QColor(0xFF, 0xFF, 0xFF), .frame = QFrame::Box},
    {.name = "Label2", .place = QRect(184, 312, 329, 41),
     .text = QStringLiteral(" If you want to practise with an extended variant  of this exercise, click the "
                            "\"Plus\" button:"),
     .family = sans, .points = 9.75, .shown = true, .background = QColor(0xC0, 0xFF, 0xC0), .frame = QFrame::Box},
    {.name = "Cerrar", .place = QRect(72, 0, 73, 33), .text = texts::close, .family = sans,
     .points = 9.75, .shown = true},
    {.name = "Label3", .place = QRect(256, 8, 121, 25), .text = texts::goTo, .family = arial,
     .points = 12, .shown = true},
    {.name = "Command6", .place = QRect(376, 0, 49, 33), .text = texts::goToButtons[0], .family = sans,
     .points = 13.5, .shown = true, .enabled = false},
    {.name = "Command1", .place = QRect(424, 0, 49, 33), .text = texts::goToButtons[1], .family = sans,
     .points = 13.5, .shown = true, .enabled = true},
    {.name = "Command2", .place = QRect(472, 0, 49, 33), .text = texts::goToButtons[2], .family = sans,
     .points = 13.5, .shown = true, .enabled = true},
    {.name = "Command3", .place = QRect(520, 0, 49, 33), .text = texts::goToButtons[3], .family = sans,
     .points = 13.5, .shown = true, .enabled = true},
    {.name = "Command4", .place = QRect(568, 0, 49, 33), .text = texts::goToButtons[4], .family = sans,
     .points = 13.5, .shown = true, .enabled = true},
    {.name = "Command5", .place = QRect(16, 328, 49, 33), .text = texts::charButton, .family = sans,
     .points = 9.75, .shown = true},
    {.name = "Label6", .place = QRect(16, 360, 593, 25), .text = texts::keyTable, .family = serif, .points = 12,
     .shown = false, .alignment = Qt::AlignHCenter, .background = QColor(0xFF, 0xFF, 0xFF),
     .foreground = QColor(0x40, 0x40, 0x40), .frame = QFrame::Box},
};

// Both ends are included: range(0, 5) gives the six numbers 0 to 5. An lo above hi gives an empty
// list.
QList<int> range(int lo, int hi)
{
    QList<int> list;
    for (int i = lo; i <= hi; ++i)
        list << i;
    return list;
}


// The bytes of a GIF file up to its first image that the checks below need.
struct GifHeader {
    // The first six bytes, signature and version together, such as "GIF89a".
    QByteArray signature;
    int width = 0;
    int height = 0;
    // Stays empty when the file has no global colour table. The entries come from qRgb, which
    // makes them opaque, so they compare directly with pictureColours.
    QList<QRgb> globalPalette;
    // Taken from the descriptor of the first image; it stays false when the scan ends before one
    // is found.
    bool interlaced = false;
    // Set when a graphic control extension before the first image has its transparency bit set.
    bool transparent = false;
    // Tells a file whose first image was reached from one where the scan stopped early, in which
    // case interlaced and transparent say little.
    bool foundImage = false;
};

// Walks the blocks by hand, because the checks need details of the file itself, such as
// interlacing and the size of the palette, which the decoded image no longer shows.
GifHeader readGifHeader(const QByteArray &data)
{
    GifHeader h;
    // Reading past the end gives -1, which no real byte can be, so the block walk below can stop
    // on a file cut short. The cast to quint8 keeps bytes from 0x80 up from turning negative.
    const auto byte = [&](qsizetype i) { return i < data.size() ? int(quint8(data.at(i))) : -1; };
    // The signature takes 6 bytes and the logical screen descriptor 7. Shorter data returns the
    // empty header, whose signature then fails the comparison in pictures().
    if (data.size() < 13)
        return h;
    h.signature = data.left(6);
    // GIF stores its numbers low byte first: the bytes F0 00 give 0xF0 | 0x00 << 8 = 240. The
    // shift binds tighter than the bitwise or, so no brackets are needed.
    h.width = byte(6) | byte(7) << 8;
    h.height = byte(8) | byte(9) << 8;
    const int packed = byte(10);
    qsizetype at = 13;
    // Bit 7 says that a global colour table follows, and the low three bits n give its size as 2
    // << n. The pictures must have eight entries, which is n = 2.
    if (packed & 0x80) {
        const int entries = 2 << (packed & 0x07);
        // The offset moves on by three bytes for an entry, so after the loop it stands on the
        // first block behind the table: 13 + 8 * 3 = 37 for eight colours.
        for (int e = 0; e < entries; ++e, at += 3)
            h.globalPalette << qRgb(byte(at), byte(at + 1), byte(at + 2));
    }
    while (at < data.size()) {
        const int introducer = byte(at);
        // 0x2C opens an image descriptor. Its flags are in the tenth byte, and bit 0x40 there
        // means interlaced. The scan ends here, so extensions after the first image are not looked
        // at.
        if (introducer == 0x2C) {
            h.interlaced = (byte(at + 9) & 0x40) != 0;
            h.foundImage = true;
            break;
        }
        // What is neither an image nor an extension (0x21), the trailer for example, ends the scan
        // with foundImage still false.
        if (introducer != 0x21)
            break;
        const int label = byte(at + 1);
        // 0xF9 marks a graphic control extension. The byte after the label is the block's length,
        // so its flags are at offset 3, with transparency in bit 0.
        if (label == 0xF9 && (byte(at + 3) & 0x01))
            h.transparent = true;
        // Step over introducer and label, then over the sub-blocks, which each begin with their
        // length. For 21 F9 04 and four data bytes the offset goes from 0 to 2, then by 4 + 1 to
        // 7, where the closing zero stands.
        at += 2;
        // A length of 0 closes the extension, and the -1 that byte() gives past the end stops the
        // loop as well, so a file cut short can't keep it running.
        while (byte(at) > 0)
            at += byte(at) + 1;
        // Past the closing zero, onto the introducer of the next block.
        ++at;
    }
    return h;
}

// pictures() compares these with a file's palette as a set, so their order is free. As it also
// asks for exactly eight entries, a palette that repeats one colour and lacks another fails.
const QList<QRgb> pictureColours{qRgb(0xC0, 0xC0, 0xC0), qRgb(0x72, 0xDF, 0x85), qRgb(0xF0, 0xF0, 0x96),
                                qRgb(0xB8, 0x88, 0x63), qRgb(0xFF, 0x00, 0x00), qRgb(0xFF, 0xFF, 0xFF),
                                qRgb(0xCC, 0xCC, 0xCC), qRgb(0x00, 0x00, 0x00)};

// The controls that the tests drive and watch, found by their names.
struct Controls {
    // The pointers belong to one window and are not owned here. They are null until controlsOf()
    // fills them and must be fetched again when another window is opened.
    QPushButton *Comenzar = nullptr;
    // The member is written without the accent; the object name that controlsOf() looks for is
    // "Solución".
    QPushButton *Solucion = nullptr;
    QPushButton *Modelo = nullptr;
    QPushButton *Siguiente = nullptr;
    QPushButton *Plusd1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label5 = nullptr;
    QFrame *Picture1 = nullptr;
    QLabel *Image1 = nullptr;
    QLineEdit *Text1 = nullptr;
};

// Takes the window as a parameter rather than reading the member w, so realMessageBoxes() can use
// it for the window it opens itself.
Controls controlsOf(const QWidget *window)
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new control goes to the same place in both.
    return {
        .Comenzar = child<QPushButton>(window, QStringLiteral("Comenzar")),
        .Solucion = child<QPushButton>(window, QStringLiteral("Solución")),
        .Modelo = child<QPushButton>(window, QStringLiteral("Modelo")),
        .Siguiente = child<QPushButton>(window, QStringLiteral("Siguiente")),
        .Plusd1 = child<QPushButton>(window, QStringLiteral("Plusd1")),
        .Label1 = child<QLabel>(window, QStringLiteral("Label1")),
        .Label2 = child<QLabel>(window, QStringLiteral("Label2")),
        .Label5 = child<QLabel>(window, QStringLiteral("Label5")),
        .Picture1 = child<QFrame>(window, QStringLiteral("Picture1")),
        .Image1 = child<QLabel>(window, QStringLiteral("Image1")),
        .Text1 = child<QLineEdit>(window, QStringLiteral("Text1")),
    };
}

// Picture i of the store, by its name.
QLabel *store(const QWidget *window, int i)
{
    // The brackets and the number are part of the object name: item 4 is the label named
    // "Image2(4)".
    return child<QLabel>(window, QStringLiteral("Image2(%1)").arg(i));
}

QString gifPath(int item)
{
    // The number is padded to two digits with zeros: item 3 gives ":/ex1/picture03.gif", item 16
    // gives ":/ex1/picture16.gif".
    return QStringLiteral(":/ex1/picture%1.gif").arg(item, 2, 10, QLatin1Char('0'));
}

} // namespace

// Qt Test runs the private slots as tests and fills a test's table from the slot of the same name
// ending in _data. init() and cleanup() run around every row, so each row starts from a newly
// opened window. Helpers stand under plain private, where Qt Test does not take them for tests.
class tst_ex1 : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test and so before any window is opened by init().
    void initTestCase() { setUpTestApplication(); }
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void everyControlInTheLayout();
    void readyState();

    void run_data();
    void run();
    void corrections_data();
    void corrections();
    void pastedCorrections_data();
    void pastedCorrections();
    void longPastedBlankRun();
    void cursorAfterCheck_data();
    void cursorAfterCheck();
    void realMessageBoxes();
    void runSummary();
    void example();
    void solutionThenTyping();
    void pictureClick_data();
    void pictureClick();
    void plusOnlyOutsideRun();
    void afterFinishedRun();
    void reopenStartsWithNormalVariant_data();
    void reopenStartsWithNormalVariant();

    void frameChar();

    void pictures_data();
    void pictures();
    void picturesDiffer();
    void picturesReadAsShown();
    void nextPictureReadyWhileTyping_data();
    void nextPictureReadyWhileTyping();
    void boxOnScreenAsPainted_data();
    void boxOnScreenAsPainted();
    void checkPaintsTheBoxFromItsCopy_data();
    void checkPaintsTheBoxFromItsCopy();

private:
    // One set of columns for the typed and the pasted corrections, because checkNext() fetches the
    // same six from either table.
    static void addCorrectionColumns();
    // The common body of corrections() and pastedCorrections(). The flag chooses how the entry
    // gets into the answer box.
    void checkNext(bool paste);
    // Hands its result back as a bool, so the caller can put it into QVERIFY and end the test
    // itself. A QVERIFY inside a helper would end just the helper.
    bool openWindow();
    QPushButton *button(const char *name) const { return child<QPushButton>(w, QString::fromLatin1(name)); }
    QPushButton *start() const { return ui.Comenzar; }
    void attach(v02d1 *window);
    int pictureOnShow() const;
    // Picture item freshly read and stretched over Image1's place as the label stretches it.
    QImage freshStretch(int item) const;
    void startRun(const QList<int> &draws, int hi);
    void answer(const QString &keys);
    void finishNormalRun(const QList<int> &order);
    QWidget *focused() const { return QApplication::focusWidget(); }

    // Holds the test's application with its scripted draws (random) and its recorded beeps and
    // boxes (feedback). It is empty after realMessageBoxes(), which works with an application of
    // its own.
    std::unique_ptr<TestApp> t;
    // w and ui refer to the same window and are set together in attach(). Where a test closes or
    // replaces the window, both are stale until attach() runs again.
    v02d1 *w = nullptr;
    Controls ui;
};

void tst_ex1::init()
{
    // A new application for each row means that draws left over or feedback not taken in one test
    // can't reach the next.
    t = std::make_unique<TestApp>();
    QVERIFY(openWindow());
}

void tst_ex1::cleanup()
{
    // Both are cleared before finishTest(), so that no member still points into a window of the
    // test that is ending.
    w = nullptr;
    ui = {};
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
}

// A window that was not found makes w null, and the result false. init() then fails on the spot
// rather than in a test that follows a null pointer.
bool tst_ex1::openWindow()
{
    attach(openExercise<v02d1>(*t, Exercise::Ex1, QStringLiteral("v02d1")));
    return w;
}

void tst_ex1::attach(v02d1 *window)
{
    // A null window is allowed and leaves ui with null pointers, so the caller has to check w
    // before using either.
    w = window;
    ui = w ? controlsOf(w) : Controls{};
}

// The index of the picture that Image1 shows, -1 for none.
int tst_ex1::pictureOnShow() const
{
    // Before the first picture and after a finished run the label has no pixmap, which gives -1.
    const QPixmap shown = ui.Image1->pixmap();
    if (shown.isNull())
        return -1;
    // The cache key is the same for copies that share one pixmap's data, so this finds the store
    // label whose very pixmap is on show without comparing pixels. The same picture read a second
    // time would have another key. Store labels that are still empty can't match, as the pixmap on
    // show is not null.
    for (int i = 0; i < pictureCount; ++i) {
        if (shown.cacheKey() == store(w, i)->pixmap().cacheKey())
            return i;
    }
    // Image1 shows something that is in no store label. No test expects -2, so this state fails
    // the comparison and stays distinct from an empty label.
    return -2;
}

QImage tst_ex1::freshStretch(int item) const
{
    // The proportions are given up on purpose, as the label stretches a picture over its whole
    // place. The size is multiplied by the device pixel ratio to count real pixels. Images of
    // different formats are unequal in Qt, so both sides of a comparison are brought to RGB32.
    return pictures::exercise1(item)
        .toImage()
        .scaled(ui.Image1->contentsRect().size() * ui.Image1->devicePixelRatio(), Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The draws are queued before the click, because Start draws the first item at once. hi is the
// last item of the variant, 5 or 16. A draw is scripted as a place within 0..hi, so a program that
// draws from the wrong range shows another picture and the test notices.
void tst_ex1::startRun(const QList<int> &draws, int hi)
{
    t->random.pushIndices(draws, 0, hi);
    QTest::mouseClick(start(), Qt::LeftButton);
}

// Does not empty the box first. After a right answer the program has done so; after a rejected one
// the text is still there, and callers press Ctrl+A before they answer again.
void tst_ex1::answer(const QString &keys)
{
    // The keys are those of typedSentences, where = stands for ó, ' for á, ; for é, 0 for ö, [ for
    // ő and ` for í. The box turns them into letters as they are typed, so "el[tt" arrives as
    // "előtt".
    typeText(ui.Text1, keys);
    // Enter is pressed in the box, not on the button, which also tests that Next is the default
    // button during a run.
    QTest::keyClick(ui.Text1, Qt::Key_Return);
}

// The order has to hold each of 0 to 5 once. A repeated number would be drawn again by the
// program, and the sentences typed here would then no longer fit the pictures.
void tst_ex1::finishNormalRun(const QList<int> &order)
{
    startRun(order, 5);
    for (int item : order)
        answer(typedSentences[item]);
    // Taking the feedback here shows that the run ended without a correction or wrong try, and
    // leaves the list empty for what the calling test does next.
    QCOMPARE(t->feedback.take(), expected({"beep", doneClean(6)}));
}

void tst_ex1::layout_data()
{
    // One row per entry of ex1Controls, so a control that is out of place is reported under its
    // own name and the others are still checked.
    addControlRows(ex1Controls);
}

void tst_ex1::layout()
{
    QFETCH(ControlDesign, control);
    checkControl(clientOf(w), control);
}

void tst_ex1::everyControlInTheLayout()
{
    // Only the picture store, checked picture by picture in readyState, is left out.
    QStringList stores;
    // These names are expected to be left over when the window's controls are compared with the
    // table. A control added to the window without a row in ex1Controls is then one name too many
    // and fails.
    for (int i = 0; i < pictureCount; ++i)
        stores << QStringLiteral("Image2(%1)").arg(i);
    // The lists are compared in order, and text order is not number order: "Image2(10)" comes
    // before "Image2(2)".
    stores.sort();
    QCOMPARE(unlistedControls(clientOf(w), ex1Controls), stores);
}

void tst_ex1::readyState()
{
    QCOMPARE(w->windowTitle(), title);
    // The size of the inside of the window. Its height, 392, is also where the picture store
    // begins further down.
    QCOMPARE(clientOf(w)->size(), QSize(614, 392));
    QCOMPARE(focused(), start());
    QCOMPARE(pictureOnShow(), -1);
    QVERIFY(ui.Label5->text().isEmpty());
    QVERIFY(!button("Command6")->isEnabled());

    // The picture fills its place inside the light cyan box, stretched.
    QCOMPARE(ui.Image1->parentWidget(), ui.Picture1);
    // Smaller than the box around it, which is 273 by 193, so a margin of the light cyan stays
    // visible.
    QCOMPARE(ui.Image1->size(), QSize(262, 183));
    QVERIFY(ui.Picture1->contentsRect().contains(ui.Image1->geometry()));
    QVERIFY(ui.Image1->hasScaledContents());

    // The store holds picture i at index i, out of sight below the client area.
    for (int i = 0; i < pictureCount; ++i) {
        const QLabel *picture = store(w, i);
        QCOMPARE(picture->parentWidget(), clientOf(w));
        // The labels stand 16 pixels apart and overlap; the last, i = 16, starts at x = 264. Their
        // top is at 392, just below the last visible row 391, so a client area that grew taller
        // would bring them into sight.
        QCOMPARE(picture->geometry(), QRect(8 + 16 * i, 392, 225, 137));
        QVERIFY(!clientOf(w)->rect().intersects(picture->geometry()));
        // Read when first shown, not as the window opens.
        QVERIFY(picture->pixmap().isNull());
    }
    // The store ends at index 16, so an eighteenth label would be a mistake.
    QVERIFY(!clientOf(w)->findChild<QLabel *>(QStringLiteral("Image2(17)")));

    // No button is the default one yet: Enter on the focused Start clicks Start itself.
    QVERIFY(!ui.Siguiente->isDefault());
    QCOMPARE(focused(), ui.Comenzar);
    // The draw is queued by hand instead of through startRun(), which would click with the mouse,
    // while the point here is the Enter key.
    t->random.pushIndices({4}, 0, 5);
    QTest::keyClick(ui.Comenzar, Qt::Key_Return);
    QVERIFY(!ui.Siguiente->isHidden());
    QVERIFY(!ui.Comenzar->isEnabled());
    QCOMPARE(pictureOnShow(), 4);
    QCOMPARE(focused(), ui.Text1);
}

void tst_ex1::run_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QList<int>>("draws");
    // shown is draws with the repeats left out. In the normal row 3, 0, (3), 5, (0), 1, 4, (4),
    // (4), 2 leaves 3, 0, 5, 1, 4, 2. In the extended row 21 draws leave 17 pictures.
    QTest::addColumn<QList<int>>("shown");

    // Draws of items already shown are drawn again, as many times as they come.
    QTest::newRow("normal") << false << QList<int>{3, 0, 3, 5, 0, 1, 4, 4, 4, 2} << QList<int>{3, 0, 5, 1, 4, 2};
    QTest::newRow("extended") << true
                              << QList<int>{16, 0, 16, 8, 13, 2, 2, 5, 11, 7, 1, 16, 9, 15, 3, 12, 6, 14, 0, 4, 10}
                              << QList<int>{16, 0, 8, 13, 2, 5, 11, 7, 1, 9, 15, 3, 12, 6, 14, 4, 10};
}

void tst_ex1::run()
{
    QFETCH(bool, plus);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, shown);
    // The last item of the variant; the number of items is one more.
    const int hi = plus ? 16 : 5;
    {
        // Checks the table itself before the program: a row that misses or repeats an item would
        // otherwise look like an error of the run.
        QList<int> sorted = shown;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, range(0, hi)); // every picture of the variant once
    }

    // The variant has to be chosen before Start, since Plus can't be used during a run.
    if (plus)
        QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    startRun(draws, hi);
    QCOMPARE(focused(), ui.Text1);
    QVERIFY(!ui.Siguiente->isHidden());
    QVERIFY(!ui.Solucion->isHidden());
    QVERIFY(ui.Modelo->isHidden());
    QVERIFY(!start()->isEnabled());
    QVERIFY(!ui.Plusd1->isEnabled());
    // Plus is disabled in both variants, but the normal run leaves it and its explanation in sight
    // while the extended run hides them.
    QCOMPARE(ui.Plusd1->isHidden(), plus);
    QCOMPARE(ui.Label2->isHidden(), plus);
    QCOMPARE(ui.Label5->text(), plus ? texts::extended : QString());

    for (qsizetype k = 0; k < shown.size(); ++k) {
        const int item = shown[k];
        // Picture, hint and accepted sentence belong to one item.
        QCOMPARE(pictureOnShow(), item);
        // The hint is asked for at each item, before the answer. That also shows that a click on
        // the picture doesn't disturb the run, since the sentence is accepted right after it.
        QTest::mouseClick(ui.Image1, Qt::LeftButton);
        QCOMPARE(t->feedback.take(),
                 QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Information, title, hints[item])});
        QVERIFY(start()->text() == texts::start);
        answer(typedSentences[item]);
        // The last item is left out here: its right answer ends the run with a beep and a box,
        // which is checked after the loop.
        if (k + 1 < shown.size()) {
            QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
            QVERIFY(ui.Text1->text().isEmpty());
            QCOMPARE(focused(), ui.Text1);
        }
    }
    // The beep and the closing box are the only feedback of the whole run besides the hints. The
    // count in the box is 6 or 17.
    QCOMPARE(t->feedback.take(), expected({"beep", doneClean(hi + 1)}));
    // Together these two say that the program used up the scripted draws, repeats included, and
    // asked for no more.
    QCOMPARE(t->random.remaining(), qsizetype(0));
    QVERIFY(!t->random.overrun());

    // Finished: the normal variant is back, Enter does nothing.
    QCOMPARE(start()->text(), texts::restart);
    QVERIFY(start()->isEnabled());
    QVERIFY(!ui.Plusd1->isHidden() && ui.Plusd1->isEnabled());
    QVERIFY(!ui.Label2->isHidden());
    QVERIFY(ui.Label5->text().isEmpty());
    QVERIFY(!ui.Modelo->isHidden());
    QVERIFY(ui.Siguiente->isHidden());
    QVERIFY(ui.Solucion->isHidden());
    QVERIFY(!ui.Text1->isHidden());
    QVERIFY(ui.Text1->text().isEmpty());
    QVERIFY(ui.Label1->isHidden());
    // The cursor stays in the empty box although the run is over, so the Enter that follows goes
    // there and must have no effect.
    QCOMPARE(focused(), ui.Text1);
    QCOMPARE(pictureOnShow(), -1);
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});

    // Restart draws from items 0..5; in 0..16 the same number would give item 15.
    startRun({5}, 5);
    QCOMPARE(pictureOnShow(), 5);
    QCOMPARE(start()->text(), texts::restart);
    QVERIFY(!start()->isEnabled());
    // Solution confirms the item by its sentence as well as by its picture.
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    QCOMPARE(ui.Label1->text(), QStringLiteral("A fa a ház mögött van."));
}

void tst_ex1::addCorrectionColumns()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("entry"); // the keys typed, or the text pasted
    // Codes for expected(), in order. The capital letter is announced by a beep and a box, the
    // full stop by a box alone, and a wrong answer by a beep and a box. An answer with all three
    // therefore gives beep, capitals, fullstop, beep, wrong.
    QTest::addColumn<QStringList>("feedback");
    // One text per box, none for a beep. The correction is already in the answer box when its
    // message opens: for "a taxi a fa alatt van" the capitals box stands over "A taxi a fa alatt
    // van", the full stop box over the same with its stop.
    QTest::addColumn<QStringList>("boxWhileOpen"); // the answer box while each box is open
    QTest::addColumn<bool>("accepted");
    // Empty after an accepted answer. After a rejected one it is the answer as read, with its
    // capital and full stop put in, so the learner goes on from there.
    QTest::addColumn<QString>("boxAfter");
}

void tst_ex1::corrections_data()
{
    addCorrectionColumns();

    // The right sentence without its full stop, so that rows can add the ending they test.
    const QString taxi = QStringLiteral("A taxi a fa alatt van");
    QTest::newRow("model_sentence") << 3 << typedSentences[3] << QStringList{} << QStringList{} << true << "";
    QTest::newRow("small_letter_and_no_full_stop")
        << 1 << "a taxi a fa alatt van" << QStringList{"beep", "capitals", "fullstop"}
        << QStringList{taxi, taxi + "."} << true << "";
    QTest::newRow("full_stop_only") << 1 << "A taxi a fa alatt van" << QStringList{"fullstop"}
                                    << QStringList{taxi + "."} << true << "";
    // Extra blanks are no mistake: the answer is read without them and taken without a message.
    QTest::newRow("blanks_around_and_doubled")
        << 1 << "   A  taxi a    fa alatt   van.   " << QStringList{} << QStringList{} << true << "";
    QTest::newRow("blanks_before_small_letter")
        << 1 << "   a taxi a fa  alatt van.  " << QStringList{"beep", "capitals"} << QStringList{taxi + "."}
        << true << "";
    // The key ' gives á, and the correction has to make Á of it, so the capital letter must work
    // for accented letters too.
    QTest::newRow("small_accented_letter")
        << 1 << "'gy" << QStringList{"beep", "capitals", "fullstop", "beep", "wrong"}
        << QStringList{QStringLiteral("Ágy"), QStringLiteral("Ágy."), QStringLiteral("Ágy.")} << false
        << QStringLiteral("Ágy.");
    QTest::newRow("all_three_messages")
        << 1 << "a taxi a fa alat van"
        << QStringList{"beep", "capitals", "fullstop", "beep",
                       QStringLiteral("wrong=Check whether a consonant should be single or double in «alat».")}
        << QStringList{"A taxi a fa alat van", "A taxi a fa alat van.", "A taxi a fa alat van."} << false
        << "A taxi a fa alat van.";
    // With no letter in the box there is nothing to capitalise, so the first message is about the
    // full stop. The box then holds "." and that is judged as the answer.
    QTest::newRow("empty") << 1 << "" << QStringList{"fullstop", "beep", "wrong"} << QStringList{".", "."} << false
                           << ".";
    QTest::newRow("blanks_only") << 1 << "     " << QStringList{"fullstop", "beep", "wrong"}
                                 << QStringList{".", "."} << false << ".";
    // Another mark at the end doesn't count as a full stop. One is added behind it, giving
    // "van!.", and the word named in the message keeps its mark.
    QTest::newRow("exclamation_mark") << 1 << "A taxi a fa alatt van!"
                                      << QStringList{"fullstop", "beep", QStringLiteral("wrong=One word is wrong: «van!».")}
                                      << QStringList{taxi + "!.", taxi + "!."} << false << taxi + "!.";
    QTest::newRow("question_mark") << 1 << "A taxi a fa alatt van?"
                                   << QStringList{"fullstop", "beep", QStringLiteral("wrong=One word is wrong: «van?».")}
                                   << QStringList{taxi + "?.", taxi + "?."} << false << taxi + "?.";
    // Here the answer does end in a full stop, so none is added. The blank is left in the box and
    // named, unlike blanks between words or at the ends, which are passed over.
    QTest::newRow("blank_before_full_stop") << 1 << "A taxi a fa alatt van ."
                                            << QStringList{"beep", "wrong=Take out the blank before the full stop."}
                                            << QStringList{taxi + " ."} << false << taxi + " .";
    // A capital inside the sentence is not corrected for the learner as the one at the beginning
    // is; it makes the answer wrong.
    QTest::newRow("capital_inside") << 1 << "A Taxi a fa alatt van."
                                    << QStringList{"beep", QStringLiteral("wrong=Check the capital letters in «Taxi».")}
                                    << QStringList{"A Taxi a fa alatt van."} << false << "A Taxi a fa alatt van.";
    QTest::newRow("missing_word") << 1 << "A taxi a fa van." << QStringList{"beep", "wrong=One word is missing."}
                                  << QStringList{"A taxi a fa van."} << false << "A taxi a fa van.";
    // The sentence of item 3 with a gap for the letter under test: arg("ö") gives "elött".
    const QString station = QStringLiteral("A taxiállomás a pályaudvar el%1tt van.");
    QTest::newRow("o_umlaut_for_double_acute")
        << 3 << "A taxi'llom's a p'lyaudvar el0tt van."
        << QStringList{"beep", QStringLiteral("wrong=In «elött», type ő with the [ key, not ö.")}
        << QStringList{station.arg(QStringLiteral("ö"))} << false << station.arg(QStringLiteral("ö"));
    QTest::newRow("o_tilde_for_double_acute")
        << 3 << QStringLiteral("A taxi'llom's a p'lyaudvar el\u00F5tt van.")
        << QStringList{"beep", QStringLiteral("wrong=In «el\u00F5tt», type ő with the [ key, not \u00F5.")}
        << QStringList{station.arg(QStringLiteral("\u00F5"))} << false << station.arg(QStringLiteral("\u00F5"));
    // The letter a left without its accent in one word is described as a vowel of the wrong
    // length. An answer with no accents at all gets another message, in the row accents_left_off.
    QTest::newRow("a_for_a_acute") << 3 << "A taxiallom's a p'lyaudvar el[tt van."
                                   << QStringList{"beep", QStringLiteral("wrong=Check the length of a vowel in «taxiallomás».")}
                                   << QStringList{QStringLiteral("A taxiallomás a pályaudvar előtt van.")}
                                   << false << QStringLiteral("A taxiallomás a pályaudvar előtt van.");
    // Standard Hungarian says each picture in more than one way: all of them are right.
    QTest::newRow("place_first_order") << 1 << "A fa alatt van a taxi." << QStringList{} << QStringList{} << true << "";
    // Swaps the two nouns and uses the shorter word for "between" at once, so both liberties have
    // to be accepted together.
    QTest::newRow("nouns_swapped_and_kozt") << 2 << "A telefon a szekr;ny ;s az 'gy k0zt van." << QStringList{}
                                            << QStringList{} << true << "";
    QTest::newRow("felett_twin") << 4 << "A kulcs a telefon felett van." << QStringList{} << QStringList{} << true
                                 << "";
    // The common mistakes, named.
    const QString phone = QStringLiteral("A telefon az agy es a szekreny kozott van.");
    QTest::newRow("accents_left_off")
        << 2 << phone
        << QStringList{"beep", QStringLiteral("wrong=The accents are missing, as in «agy»; Char lists the keys for "
                                              "accented letters.")}
        << QStringList{phone} << false << phone;
    const QString table = QStringLiteral("A asztal az ajtó mellett van.");
    QTest::newRow("article_before_vowel")
        << 0 << "A asztal az ajt= mellett van."
        << QStringList{"beep", QStringLiteral("wrong=Check the article in «A asztal»: which one it is depends on "
                                              "whether the next word begins with a vowel.")}
        << QStringList{table} << false << table;
    const QString under = QStringLiteral("A taxi a fa alá van.");
    QTest::newRow("direction_for_place")
        << 1 << "A taxi a fa al' van."
        << QStringList{"beep", QStringLiteral("wrong=«alá» says where to; the sentence says where something is.")}
        << QStringList{under} << false << under;
    // A correct sentence, but of picture 0 while picture 1 is on show. It is rejected, and the box
    // has no line under its text.
    QTest::newRow("another_pictures_sentence") << 1 << typedSentences[0] << QStringList{"beep", "wrong"}
                                               << QStringList{QStringLiteral("Az asztal az ajtó mellett van.")}
                                               << false << QStringLiteral("Az asztal az ajtó mellett van.");
}

void tst_ex1::corrections()
{
    checkNext(false);
}

void tst_ex1::pastedCorrections_data()
{
    addCorrectionColumns();
    // Invisible characters, decomposed accents and blanks of other kinds, as a paste brings
    // them: the box shows the answer read, the right one is taken without a word.
    QTest::newRow("right_answer_with_invisible_characters_and_decomposed_accents")
        << 3 << QStringLiteral("A taxia\u0301llomás a p\u00ADályaudvar elo\u030Btt\u200B van.\u00A0\t") << QStringList{}
        << QStringList{} << true << "";
    // õ looks like ő but is another letter; the box shows what was read, the invisible
    // character gone.
    const QString tilde = QStringLiteral("A taxiállomás a pályaudvar el\u00F5tt van.");
    // The entry and the text seen afterwards differ by the zero-width space alone. The letter õ is
    // left as it is, so the message can name it.
    QTest::newRow("o_tilde_for_double_acute")
        << 3 << QStringLiteral("A taxiállomás a pályaudvar el\u00F5tt\u200B van.")
        << QStringList{"beep", QStringLiteral("wrong=In «el\u00F5tt», type ő with the [ key, not \u00F5.")}
        << QStringList{tilde} << false << tilde;
}

void tst_ex1::pastedCorrections()
{
    checkNext(true);
}

// The current row of the corrections tables: the entry typed or pasted, then Solution, then
// Enter on Next.
void tst_ex1::checkNext(bool paste)
{
    QFETCH(int, item);
    QFETCH(QString, entry);
    QFETCH(QStringList, feedback);
    QFETCH(QStringList, boxWhileOpen);
    QFETCH(bool, accepted);
    QFETCH(QString, boxAfter);

    // A second item that differs from the one under test, so that an accepted answer can be told
    // by the change of picture. Item 0 is followed by 1, the others by 0.
    const int next = item == 0 ? 1 : 0;
    startRun({item, next}, 5);
    QCOMPARE(pictureOnShow(), item);
    QStringList seen;
    // Called for message boxes, not for beeps, so seen gets one text per box, as boxWhileOpen
    // lists them.
    t->feedback.whileOpen = [&](const FeedbackCall &) {
        seen << ui.Text1->text();
        // The solution line never stays up once Next has begun.
        QVERIFY(ui.Label1->isHidden());
    };
    if (paste) {
        // Ctrl+V takes the way of a real paste. Setting the text directly would pass by whatever
        // the box does with pasted input.
        QGuiApplication::clipboard()->setText(entry);
        QTest::keyClick(ui.Text1, Qt::Key_V, Qt::ControlModifier);
        // The box holds every character pasted, so Next is what reads them.
        QCOMPARE(ui.Text1->text(), entry);
    } else {
        typeText(ui.Text1, entry);
    }
    // Solution is pressed before Next so that its line is up when the check starts. Otherwise the
    // test that the line is hidden while a box is open would prove nothing.
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    QVERIFY(!ui.Label1->isHidden());
    // Solution shows the model sentence, whichever form the learner chose.
    QCOMPARE(ui.Label1->text(), builtin::sentences()[std::size_t(item)]);
    QCOMPARE(focused(), ui.Text1);
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    // The function holds references to local variables, so it is taken out before they go out of
    // scope.
    t->feedback.whileOpen = nullptr;

    QCOMPARE(t->feedback.take(), expected(feedback));
    QCOMPARE(seen, boxWhileOpen);
    QCOMPARE(pictureOnShow(), accepted ? next : item);
    QCOMPARE(ui.Text1->text(), boxAfter);
    // Two draws were queued. An accepted answer uses the second for the next picture; a rejected
    // one leaves it, and discard() reports 1.
    QCOMPARE(t->random.discard(), qsizetype(accepted ? 0 : 1));
    QVERIFY(ui.Label1->isHidden());
    QCOMPARE(focused(), ui.Text1);
    QVERIFY(!ui.Siguiente->isHidden());
}

void tst_ex1::longPastedBlankRun()
{
    startRun({1, 0}, 5);
    // As long as the box holds: two runs of blanks that fill it to the last character.
    const QString blanks((answerbox::maxLength - 20) / 2, u' ');
    // The words take 1 + 9 + 10 = 20 characters, which is the 20 taken off before the rest is
    // halved. The two halves fill the box exactly when the maximum length is even, and the next
    // comparison checks that nothing was cut off.
    QGuiApplication::clipboard()->setText(QStringLiteral("A") + blanks + QStringLiteral("taxi a fa") + blanks
                                          + QStringLiteral("alatt van."));
    QTest::keyClick(ui.Text1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ui.Text1->text().size(), answerbox::maxLength);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    // The time limit is wide for a slow machine, yet catches a reading of blanks whose cost climbs
    // steeply with the length of the run.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
    // Taken without a message, so the long blanks were read as single ones, and the second draw,
    // item 0, is on show.
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(pictureOnShow(), 0);
}

void tst_ex1::cursorAfterCheck_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("select"); // the whole entry selected before Enter, else the cursor at its start
    QTest::addColumn<QStringList>("feedback");
    // Nothing to correct, and a correction at each step; "alatt" is left out.
    const QString missing = QStringLiteral("wrong=One word is missing.");
    QTest::newRow("unchanged_cursor_at_start") << "A taxi a fa van." << false << QStringList{"beep", missing};
    QTest::newRow("unchanged_all_selected") << "A taxi a fa van." << true << QStringList{"beep", missing};
    QTest::newRow("corrected_cursor_at_start")
        << "a taxi a fa van" << false << QStringList{"beep", "capitals", "fullstop", "beep", missing};
    QTest::newRow("corrected_all_selected")
        << "a taxi a fa van" << true << QStringList{"beep", "capitals", "fullstop", "beep", missing};
}

void tst_ex1::cursorAfterCheck()
{
    QFETCH(QString, entry);
    QFETCH(bool, select);
    QFETCH(QStringList, feedback);

    startRun({1}, 5);
    typeText(ui.Text1, entry);
    // Typing leaves the cursor at the end. Home moves it to the start, and Shift+End then selects
    // the whole entry with the cursor at its end.
    QTest::keyClick(ui.Text1, Qt::Key_Home);
    if (select)
        QTest::keyClick(ui.Text1, Qt::Key_End, Qt::ShiftModifier);
    // Makes sure that the starting position is really the one the row asks for before Enter is
    // pressed.
    QCOMPARE(ui.Text1->hasSelectedText(), select);
    QCOMPARE(ui.Text1->cursorPosition(), select ? entry.size() : 0);

    QList<QPair<int, int>> seen; // cursor position and text length while each box is open
    bool selected = false;
    t->feedback.whileOpen = [&](const FeedbackCall &) {
        seen << qMakePair(ui.Text1->cursorPosition(), int(ui.Text1->text().size()));
        // Remembers a selection seen at any of the boxes, so that a later box without one can't
        // cover it up.
        selected = selected || ui.Text1->hasSelectedText();
    };
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    t->feedback.whileOpen = nullptr;

    QCOMPARE(t->feedback.take(), expected(feedback));
    // Every message, the beeps aside, was seen.
    QCOMPARE(seen.size(), feedback.size() - feedback.count(QStringLiteral("beep")));
    // The text grows between boxes, and the cursor has to follow: "a taxi a fa van" has 15
    // characters, and once the full stop is added the cursor must stand at 16.
    for (const auto &[cursor, length] : seen)
        QCOMPARE(cursor, length);
    QVERIFY(!selected);
    QCOMPARE(ui.Text1->cursorPosition(), ui.Text1->text().size());
    QVERIFY(!ui.Text1->hasSelectedText());
    // The answer was wrong in all four rows, so the picture has not changed.
    QCOMPARE(pictureOnShow(), 1);
}

void tst_ex1::realMessageBoxes()
{
    // The real boxes are closed with Enter; that Enter must not reach Next again.
    t.reset();
    // From here w and ui must not be used, as their window is gone. The test works with its own
    // window and controls instead.
    deleteAllWindows();
    RealBoxApp real;
    RealBoxCloser closer;
    real.app.OpenExercise(Exercise::Ex1, nullptr);
    auto *window = findWindow<v02d1>(QStringLiteral("v02d1"));
    QVERIFY(window);
    // Keys and focus go to the active window, so the test waits for it before it types.
    QVERIFY(QTest::qWaitForWindowActive(window));
    const Controls controls = controlsOf(window);
    // Item 1 comes first and is answered wrongly twice; item 4 shows at the end that the right
    // answer moved on.
    real.random.pushIndices({1, 4}, 0, 5);
    QTest::mouseClick(controls.Comenzar, Qt::LeftButton);

    typeText(controls.Text1, QStringLiteral("a taxi a fa alatt va"));
    QTest::keyClick(controls.Text1, Qt::Key_Return);
    // Exactly three boxes. An Enter that closed a box and then pressed Next as well would start
    // another check and add more. Beeps are not in this list, as the closer sees boxes alone.
    QCOMPARE(closer.boxes, expected({"capitals", "fullstop", QStringLiteral("wrong=One word is wrong: «va».")}));
    QCOMPARE(controls.Text1->text(), QStringLiteral("A taxi a fa alatt va."));
    QCOMPARE(window->focusWidget(), controls.Text1);

    // The learner's own word stands in the line as typed, never read as markup.
    closer.boxes.clear();
    QStringList shown;
    // Looks into the box just before it is closed and finds the label that carries the line under
    // the text. Its format is noted with its text, so that markup switched on would show up as
    // another number.
    closer.beforeClose = [&](QMessageBox *box) {
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == box->informativeText() && !label->text().isEmpty())
                shown << QStringLiteral("%1 %2").arg(int(label->textFormat())).arg(label->text());
        }
    };
    // Boxes have been open in between, so the exercise is made the active window again before more
    // keys are sent.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The rejected answer is still in the box; selecting it lets the typing replace it.
    QTest::keyClick(controls.Text1, Qt::Key_A, Qt::ControlModifier);
    typeText(controls.Text1, QStringLiteral("A taxi a fa alatt <b>van</b>."));
    QTest::keyClick(controls.Text1, Qt::Key_Return);
    // The function refers to the local list, and what follows needs no look inside a box.
    closer.beforeClose = nullptr;
    QCOMPARE(closer.boxes, expected({QStringLiteral("wrong=One word is wrong: «<b>van</b>».")}));
    QCOMPARE(shown, QStringList{QStringLiteral("%1 One word is wrong: «<b>van</b>».").arg(int(Qt::PlainText))});

    closer.boxes.clear();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(controls.Text1, Qt::Key_A, Qt::ControlModifier);
    typeText(controls.Text1, QStringLiteral("A taxi a fa alatt van."));
    QTest::keyClick(controls.Text1, Qt::Key_Return);
    QCOMPARE(closer.boxes, QList<FeedbackCall>{});
    QVERIFY(controls.Text1->text().isEmpty());
    // pictureOnShow() looks at w, which has no window now, so the same comparison of cache keys is
    // written out for this window.
    QCOMPARE(controls.Image1->pixmap().cacheKey(), store(window, 4)->pixmap().cacheKey());
    QCOMPARE(real.random.remaining(), qsizetype(0));
    QVERIFY(!real.random.overrun());
}

void tst_ex1::runSummary()
{
    // One wrong answer, one solution looked at twice, and a correction that is no wrong try.
    startRun({2, 0, 1, 3, 4, 5}, 5);
    // Lacks just its full stop. It is corrected and accepted at once, so it must not count as a
    // wrong try.
    answer(QStringLiteral("A telefon az 'gy ;s a szekr;ny k0z0tt van"));
    QCOMPARE(t->feedback.take(), expected({"fullstop"}));
    // The sentence of item 1 while picture 0 is on show: the one wrong try of this run.
    answer(QStringLiteral("A taxi a fa alatt van."));
    QCOMPARE(t->feedback.take(), expected({"beep", "wrong"}));
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
    // Item 2 is done, so the remaining five follow in the order drawn, beginning with a second
    // answer to item 0.
    for (int item : {0, 1, 3, 4, 5})
        answer(typedSentences[item]);
    // One try and one solution, in the singular. The two clicks on Solution at the same picture
    // count once.
    QCOMPARE(t->feedback.take(), expected({"beep", QStringLiteral("done=6 items · 1 wrong try · 1 solution shown")}));

    // The restarted run counts from nothing.
    finishNormalRun({5, 4, 3, 2, 1, 0});

    // The extended run: two wrong tries on one item, solutions of two items.
    QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    QList<int> order;
    for (int i = 16; i >= 0; --i)
        order << i;
    startRun(order, 16);
    // The solutions are looked at for items 16 and 15, one click each. The two wrong tries both
    // fall on item 16, so the count goes by tries, not by items.
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    answer(QStringLiteral("A l;pcs[ a lift mellett."));
    QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
    // The key 0 gives ö where the word needs ő, so this is the second wrong try, with another line
    // in its box.
    answer(QStringLiteral("A l;pcs0 a lift mellett van."));
    QCOMPARE(t->feedback.take(), expected({"beep", "wrong=One word is missing.", "beep",
                                           QStringLiteral("wrong=In «lépcsö», type ő with the [ key, not ö.")}));
    QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
    answer(typedSentences[16]);
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    for (int i = 15; i >= 0; --i)
        answer(typedSentences[i]);
    // Tells counting by tries from counting by items: two tries on one item make 2.
    QCOMPARE(t->feedback.take(),
             expected({"beep", QStringLiteral("done=17 items · 2 wrong tries · 2 solutions shown")}));
}

void tst_ex1::example()
{
    // The example can be asked for before a run. It shows picture and sentence but leaves the
    // answer box and the run's buttons hidden, so there is nothing to answer.
    QTest::mouseClick(ui.Modelo, Qt::LeftButton);
    QVERIFY(!ui.Label1->isHidden());
    QCOMPARE(ui.Label1->text(), QStringLiteral("Az asztal az ajtó mellett van."));
    QCOMPARE(pictureOnShow(), 0);
    QVERIFY(ui.Siguiente->isHidden());
    QVERIFY(ui.Solucion->isHidden());
    QVERIFY(ui.Text1->isHidden());
    QCOMPARE(focused(), start());

    // Start replaces the example; item 0 is drawn like any other.
    startRun({4, 0}, 5);
    QVERIFY(ui.Label1->isHidden());
    QCOMPARE(pictureOnShow(), 4);
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    QCOMPARE(ui.Label1->text(), QStringLiteral("A kulcs a telefon fölött van."));
    // Solution is still showing its line here; the answer is accepted all the same.
    answer(typedSentences[4]);
    QCOMPARE(pictureOnShow(), 0);

    // In the extended variant too, the example is item 0.
    deleteAllWindows();
    // A new application and window, since the run above is still going on and Plus can't be used
    // during it. openWindow() also renews w and ui, which were stale after the windows were
    // deleted.
    t = std::make_unique<TestApp>();
    QVERIFY(openWindow());
    QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    QTest::mouseClick(ui.Modelo, Qt::LeftButton);
    QCOMPARE(pictureOnShow(), 0);
    QCOMPARE(ui.Label1->text(), QStringLiteral("Az asztal az ajtó mellett van."));
    QCOMPARE(ui.Label5->text(), texts::extended);
}

void tst_ex1::solutionThenTyping()
{
    startRun({2, 0}, 5);
    // Gets a full stop and is then wrong, so the box holds "A telefon." when the solution is
    // looked at.
    answer(QStringLiteral("A telefon"));
    QCOMPARE(t->feedback.take(), expected({"fullstop", "beep", "wrong"}));

    // The line shows the sentence of the picture on show, until the answer changes.
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    QVERIFY(!ui.Label1->isHidden());
    QCOMPARE(ui.Label1->text(),
             QStringLiteral("A telefon az ágy és a szekrény között van."));
    QCOMPARE(focused(), ui.Text1);
    // The line is hidden by one more character and, further down, by one less. Both are needed, as
    // the two changes reach the box by different keys.
    QTest::keyClicks(ui.Text1, "x");
    QVERIFY(ui.Label1->isHidden());
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    QVERIFY(!ui.Label1->isHidden());
    QTest::keyClick(ui.Text1, Qt::Key_Backspace);
    QVERIFY(ui.Label1->isHidden());

    // Having seen the solution, the learner may type it and have it accepted.
    QTest::mouseClick(ui.Solucion, Qt::LeftButton);
    // The rejected text is still in the box and has to be replaced as a whole.
    QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
    answer(typedSentences[2]);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(pictureOnShow(), 0);
    QVERIFY(ui.Label1->isHidden());
    QVERIFY(ui.Text1->text().isEmpty());
}

void tst_ex1::pictureClick_data()
{
    // Steps separated by commas, carried out from left to right; "plus,start" starts an extended
    // run. Empty means a window just opened.
    QTest::addColumn<QString>("before"); // what the learner does first
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("hint");   // empty: no box

    QTest::newRow("before_start") << "" << "Image1" << "";
    QTest::newRow("after_example") << "example" << "Image1" << "";
    QTest::newRow("after_plus") << "plus,example" << "Image1" << "";
    QTest::newRow("during_run") << "start" << "Image1" << hints[2];
    // The hints in this table go with the draws in pictureClick(): item 2 for a normal run and
    // item 13, which the normal variant doesn't have, for an extended one.
    QTest::newRow("during_extended_run") << "plus,start" << "Image1" << hints[13];
    QTest::newRow("border_of_the_box_during_run") << "start" << "Picture1" << "";
    QTest::newRow("after_wrong_answer") << "start,wrong" << "Image1" << hints[2];
    QTest::newRow("after_finished_run") << "finish" << "Image1" << "";
    QTest::newRow("example_after_finished_run") << "finish,example" << "Image1" << "";
}

void tst_ex1::pictureClick()
{
    QFETCH(QString, before);
    QFETCH(QString, target);
    QFETCH(QString, hint);

    // Remembered for the step "start", which needs the variant to choose its item and range.
    // "plus" therefore has to stand before "start".
    bool plus = false;
    // Without SkipEmptyParts an empty text would give one empty step instead of none.
    for (const QString &step : before.split(u',', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("example")) {
            QTest::mouseClick(ui.Modelo, Qt::LeftButton);
        } else if (step == QLatin1String("plus")) {
            QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
            plus = true;
        } else if (step == QLatin1String("start")) {
            startRun({plus ? 13 : 2}, plus ? 16 : 5);
        } else if (step == QLatin1String("wrong")) {
            // Already ends in a full stop, so the feedback is that of a wrong answer alone. It is
            // taken here to keep it apart from the hint.
            answer(QStringLiteral("A telefon."));
            QCOMPARE(t->feedback.take(), expected({"beep", "wrong"}));
        } else if (step == QLatin1String("finish")) {
            finishNormalRun({5, 4, 3, 2, 1, 0});
        }
    }
    // The cast gives both branches one type, as a QLabel pointer and a QFrame pointer are chosen
    // between.
    QWidget *clicked = target == QLatin1String("Image1") ? static_cast<QWidget *>(ui.Image1) : ui.Picture1;
    // A point near the corner. On Picture1 it lies at the edge of the box, where a click must not
    // count as one on the picture inside.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(1, 1));
    if (hint.isEmpty())
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    else
        QCOMPARE(t->feedback.take(),
                 QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Information, title, hint)});
}

void tst_ex1::plusOnlyOutsideRun()
{
    // During a normal run Plus is there but greyed out, by mouse and by its access key.
    startRun({0}, 5);
    QVERIFY(!ui.Plusd1->isHidden());
    QVERIFY(!ui.Plusd1->isEnabled());
    // Neither way may have an effect on a disabled button. The variant would show itself by the
    // text in Label5 and by Label2 disappearing, and both are checked.
    QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    QVERIFY(pressAccessKey(w, Qt::Key_P));
    QVERIFY(ui.Label5->text().isEmpty());
    QVERIFY(!ui.Label2->isHidden());

    // Outside a run it chooses the extended variant.
    deleteAllWindows();
    // Begins again with a new window, because the run above has not ended.
    t = std::make_unique<TestApp>();
    QVERIFY(openWindow());
    QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    QCOMPARE(ui.Label5->text(), texts::extended);
    QVERIFY(ui.Label2->isHidden());
    QVERIFY(ui.Plusd1->isHidden());
    QVERIFY(!ui.Modelo->isHidden());
    QVERIFY(ui.Text1->isHidden());
    QCOMPARE(focused(), start());
    QCOMPARE(start()->text(), texts::start);

    // Gone for the whole extended run; back once it is finished.
    startRun({7}, 16);
    QCOMPARE(pictureOnShow(), 7);
    QVERIFY(ui.Plusd1->isHidden());
    QVERIFY(ui.Label2->isHidden());
    QCOMPARE(ui.Label5->text(), texts::extended);
}

void tst_ex1::afterFinishedRun()
{
    finishNormalRun({0, 1, 2, 3, 4, 5});
    QCOMPARE(focused(), ui.Text1);

    // What the learner types now stays through Plus and Restart.
    typeText(ui.Text1, QStringLiteral("k0rte"));
    // The run is over, so Next is hidden and Enter must neither correct nor judge the word: it
    // keeps its small letter and gets no full stop.
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(ui.Text1->text(), QStringLiteral("körte"));

    QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    QCOMPARE(start()->text(), texts::restart);
    QVERIFY(!ui.Text1->isHidden());
    QCOMPARE(ui.Label5->text(), texts::extended);
    QCOMPARE(focused(), start());

    // Start leaves the box as it is, so the new run begins with the learner's old word in it.
    startRun({12}, 16);
    QCOMPARE(pictureOnShow(), 12);
    QCOMPARE(ui.Text1->text(), QStringLiteral("körte"));
    QCOMPARE(focused(), ui.Text1);
    // Next was hidden after the first run and has to be the default button again, or the Enter
    // below would do nothing.
    QVERIFY(ui.Siguiente->isDefault());
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    // The same word that Enter left alone before is now checked in full, which shows that the new
    // run has taken over the old text.
    QCOMPARE(t->feedback.take(), expected({"beep", "capitals", "fullstop", "beep", "wrong"}));
    QCOMPARE(ui.Text1->text(), QStringLiteral("Körte."));
}

void tst_ex1::reopenStartsWithNormalVariant_data()
{
    QTest::addColumn<bool>("extendedRun");
    // Plus chosen but no run started, against a window closed in the middle of an extended run.
    // Neither may carry the variant over.
    QTest::newRow("after_plus") << false;
    QTest::newRow("during_extended_run") << true;
}

void tst_ex1::reopenStartsWithNormalVariant()
{
    QFETCH(bool, extendedRun);
    QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    if (extendedRun)
        startRun({16}, 16);
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Cerrar")), Qt::LeftButton);
    // A window deleted with deleteLater() lives on until its event is handled. Sending the event
    // now makes sure that the search below can't find the old window and that a later one is
    // really new.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!findWindow(QStringLiteral("v02d1")));
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(menu);

    // Goes back in through the menu as a learner does, not through openWindow(), so what the
    // program itself keeps between two openings is put to the test.
    QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("Button1")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // w and ui still referred to the closed window; from here they belong to the new one.
    attach(findWindow<v02d1>(QStringLiteral("v02d1")));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(ui.Label5->text().isEmpty());
    QVERIFY(!ui.Plusd1->isHidden());
    QVERIFY(!ui.Label2->isHidden());
    QCOMPARE(start()->text(), texts::start);

    // A draw of item 5 of 0..5 would be item 15 of 0..16.
    startRun({5, 4, 3, 2, 1, 0}, 5);
    QCOMPARE(pictureOnShow(), 5);
    for (int item : {5, 4, 3, 2, 1, 0})
        answer(typedSentences[item]);
    QCOMPARE(t->feedback.take(), expected({"beep", doneClean(6)}));
}



void tst_ex1::frameChar()
{
    QPushButton *charButton = button("Command5");
    QCOMPARE(child<QLabel>(w, QStringLiteral("Label6"))->objectName(), QStringLiteral("Label6"));

    // Outside a run the answer box is hidden and does not take the focus.
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    // The box is hidden before the first run, so putting the cursor into it would leave the
    // learner's keys without a visible place.
    QVERIFY(focused() != ui.Text1);
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(child<QLabel>(w, QStringLiteral("Label6"))->isHidden());

    // During a run showing the table puts the cursor back into the box; hiding leaves it.
    startRun({3}, 5);
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    QCOMPARE(focused(), ui.Text1);
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    // The click gave the button the focus, and hiding the table doesn't move it. Showing the table
    // again brings it back to the box, as the next lines check.
    QCOMPARE(focused(), charButton);
    QTest::mouseClick(charButton, Qt::LeftButton);
    QCOMPARE(focused(), ui.Text1);
    // After the table has been shown the learner can type on without a click, accent keys
    // included.
    typeText(ui.Text1, QStringLiteral("el[tt"));
    QCOMPARE(ui.Text1->text(), QStringLiteral("előtt"));
}






void tst_ex1::pictures_data()
{
    QTest::addColumn<int>("item");
    for (int i = 0; i < pictureCount; ++i)
        QTest::addRow("picture%02d", i) << i;
}

void tst_ex1::pictures()
{
    QFETCH(int, item);
    const QString path = gifPath(item);
    // The path built here must also be in the program's own list of pictures, so the two ways of
    // naming a file can't drift apart.
    QVERIFY(pictures::allPaths().contains(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const GifHeader header = readGifHeader(file.readAll());
    QCOMPARE(header.signature, QByteArray("GIF89a"));
    // The size and the set are both needed: the size alone allows other colours, and the set alone
    // would allow a longer palette with repeats.
    QCOMPARE(header.globalPalette.size(), 8);
    QCOMPARE(QSet<QRgb>(header.globalPalette.begin(), header.globalPalette.end()),
             QSet<QRgb>(pictureColours.begin(), pictureColours.end()));
    QVERIFY(header.foundImage);
    QVERIFY(header.interlaced);
    QVERIFY(!header.transparent);

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY2((image.width() == 240 || image.width() == 239) && (image.height() == 170 || image.height() == 169),
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
    // The size read by hand from the header agrees with the decoded one, which also confirms that
    // readGifHeader() reads the file rightly.
    QCOMPARE(QSize(header.width, header.height), image.size());

    // A line drawing on white, in brown with green where a scene has plants or signs.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        QVERIFY(pictureColours.contains(it.key() | 0xFF000000));
    const int white = counts.value(0xFFFFFF);
    // More than half of the pixels: for 240 by 170 that is over 20400 of 40800.
    QVERIFY2(white > image.width() * image.height() / 2, "mostly white");
    QVERIFY2(counts.value(0xB88863) > 200, "brown lines");

    // What the program loads is the same picture.
    QCOMPARE(pictures::exercise1(item).toImage().convertToFormat(QImage::Format_RGB32),
             image.convertToFormat(QImage::Format_RGB32));
}

void tst_ex1::picturesDiffer()
{
    QList<QImage> images;
    for (int i = 0; i < pictureCount; ++i) {
        const QImage image = pictures::exercise1(i).toImage().convertToFormat(QImage::Format_RGB32);
        // Each picture is compared with those before it, which covers every pair once: 17 * 16 / 2
        // = 136. The message names the two that are alike.
        for (int j = 0; j < images.size(); ++j)
            QVERIFY2(image != images[j], qPrintable(QStringLiteral("pictures %1 and %2").arg(j).arg(i)));
        images << image;
    }
}

void tst_ex1::picturesReadAsShown()
{
    // The store pictures read so far, by index.
    const auto storesRead = [this] {
        // Asks the labels of the window directly, so a picture read too early or kept too long
        // shows up by its number.
        QList<int> read;
        for (int i = 0; i < pictureCount; ++i) {
            if (!store(w, i)->pixmap().isNull())
                read << i;
        }
        return read;
    };
    // A window just open has read none of its pictures.
    QCOMPARE(storesRead(), QList<int>{});

    QTest::mouseClick(ui.Modelo, Qt::LeftButton);
    // Image1 holds the picture already stretched to its place, so its pixmap is compared with a
    // stretch made here and not with the picture as read.
    QCOMPARE(ui.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), freshStretch(0));
    QCOMPARE(storesRead(), QList<int>{0});

    // An extended run shows every picture by its index; the store holds the one on show alone.
    const QList<int> order{16, 3, 0, 8, 12, 1, 5, 9, 14, 2, 7, 11, 4, 15, 6, 10, 13};
    QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    // The counter is not reset for a test, so its value before the run is kept and compared with
    // the one after it. The reads made by freshStretch() fall into the same span.
    const int generalBefore = pictures::generalReads();
    startRun(order, 16);
    for (const int item : order) {
        QCOMPARE(pictureOnShow(), item);
        QCOMPARE(ui.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), freshStretch(item));
        // Having just one entry means that the picture shown before was let go when this one came.
        QCOMPARE(storesRead(), QList<int>{item});
        answer(typedSentences[item]);
    }
    QCOMPARE(t->feedback.take(), expected({"beep", doneClean(17)}));
    // Each picture was read by the quick reader, never the toolkit's slower general one,
    // which would take most of the check.
    QCOMPARE(pictures::generalReads(), generalBefore);

    // A picture let go is read again when it comes back: the example is picture 0.
    QTest::mouseClick(ui.Modelo, Qt::LeftButton);
    QCOMPARE(pictureOnShow(), 0);
    QCOMPARE(ui.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), freshStretch(0));
    QCOMPARE(storesRead(), QList<int>{0});
}

void tst_ex1::nextPictureReadyWhileTyping_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("shown");
    // Boxes opened between reading ahead and the right answer must not cost the picture that was
    // made ready.
    QTest::addColumn<bool>("wrongFirst"); // a wrong answer, with its boxes, before each right one

    // The draws include repeats, so reading ahead also has to pass over items already shown and
    // prepare the one that really comes next.
    QTest::newRow("normal") << false << QList<int>{3, 0, 3, 5, 0, 1, 4, 4, 4, 2} << QList<int>{3, 0, 5, 1, 4, 2}
                            << false;
    QTest::newRow("normal_wrong_first") << false << QList<int>{2, 2, 5, 0, 1, 3, 4} << QList<int>{2, 5, 0, 1, 3, 4}
                                        << true;
    QTest::newRow("extended") << true << QList<int>{16, 3, 0, 8, 12, 1, 5, 9, 14, 2, 7, 11, 4, 15, 6, 10, 13}
                              << QList<int>{16, 3, 0, 8, 12, 1, 5, 9, 14, 2, 7, 11, 4, 15, 6, 10, 13} << false;
}

void tst_ex1::nextPictureReadyWhileTyping()
{
    QFETCH(bool, plus);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, shown);
    QFETCH(bool, wrongFirst);
    // Controls keeps Image1 as a plain QLabel. The test needs prepared(), which belongs to
    // ReadyImage, so a label of another class fails here.
    auto *image = dynamic_cast<ReadyImage *>(ui.Image1);
    QVERIFY(image);
    // What the picture's place shows: the label's own smooth stretch of the picture.
    const auto stretchedAsTheLabel = [](int item) {
        // A label of the same size as Image1 that is given the picture unstretched and painted by
        // Qt. It serves as the measure for what the prepared stretch must look like.
        ClickableImage reference;
        reference.resize(262, 183);
        reference.setPixmap(pictures::exercise1(item));
        return reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    if (plus)
        QTest::mouseClick(ui.Plusd1, Qt::LeftButton);
    startRun(draws, plus ? 16 : 5);
    for (qsizetype k = 0; k < shown.size(); ++k) {
        const int item = shown[k];
        QCOMPARE(pictureOnShow(), item);
        // Grabs what the label paints, not its pixmap, so scaling a second time or a shift within
        // the place would be noticed.
        QCOMPARE(ui.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), stretchedAsTheLabel(item));
        // The learner types; meanwhile the idle window reads the picture a right answer shows.
        typeText(ui.Text1, QStringLiteral("A"));
        qint64 readAhead = 0;
        if (k + 1 < shown.size()) {
            // Runs the event loop until the picture is there, which gives the window the idle time
            // it needs to read ahead.
            QTRY_VERIFY(!image->prepared(shown[k + 1]).isNull());
            // Remembered to recognise this very pixmap after the answer; a picture that was read
            // again would have another key.
            readAhead = image->prepared(shown[k + 1]).cacheKey();
            // Only its stretch over the place is held, not the picture as read.
            QCOMPARE(image->prepared(shown[k + 1]).size(), ui.Image1->contentsRect().size());
            QCOMPARE(store(w, item)->pixmap().size(), ui.Image1->contentsRect().size());
            // Ahead of its turn it is in no store, and the one on show still is.
            QVERIFY(store(w, shown[k + 1])->pixmap().isNull());
            QCOMPARE(pictureOnShow(), item);
        }
        if (wrongFirst) {
            // The box holds "A", which needs no capital. It becomes "A." and is wrong, hence a
            // full stop box, a beep and the box for a wrong answer.
            QTest::keyClick(ui.Text1, Qt::Key_Return);
            QCOMPARE(t->feedback.take(), expected({"fullstop", "beep", "wrong"}));
            QCOMPARE(pictureOnShow(), item);
        }
        // Selects the "A" or "A." typed above, so that the sentence replaces it instead of
        // following it.
        QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
        answer(typedSentences[item]);
        if (k + 1 < shown.size()) {
            QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
            // The check showed the picture read ahead rather than reading it again.
            QCOMPARE(store(w, shown[k + 1])->pixmap().cacheKey(), readAhead);
        }
    }
    // With wrongFirst there is one wrong try at each item, so the closing box counts 6; otherwise
    // it counts 0.
    const int items = plus ? 17 : 6;
    QCOMPARE(t->feedback.take(),
             expected({"beep", QStringLiteral("done=%1 items \u00B7 %2 wrong tries \u00B7 0 solutions shown")
                                   .arg(items)
                                   .arg(wrongFirst ? items : 0)}));
    QCOMPARE(pictureOnShow(), -1);
    // After the run nothing prepared is held for the last item.
    QVERIFY(image->prepared(shown.last()).isNull());
}

void tst_ex1::boxOnScreenAsPainted_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("feedback");
    QTest::addColumn<QString>("boxAfter");
    // The three rows cover the ways in which a check changes the box: emptied, corrected and kept,
    // and corrected and then emptied.
    QTest::newRow("right_answer_empties_the_box") << typedSentences[1] << QStringList{} << QString();
    QTest::newRow("corrected_and_wrong")
        << "a  taxi a fa van" << QStringList{"beep", "capitals", "fullstop", "beep", "wrong=One word is missing."}
        << "A taxi a fa van.";
    QTest::newRow("right_after_corrections") << "a taxi a fa alatt van" << QStringList{"beep", "capitals", "fullstop"}
                                             << QString();
}

// The box is repainted only inside its frame when its text changes: what the window shows
// must still be what painting it whole gives.
void tst_ex1::boxOnScreenAsPainted()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, feedback);
    QFETCH(QString, boxAfter);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The window idles as the test waits for its paint, so it draws the next item ahead.
    startRun({1, 0, 2}, 5);
    typeText(ui.Text1, entry);
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    QCOMPARE(t->feedback.take(), expected(feedback));
    QCOMPARE(ui.Text1->text(), boxAfter);
    // An empty box stands for an accepted answer here, so the next picture, item 0, must be on
    // show; otherwise item 1 stays.
    QCOMPARE(pictureOnShow(), boxAfter.isEmpty() ? 0 : 1);
    // The place of the answer box in the window's coordinates, as both pictures are taken from the
    // window.
    const QRect place(ui.Text1->mapTo(w, QPoint(0, 0)), ui.Text1->size());
    const auto onScreen = [&] {
        // Widget coordinates are turned into the pixels of the grabbed image, which differ on a
        // screen with a ratio other than 1.
        const qreal ratio = w->devicePixelRatio();
        return w->screen()
            ->grabWindow(w->winId())
            .toImage()
            .copy(QRect(place.topLeft() * ratio, place.size() * ratio))
            .convertToFormat(QImage::Format_RGB32);
    };
    // grab() has the widgets painted anew into an image, so this doesn't depend on what was
    // repainted on the screen.
    const QImage paintedWhole = w->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    // The screen may lag behind the program, so the comparison is repeated until it holds or the
    // time runs out.
    QTRY_COMPARE(onScreen(), paintedWhole);
    // Item 0 has been drawn ahead while item 1 was on show. After a right answer item 2 is drawn
    // ahead as well and nothing is left; after a wrong one item 2 remains, which makes 1.
    QCOMPARE(t->random.discard(), qsizetype(boxAfter.isEmpty() ? 0 : 1));
    // The frame is there to compare: the box is not one colour.
    QVERIFY(paintedWhole.pixel(0, place.height() / 2) != paintedWhole.pixel(place.width() / 2, place.height() / 2));
}

void tst_ex1::checkPaintsTheBoxFromItsCopy_data()
{
    QTest::addColumn<bool>("darkPalette");
    // The copy has to agree with the palette in use. The second row gives the box colours of its
    // own, so a copy made for other colours would be seen.
    QTest::newRow("program_palette") << false;
    QTest::newRow("dark_palette") << true;
}

// A check's change of the box is painted from the copy of its panel once the typing has been
// painted, as a learner's check comes: the window then shows what painting the box whole gives.
void tst_ex1::checkPaintsTheBoxFromItsCopy()
{
    QFETCH(bool, darkPalette);
    if (darkPalette) {
        QPalette dark = w->palette();
        dark.setColor(QPalette::Base, QColor(0x24, 0x18, 0x3C));
        dark.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xF0));
        dark.setColor(QPalette::Window, QColor(0x3A, 0x20, 0x50));
        ui.Text1->setPalette(dark);
    }
    // A blinking cursor would make two looks at the box differ, and repaint it besides.
    const int flashTime = QApplication::cursorFlashTime();
    // The flash time belongs to the whole application. The guard puts it back even when a failed
    // comparison leaves the test early.
    const auto restoreFlash = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    // A flash time of 0 keeps the cursor from blinking.
    QApplication::setCursorFlashTime(0);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    startRun({1, 0, 2}, 5);
    const QRect place(ui.Text1->mapTo(w, QPoint(0, 0)), ui.Text1->size());
    const auto onScreen = [&] {
        const qreal ratio = w->devicePixelRatio();
        return w->screen()
            ->grabWindow(w->winId())
            .toImage()
            .copy(QRect(place.topLeft() * ratio, place.size() * ratio))
            .convertToFormat(QImage::Format_RGB32);
    };
    // The box painted whole, as the style draws it without a copy.
    const auto paintedWhole = [&] {
        // Copies are switched off for this one grab and on again right after it. Left off, the
        // check below would paint without a copy and the counter would not rise.
        look::useFrameCopies(false);
        const QImage whole = w->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        look::useFrameCopies(true);
        return whole;
    };
    typeText(ui.Text1, typedSentences[1]);
    // Waits until the typing has been painted on the screen, so that the paint counted next comes
    // from the check alone.
    QTRY_COMPARE(onScreen(), paintedWhole());
    // Read after the typing and before Enter, so a higher number can come only from what Enter
    // sets off.
    const int copies = look::framesPaintedFromCopy();
    QTest::keyClick(ui.Text1, Qt::Key_Return);
    QCOMPARE(ui.Text1->text(), QString());
    // Without this the test could pass with the box painted the ordinary way, as the result on the
    // screen would be the same.
    QTRY_VERIFY(look::framesPaintedFromCopy() > copies);
    QCOMPARE(onScreen(), paintedWhole());
    // As in boxOnScreenAsPainted(), the right answer brings up item 0 and the idle window draws
    // item 2 ahead, so the three draws are used up.
    QCOMPARE(t->random.discard(), qsizetype(0));
}

// Provides main() with an application object and runs the tests of the class. The class with
// Q_OBJECT is declared in a source file, so the code that moc makes for it has to be included
// after it.
QTEST_MAIN(tst_ex1)
#include "tst_ex1.moc"
