// The point editor's commands that bring points in from other files: the
// add-from-file dialog and the two map-program imports. Each dialog appends
// to the editor's Point list itself; the editor then flags and rebuilds,
// also when nothing was added.
#include "points/forms/FileAdd.h"
#include "points/forms/FileInport.h"
#include "points/forms/Wendlock.h"

bool Wendlock::ShowFileAddDialog()
{
    FileAdd dialog(PointList_, this);
    dialog.exec();
    return true;
}

void Wendlock::RunFileAdd() { Edit_FileAdd_Click(); }

void Wendlock::File_Inport_MapFan_Click()
{
    {
        FileInport dialog(PointList_, this);
        dialog.exec();
    }
    Set_UpDateFlg();
    SetListView();
}

void Wendlock::File_Inport_ProAtras_Click()
{
    {
        AtrasInport dialog(PointList_, this);
        dialog.exec();
    }
    Set_UpDateFlg();
    SetListView();
}
