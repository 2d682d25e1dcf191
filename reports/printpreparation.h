#pragma once

#include <QString>

namespace reports {

// What preparing a print from a screen's parameters came to: the print parameters are set and
// the print dialog may open, or the message says why not and the field names where to go.
struct PrintPreparation {
    bool ready = false;
    QString message;   // shown with the title "Attenzione!"
    bool mandatory = false; // the message is the mandatory-field box
    QString field;     // objectName of the field to put the focus on
    int rows = 0;      // rows written into the report database
};

} // namespace reports
