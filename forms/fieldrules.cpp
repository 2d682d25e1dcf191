#include "forms/fieldrules.h"

#include <QDate>

QString NormalizzaData(const QString &text, const QString &workingYear)
{
    QString s = text;
    if (s.size() == 10)
        s.remove(QLatin1Char('/'));
    if (s.size() == 4)
        s += workingYear;
    if (s.isEmpty())
        return QString();
    if (s.size() == 6)
        s.insert(4, s.mid(4, 2).toInt() < 10 ? QStringLiteral("20") : QStringLiteral("19"));
    if (s.size() < 8)
        return QString();

    // The mask "00/00/0000" reads the text as a number: the last four digits are the year, the
    // two before them the month, whatever stands before those the day.
    for (const QChar c : s) {
        if (!c.isDigit())
            return QString();
    }
    bool ok = false;
    const qulonglong number = s.toULongLong(&ok);
    if (!ok)
        return QString();
    const int year = int(number % 10000);
    const int month = int(number / 10000 % 100);
    const qulonglong day = number / 1000000;
    if (day > 31)
        return QString();
    const QDate date(year, month, int(day));
    if (!date.isValid() || year < 100)
        return QString();
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TogliCaratteri(const QString &text, const QString &characters)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!characters.contains(c))
            kept += c;
    }
    return kept;
}

QString NomeGiorno(const QString &date)
{
    static const char *const names[] = {"Lunedi'", "Martedi'", "Mercoledi'", "Giovedi'",
                                        "Venerdi'", "Sabato", "Domenica"};
    const QDate day = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
    if (!day.isValid())
        return QString();
    return QString::fromLatin1(names[day.dayOfWeek() - 1]);
}

int GiorniMese(int month, int year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return year % 4 == 0 ? 29 : 28;
    default:
        return 0;
    }
}
