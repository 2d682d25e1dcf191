#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace db {

// An error of the database engine; carries the engine's own message.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, int number = 0);
    DbError(const QString &context, const QSqlError &error);

    QString message() const { return m_message; }
    int number() const { return m_number; }

private:
    QString m_message;
    int m_number = 0;
};

} // namespace db
