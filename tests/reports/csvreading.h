#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// A CSV file as a spreadsheet reads it: after the UTF-8 byte order mark, lines of values
// separated by ";", a value between double quotes holding ";", quotes (doubled) or line breaks.
struct CsvFile {
    bool bom = false;
    QList<QStringList> lines;
};

inline CsvFile readCsv(const QString &path)
{
    CsvFile csv;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return csv;
    QByteArray bytes = file.readAll();
    csv.bom = bytes.startsWith("\xEF\xBB\xBF");
    if (csv.bom)
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    QStringList line;
    QString value;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                value += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                value += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            line << value;
            value.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            line << value;
            value.clear();
            csv.lines << line;
            line.clear();
            ++i;
        } else {
            value += c;
        }
    }
    return csv;
}
