#pragma once

#include <QDate>
#include <QString>

namespace reports {

struct PreparedReport;

// The name a saved copy of a report is offered under, without extension: the definition's
// own for a document ("DDT 2026 A 12"), else the caption and the day ("Scadenzario polizze
// 13-12-2026"); characters a file name cannot hold become "-".
QString documentName(const PreparedReport &report, const QString &caption, const QDate &day);

} // namespace reports
