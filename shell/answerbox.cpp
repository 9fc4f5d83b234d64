#include "shell/answerbox.h"

#include "shell/accentkeys.h"
#include "shell/accessibility.h"

#include <QLineEdit>

namespace answerbox {

void setUp(QLineEdit *box)
{
    box->setMaxLength(MaxLength);
    AccentKeyFilter::install(box);
    // What the learner types is Hungarian.
    accessibility::setLanguage(box, QStringLiteral("hu"));
}

} // namespace answerbox
