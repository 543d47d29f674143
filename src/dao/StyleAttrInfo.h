#pragma once

#include <QList>
#include <QString>

// One value of a specification group (red, XL).
struct StyleAttrInfo {
    qint64 Id = -1;
    QString ItemName;

    friend bool operator==(const StyleAttrInfo&, const StyleAttrInfo&) = default;
};

using StyleAttrList = QList<StyleAttrInfo>;
