/*
 * Works out from an Item what is shown for it and which answer is right. The list of solved forms
 * rests on acceptedAnswer, and answer joins the two boxes into the one text to compare with it.
 */
#include "kinds/conjugation.h"

#include "core/answertext.h"

#include <array>

namespace conjugation {

QString pronounText(const Item &item)
{
    static const std::array<QString, 3> pronouns{QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("ő")};
    if (!item.personText.isEmpty())
        return item.personText;
    // person is an unchecked index, so without a personText it must be 0, 1 or 2.
    return pronouns[std::size_t(item.person)];
}

int pronounPicture(const Item &item)
{
    return 51 + item.person;
}

QString acceptedAnswer(const Item &item, const QString &stem, const QString &ending)
{
    // A word wins even over a stem and ending passed in. With an empty ending the stem alone is
    // the answer.
    return item.word.isEmpty() ? stem + ending : item.word;
}

QString acceptedAnswer(const Item &item)
{
    return acceptedAnswer(item, item.stem, item.ending);
}

QString listEntry(const QString &accepted)
{
    return accepted + QStringLiteral("; ");
}

QString listEntry(const Item &item)
{
    return listEntry(acceptedAnswer(item));
}

diagnosis::Context diagnosisContext(const Item &item)
{
    static constexpr diagnosis::Person persons[] = {diagnosis::Person::En, diagnosis::Person::Te, diagnosis::Person::O};
    // Any other person becomes None instead of an index outside the table.
    const bool known = item.person >= 0 && item.person < 3;
    // With the stem "vár" the ending starts at 3; -1 stands for a whole form, which has no such
    // place.
    return {.endingFrom = item.word.isEmpty() ? item.stem.size() : -1,
            .verb = item.stem,
            .person = known ? persons[item.person] : diagnosis::Person::None,
            .stemEditable = item.stemEditable};
}

QString answer(const QString &stemBox, const QString &gapBox)
{
    // Each box is trimmed on its own: a blank at the gap's start is still outside the word.
    return answertext::trimBlanks(answertext::read(stemBox)) + answertext::trimBlanks(answertext::read(gapBox));
}

} // namespace conjugation
