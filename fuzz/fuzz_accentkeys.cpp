// The accent keys: the table maps each key once and consistently with Shift, and a real answer
// box with the filter holds exactly what a plain box holds when it is sent the mapped keys.
#include "property.h"

#include "core/accentkeys.h"
#include "ui/answerbox.h"
#include "ui/module1.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>


using fuzzcheck::require;

namespace {

const QString hungarianLetters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");

char16_t mapped(char16_t c)
{
    Module1::MapAccentKey(c);
    return c;
}

void checkMapping(char16_t c)
{
    const char16_t m = mapped(c);
    require(mapped(m) == m, "a mapped letter is not mapped again", {QString(QChar(c)), QString(QChar(m))});
    if (m != c)
        require(c < 0x80 && hungarianLetters.contains(QChar(m)), "only keys of an English keyboard become Hungarian letters",
                {QString(QChar(c)), QString(QChar(m))});
}

// Every code unit once: each Hungarian letter has exactly one key, and Shift gives its capital.
void checkWholeTable()
{
    for (const QChar letter : hungarianLetters) {
        int keys = 0;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            checkMapping(char16_t(c));
            if (c != letter.unicode() && mapped(char16_t(c)) == letter.unicode())
                ++keys;
        }
        require(keys == 1, "each Hungarian letter has exactly one key", {QString(letter)});
    }
    for (const AccentKey &k : accentKeyTable)
        require(QChar(mapped(k.shiftedKey)) == QChar(mapped(k.key)).toUpper() && mapped(k.key) != k.key,
                "Shift on an accent key gives the capital", {QString(QChar(k.key)), QString(QChar(k.shiftedKey))});
}

struct Key {
    int code = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    bool release = false;
};

// Editing keys a learner presses between letters, with the text Qt gives them.
struct EditingKey {
    Qt::Key code;
    const char16_t *text;
};
constexpr EditingKey editingKeys[] = {
    {Qt::Key_Backspace, u"\b"}, {Qt::Key_Delete, u"\x7f"}, {Qt::Key_Left, u""},   {Qt::Key_Right, u""},
    {Qt::Key_Home, u""},        {Qt::Key_End, u""},        {Qt::Key_Return, u"\r"}, {Qt::Key_Tab, u"\t"},
    {Qt::Key_A, u"\u0151"},     {Qt::Key_A, u"\u00F5"},   {Qt::Key_Z, u"z"},     {Qt::Key_V, u"v"},
    {Qt::Key_C, u"c"},          {Qt::Key_X, u"x"},         {Qt::Key_Y, u"y"},     {Qt::Key_Insert, u""},
};

// Two bytes a key: modifiers and flags, then an ASCII character or an editing key.
Key decodeKey(uint8_t flags, uint8_t what)
{
    Key key;
    if (flags & 0x01)
        key.modifiers |= Qt::ShiftModifier;
    if (flags & 0x02)
        key.modifiers |= Qt::ControlModifier;
    if (flags & 0x04)
        key.modifiers |= Qt::AltModifier;
    if (flags & 0x08)
        key.modifiers |= Qt::MetaModifier;
    if (flags & 0x10)
        key.modifiers |= Qt::KeypadModifier;
    key.autoRepeat = flags & 0x20;
    key.release = flags & 0x40;
    if (what < 0x80) {
        const QChar c = QChar(char16_t(what));
        key.code = c.isPrint() ? int(c.toUpper().unicode()) : Qt::Key_unknown;
        key.text = QString(c);
    } else {
        const EditingKey &k = editingKeys[(what - 0x80) % std::size(editingKeys)];
        key.code = k.code;
        key.text = QString::fromUtf16(k.text);
    }
    // A dead key or an input method can give more than one character at once.
    if (flags & 0x80)
        key.text += key.text;
    return key;
}

bool isCommand(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

void send(QLineEdit *box, const Key &key)
{
    QKeyEvent event(key.release ? QEvent::KeyRelease : QEvent::KeyPress, key.code, key.modifiers, key.text,
                    key.autoRepeat);
    QCoreApplication::sendEvent(box, &event);
}

// What a Hungarian keyboard sends for the same key.
Key mappedKey(const Key &key)
{
    if (key.release || isCommand(key.modifiers) || key.text.size() != 1)
        return key;
    const char16_t letter = mapped(key.text.at(0).unicode());
    if (letter == key.text.at(0).unicode())
        return key;
    return {QChar(letter).toUpper().unicode(), key.modifiers & Qt::ShiftModifier, QString(QChar(letter)), key.autoRepeat,
            false};
}

// Made once: a box costs far more to build than a run of keys costs to type.
QLineEdit *withFilter = nullptr;
QLineEdit *plain = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    checkWholeTable();
    withFilter = new QLineEdit;
    answerbox::setUp(withFilter);
    plain = new QLineEdit;
    plain->setMaxLength(answerbox::maxLength);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty clipboard and empty boxes without an undo history, so that every input runs
    // the same way each time.
    QGuiApplication::clipboard()->clear();
    for (QLineEdit *box : {withFilter, plain}) {
        box->setText(QString());
        require(!box->isUndoAvailable() && !box->isRedoAvailable(), "an emptied box has nothing to undo");
    }

    QString expected;
    bool onlyLetters = true;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const Key key = decodeKey(data[i], data[i + 1]);
        checkMapping(key.text.isEmpty() ? u'\0' : key.text.at(0).unicode());
        const Key hungarian = mappedKey(key);
        send(withFilter, key);
        send(plain, hungarian);
        require(withFilter->text() == plain->text() && withFilter->cursorPosition() == plain->cursorPosition()
                    && withFilter->selectedText() == plain->selectedText(),
                "the box holds what the mapped keys type", {withFilter->text(), plain->text(), key.text});
        require(withFilter->text().size() <= answerbox::maxLength, "the box keeps its cap", {});
        if (key.release)
            continue;
        onlyLetters = onlyLetters && !isCommand(key.modifiers) && key.text.size() == 1 && key.text.at(0).isPrint();
        if (onlyLetters && expected.size() < answerbox::maxLength)
            expected += QChar(mapped(key.text.at(0).unicode()));
    }
    if (onlyLetters)
        require(withFilter->text() == expected, "typed letters arrive in order, each key mapped", {withFilter->text(), expected});
    QCoreApplication::sendPostedEvents();
    return 0;
}
