#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// Looks that many forms share.
namespace FormLook {

// The sky blue of total rows and of boxes that are switched off.
inline QColor SkyBlue() {
    return QColor(0xA6, 0xCA, 0xF0);
}

// A bold dark-blue header over a group of fields.
QLabel* Header(const QString& text, QWidget* parent);

} // namespace FormLook
