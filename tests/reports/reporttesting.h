/*
 * Helpers shared by the report tests. One builds the print parameters that point a report at a
 * company fixture, with the working date fixed at 15/01/2019 and the year at 2019. Two others run
 * poppler's pdftotext on a produced PDF: one returns the page text in its layout, the other
 * returns each word with its box and page. Neither PDF helper throws. The text helper returns a
 * bracketed message carrying pdftotext's error output, and the layout helper returns an empty
 * layout with zero pages.
 */
#pragma once

#include "forms/program_state.h"
#include "support/companyfixture.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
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
    // The trailing slash lets a definition's file name be appended directly to the folder.
    state.reportFolder = fixture.folder() + QLatin1Char('/');
    state.reportDatabase = fixture.folder() + QStringLiteral("/tempzeb.sqlite");
    // These are the leading four digits of the fixture customers' accounts, 01040001 and 01040002.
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
    // The helper waits at most 30 seconds. A timeout or a non-zero exit gives text starting
    // "<pdftotext failed:", so a comparison against expected text fails and shows the error
    // instead of aborting the test.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF file where it stands on its page (poppler's pdftotext -bbox), in points.
struct PdfWord {
    // Pages are counted from 1, as each word takes the page count reached so far. A word read
    // before any page tag would keep 0.
    int page = 0;
    QRectF box;
    QString text;
};

struct PdfLayout {
    // This holds the size of the last page tag read; every page is taken to share it.
    QSizeF pageSize;
    int pages = 0;
    QList<PdfWord> words;
};

inline PdfLayout pdfLayout(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    PdfLayout layout;
    // Here the wait is 60 seconds. On timeout or failure, the layout returned has zero pages and
    // no words.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return layout;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // The pattern matches either a page tag (captures 1–2) or a word element (captures 3–7).
    // Because the word text may not contain '<', pdftotext's escaped entities are decoded below.
    // The pattern is static, so it is compiled once.
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Only a page match fills capture 1. Each one updates the size and bumps the count, so the
        // words after the third page tag get page 3.
        if (!m.captured(1).isEmpty()) {
            layout.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            ++layout.pages;
            continue;
        }
        QString text = m.captured(7);
        // "&amp;" is decoded last, so "&amp;lt;" becomes the literal "&lt;" rather than "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // The box runs from the word's (xMin, yMin) corner to its (xMax, yMax) corner.
        const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
        layout.words.append({layout.pages, QRectF(from, to), text});
    }
    return layout;
}
