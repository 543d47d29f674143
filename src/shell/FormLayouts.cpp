/*
 * Builds the program's standard form arrangements out of Qt box layouts. Column puts the toolbar
 * above a body layout and installs it on the form; TreeAndRight builds a body with a fixed-width
 * tree on the left and a stretching column on the right. FollowTree makes the query frame show
 * each node chosen in the tree, and RelayoutEntryForm refits an entry form whenever its lists are
 * rebuilt. FillBelow adds a grid beneath an existing widget in whatever layout already holds it.
 */
#include "shell/FormLayouts.h"

#include "core/catalogue/PdtNode.h"
#include "shell/Dialogs.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm3.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int TreeWidth = 250;
// Narrower beside an entry panel, so an entry form fits a 1024-pixel screen.
constexpr int EntryTreeWidth = 200;
constexpr int Gap = 2;
constexpr int BottomMargin = 10;
constexpr int EntryPanelGap = 10;

// The form's column: the toolbar on top, `body` under it taking the rest.
void Column(QWidget* form, QWidget* toolbar, QLayout* body) {
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (toolbar)
        column->addWidget(toolbar);
    column->addLayout(body, 1);
}

// The body layout has no parent until Column adds it to the form's column; the right column gets
// stretch 1, so it takes the width the fixed-width tree leaves.
QHBoxLayout* TreeAndRight(TPdtTreeFrm* tree, QVBoxLayout* right, int rightMargin, int treeWidth) {
    auto* body = new QHBoxLayout;
    body->setContentsMargins(Gap, Gap, rightMargin, BottomMargin);
    body->setSpacing(4);
    tree->setFixedWidth(treeWidth);
    tree->show();
    body->addWidget(tree);
    right->setSpacing(Gap);
    body->addLayout(right, 1);
    return body;
}

// Shows the tree's choice in the frame; a database error is shown, not thrown.
void FollowTree(TPdtTreeFrm* tree, TQryFrm* qry, bool offerAny) {
    // Using qry as the context object ends the connection when the frame is destroyed. Qt calls
    // slots in connection order, so handlers the form connects later run after this one.
    QObject::connect(tree, &TPdtTreeFrm::NodeChosen, qry, [qry, offerAny](PdtNode* node) {
        Dialogs::Guard([&] { qry->SetQryProduct(&node->Info(), offerAny); });
    });
}

// Depth-first search of nested layouts for the layout that directly holds `widget`, with its
// position in *index. It yields nullptr when the widget is in no layout or when its holder is not
// a QBoxLayout, although *index is still set in that case.
QBoxLayout* HolderOf(QLayout* layout, const QWidget* widget, int* index) {
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            *index = i;
            return qobject_cast<QBoxLayout*>(layout);
        }
        if (QBoxLayout* inner = HolderOf(item->layout(), widget, index))
            return inner;
    }
    return nullptr;
}

// The smallest size in which the form shows its layout whole at `width`.
int FittedHeight(QLayout* layout, int width) {
    // The larger of the minimum height and the height the layout asks for, at `width` for
    // height-for-width layouts such as FlowLayout.
    const int least = layout->totalMinimumSize().height();
    const int wanted = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height();
    return std::max(least, wanted);
}

} // namespace

void LayoutQueryForm(QWidget* toolbar, TPdtTreeFrm* tree, TQryFrm* qry, QWidget* grid,
                     QWidget* form, TQryFrm::QueryHandler onQuery, bool showDates) {
    auto* right = new QVBoxLayout;
    right->addWidget(qry);
    right->addWidget(grid, 1);
    Column(form, toolbar, TreeAndRight(tree, right, Gap, TreeWidth));

    tree->InitTree();
    qry->SetupQryFrm(std::move(onQuery), {}, showDates, true, false);
    qry->SetQryProduct(&tree->GetSelectedPdt(), true);
    FollowTree(tree, qry, true);
    // The size hint, grown to at least 1050 × 640.
    form->resize(form->sizeHint().expandedTo(QSize(1050, 640)));
}

