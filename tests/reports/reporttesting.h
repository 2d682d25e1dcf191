#pragma once

#include "forms/program_state.h"
#include "support/companyfixture.h"

#include <QProcess>
#include <QString>
#include <QtTest>

// Print parameters over a company fixture: its folder holds the report definitions and the
// report database.
inline ProgramState reportState(const CompanyFixture &fixture, int code, const QString &formula = QString())
{
    ProgramState state;
    state.workingDate = QStringLiteral("15/01/2019");
    state.workingYear = QStringLiteral("2019");
    state.companyDatabase = fixture.path();
    state.reportFolder = fixture.folder() + QLatin1Char('/');
    state.reportDatabase = fixture.folder() + QStringLiteral("/tempzeb.sqlite");
    state.customerLedger = QStringLiteral("0104");
    state.reportCode = code;
    state.selectionFormula = formula;
    return state;
}

// The text of a PDF file, laid out as on the page (poppler's pdftotext).
inline QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}
