// The shared texts, the accent keys, centring, the top-most switch and the design's fonts.
#include "platform/setwindowpos.h"
#include "ui/accentkeyfilter.h"
#include "ui/answerbox.h"
#include "ui/look.h"
#include "ui/module1.h"
#include "testapp.h"
#include "texts.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

// Qt Test runs the private slots in order and feeds each test slot from the slot of the same name
// ending in _data, one run for each row. The keyboard is tested at three levels: the filter on a
// bare line edit, a box prepared by answerbox::setUp, and the mapping function called directly.
// The remaining tests read back the state of a Module1, of a real window or of a font after a
// call. Widgets are built on the stack inside each test, so no test relies on what another left
// behind.
class tst_module1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    // Runs after every row, also after a failed one. The tests' own widgets are already destroyed
    // by then, since they are locals of the test slot.
    void cleanup() { deleteAllWindows(); }

    void accentKeys_data();
    void accentKeys();
    void keysThatPassUnchanged_data();
    void keysThatPassUnchanged();
    void keysWithCommandModifiersPassUnmapped_data();
    void keysWithCommandModifiersPassUnmapped();
    void whatEachCombinationGives_data();
    void whatEachCombinationGives();
    void mapAccentKey_data();
    void mapAccentKey();
    void enterAndBackspaceStillWork();

    void initMessages();
    void initMessagesDropsAppendedNumber();

    void centerForm_data();
    void centerForm();
    void onTopTwiceRestoresStackingAndMark();
    void onTopKeepsPlaceAndSize();

    void designFonts_data();
    void designFonts();
};

void tst_module1::accentKeys_data()
{
    // Column names and types must agree with the QFETCH lines of the test. Plain literals are
    // stored as QString, so they fit these columns.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("received");
    QTest::newRow("apostrophe") << "'" << QStringLiteral("\u00E1");
    QTest::newRow("semicolon") << ";" << QStringLiteral("\u00E9");
    QTest::newRow("grave") << "`" << QStringLiteral("\u00ED");
    QTest::newRow("backslash") << "\\" << QStringLiteral("\u0171");
    QTest::newRow("left_bracket") << "[" << QStringLiteral("\u0151");
    QTest::newRow("hyphen") << "-" << QStringLiteral("\u00FC");
    QTest::newRow("zero") << "0" << QStringLiteral("\u00F6");
    QTest::newRow("right_bracket") << "]" << QStringLiteral("\u00FA");
    QTest::newRow("equals") << "=" << QStringLiteral("\u00F3");
    // From here on come the shifted characters of a US keyboard, which give the capitals: ' gives
    // á, so " gives Á, and 0 gives ö, so ) gives Ö.
    QTest::newRow("double_quote") << "\"" << QStringLiteral("\u00C1");
    QTest::newRow("colon") << ":" << QStringLiteral("\u00C9");
    QTest::newRow("tilde") << "~" << QStringLiteral("\u00CD");
    QTest::newRow("vertical_bar") << "|" << QStringLiteral("\u0170");
    QTest::newRow("left_brace") << "{" << QStringLiteral("\u0150");
    QTest::newRow("underscore") << "_" << QStringLiteral("\u00DC");
    QTest::newRow("right_parenthesis") << ")" << QStringLiteral("\u00D6");
    QTest::newRow("right_brace") << "}" << QStringLiteral("\u00DA");
    QTest::newRow("plus") << "+" << QStringLiteral("\u00D3");
    // Mapped and unmapped keys mixed: 0 becomes ö and ; becomes é, while the letters and the blank
    // between them stay.
    QTest::newRow("word") << "k0rte ;l" << QStringLiteral("k\u00F6rte \u00E9l");
}

void tst_module1::accentKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, received);
    QLineEdit box;
    AccentKeyFilter::install(&box);
    // No modifier is passed, so even : and { arrive without Shift. The capital must therefore
    // follow from the character, not from the state of the Shift key.
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), received);
}

void tst_module1::keysThatPassUnchanged_data()
{
    QTest::addColumn<QString>("typed");
    // 0 is missing here because it is a mapped key and gives ö.
    QTest::newRow("digits_1_to_9") << "123456789";
    QTest::newRow("letters") << "abcXYZ";
    QTest::newRow("blanks") << "a  b";
    // Holds ( but not ), since only the latter is in the accent table.
    QTest::newRow("other_punctuation") << ".,!?/<>@#$%^&*(";
    // Letters that the mapping itself produces must not be mapped a second time when a keyboard
    // sends them directly.
    QTest::newRow("hungarian_keyboard_letters") << QStringLiteral("\u00E1\u00E9\u0151\u0171\u0150\u0170\u00F6\u00FC");
}

