#include "kinds/conjugation.h"

#include "core/answertext.h"

namespace conjugation {

const std::array<QString, VerbCount> &verbList()
{
    static const std::array<QString, VerbCount> verbs{
        QStringLiteral("áll"),    QStringLiteral("tanul"), QStringLiteral("vár"), QStringLiteral("beszél"),
        QStringLiteral("siet"),   QStringLiteral("ül"),    QStringLiteral("örül"), QStringLiteral("van"),
    };
    return verbs;
}

QString verb(int item)
{
    return verbList()[std::size_t(item % VerbCount)];
}

int person(int item)
{
    return item / VerbCount;
}

QString pronounText(int item)
{
    static const std::array<QString, 3> pronouns{QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("ő")};
    return pronouns[std::size_t(person(item))];
}

int pronounPicture(int item)
{
    return 51 + person(item);
}

const Slots &endingList()
{
    const QString ok = QStringLiteral("ok");
    const QString ek = QStringLiteral("ek");
    const QString ook = QStringLiteral("ök");
    const QString sz = QStringLiteral("sz");
    const QString none; // an irregular item or the third person
    static const Slots endings{
        ok, ok, ok, ek, ek, ook, ook, none,
        sz, sz, sz, sz, sz, sz, sz, none,
        none, none, none, none, none, none, none, none,
    };
    return endings;
}

QString irregularWord(int item)
{
    if (item == 7)
        return QStringLiteral("vagyok");
    if (item == 15)
        return QStringLiteral("vagy");
    return QString();
}

QString acceptedAnswer(int item, const QString &stem, const QString &ending)
{
    const QString word = irregularWord(item);
    return word.isEmpty() ? stem + ending : word;
}

QString acceptedAnswer(int item)
{
    return acceptedAnswer(item, verb(item), endingList()[std::size_t(item)]);
}

QString listEntry(const QString &accepted)
{
    return accepted + QStringLiteral("; ");
}

QString listEntry(int item)
{
    return listEntry(acceptedAnswer(item));
}

bool stemEditable(int item)
{
    return item % VerbCount == 7;
}

diagnosis::Context diagnosisContext(int item)
{
    static constexpr diagnosis::Person persons[] = {diagnosis::Person::En, diagnosis::Person::Te, diagnosis::Person::O};
    const QString stem = verb(item);
    return {.endingFrom = irregularWord(item).isEmpty() ? stem.size() : -1,
            .verb = stem,
            .person = persons[person(item)],
            .stemEditable = stemEditable(item)};
}

QString answer(const QString &stemBox, const QString &gapBox)
{
    // Each box is trimmed on its own: a blank at the gap's start is still outside the word.
    return answertext::trimBlanks(answertext::read(stemBox)) + answertext::trimBlanks(answertext::read(gapBox));
}

} // namespace conjugation
