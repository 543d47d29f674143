/*
 * Sets the application font to 10 points, preferring CJK families and falling back to the current
 * family.
 */
#include "shell/AppStyle.h"

#include <QApplication>
#include <QFont>

void ApplyAppStyle(QApplication& app) {
    QFont font = app.font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"),
                      QStringLiteral("WenQuanYi Micro Hei"), font.family()});
    font.setPointSize(10);
    app.setFont(font);
}
