#include "shell/answerbox.h"

#include "shell/accentkeys.h"

#include <QLineEdit>

namespace answerbox {

void setUp(QLineEdit *box)
{
    box->setMaxLength(MaxLength);
    AccentKeyFilter::install(box);
}

} // namespace answerbox