void tst_module1::keysThatPassUnchanged()
{
    QFETCH(QString, typed);
    QLineEdit box;
    AccentKeyFilter::install(&box);
    // keyClicks would not do here: it narrows each character to Latin-1, which has no ő or ű.
    typeText(&box, typed);
    QCOMPARE(box.text(), typed);
}

void tst_module1::keysWithCommandModifiersPassUnmapped_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The column type is the flags type, so a single modifier has to be wrapped. Two modifiers
    // joined with | already have that type.
    QTest::newRow("ctrl_apostrophe") << int(Qt::Key_Apostrophe) << "'" << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("ctrl_zero") << int(Qt::Key_0) << "0" << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("ctrl_shift_plus")
        << int(Qt::Key_Plus) << "+" << (Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("alt_semicolon") << int(Qt::Key_Semicolon) << ";" << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("meta_bracket") << int(Qt::Key_BracketLeft) << "[" << Qt::KeyboardModifiers(Qt::MetaModifier);
    QTest::newRow("ctrl_alt_backslash")
        << int(Qt::Key_Backslash) << "\\" << (Qt::ControlModifier | Qt::AltModifier);
}

void tst_module1::keysWithCommandModifiersPassUnmapped()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // The box with the filter does just what a plain box does with the same key.
    QLineEdit plain;
    QLineEdit box;
    AccentKeyFilter::install(&box);
    // Each box gets its own event objects, because handling an event changes its accepted flag.
    // sendEvent delivers at once, so the text is final when the loop ends.
    for (QLineEdit *b : {&plain, &box}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(b, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(b, &release);
    }
    // The expected text is taken from the plain box, so the test holds whatever Qt itself does
    // with a combination such as Alt and a semicolon.
    QCOMPARE(box.text(), plain.text());
    // A second check that does not lean on the plain box: the range runs from U+00C0 to U+0171 and
    // so covers every letter of the accent table, from Á to ű.
    QVERIFY(!box.text().contains(QRegularExpression(QStringLiteral("[\u00C0-\u0171]"))));
}

void tst_module1::whatEachCombinationGives_data()
{
    // What the README says each combination gives in an answer box.
    QTest::addColumn<int>("key");
    // "text" is what the key event carries, "typed" is what the box must hold afterwards.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    // Default-constructed flags mean no modifier, and they already have the column's type.
    const Qt::KeyboardModifiers none;
    QTest::newRow("zero_alone") << int(Qt::Key_0) << "0" << none << QStringLiteral("ö");
    // Shift does not switch the mapping off. The event carries ) and that character has its own
    // letter.
    QTest::newRow("shift_zero") << int(Qt::Key_ParenRight) << ")" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << QStringLiteral("Ö");
    // Alt, Super, or Ctrl with Alt lets the character through unmapped, which is how a learner can
    // still enter a real 0 or apostrophe.
    QTest::newRow("alt_zero") << int(Qt::Key_0) << "0" << Qt::KeyboardModifiers(Qt::AltModifier) << "0";
    QTest::newRow("alt_apostrophe") << int(Qt::Key_Apostrophe) << "'" << Qt::KeyboardModifiers(Qt::AltModifier)
                                    << "'";
    QTest::newRow("super_apostrophe") << int(Qt::Key_Apostrophe) << "'" << Qt::KeyboardModifiers(Qt::MetaModifier)
                                      << "'";
    QTest::newRow("ctrl_alt_zero") << int(Qt::Key_0) << "0" << (Qt::ControlModifier | Qt::AltModifier) << "0";
    // Ctrl without Alt enters nothing at all, neither the letter nor the character.
    QTest::newRow("ctrl_zero_is_a_command") << int(Qt::Key_0) << "0" << Qt::KeyboardModifiers(Qt::ControlModifier)
                                            << "";
    QTest::newRow("ctrl_apostrophe_is_a_command")
        << int(Qt::Key_Apostrophe) << "'" << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    // AltGr sent as Ctrl+Alt, as Windows sends it: its character arrives as it is.
    QTest::newRow("altgr_as_ctrl_alt_polish_a") << int(Qt::Key_A) << QStringLiteral("ą")
                                                << (Qt::ControlModifier | Qt::AltModifier) << QStringLiteral("ą");
    // These are the same flags as in ctrl_alt_zero, so one rule serves both: the character is
    // entered unmapped.
    QTest::newRow("altgr_as_ctrl_alt_at_sign") << int(Qt::Key_At) << "@" << (Qt::ControlModifier | Qt::AltModifier)
                                               << "@";
    // AltGr sent as the character alone, as X11 sends it: a character of the table gives its
    // letter (AltGr+F on a Hungarian keyboard), any other arrives as it is.
    QTest::newRow("altgr_alone_bracket") << int(Qt::Key_BracketLeft) << "["
                                         << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << QStringLiteral("ő");
    QTest::newRow("altgr_alone_at_sign") << int(Qt::Key_At) << "@" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier)
                                         << "@";
    QTest::newRow("altgr_alone_euro") << int(Qt::Key_E) << QStringLiteral("€")
                                      << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << QStringLiteral("€");
}

