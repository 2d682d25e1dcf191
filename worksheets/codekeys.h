#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

// The function keys of a code field: F6 opens its pick list, F5 its master-data screen.
class CodeKeys final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodeKeys)

public:
    explicit CodeKeys(QObject *parent) : QObject(parent) {}

    // Either action may be empty: the key then does nothing in that field.
    void add(QWidget *field, std::function<void()> pickList, std::function<void()> masterData);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Actions {
        std::function<void()> pickList, masterData;
    };
    QHash<QObject *, Actions> m_fields;
};
