// The pieces the add-from-file dialog (FileAdd) and the import dialogs
// (FileInport, AtrasInport) share: appending the ticked rows, the tick list
// with its select-all and clear-all buttons, and the OK that takes the ticks.
#pragma once

#include "core/PointList.h"

#include <QList>
#include <QStringList>

#include <functional>

class QDialog;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

namespace PointImport {

// Appends the given rows of from (ascending indexes) to the end of to, list
// by list, while to holds fewer than MaxPoints rows. The first row that no
// longer fits is reported ("地点登録データは既に100件登録されています。") and
// nothing more is appended. Indexes from does not have append nothing.
// Returns the number of rows appended.
int AppendRows(const General::PointList& from, const QList<int>& rows, General::PointList& to);

// The ticked lines of a check-box list, ascending.
QList<int> CheckedLines(const QListWidget* list);

// Fills a list with one unticked check-box line per text.
void FillCheckList(QListWidget* list, const QStringList& texts);

// Ticks or unticks every line and leaves none current.
void SetAllChecked(QListWidget* list, bool checked);

// ---- the tick list and its buttons ----

// Makes "SelectCommand(0)" ("全て選択"), "SelectCommand(1)" ("全て解除"),
// "OKCommand" (okCaption, the default button) and "CancelCommand".
void MakeButtons(QWidget* dialog, const QString& okCaption, QPushButton* (&select)[2], QPushButton*& ok,
                 QPushButton*& cancel);
// The button row: select all, clear all, a space, OK, Cancel.
QHBoxLayout* ButtonRow(QPushButton* const (&select)[2], QPushButton* ok, QPushButton* cancel);
// A tick the user changes (not while filling holds) and a click on a line
// run onTick; the select buttons run onSelect(0 or 1), OK runs onOk and
// Cancel closes the dialog as cancelled.
void Connect(QDialog* dialog, QListWidget* list, const bool& filling, QPushButton* const (&select)[2], QPushButton* ok,
             QPushButton* cancel, std::function<void()> onTick, std::function<void(int)> onSelect,
             std::function<void()> onOk);
// Fills list with the texts as unticked lines, filling holding meanwhile.
void Refill(QListWidget* list, bool& filling, const QStringList& texts);
// After a tick: clearing all and OK are offered.
void Ticked(QPushButton* const (&select)[2], QPushButton* ok);
// Select all (index 0) or clear all (1), with the buttons that then apply.
void SelectAll(QListWidget* list, bool& filling, QPushButton* const (&select)[2], QPushButton* ok, int index);
// OK: an empty list just closes; else append runs on the ticked lines under
// the wait cursor, and the dialog closes unless nothing was ticked (which is
// reported, and OK is turned off).
void TakeTicked(QDialog* dialog, QListWidget* list, QPushButton* ok,
                const std::function<void(const QList<int>& ticked)>& append);

}  // namespace PointImport
