#pragma once

#include <QList>
#include <QString>

#include <memory>

// One specification group (a colour group, a size group).
struct StyleInfo {
    QString StyleCode;
    QString StyleName;
    qint64 Id = -1;

    friend bool operator==(const StyleInfo&, const StyleInfo&) = default;
};

// Groups in binding order (a product's) or in table order (all groups).
using StyleList = QList<StyleInfo>;
// The shared list of every group; a new object after each reload, so holders
// compare pointers to know when to refill.
using StyleListPtr = std::shared_ptr<const StyleList>;
