#pragma once

#include "shell/Toolbar.h"

#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QHBoxLayout;
class QWidget;
class QueryGrid;
class TMyButton1;

// The frame the yearly and monthly listing forms share: a toolbar with 查询,
// the form's own pictures, 导出 and (at the right) 关闭; below it a row of
// conditions that ends in the default 查询 button; the grid fills the rest.
//
//     grid_ = new QueryGrid(this);
//     QueryFormFrame frame(this, grid_, [this] { QueryClicked(); });
//     frame.AddCondition(QStringLiteral("年度："), year_);
//     frame.Finish();
//
// Tab order follows the row: the conditions as added, the button, the grid.
class QueryFormFrame {
public:
    struct Tool {
        ToolKind Kind;
        QString Caption;
        std::function<void()> Action;
    };

    QueryFormFrame(QDialog* form, QueryGrid* grid, std::function<void()> query,
                   const QList<Tool>& tools = {});

    // A caption (the field's buddy) and its field.
    void AddCondition(const QString& caption, QWidget* field);
    // A widget of its own on the row (e.g. a choice of buttons).
    void AddWidget(QWidget* widget);
    // Ends the row with the query button and puts the grid below.
    TMyButton1* Finish();

private:
    QDialog* form_;
    QueryGrid* grid_;
    std::function<void()> query_;
    QHBoxLayout* row_;
    QList<QWidget*> order_;
    bool spaced_ = false; // the row ends in a condition's spacing
};
