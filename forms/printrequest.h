#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

struct ProgramState;

// What to print: a report code and its parameters by name, as the printing screen reads them
// from its fields and as `zebadmin stampa` takes them from its options ("dadata", "adata",
// "filtro1".."filtro4", "automezzo"...). Names are lower case.
struct PrintRequest {
    int code = 0;
    QMap<QString, QString> parameters;
};

// Why a request cannot be printed, in Italian, ready for a message box or the console; the
// parameter at fault, when there is one, lets a screen put the focus on its field.
class PrintRequestError : public std::runtime_error {
public:
    explicit PrintRequestError(const QString &message, const QString &parameter = QString())
        : std::runtime_error(message.toStdString()), m_message(message), m_parameter(parameter)
    {
    }

    QString message() const { return m_message; }
    QString parameter() const { return m_parameter; }

private:
    QString m_message;
    QString m_parameter;
};

// The parameters of one request as one report code reads them. A parameter the code does not
// take is refused at once, so a misspelt or unused option never passes unnoticed.
class PrintParameters final {
public:
    // Throws PrintRequestError for any parameter outside `accepted`.
    PrintParameters(const PrintRequest &request, const QStringList &accepted);

    // The value as given, blanks trimmed; empty when not given.
    QString text(const QString &name) const;
    // Throws PrintRequestError when the value is empty.
    QString required(const QString &name) const;
    // A date through the program's date rule (NormalizzaData with the working year): empty when
    // not given, "dd/mm/yyyy" otherwise; throws PrintRequestError when it is no date.
    QString date(const QString &name, const QString &workingYear) const;

private:
    const PrintRequest &m_request;
};

// Empties every print parameter of the state (report code, selection formula, period, filter
// texts, DDT key), so that a request never prints with what an earlier print left there.
void clearPrintParameters(ProgramState &state);

// A text as a literal of the selection formula: between single quotes, a quote inside doubled.
QString formulaText(const QString &text);
