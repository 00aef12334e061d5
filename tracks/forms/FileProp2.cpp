/*
 * Offers the two track data types and, on OK, copies the edited header into the editor's track.
 * The editor is held by a QPointer that turns null if the editor is destroyed, in which case OK
 * just closes the dialog.
 */
#include "tracks/forms/FileProp2.h"

#include "tracks/forms/Wendlock2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FileProp2::FileProp2(Wendlock2* editor, QWidget* parent)
    : HeaderPropDialog(parent, QStringLiteral("FileProp2")), editor_(editor)
{
    buildControls({{QStringLiteral("DVD Navigation MAP Vol.１ 走行軌跡データ <TRAC1.00>"),
                    QStringLiteral("DVD Navigation MAP Vol.２ 走行軌跡データ <TRAC1.00>")},
                   {QStringLiteral("TRAC1.00"), QStringLiteral("TRAC1.00")},
                   QStringLiteral("走行軌跡名："),
                   QStringLiteral("Label16_2")});
    CountText->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    placeMark(layOut());

    enableOkOnChange(false);
    connect(Command1, &QPushButton::clicked, this, &FileProp2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FileProp2::Command2_Click);
    finishLoading();
}

void FileProp2::Command1_Click()
{
    if (editor_) {
        General::TrackList& t = editor_->Track();
        // currentIndex() is -1 with no entry chosen; the first version text is taken then.
        t.DataType = DataTypeVersion->itemText(DataTypeList->currentIndex() < 0 ? 0 : DataTypeList->currentIndex());
        const QString name = GroupName->text();
        // GroupName_Change runs for a real change of name only, and after the track already holds
        // the new one.
        if (t.GroupName != name) {
            t.GroupName = name;
            editor_->GroupName_Change();
        }
        t.UpDate = UpDate->text();
        editor_->Set_UpDateFlg();
    }
    accept();
}

void FileProp2::Command2_Click() { reject(); }