void tst_module1::whatEachCombinationGives()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    QLineEdit box;
    // Goes through the answer box's own setup instead of installing the filter directly, so the
    // results are those of the box as a whole.
    answerbox::setUp(&box);
    box.show();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&box, &release);
    QCOMPARE(box.text(), typed);
}

void tst_module1::mapAccentKey_data()
{
    // Codes are kept as int so that a failure prints numbers, which also works for control
    // characters.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mapped");
    QTest::newRow("carriage_return") << int(u'\r') << int(u'\r');
    QTest::newRow("backspace") << int(u'\b') << int(u'\b');
    QTest::newRow("blank") << int(u' ') << int(u' ');
    QTest::newRow("digit_1") << int(u'1') << int(u'1');
    QTest::newRow("digit_9") << int(u'9') << int(u'9');
    QTest::newRow("letter") << int(u'a') << int(u'a');
    // õ (U+00F5) and ő (U+0151) look alike but are different letters, and each must come back as
    // it went in.
    QTest::newRow("o_tilde") << 0x00F5 << 0x00F5;
    QTest::newRow("o_double_acute") << 0x0151 << 0x0151;
    // The code 0x30 becomes 0xF6, which is ö. The next row turns 0x2B into 0xD3, which is Ó.
    QTest::newRow("digit_0") << int(u'0') << 0x00F6;
    QTest::newRow("plus") << int(u'+') << 0x00D3;
}

void tst_module1::mapAccentKey()
{
    QFETCH(int, code);
    QFETCH(int, mapped);
    auto key = char16_t(code);
    // The function changes its argument in place, so it needs a char16_t variable and not the int
    // from the table.
    Module1::MapAccentKey(key);
    QCOMPARE(int(key), mapped);
}

void tst_module1::enterAndBackspaceStillWork()
{
    QLineEdit box;
    AccentKeyFilter::install(&box);
    int returns = 0;
    connect(&box, &QLineEdit::returnPressed, this, [&] { ++returns; });
    // The box now holds "abö". One Backspace must remove the ö whole and leave "ab", and Return
    // must still reach the line edit exactly once.
    QTest::keyClicks(&box, "ab0");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QCOMPARE(returns, 1);
}

void tst_module1::initMessages()
{
    Module1 m;
    m.InitMessages();
    QCOMPARE(m.MsgWrong, texts::wrong);
    QCOMPARE(m.TitleText, texts::title);
    QCOMPARE(m.MsgCapitals, texts::capitals);
    QCOMPARE(m.MsgFullStop, texts::fullStop);
    QCOMPARE(m.MsgDone, texts::done);
    QCOMPARE(m.CrLf, QStringLiteral("\r\n"));
}

void tst_module1::initMessagesDropsAppendedNumber()
{
    Module1 m;
    // Set before the first call, so the checks at the end show that neither call resets these two
    // fields.
    m.AboutSeen = 1;
    m.ConjMode = 3;
    m.InitMessages();
    // Text is appended to the title as a caller might do it. The second call must assign the title
    // afresh, or the addition would remain.
    m.TitleText += QStringLiteral(" 2/b.");
    m.InitMessages();
    QCOMPARE(m.TitleText, texts::title);
    QCOMPARE(m.AboutSeen, 1);
    // The cast gives both sides of the comparison the same type, which QCOMPARE requires.
    QCOMPARE(int(m.ConjMode), 3);
}

void tst_module1::centerForm_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(300, 200);
    // Odd sizes can leave half a pixel over: on a screen 1024 wide, (1024 - 301) / 2 is 361.5,
    // which integer division cuts to 361.
    QTest::newRow("odd_sizes") << QSize(301, 203);
    QTest::newRow("larger_than_screen") << QSize(3000, 2500);
}

