#pragma once

#include <QString>

#include <stdexcept>

namespace reports {

// Why a report cannot be produced (no definition, bad formula, no rows...), in Italian, ready
// for a message box or the console.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace reports
