/*
 * Builds the shared header label from a bold copy of the label's own font, with a dark-blue text
 * colour set through a style sheet.
 */
#include "shell/FormLook.h"

#include <QFont>
#include <QLabel>

namespace FormLook {

QLabel* Header(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet(QStringLiteral("color: #20448E;"));
    return label;
}

} // namespace FormLook