void tst_module1::centerForm()
{
    QFETCH(QSize, size);
    QWidget window;
    window.setFixedSize(size);
    Module1::CenterForm(&window);
    const QRect screen = window.screen()->geometry();
    // The outer frame is what gets centred, so the frame's size and not the content's enters the
    // sums below.
    const QRect outer = window.frameGeometry();
    // One pixel of slack allows for either way of rounding an odd remainder.
    QVERIFY(qAbs(outer.left() - screen.left() - (screen.width() - outer.width()) / 2) <= 1);
    QVERIFY(qAbs(outer.top() - screen.top() - (screen.height() - outer.height()) / 2) <= 1);
    QCOMPARE(window.size(), size);
    // A window wider than the screen must hang over on both sides: with 3000 on 800 the left edge
    // lies at -1100, not at 0. The condition keeps the row valid on a screen wider than the
    // window.
    if (size.width() > screen.width())
        QVERIFY(outer.left() < screen.left());
}

void tst_module1::onTopTwiceRestoresStackingAndMark()
{
    QWidget window;
    window.resize(200, 100);
    QMenu menu;
    QAction *item = addOnTopItem(&menu, texts::onTopO, &window);
    QCOMPARE(item->objectName(), QStringLiteral("mnuOntop"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    window.show();
    // Stacking is a matter for the window system, so the window has to be on screen before it is
    // switched.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    item->trigger();
    QVERIFY(isTopMost(&window));
    QVERIFY(item->isChecked());
    // The same item switches back, so mark and stacking must change together both ways.
    item->trigger();
    QVERIFY(!isTopMost(&window));
    QVERIFY(!item->isChecked());
    // Changing the flags of a shown widget through Qt hides it, so being visible afterwards is
    // part of the result.
    QVERIFY(window.isVisible());
}

void tst_module1::onTopKeepsPlaceAndSize()
{
    QWidget window;
    // Place and size are well away from zero, so a call that used its zero arguments would show up
    // in the comparisons.
    window.setGeometry(40, 50, 220, 110);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!isTopMost(&window));
    const QRect before = window.geometry();
    const QRect frameBefore = nativeFrame(&window);
    // Two invalid rectangles would compare equal, and the frame checks below would then prove
    // nothing.
    QVERIFY(frameBefore.isValid());
    // Zeroes for place and size, as the callers pass them: with the flags they must not count.
    QVERIFY(winpos::SetWindowPos(&window, winpos::InsertAfter::TopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize));
    QVERIFY(isTopMost(&window));
    QCOMPARE(window.geometry(), before);
    QCOMPARE(nativeFrame(&window), frameBefore);
    QVERIFY(window.isVisible());
    QVERIFY(winpos::SetWindowPos(&window, winpos::InsertAfter::NoTopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize));
    QVERIFY(!isTopMost(&window));
    QCOMPARE(window.geometry(), before);
    QCOMPARE(nativeFrame(&window), frameBefore);
    QVERIFY(window.isVisible());
}

void tst_module1::designFonts_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("faces"); // the family itself and its metric-compatible faces
    // Shared by two rows: the MS Sans Serif row puts its own names in front of this list, the
    // Arial row uses it alone. The serif list works likewise.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                           QStringLiteral("Helvetica")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                            QStringLiteral("Times New Roman"), QStringLiteral("Times")};
    QTest::newRow("ms_sans_serif") << "MS Sans Serif"
                                   << QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")}
                                          + sans;
    QTest::newRow("arial") << "Arial" << sans;
    QTest::newRow("ms_serif") << "MS Serif" << QStringList{QStringLiteral("MS Serif")} + serif;
    QTest::newRow("times_new_roman") << "Times New Roman" << serif;
}

void tst_module1::designFonts()
{
    QFETCH(QString, design);
    QFETCH(QStringList, faces);
    const QFont font = look::font(design, 12, true);
    // One family and no fallbacks: a font with fallbacks searches all the system's fonts for
    // each new style. It is the design's own where the system has it.
    QCOMPARE(font.families().size(), 1);
    // Without the design's family on the system a substitute is allowed, and the checks below
    // decide whether it is acceptable.
    if (QFontDatabase::families().contains(design, Qt::CaseInsensitive))
        QCOMPARE(font.families().constFirst(), design);
    // The face that draws is the family or a look-alike, and it is the first one asked for,
    // so finding it needs no search through the system's fallbacks.
    const QString drawn = QFontInfo(font).family();
    QVERIFY2(faces.contains(drawn, Qt::CaseInsensitive), qPrintable(drawn));
    // Compared in lower case, since the spelling of a family name may differ between request and
    // match.
    QCOMPARE(font.families().constFirst().toLower(), drawn.toLower());
    QVERIFY(QFontDatabase::families().contains(font.families().constFirst(), Qt::CaseInsensitive));
}

// Supplies a main that creates the application object before the tests run. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_module1)
#include "tst_module1.moc"
