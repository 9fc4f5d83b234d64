// The events of a changed name or description as AT-SPI defines them, with the new text as
// their data. The toolkit's bridge (Qt 6.4) sends the object itself as the data of these
// events, and a screen reader that speaks the data says nothing.
#pragma once

class QString;
class QWidget;

namespace atspievents {

enum class Property { Name, Description };

// Sent on the bridge's own connection, so that the event comes from the program's object on
// the accessibility bus; without an active bridge nothing is sent.
void propertyChanged(QWidget *widget, Property property, const QString &text);

} // namespace atspievents
