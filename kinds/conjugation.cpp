#include "kinds/conjugation.h"

#include "core/answertext.h"

namespace conjugation {

const std::array<Item, ItemCount> &items()
{
    const QString all = QStringLiteral("áll");
    const QString tanul = QStringLiteral("tanul");
    const QString var = QStringLiteral("vár");
    const QString beszel = QStringLiteral("beszél");
    const QString siet = QStringLiteral("siet");
    const QString ul = QStringLiteral("ül");
    const QString orul = QStringLiteral("örül");
    const QString van = QStringLiteral("van");
    const QString ok = QStringLiteral("ok");
    const QString ek = QStringLiteral("ek");
    const QString ook = QStringLiteral("ök");
    const QString sz = QStringLiteral("sz");
    static const std::array<Item, ItemCount> table{{
        {.person = 0, .stem = all, .ending = ok},
        {.person = 0, .stem = tanul, .ending = ok},
        {.person = 0, .stem = var, .ending = ok},
        {.person = 0, .stem = beszel, .ending = ek},
        {.person = 0, .stem = siet, .ending = ek},
        {.person = 0, .stem = ul, .ending = ook},
        {.person = 0, .stem = orul, .ending = ook},
        {.person = 0, .stem = van, .word = QStringLiteral("vagyok"), .stemEditable = true},
        {.person = 1, .stem = all, .ending = sz},
        {.person = 1, .stem = tanul, .ending = sz},
        {.person = 1, .stem = var, .ending = sz},
        {.person = 1, .stem = beszel, .ending = sz},
        {.person = 1, .stem = siet, .ending = sz},
        {.person = 1, .stem = ul, .ending = sz},
        {.person = 1, .stem = orul, .ending = sz},
        {.person = 1, .stem = van, .word = QStringLiteral("vagy"), .stemEditable = true},
        {.person = 2, .stem = all},
        {.person = 2, .stem = tanul},
        {.person = 2, .stem = var},
        {.person = 2, .stem = beszel},
        {.person = 2, .stem = siet},
        {.person = 2, .stem = ul},
        {.person = 2, .stem = orul},
        {.person = 2, .stem = van, .stemEditable = true},
    }};
    return table;
}

const Item &item(int n)
{
    return items()[std::size_t(n)];
}

QString verb(int n)
{
    return item(n).stem;
}

int person(int n)
{
    return item(n).person;
}

QString pronounText(int n)
{
    static const std::array<QString, 3> pronouns{QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("ő")};
    return pronouns[std::size_t(person(n))];
}

int pronounPicture(int n)
{
    return 51 + person(n);
}

QString ending(int n)
{
    return item(n).ending;
}

QString irregularWord(int n)
{
    return item(n).word;
}

QString acceptedAnswer(int n, const QString &stem, const QString &ending)
{
    const QString word = irregularWord(n);
    return word.isEmpty() ? stem + ending : word;
}

QString acceptedAnswer(int n)
{
    return acceptedAnswer(n, verb(n), ending(n));
}

QString listEntry(const QString &accepted)
{
    return accepted + QStringLiteral("; ");
}

QString listEntry(int n)
{
    return listEntry(acceptedAnswer(n));
}

bool stemEditable(int n)
{
    return item(n).stemEditable;
}

diagnosis::Context diagnosisContext(int n)
{
    static constexpr diagnosis::Person persons[] = {diagnosis::Person::En, diagnosis::Person::Te, diagnosis::Person::O};
    const QString stem = verb(n);
    return {.endingFrom = irregularWord(n).isEmpty() ? stem.size() : -1,
            .verb = stem,
            .person = persons[person(n)],
            .stemEditable = stemEditable(n)};
}

QString answer(const QString &stemBox, const QString &gapBox)
{
    // Each box is trimmed on its own: a blank at the gap's start is still outside the word.
    return answertext::trimBlanks(answertext::read(stemBox)) + answertext::trimBlanks(answertext::read(gapBox));
}

} // namespace conjugation
