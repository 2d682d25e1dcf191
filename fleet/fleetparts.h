#pragma once

#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fleet {

// The description of a vehicle; empty when no vehicle has the code. Throws db::DbError.
QString vehicleDescription(const QString &code);

// The vehicle a screen works on, shown above its fields: its code in the read-only "Text1"
// ("Automezzo : ") and its description in "Label1".
void addVehicleHeader(QDialog *screen, const QString &code, const QString &description);

// A search button ".." and a label for the name found, on the line of a field of a record
// form, the button next after the field when tabbing.
struct FieldSearch {
    QPushButton *button = nullptr;
    QLabel *name = nullptr;
};
FieldSearch addFieldSearch(QWidget *field, const QString &buttonName, const QString &buttonText,
                           const QString &labelName);

} // namespace fleet
