// FileProp2, "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ": the header of the track in the track editor
// (data type entry, track name, update time, number of positions). The
// editor fills it before showing it; OK writes the header back into the
// editor and marks its data changed.
#pragma once

#include "core/forms/HeaderPropDialog.h"

#include <QPointer>

class Wendlock2;

class FileProp2 : public HeaderPropDialog {
    Q_OBJECT
public:
    explicit FileProp2(Wendlock2* editor, QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();

private:
    QPointer<Wendlock2> editor_;
};
