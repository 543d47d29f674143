/*
 * Checks that FlowLayout wraps its items. A Frame puts label-and-list groups in a flow area above
 * a label, inside a host of fixed width. The test counts the rows the groups fall into and
 * compares host heights.
 */
#include "shell/FlowLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A frame like the query frame's specification area: groups of a label and an
// 80-pixel list wrapping in a flow, and a row below it.
struct Frame {
    // adjustSize and then activate settle the geometry before anything is measured.
    explicit Frame(int groupCount, int width) {
        auto* outer = new QVBoxLayout(&host);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(2);
        area = new QWidget;
        auto* flow = new FlowLayout(area);
        for (int i = 0; i < groupCount; ++i) {
            auto* group = new QWidget;
            auto* row = new QHBoxLayout(group);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(5);
            row->addWidget(new QLabel(QStringLiteral("非常长的规格组名称%1:").arg(i + 1)));
            auto* list = new QComboBox;
            list->setFixedWidth(80);
            row->addWidget(list);
            flow->addWidget(group);
            groups << group;
        }
        below = new QLabel(QStringLiteral("时间段起始："));
        outer->addWidget(area);
        outer->addWidget(below);
        host.setFixedWidth(width);
        host.show();
        host.adjustSize();
        outer->activate();
    }

    // Counts the distinct group tops, since the groups on one row share a y.
    int Rows() const {
        QList<int> tops;
        for (QWidget* group : groups) {
            if (!tops.contains(group->y()))
                tops << group->y();
        }
        return static_cast<int>(tops.size());
    }

    QWidget host;
    QWidget* area;
    QLabel* below;
    QList<QWidget*> groups;
};

TEST(FlowLayout, EightLongGroupsWrapIntoRowsAndTheFrameGrows) {
    Frame eight(8, 793);
    EXPECT_GE(eight.Rows(), 3);
    for (int i = 0; i < eight.groups.size(); ++i) {
        const QRect box = eight.groups[i]->geometry();
        // No group may run past the area's right edge.
        EXPECT_LE(box.right(), eight.area->width() - 1) << "group " << i;
        EXPECT_TRUE(eight.area->rect().contains(box)) << "group " << i;
        if (i > 0) {
            const QRect before = eight.groups[i - 1]->geometry();
            // Reading order: right of the one before, or on a lower row.
            EXPECT_TRUE((box.top() == before.top() && box.left() > before.right()) ||
                        box.top() > before.bottom())
                << "group " << i;
        }
    }
    // The label below sits under the whole flow area.
    EXPECT_GE(eight.below->y(), eight.area->geometry().bottom());

    Frame two(2, 793);
    EXPECT_EQ(two.Rows(), 1);
    // More rows make the host taller and push the label further down.
    EXPECT_GT(eight.host.height(), two.host.height());
    EXPECT_GT(eight.below->y(), two.below->y());

    Frame wide(8, 2400);
    // A wider host fits more groups on each row.
    EXPECT_LT(wide.Rows(), eight.Rows());
}

} // namespace
