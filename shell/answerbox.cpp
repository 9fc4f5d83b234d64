#include "shell/answerbox.h"

#include "shell/accentkeys.h"
#include "shell/accessibility.h"

#include <QLineEdit>

namespace answerbox {

void setUp(QLineEdit *box)
{
    // What the learner types is Hungarian.
    accessibility::setLanguage(box, QStringLiteral("hu"));
    box->setMaxLength(MaxLength);
    AccentKeyFilter::install(box);
}

} // namespace answerbox
