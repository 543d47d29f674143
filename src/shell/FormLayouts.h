#pragma once

#include "shell/TQryFrm.h"

#include <functional>

class QWidget;
class TPdtTreeFrm;
class TQryFrm3;

// The standard arrangements of the program's forms, as Qt layouts. Each takes
// the form's own widgets (created by the form, in reading order so the tab
// order follows) and a form without a layout yet; it puts them in place and
// wires the shared parts. The toolbar is any strip (usually a Toolbar); the
// grid any widget (usually a QueryGrid).
//
// A query form:
//     toolbar_ = new Toolbar(this); ... pictures ...
//     tree_ = new TPdtTreeFrm(this); qry_ = new TQryFrm(this); grid_ = new QueryGrid(this);
//     LayoutQueryForm(toolbar_, tree_, qry_, grid_, this, [this] { RunQuery(); });
//
// An entry form:
//     LayoutEntryForm(toolbar_, tree_, qry_, infoPanel_, fields_, this,
//                     [this](QComboBox*) { ShowStock(); });
//     connect(tree_, &TPdtTreeFrm::NodeChosen, this, [this] { ShowStock(); });

// Toolbar across the top; on the left the tree frame, 250 wide and as tall as
// the form; on the right the query frame above the grid, which takes the
// height left. Initialises the tree (InitTree), sets the frame up (query
// handler, dates as asked, scope row, one-line product) and shows the tree's
// selected record in it with "不限" offered. Choosing a node in the tree shows
// its record the same way; the form's own NodeChosen handlers, connected
// afterwards, run after that.
void LayoutQueryForm(QWidget* toolbar, TPdtTreeFrm* tree, TQryFrm* qry, QWidget* grid,
                     QWidget* form, TQryFrm::QueryHandler onQuery, bool showDates = true);

// Toolbar across the top; the tree frame on the left (200 wide); on the right the info
// panel (may be null), the query frame (product and specification lists
// only, onStyleChange told of every change of a list) and 10 pixels lower the
// lower panel. The form is as large as its contents. Choosing a node shows its
// record without "不限", the first value of each group selected, and refits
// the form (RelayoutEntryForm) whenever the lists were rebuilt.
void LayoutEntryForm(QWidget* toolbar, TPdtTreeFrm* tree, TQryFrm* qry, QWidget* infoPanel,
                     QWidget* lowerPanel, QWidget* form,
                     TQryFrm::StyleChangeHandler onStyleChange = {});
// Fits the form's height to its contents at its current width (after the
// query frame grew or shrank).
void RelayoutEntryForm(QWidget* form);

// Toolbar across the top, the period frame under it (set up with onQuery),
// the grid below taking the height left.
void LayoutPeriodForm(QWidget* toolbar, TQryFrm3* qry, QWidget* grid, QWidget* form,
                      std::function<void()> onQuery);

// Toolbar across the top, the grid below taking the rest.
void LayoutGridForm(QWidget* toolbar, QWidget* grid, QWidget* form);

// Puts the grid right under `above` (in the box layout that holds it, or in a
// new column layout of the form when `above` is in none) and lets it take the
// height left, down to 10 pixels above the form's bottom.
void FillBelow(QWidget* above, QWidget* grid, QWidget* form);
