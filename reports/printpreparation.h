#pragma once

#include <QString>

#include <functional>

class Dialogs;
class QWidget;

namespace reports {

// Runs a screen's print request under the busy pointer and tells why it could not print: a
// refused request as information, the focus on the field `fieldFor` gives for its parameter; a
// report that cannot be made as a warning; a database error through MostraErrore under
// `source`. True when the print dialog may open.
bool preparePrint(Dialogs &dialogs, const QString &source, const std::function<void()> &prepare,
                  const std::function<QWidget *(const QString &parameter)> &fieldFor = {});

} // namespace reports
