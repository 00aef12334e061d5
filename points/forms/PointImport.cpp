#include "points/forms/PointImport.h"

#include "core/MsgBox.h"
#include "core/forms/FolderLists.h"
#include "core/forms/WindowKit.h"
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace PointImport {

int AppendRows(const General::PointList& from, const QList<int>& rows, General::PointList& to)
{
    int appended = 0;
    for (int i : rows) {
        if (i < 0 || i >= from.count())
            continue;
        if (to.count() >= General::MaxPoints) {
            MsgBox(QStringLiteral("地点登録データは既に") + QString::number(General::MaxPoints) +
                       QStringLiteral("件登録されています。"),
                   Vb::Exclamation);
            break;
        }
        to.appendRow(from.PointName[i], from.PtUpDateList.value(i), from.PictNoList.value(i),
                     from.SolidPictNoList.value(i), from.ArameList.value(i), from.yomiList.value(i),
                     from.TelTextList.value(i), from.PosiDataNList.value(i), from.PosiDataEList.value(i));
        ++appended;
    }
    return appended;
}

QList<int> CheckedLines(const QListWidget* list)
{
    QList<int> out;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            out.append(i);
    }
    return out;
}

void FillCheckList(QListWidget* list, const QStringList& texts)
{
    for (const QString& t : texts) {
        auto* item = new QListWidgetItem(t, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void SetAllChecked(QListWidget* list, bool checked)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    list->setCurrentRow(-1);
    list->clearSelection();
}


void MakeButtons(QWidget* dialog, const QString& okCaption, QPushButton* (&select)[2], QPushButton*& ok,
                 QPushButton*& cancel)
{
    using WindowKit::Named;
    select[0] = Named(new QPushButton(QStringLiteral("全て選択"), dialog), "SelectCommand", 0);
    select[1] = Named(new QPushButton(QStringLiteral("全て解除"), dialog), "SelectCommand", 1);
    ok = Named(new QPushButton(okCaption, dialog), "OKCommand");
    cancel = Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), dialog), "CancelCommand");
    for (QPushButton* b : {select[0], select[1], cancel})
        b->setAutoDefault(false);
    ok->setDefault(true);
}

QHBoxLayout* ButtonRow(QPushButton* const (&select)[2], QPushButton* ok, QPushButton* cancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select[0]);
    buttons->addWidget(select[1]);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

void Connect(QDialog* dialog, QListWidget* list, const bool& filling, QPushButton* const (&select)[2], QPushButton* ok,
             QPushButton* cancel, std::function<void()> onTick, std::function<void(int)> onSelect,
             std::function<void()> onOk)
{
    QObject::connect(list, &QListWidget::itemChanged, dialog, [&filling, onTick] {
        if (!filling)
            onTick();
    });
    QObject::connect(list, &QListWidget::itemClicked, dialog, onTick);
    QObject::connect(select[0], &QPushButton::clicked, dialog, [onSelect] { onSelect(0); });
    QObject::connect(select[1], &QPushButton::clicked, dialog, [onSelect] { onSelect(1); });
    QObject::connect(ok, &QPushButton::clicked, dialog, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void Refill(QListWidget* list, bool& filling, const QStringList& texts)
{
    filling = true;
    list->clear();
    FillCheckList(list, texts);
    filling = false;
}

void Ticked(QPushButton* const (&select)[2], QPushButton* ok)
{
    select[1]->setEnabled(true);
    ok->setEnabled(true);
}

void SelectAll(QListWidget* list, bool& filling, QPushButton* const (&select)[2], QPushButton* ok, int index)
{
    const bool all = index == 0;
    filling = true;
    SetAllChecked(list, all);
    filling = false;
    select[0]->setEnabled(!all);
    select[1]->setEnabled(all);
    ok->setEnabled(all);
}

void TakeTicked(QDialog* dialog, QListWidget* list, QPushButton* ok,
                const std::function<void(const QList<int>& ticked)>& append)
{
    if (list->count() == 0) {
        dialog->accept();
        return;
    }
    const QList<int> ticked = CheckedLines(list);
    {
        WindowKit::WaitCursor wait;
        append(ticked);
    }
    if (ticked.isEmpty()) {
        MsgBox(QStringLiteral("インポートするデータは選択されていません。"), Vb::Exclamation);
        ok->setEnabled(false);
        return;
    }
    dialog->accept();
}

}  // namespace PointImport