void LayoutEntryForm(QWidget* toolbar, TPdtTreeFrm* tree, TQryFrm* qry, QWidget* infoPanel,
                     QWidget* lowerPanel, QWidget* form,
                     TQryFrm::StyleChangeHandler onStyleChange) {
    auto* right = new QVBoxLayout;
    if (infoPanel)
        right->addWidget(infoPanel);
    right->addWidget(qry);
    // The column already puts Gap between items, so the lower panel ends up EntryPanelGap (2 + 8 =
    // 10 pixels) below the query frame.
    right->addSpacing(EntryPanelGap - Gap);
    right->addWidget(lowerPanel);
    // The stretch keeps the panels at the top when the form is taller than they need.
    right->addStretch(1);
    Column(form, toolbar, TreeAndRight(tree, right, EntryPanelGap, EntryTreeWidth));

    tree->InitTree();
    // Entry forms book concrete variants: no "不限", the first value chosen.
    qry->SetupQryFrm({}, std::move(onStyleChange), false, false, false);
    qry->SetQryProduct(&tree->GetSelectedPdt(), false);
    FollowTree(tree, qry, false);
    QObject::connect(qry, &TQryFrm::StylesRebuilt, form, [form] { RelayoutEntryForm(form); });
    // Fits the form once now; later fits come from StylesRebuilt.
    RelayoutEntryForm(form);
}

void RelayoutEntryForm(QWidget* form) {
    QLayout* layout = form->layout();
    if (!layout)
        return;
    layout->activate();
    // Once the form has been resized, its width is kept but not below the layout's minimum (900
    // wide with a minimum of 950 gives 950); before that, the hint's width is used.
    const int width = form->testAttribute(Qt::WA_Resized)
                          ? std::max(form->width(), layout->totalMinimumSize().width())
                          : layout->totalSizeHint().width();
    form->resize(width, FittedHeight(layout, width));
}

void LayoutPeriodForm(QWidget* toolbar, TQryFrm3* qry, QWidget* grid, QWidget* form,
                      std::function<void()> onQuery) {
    auto* body = new QVBoxLayout;
    body->setContentsMargins(Gap, Gap, Gap, BottomMargin);
    body->setSpacing(Gap);
    body->addWidget(qry);
    body->addWidget(grid, 1);
    Column(form, toolbar, body);
    qry->SetupQryFrm3(std::move(onQuery));
    form->resize(form->sizeHint().expandedTo(QSize(900, 600)));
}

void LayoutGridForm(QWidget* toolbar, QWidget* grid, QWidget* form) {
    auto* body = new QVBoxLayout;
    body->setContentsMargins(Gap, Gap, Gap, BottomMargin);
    body->addWidget(grid, 1);
    Column(form, toolbar, body);
    form->resize(form->sizeHint().expandedTo(QSize(900, 600)));
}

void FillBelow(QWidget* above, QWidget* grid, QWidget* form) {
    int index = -1;
    QBoxLayout* holder = HolderOf(form->layout(), above, &index);
    // Only a vertical holder puts the grid directly under `above`; in a horizontal holder the
    // later branches append the grid to the form's own layout instead.
    if (holder && (holder->direction() == QBoxLayout::TopToBottom)) {
        holder->insertWidget(index + 1, grid, 1);
    } else if (!form->layout()) {
        auto* column = new QVBoxLayout(form);
        column->setSpacing(Gap);
        column->addWidget(above);
        column->addWidget(grid, 1);
    } else if (auto* box = qobject_cast<QBoxLayout*>(form->layout())) {
        box->addWidget(grid, 1);
    } else {
        // Any other kind of layout: nothing is changed and the grid stays hidden.
        return;
    }
    QMargins margins = form->layout()->contentsMargins();
    // The bottom margin is raised to 10 pixels when smaller and never lowered.
    margins.setBottom(std::max(margins.bottom(), BottomMargin));
    form->layout()->setContentsMargins(margins);
    grid->show();
}
