/*
 * Asks for a genre in a modal dialog and passes the answer through General::JanruIndex. Choose
 * resets the index, fills a fresh dialog and waits in exec; Command1_Click stores the selected row
 * or reject stores -1, and Choose returns what it finds there. The row number serves as the genre
 * index, so the names must come in the genre table's order.
 */
#include "spots/forms/SelectJanru.h"

#include "core/General.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

using WindowKit::Named;

SelectJanru::SelectJanru(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SelectJanru"));
    setWindowTitle(QStringLiteral("ｼﾞｬﾝﾙの選択"));
    setFont(Fonts::MsGothic(9));
    setModal(true);
    setFixedSize(Twips::ToPixels(2610), Twips::ToPixels(1425));

    List1 = Named(new QListWidget(this), "List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setToolTip(QStringLiteral("ｼﾞｬﾝﾙを選択して下さい。"));
    List1->setGeometry(0, 0, Twips::ToPixels(2595), Twips::ToPixels(960));
    Command1 = Named(new QPushButton(QStringLiteral("決定(&E)"), this), "Command1");
    Command1->setGeometry(Twips::ToPixels(1500), Twips::ToPixels(1020), Twips::ToPixels(1035), Twips::ToPixels(375));
    Command1->setDefault(true);
    Command2 = Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "Command2");
    Command2->setGeometry(Twips::ToPixels(60), Twips::ToPixels(1020), Twips::ToPixels(1035), Twips::ToPixels(375));
    // Otherwise Cancel would become the default button on getting the focus, and Enter would no
    // longer mean OK.
    Command2->setAutoDefault(false);
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);

    // Load: over the middle of the main window, OK off until a genre is picked.
    ChildPlacement::CentreOnMainWindow(this);
    Command1->setEnabled(false);

    connect(List1, &QListWidget::itemSelectionChanged, this,
            [this] { Command1->setEnabled(!List1->selectedItems().isEmpty()); });
    connect(Command1, &QPushButton::clicked, this, &SelectJanru::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SelectJanru::reject);
}

void SelectJanru::Command1_Click()
{
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    if (chosen.isEmpty()) {
        Command1->setEnabled(false);
        return;
    }
    // Rows count from 0, so the third name stores 2.
    General::JanruIndex = List1->row(chosen.first());
    accept();
}

// QDialog calls this for Esc and for a window close too, so they need no handlers of their own.
void SelectJanru::reject()
{
    General::JanruIndex = -1;
    QDialog::reject();
}

int SelectJanru::Choose(const QStringList& names, QWidget* parent)
{
    General::JanruIndex = 0;
    // The dialog goes down with its parent if that is destroyed during exec; the pointer is then
    // null and the delete below does nothing.
    QPointer<SelectJanru> dialog = new SelectJanru(parent);
    dialog->List1->clear();
    dialog->List1->addItems(names);
    dialog->exec();
    delete dialog.data();
    return General::JanruIndex;
}
